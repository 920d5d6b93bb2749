#pragma once
#include "core/Clock.h"
#include "core/ErrorReporter.h"
#include "core/ProgramFolder.h"
#include "core/Records.h"
#include "core/SessionMessages.h"

#include <QFile>
#include <functional>
#include <memory>

namespace calorvue {

// One CSV recording in dati/logfiles: header, a row per cycle, footer.
// Rows are on disk (flushed and synced) when WriteRow returns; RecordingSink
// makes them from the passes of a session.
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

    // Appends one row as given, written and synced. Returns false when it
    // could not be written, whole (a short write is cut back to the last
    // whole row), or the file is gone from its folder: the file is then
    // closed, as a recording with a hole would mislead, and no later row
    // reaches it. lastError() then says why.
    bool WriteRow(const QString &line);
    QString lastError() const;

    // Called with each line written (header, rows, footer), without CR LF.
    void setLineObserver(std::function<void(const QString &line)> observer);
    // Called with true once a recording is open (its header written), with
    // false when its file is closed, whatever the reason.
    void setOpenObserver(std::function<void(bool open)> observer);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace calorvue
