#pragma once
#include "SimProcess.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace calorvue::test {

// What one of the programs under test did: its exit status (-1 when it did not
// start or end in time, -2 when it crashed), its output and its messages.
struct ProgramRun
{
    int exitCode = -1;
    QByteArray out;
    QString err;
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
    // The lines the program itself wrote to stderr (they start with its name),
    // without what the platform may say about the environment.
    QString ownMessages(const QString &program) const
    {
        QStringList own;
        for (const QString &line : err.split(QLatin1Char('\n')))
            if (line.startsWith(program + QLatin1Char(':')))
                own << line;
        return own.join(QLatin1Char('\n'));
    }
};

// Runs the program (found through CALORVUE_BIN) to its end.
inline ProgramRun runProgram(const QString &program, const QStringList &args, int timeoutMs = 60000)
{
    QProcess p;
    p.start(programPath(program), args);
    ProgramRun r;
    if (!p.waitForStarted(5000))
        return r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(3000);
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput();
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

} // namespace calorvue::test
