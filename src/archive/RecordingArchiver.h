#pragma once
#include "archive/ArchiveRuns.h"
#include "core/ProgramFolder.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

namespace calorvue::archive {

// Archives the recordings the window closes, one after the other on a thread
// of its own: a slow or unreachable archive (up to its 5 s connection limit)
// never holds up the event loop, and so never the acquisition cycle that runs
// on it. The recording is only read. The answer comes back on the thread that
// owns the archiver, as archived().
class RecordingArchiver : public QObject
{
    Q_OBJECT
public:
    // url: the archive (empty: the settings' archive of folder, else the default).
    explicit RecordingArchiver(const ProgramFolder &folder, QString url = {}, QObject *parent = nullptr);
    // Waits for the archivings already asked for: a recording closed at the
    // program's exit is still archived.
    ~RecordingArchiver() override;

    // Queues the archiving of a recording whose footer is on disk, with the
    // offsets in force when it started (none when not known).
    void archive(const QString &recordingPath, const RunDetails &details,
                 const std::optional<ChannelTable<double>> &offsetsInForce = std::nullopt);
    // Archivings asked for and not yet answered.
    int pending() const { return m_pending; }
    // Blocks until every archiving asked for has ended (tests, exit).
    void waitForDone();

signals:
    // note: empty when the run is in the archive (or already was); else what
    // to tell the user (the recording itself is complete either way).
    void archived(const QString &recordingPath, const QString &note);

private:
    ProgramFolder m_folder;
    QString m_url;
    QThreadPool m_pool;
    int m_pending = 0;
};

} // namespace calorvue::archive
