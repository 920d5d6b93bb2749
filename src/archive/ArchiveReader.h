#pragma once
#include "archive/Archive.h"
#include "archive/ArchiveLocation.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>

class QThread;

namespace calorvue::archive {

// Works on an archive on a thread of its own, through a connection of its own
// (a Qt SQL connection belongs to the thread that opened it), so that a window
// never waits for a query, nor for the archive's opening: each job (a read, or
// a command's write) runs there, one after another in the order asked, and its
// answer comes back on the asker's thread through the event loop; a read asked
// after a write sees it. The connection is opened by the first job.
// Widget-free.
class ArchiveReader : public QObject
{
    Q_OBJECT
public:
    // What becomes of the jobs not started yet when the reader goes.
    enum class WhenGone {
        DropJobs,   // a page's reads: nobody looks at them any more
        FinishJobs, // writes that must be kept whoever asked for them
    };
    explicit ArchiveReader(const ArchiveLocation &location, QObject *parent = nullptr,
                           WhenGone whenGone = WhenGone::DropJobs);
    // Returns at once: a job running (a query a busy server holds) ends on the
    // reader's thread, which then closes the connection and is cleaned up;
    // every answer not delivered yet is dropped.
    ~ArchiveReader() override;
    ArchiveReader(const ArchiveReader &) = delete;
    ArchiveReader &operator=(const ArchiveReader &) = delete;

    // Runs job(archive, &why) on the reader's thread, then done(result, why) on
    // this object's thread, unless context (or the reader) is gone by then.
    // When the archive cannot be opened the job is not run: done gets
    // Result{} and the reason.
    template <typename Job, typename Done> void read(QObject *context, Job job, Done done)
    {
        using Result = decltype(job(std::declval<Archive &>(), std::declval<QString *>()));
        ++m_pending;
        post([link = m_link, context = QPointer<QObject>(context), job = std::move(job),
              done = std::move(done)](Archive *archive, const QString &openFailure) mutable {
            QString why = openFailure;
            Result result{};
            if (archive)
                result = job(*archive, &why);
            deliver(link, [context, done = std::move(done), result = std::move(result), why]() mutable {
                if (context)
                    done(std::move(result), why);
            });
        });
    }

    // Jobs asked whose answers have not been delivered yet.
    int pending() const { return m_pending; }

    // Waits, up to the deadline, for the threads of readers already gone to
    // end (a program about to exit); true when none is left running. Also
    // done by itself when the application object goes, within a few seconds.
    static bool waitForGoneReaders(int timeoutMs);

signals:
    // Every answer asked for has been delivered.
    void idle();

private:
    class Worker;
    struct Link;
    void post(std::function<void(Archive *, const QString &)> job);
    static void deliver(const std::shared_ptr<Link> &link, std::function<void()> answer);
    void delivered(const std::function<void()> &answer);

    QThread *m_thread;
    Worker *m_worker;
    std::shared_ptr<Link> m_link;
    WhenGone m_whenGone;
    int m_pending = 0;
};

} // namespace calorvue::archive
