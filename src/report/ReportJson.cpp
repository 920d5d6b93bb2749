/*
 * Writes a report's JSON through JsonWriter, in a fixed key order from the file and header down to
 * the alarms, the events and, when asked, the per-row figures. Text reaches out in pieces: per_row
 * is flushed every 512 rows through take(), so a long recording's rows are never held whole.
 * reportJson collects every piece into one buffer and writes no per-row data. Absent values are
 * written as null through the writer's optional overloads.
 */
#include "report/ReportJson.h"

#include "report/JsonWriter.h"

namespace calorvue::report {

using namespace calorvue::analysis;

namespace {

void writeHeader(JsonWriter &w, const RecordingHeader &h)
{
    w.beginObject();
    w.key("date").value(h.date);
    w.key("start").value(h.start);
    w.key("end").value(h.end);
    w.key("operator").value(h.operatorName);
    w.key("equipment").value(h.equipment);
    w.key("configuration").value(h.configuration);
    w.key("period_ms").value(h.periodMs);
    w.endObject();
}

void writeChannelArray(JsonWriter &w, const ChannelTable<OptDouble> &values)
{
    w.beginArray();
    // Each entry is a value or null, so the array has one entry per channel slot of the table.
    for (const OptDouble &v : values)
        w.value(v);
    w.endArray();
}

void writeRow(JsonWriter &w, const ReportData::RowEntry &e)
{
    const RowFigures &f = e.figures;
    const bool has = f.hasFigures();
    // A row without figures still writes every key, with null for each figure and for min_tc and
    // max_tc, so all per_row objects share one shape; n is written either way.
    auto fig = [&](double v) { return has ? OptDouble(v) : OptDouble(); };
    auto tc = [&](int c) { return has ? std::optional<qint64>(c) : std::optional<qint64>(); };
    w.beginObject();
    w.key("t").value(e.t);
    w.key("n").value(f.n);
    w.key("mean").value(fig(f.mean));
    w.key("min").value(fig(f.min));
    w.key("min_tc").value(tc(f.minTc));
    w.key("max").value(fig(f.max));
    w.key("max_tc").value(tc(f.maxTc));
    w.key("range").value(fig(f.range));
    w.key("sigma").value(fig(f.sigma));
    w.key("three_sigma").value(fig(f.threeSigma));
    w.key("nonuniformity_pct").value(has ? f.nonuniformityPct : OptDouble());
    w.endObject();
}

std::optional<qint64> tcOf(std::optional<int> tc)
{
    // Widens the channel number to qint64 for the writer's optional overload and keeps an absent
    // channel as null.
    return tc ? std::optional<qint64>(*tc) : std::nullopt;
}

} // namespace

namespace {
void writeWindow(JsonWriter &w, const WindowInfo &window)
{
    w.beginObject();
    w.key("from_s").value(window.fromS);
    w.key("to_s").value(window.toS);
    w.key("rows").value(window.rows);
    // The window's source is written by its name, not as a number.
    w.key("source").value(sourceName(window.source));
    w.endObject();
}
} // namespace

bool writeReportJson(const ReportData &d, const std::function<void(const QByteArray &)> &out,
                     const PerRowRows &perRow, QString *why)
{
    const AnalysisResult &r = d.result;
    JsonWriter w;
    w.beginObject();
    w.key("file").value(d.fileName);
    w.key("header");
    writeHeader(w, d.header);
    w.key("complete").value(d.complete);
    w.key("rows").value(r.rows);
    w.key("duration_s").value(r.durationS);
    w.key("bad_lines").beginArray();
    for (const BadLine &b : d.badLines) {
        w.beginObject();
        w.key("line").value(b.line);
        w.key("reason").value(b.reason);
        w.endObject();
    }
    w.endArray();
    // Only the first bad lines are listed; this says how many there were.
    w.key("bad_lines_total").value(d.badLineCount);

    w.key("channels").beginArray();
    // Channels are numbered from 1 both in the result's table and in the JSON's tc.
    for (int c = 1; c <= kChannelCount; ++c) {
        const ChannelSummary &s = r.channels[c];
        w.beginObject();
        w.key("tc").value(c);
        // The state is "off" when the summary's off flag is set and "in_use" otherwise.
        w.key("state").value(QString::fromLatin1(s.off ? "off" : "in_use"));
        w.key("samples").value(s.samples);
        w.key("errors").value(s.errors);
        w.key("min").value(s.min);
        w.key("max").value(s.max);
        w.key("mean").value(s.mean);
        w.endObject();
    }
    w.endArray();

    w.key("window");
    writeWindow(w, r.window);

    const UniformitySummary &u = r.uniformity;
    w.key("uniformity").beginObject();
    w.key("mean").value(u.mean);
    w.key("range_max").value(u.rangeMax);
    w.key("range_mean").value(u.rangeMean);
    w.key("sigma_max").value(u.sigmaMax);
    w.key("three_sigma_max").value(u.threeSigmaMax);
    w.key("nonuniformity_pct_max").value(u.nonuniformityPctMax);
    w.key("hottest_tc").value(tcOf(u.hottestTc));
    w.key("coldest_tc").value(tcOf(u.coldestTc));
    w.key("channel_means");
    writeChannelArray(w, u.channelMeans);
    w.endObject();

    w.key("transient");
    // The transient and reference keys are always present and hold null when there is nothing to
    // report.
    if (r.transient) {
        const Transient &t = *r.transient;
        w.beginObject();
        w.key("setpoint").value(t.recipe.setpoint);
        w.key("band").value(t.recipe.band);
        w.key("hold_s").value(t.recipe.hold);
        w.key("first_in_band_s").value(t.firstInBandS);
        w.key("all_in_band_s").value(t.allInBandS);
        w.key("stable_from_s").value(t.stableFromS);
        w.key("overshoot").value(t.overshoot);
        w.endObject();
    } else {
        w.null();
    }
    w.key("max_ramp_c_per_min").value(r.maxRampCPerMin);

    w.key("verdict").beginObject();
    w.key("pass").value(r.verdict.pass);
    w.key("checks").beginArray();
    for (const Check &c : r.verdict.checks) {
        w.beginObject();
        w.key("name").value(c.name);
        w.key("limit").value(c.limit);
        w.key("value").value(c.value);
        w.key("pass").value(c.pass);
        w.endObject();
    }
    w.endArray();
    w.endObject();

    w.key("reference");
    if (d.reference) {
        const ReferenceComparison &cmp = d.reference->comparison;
        w.beginObject();
        w.key("file").value(d.reference->fileName);
        w.key("window");
        writeWindow(w, d.reference->window);
        w.key("diff_means");
        writeChannelArray(w, cmp.diffMeans);
        w.key("max_abs_diff").value(cmp.maxAbsDiff);
        w.key("max_abs_diff_tc").value(tcOf(cmp.maxAbsDiffTc));
        w.endObject();
    } else {
        w.null();
    }

    // Unlike transient and reference, the calibration key appears only when there is a
    // calibration.
    if (d.calibration) {
        const Calibration &cal = *d.calibration;
        w.key("calibration").beginObject();
        w.key("reference_c").value(cal.referenceC);
        w.key("offsets_in_force").beginArray();
        // The offsets in force are written as plain numbers; a non-finite one becomes null through
        // value(double).
        for (double v : cal.offsetsInForce)
            w.value(v);
        w.endArray();
        w.key("offsets");
        writeChannelArray(w, cal.offsets);
        w.key("corrections");
        writeChannelArray(w, cal.corrections);
        w.key("max_abs_correction").value(cal.maxAbsCorrection);
        w.key("max_abs_correction_tc").value(tcOf(cal.maxAbsCorrectionTc));
        w.endObject();
    }

    w.key("alarms").beginArray();
    for (const AlarmSpan &a : d.alarms) {
        w.beginObject();
        w.key("rule").value(d.alarmRules[std::size_t(a.rule)].text);
        w.key("tc").value(tcOf(a.tc));
        w.key("begin_s").value(a.begin);
        // end_s is null for a span still active at the end of the rows.
        w.key("end_s").value(OptDouble(a.end));
        w.key("peak").value(a.peak);
        w.endObject();
    }
    w.endArray();
    w.key("events").beginArray();
    for (const RecordingEvent &e : d.events) {
        w.beginObject();
        w.key("t").value(e.t);
        w.key("kind").value(eventKindText(e.kind));
        w.key("tc").value(tcOf(e.tc));
        w.key("rule").value(e.rule);
        w.key("value").value(OptDouble(e.value));
        w.key("limit").value(OptDouble(e.limit));
        w.key("text").value(e.text);
        w.endObject();
    }
    w.endArray();

    // An empty PerRowRows leaves the per_row key out altogether.
    if (perRow) {
        w.key("per_row").beginArray();
        // Everything written so far goes out before the rows, so the buffer holds at most 512 rows
        // at a time.
        out(w.take());
        qint64 written = 0;
        const bool read = perRow(
            [&](const ReportData::RowEntry &e) {
                writeRow(w, e);
                // Every 512th row flushes the buffer: rows 1 to 512 go out after row 512, rows 513
                // to 1024 after row 1024, and the rest go with the take() below.
                if (++written % 512 == 0)
                    out(w.take());
            },
            why);
        // The rows written since the last flush go out even when reading failed; the text sent
        // then stops inside the per_row array, which is never closed.
        out(w.take());
        if (!read)
            return false;
        w.endArray();
    }
    w.endObject();
    QByteArray end = w.take();
    end += '\n';
    // The document ends with a newline.
    out(end);
    return true;
}

QByteArray reportJson(const ReportData &d)
{
    QByteArray text;
    QString why;
    // Without a per-row source there is nothing to read, so the result and why are not looked at.
    writeReportJson(
        d, [&text](const QByteArray &bytes) { text += bytes; }, PerRowRows(), &why);
    return text;
}

} // namespace calorvue::report
