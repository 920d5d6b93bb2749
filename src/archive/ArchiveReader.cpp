#include "archive/ArchiveReader.h"

#include <QThread>

namespace calorvue::archive {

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

ArchiveReader::ArchiveReader(const ArchiveLocation &location, QObject *parent)
    : QObject(parent), m_location(location), m_thread(new QThread), m_worker(new Worker(location)),
      m_stopping(std::make_shared<std::atomic<bool>>(false))
{
    m_thread->setObjectName(QStringLiteral("calorvue archive reader"));
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

ArchiveReader::~ArchiveReader()
{
    m_stopping->store(true);
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker,
        [worker] {
            worker->close();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    m_thread->wait();
    delete m_worker;
    delete m_thread;
}

void ArchiveReader::post(std::function<void(Archive *, const QString &)> job)
{
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker,
        [worker, stopping = m_stopping, job = std::move(job)] {
            if (!stopping->load())
                worker->run(job);
        },
        Qt::QueuedConnection);
}

void ArchiveReader::deliver(std::function<void()> answer)
{
    // Posted to the reader itself, which outlives its thread: the answer is
    // dropped with it when the reader is gone first.
    QMetaObject::invokeMethod(
        this,
        [this, answer = std::move(answer)] {
            answer();
            if (--m_pending == 0)
                emit idle();
        },
        Qt::QueuedConnection);
}

} // namespace calorvue::archive
