#pragma once
// A heating run to 150 °C written as the program records it (a pass every
// 0,5 s for 40 minutes), for the replay screenshots.
#include "core/Records.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>

namespace calorvue::shots {

inline constexpr double kSetpoint = 150.0;
inline constexpr double kBand = 1.0;

// Channel ch at t seconds: a plate's approach with its own lag, a small
// overshoot and a little noise. slow stretches the run, cool lowers it.
inline double channelValue(int ch, double t, double slow, double cool)
{
    const double lag = 8.0 * ((ch * 5) % 16) * slow;
    const double tau = (150.0 + 6.0 * ((ch * 7) % 16)) * slow;
    const double top = kSetpoint + 0.35 * ((ch * 3) % 16 - 7.5) / 7.5 - cool * (ch % 4) / 3.0;
    const double x = std::max(0.0, t - 60.0 * slow - lag);
    const double rise = 1 - std::exp(-x / tau) * (1 + 0.3 * std::sin(x / (2.2 * tau)));
    return 25.0 + (top - 25.0) * rise + 0.06 * std::sin(t * 1.7 + ch) + 0.04 * std::sin(t * 0.31 + 3 * ch);
}

inline QByteArray cell(double v)
{
    const int tenths = int(std::lround(v * 10));
    const int a = std::abs(tenths);
    return QByteArray(tenths < 0 ? "-" : "+") + QByteArray::number(a / 10).rightJustified(4, '0') + "." +
           QByteArray::number(a % 10);
}

inline bool writeRecording(const QString &path, const QByteArray &start, const QByteArray &end, double slow,
                           double cool, const QByteArray &configuration)
{
    QByteArray out = "DATA,[12 12 2026]\r\nORA INIZIO,[" + start +
                     "]\r\nOPERATORE,[M. Bianchi]\r\n"
                     "APPARECCHIATURA,[Piastra 2]\r\nCONFIGURAZIONE,[" +
                     configuration + "]\r\nCAMPIONAMENTO,[500 msec.]\r\n\r\nTIME [sec],,";
    for (int c = 1; c <= 16; ++c)
        out += "[TC" + QByteArray::number(c).rightJustified(2, '0') +
               " \xB0"
               "C],";
    out += "\r\n";
    for (int i = 0; i <= 40 * 60 * 2; ++i) {
        const double t = i / 2.0;
        out += "+" + QByteArray::number(t) + ",,";
        for (int c = 1; c <= 16; ++c) {
            if (c == 11 && t > 1500 && t < 1560) // a loose contact for a minute
                out += "COMMERR1,";
            else
                out += cell(channelValue(c, t, slow, cool)) + ",";
        }
        out += "\r\n";
    }
    out += "\r\nORA FINE,[" + end + "]\r\n";
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

// Sixteen thermocouples spread over the wafer's positions.
inline CfgInfo configuration()
{
    CfgInfo cfg;
    cfg.Name = QStringLiteral("PIASTRA_16");
    cfg.TcType = QStringLiteral("K");
    cfg.TcCount = 16;
    const qint16 places[16] = {1, 4, 6, 8, 13, 16, 21, 22, 25, 30, 32, 34, 36, 38, 39, 40};
    for (int ch = 1; ch <= 16; ++ch) {
        cfg.MapPos[ch] = places[ch - 1];
        cfg.InUse[ch] = true;
    }
    return cfg;
}

} // namespace calorvue::shots
