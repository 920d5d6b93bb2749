#pragma once
#include "report/ReportData.h"

#include <QColor>
#include <QString>
#include <utility>
#include <vector>

namespace calorvue::report {

// The report's texts in the program's language: numbers with its decimal
// sign (comma in Italian, point in English) and no grouping, times since the
// start as h:mm:ss, "—" where a figure does not exist.
inline const QString kNoValue = QStringLiteral("\u2014");

// A figure with that many decimals; "—" when there is none.
QString figureText(const analysis::OptDouble &v, int decimals);
// A temperature figure: "149,87 °C".
QString celsiusText(const analysis::OptDouble &v, int decimals);
// A number the user gave (a limit, a setpoint), in its shortest form: "2", "0,25".
QString givenNumberText(double v);
// Seconds since the start as h:mm:ss (with tenths when not whole).
QString secondsText(const analysis::OptDouble &s);
// "TC03".
QString channelName(int tc);

// The verdict in words and its colour: green "CONFORME", red "NON CONFORME",
// grey "nessun criterio" when no check was given (PASS, FAIL, no criteria in
// English).
struct VerdictWords
{
    QString word;
    QColor color;
};
VerdictWords verdictWords(const analysis::Verdict &verdict);
// One check with its value, its limit and its outcome.
QString checkText(const analysis::Check &check);

using Field = std::pair<QString, QString>; // label, value
// The recording's header with the run's details given (wafer, station, lot).
std::vector<Field> headerFields(const ReportData &data);
// The run's comment as a line of its own ("Commento: ..."); empty when none was given.
QString commentText(const ReportData &data);
QString recipeText(const ReportData &data);
QString windowText(const ReportData &data);
std::vector<Field> summaryFields(const ReportData &data);
// What differs between the recording's header and the reference's, or nothing.
QString referenceHeaderNote(const ReportData &data);
// The reference's own window, stated beside the recording's; empty without a reference.
QString referenceWindowText(const ReportData &data);
// Said plainly when the two windows come from different sources; else empty.
QString windowsDifferNote(const ReportData &data);

// The channel table: one row per channel, columns as in channelColumns().
QStringList channelColumns(const ReportData &data);
QStringList channelRow(const ReportData &data, int tc);

} // namespace calorvue::report
