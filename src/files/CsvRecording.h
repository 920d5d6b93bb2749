#pragma once
#include "core/Clock.h"
#include "core/ErrorReporter.h"
#include "core/ProgramFolder.h"
#include "core/Records.h"

#include <QFile>
#include <functional>
#include <memory>

namespace calorvue {

inline const QString kRecordingFailedText = QStringLiteral(
    "Errore durante la registrazione dei dati!\r\n\r\nIl processo di acquisizione verr\u00E0 terminato!\r\n");

// One CSV recording in dati/logfiles: header, a row per cycle, footer.
// Rows are on disk (flushed and synced) when WriteRecordRow returns.
class CsvRecording
{
public:
    CsvRecording(const ProgramFolder &folder, const Clock &clock, ErrorReporter &reporter);
    ~CsvRecording();

    // Creates a new file (never replacing one: a taken name gets "_2", "_3"...
    // before ".csv") and writes the eight header lines.
    bool OpenRecording(const AppSettings &settings);
    // Writes the footer and closes. After a failed row write the file is only
    // closed (no footer, no second report) and the result is false.
    bool CloseRecording();
    bool isOpen() const;
    QString path() const; // of the open or last recording

    // While recording: appends ErrorText when ErrorCount is above 2, else
    // ReadingText, then ",".
    static void AppendChannelField(QString &row, bool isRecording, const QString &readingText,
                                   const QString &errorText, qint32 errorCount);
    // While recording: "+" time ",," row, written and synced; the time counts from
    // the recording's first row (RecordFirstMs). Not recording: RecordFirstMs := 0.
    // Returns false only when a row could not be written; the caller then reports
    // kRecordingFailedText and ends the session.
    bool WriteRecordRow(const QString &row, SessionState &session);

    // Called with each line written (header, rows, footer), without CR LF.
    void setLineObserver(std::function<void(const QString &line)> observer);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace calorvue
