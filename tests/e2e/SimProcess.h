/*
 * Finds the programs under test in the CALORVUE_BIN folder and runs the simulator as a child
 * process that publishes a port link under the program folder. start succeeds only once that link
 * exists. The destructor asks a still-running simulator to stop and kills it if it has not ended
 * after three seconds.
 */
#pragma once
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace calorvue::test {

// The programs under test, found through CALORVUE_BIN.
inline QString programPath(const QString &name)
{
    return QDir(qEnvironmentVariable("CALORVUE_BIN")).filePath(name);
}

// termodisco-sim on a pseudo terminal published as <folder>/ports/COM1.
class SimProcess
{
public:
    bool start(const QString &programFolder, const QStringList &faults = {})
    {
        m_link = programFolder + QStringLiteral("/ports/COM1");
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(programPath(QStringLiteral("termodisco-sim")),
                        QStringList{QStringLiteral("--link"), m_link} + faults);
        if (!m_process.waitForStarted(5000))
            return false;
        // qWaitFor keeps the event loop turning while it polls, and returns false if the link has
        // not appeared within 5 s.
        return QTest::qWaitFor([this] { return QFileInfo::exists(m_link); }, 5000);
    }
    QString link() const { return m_link; }
    QProcess &process() { return m_process; }
    ~SimProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000))
                m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

private:
    QProcess m_process;
    QString m_link;
};

} // namespace calorvue::test
