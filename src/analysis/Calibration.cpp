/*
 * Turns a soak's channel means into new thermocouple offsets. Each channel's correction is the
 * reference temperature minus its mean; that correction is added to the offset in force and
 * rounded to hundredths. calibrate also finds the largest correction and its channel, and lists
 * every problem that blocks writing: no means at all, a channel that moved too much, or an offset
 * outside the file's range. The remaining functions word a problem for the operator and read a
 * recording's start time from its header.
 */
#include "analysis/Calibration.h"

#include "core/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace calorvue::analysis {

double roundToHundredths(double x)
{
    const double scaled = std::abs(x) * 100.0;
    double whole = std::floor(scaled);
    // 1e-9 °C is 1e-7 hundredths: a half within that is a half.
    if (scaled - whole >= 0.5 - 1e-7)
        whole += 1.0;
    const double r = whole / 100.0;
    if (r == 0.0)
        return 0.0; // never a negative zero in the file
    return x < 0 ? -r : r;
}

ChannelTable<double> Calibration::offsetsToWrite() const
{
    ChannelTable<double> out = offsetsInForce;
    for (int c = 1; c <= kChannelCount; ++c)
        if (offsets[c])
            out[c] = *offsets[c];
    return out;
}

Calibration calibrate(const AnalysisResult &soak, double t, const ChannelTable<double> &offsetsInForce)
{
    Calibration cal;
    cal.referenceC = t;
    cal.offsetsInForce = offsetsInForce;
    cal.means = soak.uniformity.channelMeans;
    cal.spans = soak.uniformity.channelSpans;
    bool anyMean = false;
    for (int c = 1; c <= kChannelCount; ++c) {
        if (!cal.means[c])
            continue;
        anyMean = true;
        // For example, with t = 150 and a mean of 149.2, the correction is 0.8; with 1.5 in force,
        // the new offset is 2.3.
        const double correction = t - *cal.means[c];
        cal.corrections[c] = correction;
        cal.offsets[c] = roundToHundredths(offsetsInForce[c] + correction);
        if (!cal.maxAbsCorrection || std::abs(correction) > *cal.maxAbsCorrection)
            cal.maxAbsCorrection = std::abs(correction);
    }
    // Corrections equal in tenths may differ in their last bits as doubles: a
    // tie is anything far below a hundredth of a tenth.
    for (int c = 1; c <= kChannelCount && cal.maxAbsCorrection; ++c)
        if (cal.corrections[c] && std::abs(*cal.corrections[c]) >= *cal.maxAbsCorrection - 1e-9) {
            // The scan runs from channel 1, so the lowest channel within 1e-9 of the maximum wins
            // a tie.
            cal.maxAbsCorrectionTc = c;
            break;
        }

    // Each check adds its own entries, so the list holds every problem found: NoValues first, then
    // each unsteady channel, then each out-of-range offset.
    if (!anyMean)
        cal.problems.push_back({CalibrationProblem::Kind::NoValues, 0, 0});
    for (int c = 1; c <= kChannelCount; ++c)
        if (cal.spans[c] && *cal.spans[c] > kMaxSoakSpan + kTolerance)
            cal.problems.push_back({CalibrationProblem::Kind::NotSteady, c, *cal.spans[c]});
    for (int c = 1; c <= kChannelCount; ++c)
        if (cal.offsets[c] && std::abs(*cal.offsets[c]) > kMaxOffset + kTolerance)
            cal.problems.push_back({CalibrationProblem::Kind::OutOfRange, c, *cal.offsets[c]});
    return cal;
}

QString calibrationProblemText(const CalibrationProblem &p)
{
    // The readers' locale is used without group separators, so a value such as 1234.5 carries no
    // thousands mark.
    const auto number = [](double v, int decimals) {
        QLocale readers = readersLocale();
        readers.setNumberOptions(QLocale::OmitGroupSeparator);
        return readers.toString(v, 'f', decimals);
    };
    switch (p.kind) {
    case CalibrationProblem::Kind::NotSteady:
        return QCoreApplication::translate("Calibration",
                                           "TC%1: nella finestra i valori variano di %2 °C (più di 1 °C): "
                                           "non è una stasi stabile, scegliere la parte stabile")
            .arg(p.tc)
            .arg(number(p.value, 1));
    case CalibrationProblem::Kind::OutOfRange:
        return QCoreApplication::translate("Calibration",
                                           "TC%1: il nuovo offset %2 °C è fuori da -99,9..99,9")
            .arg(p.tc)
            .arg(number(p.value, 2));
    // NoValues breaks out of the switch to the text after it.
    case CalibrationProblem::Kind::NoValues:
        break;
    }
    return QCoreApplication::translate("Calibration", "nessun canale ha valori nella finestra");
}

QDateTime recordingStartTime(const RecordingHeader &header)
{
    // Both header fields are trimmed first; if either fails to parse, an invalid QDateTime is
    // returned.
    const QDate date = QDate::fromString(header.date.trimmed(), QStringLiteral("dd MM yyyy"));
    const QTime time = QTime::fromString(header.start.trimmed(), QStringLiteral("hh.mm.ss"));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::LocalTime);
}

} // namespace calorvue::analysis
