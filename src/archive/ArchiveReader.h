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
// never waits for a query: each job (a read, or a command's write) runs there,
// one after another in the order asked, and its answer comes back on the
// asker's thread through the event loop; a read asked after a write sees it.
// The connection is opened by the first job. Widget-free.
class ArchiveReader : public QObject
{
    Q_OBJECT
public:
    explicit ArchiveReader(const ArchiveLocation &location, QObject *parent = nullptr);
    // Waits for the job running; jobs not started yet are dropped.
    ~ArchiveReader() override;
    ArchiveReader(const ArchiveReader &) = delete;
    ArchiveReader &operator=(const ArchiveReader &) = delete;

    // Runs job(archive, &why) on the reader's thread, then done(result, why) on
    // this object's thread, unless context is gone by then. When the archive
    // cannot be opened the job is not run: done gets Result{} and the reason.
    template <typename Job, typename Done> void read(QObject *context, Job job, Done done)
    {
        using Result = decltype(job(std::declval<Archive &>(), std::declval<QString *>()));
        ++m_pending;
        post([this, context = QPointer<QObject>(context), job = std::move(job),
              done = std::move(done)](Archive *archive, const QString &openFailure) mutable {
            QString why = openFailure;
            Result result{};
            if (archive)
                result = job(*archive, &why);
            deliver([context, done = std::move(done), result = std::move(result), why]() mutable {
                if (context)
                    done(std::move(result), why);
            });
        });
    }

    // Jobs asked whose answers have not been delivered yet.
    int pending() const { return m_pending; }

signals:
    // Every answer asked for has been delivered.
    void idle();

private:
    class Worker;
    void post(std::function<void(Archive *, const QString &)> job);
    void deliver(std::function<void()> answer);

    ArchiveLocation m_location;
    QThread *m_thread;
    Worker *m_worker;
    std::shared_ptr<std::atomic<bool>> m_stopping;
    int m_pending = 0;
};

} // namespace calorvue::archive
