/*
 * Keeps a board's per-channel texts and counters, cuts each fixed-width field out of a cleaned
 * answer, and sorts it as good, out of range or not a number; it also builds a fake answer in the
 * same layout.
 */
#include "acquisition/AnswerFields.h"

#include "core/TextHelpers.h"

namespace calorvue {

void BoardTables::reset()
{
    ReadingText.fill(QStringLiteral("+0000.0"));
    LastGoodText.fill(QStringLiteral("+0000.0"));
    ErrorText.fill(QString());
    ErrorCount.fill(0);
}

bool ExtractChannel(BoardTables &board, const QString &cleanedAnswer, int k)
{
    // Field k takes characters 7(k-1) to 7k-1, so channel 8 needs at least 56 characters.
    if (cleanedAnswer.size() < qsizetype(kFieldChars) * k) {
        board.ReadingText[k] = kMissingFieldCode;
        return false;
    }
    board.ReadingText[k] = cleanedAnswer.mid(qsizetype(kFieldChars) * (k - 1), kFieldChars);
    return true;
}

int ClassifyChannel(int board, int k, const CfgInfo &cfg, const BoardTables &tables)
{
    // A channel not in use counts as good without its text being parsed.
    if (!cfg.InUse[channelOf(board, k)])
        return ChannelGood;
    double value = 0;
    if (!parseNumber(tables.ReadingText[k], &value, true))
        return ChannelNotANumber;
    if (value < kLowestValidC || value > kHighestValidC)
        return ChannelOutOfRange;
    return ChannelGood;
}

QString MakeFakeAnswer(QRandomGenerator &random)
{
    QString answer = QStringLiteral(">");
    for (int k = 1; k <= kBoardChannels; ++k)
        answer += QLatin1Char('+') + ZeroPad(random.bounded(20, 40), 4) + QStringLiteral(".0");
    return answer;
}

} // namespace calorvue
