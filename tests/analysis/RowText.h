#pragma once
#include "analysis/AnalysisRow.h"

#include <QStringList>
#include <cmath>
#include <vector>

namespace calorvue::analysis::test {

// A row written compactly: "t: v v v ...", channels from 1; a value in °C
// with one decimal, "OFF" or "E" (an error); channels not given are OFF.
inline AnalysisRow rowText(const QString &text)
{
    AnalysisRow row;
    const QStringList parts = text.split(QLatin1Char(':'));
    row.t = parts.value(0).trimmed().toDouble();
    const QStringList cells = parts.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int c = 1; c <= kChannelCount && c <= cells.size(); ++c) {
        const QString &cell = cells[c - 1];
        if (cell == QLatin1String("OFF"))
            row.cells[c] = Cell::off();
        else if (cell == QLatin1String("E"))
            row.cells[c] = Cell::error();
        else
            row.cells[c] = Cell::valid(qint32(std::lround(cell.toDouble() * 10)));
    }
    return row;
}

inline std::vector<AnalysisRow> rowsText(const QStringList &lines)
{
    std::vector<AnalysisRow> rows;
    for (const QString &l : lines)
        rows.push_back(rowText(l));
    return rows;
}

} // namespace calorvue::analysis::test
