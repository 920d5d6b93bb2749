#pragma once
#include "RecordingText.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cmath>

namespace calorvue::archive::test {

// "+0100.1" as the recording writes a reading.
inline QByteArray reading(double v)
{
    return QByteArray(v < 0 ? "-" : "+") + QByteArray::number(std::fabs(v), 'f', 1).rightJustified(6, '0');
}

// A recording of one equipment: six rows at 0,5 s, channels 1..3 at base,
// base + spread and base + spread / 2, so every row's range (and range_max)
// is spread and the uniformity mean base + spread / 2.
inline QByteArray recordingBytes(const QByteArray &day, const QByteArray &time, const QByteArray &equipment,
                                 double base, double spread, const QByteArray &configuration = "FORNO_A")
{
    QList<QByteArray> lines = analysis::test::headerLines("OPER1", configuration);
    lines[0] = "DATA,[" + day + "]";
    lines[1] = "ORA INIZIO,[" + time + "]";
    lines[3] = "APPARECCHIATURA,[" + equipment + "]";
    for (int i = 0; i < 6; ++i)
        lines << analysis::test::rowLine(QByteArray::number(i * 0.5),
                                         {reading(base), reading(base + spread), reading(base + spread / 2)});
    lines += analysis::test::footerLines();
    return analysis::test::joined(lines);
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace calorvue::archive::test
