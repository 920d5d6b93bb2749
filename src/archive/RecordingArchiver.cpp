#include "archive/RecordingArchiver.h"

#include "archive/ClosedRecording.h"

#include <QMetaObject>

namespace calorvue::archive {

RecordingArchiver::RecordingArchiver(const ProgramFolder &folder, QString url, QObject *parent)
    : QObject(parent), m_folder(folder), m_url(std::move(url))
{
    // One at a time, in the order the recordings closed.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
}

RecordingArchiver::~RecordingArchiver()
{
    m_pool.waitForDone();
}

void RecordingArchiver::archive(const QString &recordingPath, const RunDetails &details,
                                const std::optional<ChannelTable<double>> &offsetsInForce)
{
    ++m_pending;
    const ProgramFolder folder = m_folder;
    const QString url = m_url;
    // The destructor waits for the pool, so this outlives the task; the answer
    // is posted to this object's thread (and dropped should it be gone by then).
    m_pool.start([this, folder, url, recordingPath, details, offsetsInForce] {
        // The archive's connection is made, used and closed on this thread.
        const QString note = archiveClosedRecording(folder, url, recordingPath, details, offsetsInForce);
        QMetaObject::invokeMethod(
            this,
            [this, recordingPath, note] {
                --m_pending;
                emit archived(recordingPath, note);
            },
            Qt::QueuedConnection);
    });
}

void RecordingArchiver::waitForDone()
{
    m_pool.waitForDone();
}

} // namespace calorvue::archive
