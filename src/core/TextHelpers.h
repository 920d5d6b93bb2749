#pragma once
#include <QDateTime>
#include <QString>

namespace calorvue {

// Decimal text of a non-negative integer left-padded with "0" to the width;
// unchanged when already as long or longer.
QString ZeroPad(qint64 value, int width);

// The date and time texts of the recordings. The time of day is rounded to
// the nearest second (halves to even), as the program's clock reads it.
QDateTime roundedToSecond(const QDateTime &t);
QString YearText(const QDateTime &t);   // four digits
QString MonthText(const QDateTime &t);  // two digits
QString DayText(const QDateTime &t);    // two digits
QString HourText(const QDateTime &t);   // two digits, of the rounded time
QString MinuteText(const QDateTime &t); // two digits, of the rounded time
QString SecondText(const QDateTime &t); // two digits, of the rounded time
QString DateText(const QDateTime &t);   // "05 03 2024"
QString TimeText(const QDateTime &t);   // "14.32.07"

// Nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4), as the
// program rounds map positions, counts and chart coordinates.
double roundHalfEven(double value);

// A decimal number as the program's files and fields accept it: optional sign,
// digits with "." (or also "," when allowComma) as decimal mark, blanks around.
bool parseNumber(const QString &text, double *value, bool allowComma);

// A file's path shortened from the left to at most maxChars characters, so
// that its file name and the folders nearest it stay: "…/dati/logfiles/SY_….csv".
// Cut at a folder's boundary when one is left, the file name kept whole even
// when it alone is longer.
QString shortenedPath(const QString &path, int maxChars);

} // namespace calorvue
