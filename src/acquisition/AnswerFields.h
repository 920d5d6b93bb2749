#pragma once
#include "core/Readings.h"
#include "core/Records.h"

#include <QRandomGenerator>
#include <QString>

namespace calorvue {

inline const QString kIdleBoardAnswer =
    QStringLiteral(">+0000.0+0000.0+0000.0+0000.0+0000.0+0000.0+0000.0+0000.0");
inline const QString kMissingFieldCode = QStringLiteral("COMMERR0");
inline const QString kOutOfRangeCode = QStringLiteral("COMMERR1");
inline const QString kNotANumberCode = QStringLiteral("COMMERR2");
inline constexpr int kFieldChars = 7;

// The four per-channel texts and counters of one measuring board (k = 1..8):
// the cycle's working state from one pass to the next. Nothing outside the
// cycle reads them; what a pass gives out is its PassRecord.
struct BoardTables
{
    BoardTable<QString> ReadingText;
    BoardTable<QString> LastGoodText;
    BoardTable<QString> ErrorText;
    BoardTable<qint32> ErrorCount;

    void reset(); // "+0000.0", "+0000.0", empty, 0
};

enum ChannelClass { ChannelGood = 0, ChannelOutOfRange = 1, ChannelNotANumber = 2 };

// Cuts field k (1..8) out of a cleaned answer into the board's ReadingText of
// k; "COMMERR0" and false when the answer is too short to hold it.
bool ExtractChannel(BoardTables &board, const QString &cleanedAnswer, int k);

// The ReadingText of k on board b: 0 good (or not in use), 1 out of
// -270..1372, 2 not a number.
int ClassifyChannel(int board, int k, const CfgInfo &cfg, const BoardTables &tables);

// ">" and eight fields "+00NN.0" with NN drawn from 20 to 39; no CR.
QString MakeFakeAnswer(QRandomGenerator &random);

} // namespace calorvue
