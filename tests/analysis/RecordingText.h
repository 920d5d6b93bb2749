#pragma once
#include <QByteArray>
#include <QList>

namespace calorvue::analysis::test {

// The eight header lines of a recording as the program writes them
// (Windows-1252 bytes), without line ends.
inline QList<QByteArray> headerLines(const QByteArray &operatorName = "OPER1",
                                     const QByteArray &configuration = "FORNO_A", int periodMs = 500)
{
    QByteArray columns = "TIME [sec],,";
    for (int c = 1; c <= 16; ++c)
        columns += "[TC" + QByteArray(c < 10 ? "0" : "") + QByteArray::number(c) +
                   " \xB0"
                   "C],";
    return {"DATA,[05 03 2024]",
            "ORA INIZIO,[14.32.07]",
            "OPERATORE,[" + operatorName + "]",
            "APPARECCHIATURA,[Forno 3]",
            "CONFIGURAZIONE,[" + configuration + "]",
            "CAMPIONAMENTO,[" + QByteArray::number(periodMs) + " msec.]",
            "",
            columns};
}

// A row: "+t,," and sixteen cells, each followed by ","; cells not given are OFF.
inline QByteArray rowLine(const QByteArray &t, QList<QByteArray> cells)
{
    while (cells.size() < 16)
        cells << "OFF";
    QByteArray line = "+" + t + ",,";
    for (const QByteArray &c : cells)
        line += c + ",";
    return line;
}

inline QList<QByteArray> footerLines(const QByteArray &end = "14.32.08")
{
    return {"", "ORA FINE,[" + end + "]"};
}

inline QByteArray joined(const QList<QByteArray> &lines, const QByteArray &eol = "\r\n")
{
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + eol;
    return out;
}

} // namespace calorvue::analysis::test
