#include "archive/ArchiveReader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <algorithm>
#include <vector>

namespace calorvue::archive {

namespace {

// How long the program's end waits for a query still running on a reader
// already gone (a server that answers late); a thread still held then is
// left to the process's end.
constexpr int kExitWaitMs = 5000;

// The threads of readers already gone, until they have ended. Never freed:
// a thread still held by a server at the program's end stays reachable.
struct GoneThreads
{
    QMutex mutex;
    std::vector<QThread *> threads;
    bool waitAtExit = false;
};

GoneThreads &gone()
{
    static auto *threads = new GoneThreads;
    return *threads;
}

// Takes a thread off the list; true when it was there (then the caller deletes it).
bool takeGone(QThread *thread)
{
    GoneThreads &g = gone();
    const QMutexLocker lock(&g.mutex);
    const auto at = std::find(g.threads.begin(), g.threads.end(), thread);
    if (at == g.threads.end())
        return false;
    g.threads.erase(at);
    return true;
}

void waitAtExit()
{
    ArchiveReader::waitForGoneReaders(kExitWaitMs);
}

} // namespace

// What the reader's thread knows of the reader: whether it is still there to
// take answers, and whether the jobs not started yet are still wanted.
struct ArchiveReader::Link
{
    QMutex mutex;
    ArchiveReader *reader = nullptr;
    std::atomic<bool> stopping{false};
};

// Lives on the reader's thread and keeps its connection.
class ArchiveReader::Worker : public QObject
{
public:
    explicit Worker(const ArchiveLocation &location) : m_location(location) {}

    void run(const std::function<void(Archive *, const QString &)> &job)
    {
        if (!m_archive && m_failure.isEmpty()) {
            m_archive = Archive::open(m_location, &m_failure);
            if (!m_archive && m_failure.isEmpty())
                m_failure = archiveText(m_location.shown(), QString());
        }
        job(m_archive.get(), m_failure);
    }
    // The connection is closed on the thread that opened it.
    void close() { m_archive.reset(); }

private:
    ArchiveLocation m_location;
    std::unique_ptr<Archive> m_archive;
    QString m_failure;
};

ArchiveReader::ArchiveReader(const ArchiveLocation &location, QObject *parent, WhenGone whenGone)
    : QObject(parent), m_thread(new QThread), m_worker(new Worker(location)),
      m_link(std::make_shared<Link>()), m_whenGone(whenGone)
{
    m_link->reader = this;
    m_thread->setObjectName(QStringLiteral("calorvue archive reader"));
    m_worker->moveToThread(m_thread);
    // The worker goes with its thread's end, on that thread.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

ArchiveReader::~ArchiveReader()
{
    {
        const QMutexLocker lock(&m_link->mutex);
        m_link->reader = nullptr; // answers still on their way are dropped
    }
    if (m_whenGone == WhenGone::DropJobs)
        m_link->stopping.store(true);
    // The thread is deleted on this side once it has ended, or at the
    // program's end; listed before it is told to quit, so that its end is seen.
    QThread *thread = m_thread;
    {
        GoneThreads &g = gone();
        const QMutexLocker lock(&g.mutex);
        g.threads.push_back(thread);
        if (!g.waitAtExit && QCoreApplication::instance()) {
            g.waitAtExit = true;
            qAddPostRoutine(waitAtExit);
        }
    }
    if (QCoreApplication::instance())
        connect(thread, &QThread::finished, QCoreApplication::instance(), [thread] {
            if (takeGone(thread)) {
                thread->wait(); // it is past its last event: this is at once
                delete thread;
            }
        });
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker,
        [worker] {
            worker->close();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
}

bool ArchiveReader::waitForGoneReaders(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    std::vector<QThread *> threads;
    {
        GoneThreads &g = gone();
        const QMutexLocker lock(&g.mutex);
        threads = g.threads;
    }
    bool all = true;
    for (QThread *thread : threads) {
        if (!thread->wait(deadline)) {
            all = false;
            continue;
        }
        if (takeGone(thread))
            delete thread;
    }
    return all;
}

void ArchiveReader::post(std::function<void(Archive *, const QString &)> job)
{
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker,
        [worker, link = m_link, job = std::move(job)] {
            if (!link->stopping.load())
                worker->run(job);
        },
        Qt::QueuedConnection);
}

void ArchiveReader::deliver(const std::shared_ptr<Link> &link, std::function<void()> answer)
{
    // Posted under the lock the reader's destructor takes: either the reader
    // is still there and gets the answer (dropped with it if it goes first,
    // as its posted events are), or it is gone and nothing is posted.
    const QMutexLocker lock(&link->mutex);
    if (ArchiveReader *reader = link->reader)
        QMetaObject::invokeMethod(
            reader, [reader, answer = std::move(answer)] { reader->delivered(answer); },
            Qt::QueuedConnection);
}

void ArchiveReader::delivered(const std::function<void()> &answer)
{
    // An answer may let the reader go (an archive that could not be opened).
    const QPointer<ArchiveReader> self(this);
    answer();
    if (self && --m_pending == 0)
        emit idle();
}

} // namespace calorvue::archive
