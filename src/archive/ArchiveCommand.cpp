/*
 * Runs the calorvue-archive commands as a plain function. It parses the arguments, finds the
 * archive URL (from --db or the program folder's settings), opens the archive, then sends the
 * command to one handler. Each handler writes one JSON answer through out and its messages through
 * err, and returns an ArchiveExit status. Context bundles the parsed line, the open archive and
 * the callbacks for that one handler. A failure text counts as an unavailable archive when
 * isArchiveProblem recognises the "archivio" prefix, and as a usage error otherwise.
 */
#include "archive/ArchiveCommand.h"

#include "analysis/RecipeFile.h"
#include "archive/DriftChart.h"
#include "report/JsonWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>
#include <algorithm>
#include <vector>

namespace calorvue::archive {

namespace {

using report::JsonWriter;

QByteArray finished(JsonWriter &w)
{
    // Taken, not copied: the text of ten thousand points is grown in place.
    QByteArray text = w.take();
    // Every complete answer ends with exactly one newline, so each answer is one line of JSON.
    text += '\n';
    return text;
}

// One archived run as a JSON object, with details nested. The key names are the output format of
// list, so renaming one changes what its readers parse.
void writeRun(JsonWriter &w, const RunSummary &r)
{
    w.beginObject();
    w.key("file").value(r.file);
    w.key("sha256").value(r.sha256);
    w.key("start").value(r.start);
    w.key("operator").value(r.operatorName);
    w.key("equipment").value(r.equipment);
    w.key("configuration").value(r.configuration);
    w.key("period_ms").value(r.periodMs);
    w.key("rows").value(r.rows);
    w.key("complete").value(r.complete);
    w.key("verdict_pass").value(r.verdictPass);
    w.key("three_sigma_max").value(r.threeSigmaMax);
    w.key("range_max").value(r.rangeMax);
    w.key("details").beginObject();
    w.key("wafer").value(r.details.wafer);
    w.key("station").value(r.details.station);
    w.key("lot").value(r.details.lot);
    w.key("comment").value(r.details.comment);
    w.endObject();
    w.key("excluded").value(r.excluded);
    w.endObject();
}

// While import runs, every text but the archive's own failures (said on
// stderr, in the language chosen) is the source text: a refused file's reason
// (the analysis's words, Qt's file errors) goes into the JSON, which reads the
// same in every language.
class SourceTextsForJson final : public QTranslator
{
public:
    SourceTextsForJson() { QCoreApplication::installTranslator(this); }
    ~SourceTextsForJson() override { QCoreApplication::removeTranslator(this); }
    SourceTextsForJson(const SourceTextsForJson &) = delete;
    SourceTextsForJson &operator=(const SourceTextsForJson &) = delete;
    bool isEmpty() const override { return false; }
    // Returning a null string for the "Archive" context leaves those texts to translators
    // installed earlier (the chosen language), since Qt moves on to the next translator when one
    // returns null. Every other context gets back its source text unchanged.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(context, "Archive") == 0 ? QString() : QString::fromUtf8(sourceText);
    }
};

// Holds references only: it lives inside runArchive, whose locals and archive outlive every
// handler call.
struct Context
{
    const ArchiveCommandLine &c;
    Archive &archive;
    const std::function<void(const QByteArray &)> &out;
    const std::function<void(const QString &)> &err;
    const ChartPngWriter &writePng;
};

// Builds three JSON arrays side by side and joins them into one object at the end. With two given
// paths, where the first holds three new recordings and the second is missing, the answer has
// three entries under imported and one under refused, and the status is 0.
int import(Context &x)
{
    JsonWriter imported, already, refused;
    for (JsonWriter *w : {&imported, &already, &refused})
        w->beginArray();
    int status = ArchiveDone;
    // Kept until import returns, so the reasons written into the JSON stay in source text, while
    // the archive's own failures still reach err in the chosen language.
    const SourceTextsForJson sourceTexts;
    for (const QString &given : x.c.paths) {
        if (!QFileInfo::exists(given)) {
            refused.beginObject()
                .key("path")
                .value(given)
                .key("reason")
                .value(QStringLiteral("non esiste")) // JSON: the same words in every language
                .endObject();
            continue;
        }
        // A given path may be a single recording or a folder; recordingsIn expands it to the
        // recordings to try.
        for (const QString &path : recordingsIn(given)) {
            const ImportOutcome o = importRecording(x.archive, path, x.c.analysis, x.c.details);
            switch (o.kind) {
            case ImportOutcome::Kind::Imported:
                imported.beginObject();
                imported.key("file").value(o.file).key("sha256").value(o.sha256);
                imported.key("equipment").value(o.equipment).key("start").value(o.start);
                imported.endObject();
                break;
            case ImportOutcome::Kind::Already:
                already.beginObject().key("file").value(o.file).key("sha256").value(o.sha256).endObject();
                break;
            case ImportOutcome::Kind::Refused:
                refused.beginObject().key("path").value(o.path).key("reason").value(o.reason).endObject();
                break;
            case ImportOutcome::Kind::Failed:
                // The archive itself failed: what was done is said, the rest is not tried.
                x.err(o.path + QStringLiteral(": ") + o.reason);
                status = ArchiveUnavailable;
                break;
            }
            // A failed archive stops both loops. The arrays gathered so far are still closed and
            // written out, with status 2.
            if (status != ArchiveDone)
                break;
        }
        if (status != ArchiveDone)
            break;
    }
    for (JsonWriter *w : {&imported, &already, &refused})
        w->endArray();
    // Joined by concatenation: each writer holds one complete array by now.
    x.out("{\"imported\":" + imported.text() + ",\"already\":" + already.text() +
          ",\"refused\":" + refused.text() + "}\n");
    return status;
}

int list(Context &x)
{
    QString why;
    const std::optional<std::vector<RunSummary>> runs = listRuns(x.archive, x.c.filter, &why);
    // listRuns gives no list only on failure, and that is always reported as an unavailable
    // archive.
    if (!runs) {
        x.err(why);
        return ArchiveUnavailable;
    }
    JsonWriter w;
    w.beginObject().key("runs").beginArray();
    for (const RunSummary &r : *runs)
        writeRun(w, r);
    w.endArray().endObject();
    x.out(finished(w));
    return ArchiveDone;
}

// The file and start of each point, in order, kept as one UTF-8 text: ten
// thousand points in a few hundred kilobytes instead of twenty thousand
// strings of their own.
class PointNames
{
public:
    void add(const QString &file, const QString &start)
    {
        // With less than 1 KiB spare, room grows to four times the current size or 64 KiB,
        // whichever is larger. With 100 KiB used, for example, 400 KiB is reserved. This keeps
        // reallocations rare while points pile up.
        if (m_text.capacity() - m_text.size() < 1024)
            m_text.reserve(std::max<qsizetype>(4 * m_text.size(), qsizetype(64) * 1024));
        m_text += file.toUtf8();
        // m_ends holds the end offset of every part: entry 2i ends point i's file name, and entry
        // 2i+1 ends its start.
        m_ends.push_back(m_text.size());
        m_text += start.toUtf8();
        m_ends.push_back(m_text.size());
    }
    QString file(std::size_t i) const { return part(2 * i); }
    QString start(std::size_t i) const { return part(2 * i + 1); }

private:
    QString part(std::size_t k) const
    {
        // Part k runs from the end of part k-1 (0 for the first) to its own end. With file "a" and
        // start "bc", the text is "abc" and the ends are [1, 3], so part(1) is two bytes from
        // offset 1: "bc".
        const qsizetype from = k == 0 ? 0 : m_ends[k - 1];
        return QString::fromUtf8(m_text.constData() + from, m_ends[k] - from);
    }
    QByteArray m_text;
    std::vector<qsizetype> m_ends;
};

int spc(Context &x)
{
    QString why;
    std::vector<double> values;
    PointNames names;
    // Points arrive in the archive's order; values and names grow together, so index i means the
    // same point in both.
    if (!forEachFigurePoint(x.archive, x.c.equipment, x.c.configuration, x.c.figure, x.c.baselineFrom, &why,
                            [&](const QString &file, const QString &start, double value) {
                                names.add(file, start);
                                values.push_back(value);
                            })) {
        x.err(why);
        // An archive failure is status 2; anything else, such as an unknown figure or equipment,
        // is a usage error.
        return isArchiveProblem(why) ? ArchiveUnavailable : ArchiveUsage;
    }
    const DriftChart chart = driftChart(values, x.c.baseline);
    JsonWriter w;
    // Handed out in pieces as it is written: the answer for ten thousand
    // points is a megabyte that would otherwise sit whole in memory.
    constexpr qsizetype kPiece = qsizetype(64) * 1024;
    w.reserve(kPiece + 1024);
    w.beginObject();
    w.key("equipment").value(x.c.equipment);
    w.key("figure").value(x.c.figure);
    w.key("baseline").value(chart.baselineUsed);
    w.key("center").value(chart.center);
    w.key("mr_bar").value(chart.mrBar);
    w.key("sigma").value(chart.sigma);
    w.key("ucl").value(chart.ucl);
    w.key("lcl").value(chart.lcl);
    w.key("points").beginArray();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // chart.points is indexed like values, one point per value handed in.
        const DriftChart::Point &p = chart.points[i];
        w.beginObject();
        w.key("file").value(names.file(i));
        w.key("start").value(names.start(i));
        w.key("value").value(p.value);
        w.key("mr").value(p.mr);
        w.key("rules").beginArray();
        for (int r : p.rules)
            w.value(r);
        w.endArray();
        w.endObject();
        // Checked after each whole point, so a piece can exceed kPiece by one point; the extra
        // 1024 bytes of reserve absorb that.
        if (w.text().size() >= kPiece) {
            x.out(w.take());
            w.reserve(kPiece + 1024);
        }
    }
    w.endArray().endObject();
    x.out(finished(w));
    // The picture is drawn only after the whole JSON has gone out, so a PNG failure still leaves a
    // complete answer on out.
    if (!x.c.chartPng.isEmpty()) {
        const QString title = x.c.equipment +
                              (x.c.configuration ? QStringLiteral(" / ") + *x.c.configuration : QString()) +
                              QStringLiteral(" \u2014 ") + x.c.figure;
        QStringList labels;
        for (std::size_t i = 0; i < values.size(); ++i)
            labels << names.start(i).left(10);
        // No writer passed in counts as a failure too, ending as a usage error.
        if (!x.writePng || !x.writePng(chart, title, labels, x.c.chartPng, &why)) {
            x.err(QStringLiteral("--chart-png ") + x.c.chartPng + QStringLiteral(": ") + why);
            return ArchiveUsage;
        }
    }
    // Status 3 only when every requested output was written and at least one point breaks a rule.
    return chart.anyRuleBroken() ? ArchiveRuleBroken : ArchiveDone;
}

// exclude, include, delete: an unknown run is a usage error, the archive's own
// failure an unavailable archive.
int change(Context &x)
{
    QString why;
    const QString &cmd = x.c.command;
    bool ok;
    // delete removes the run; exclude sets the reason; include passes no reason, which clears the
    // exclusion.
    if (cmd == QLatin1String("delete"))
        ok = deleteRun(x.archive, x.c.sha256, &why);
    else
        ok = setExcluded(x.archive, x.c.sha256,
                         cmd == QLatin1String("exclude") ? std::optional<QString>(x.c.reason) : std::nullopt,
                         &why);
    if (!ok) {
        x.err(why);
        return isArchiveProblem(why) ? ArchiveUnavailable : ArchiveUsage;
    }
    JsonWriter w;
    w.beginObject();
    if (cmd == QLatin1String("delete")) {
        w.key("deleted").value(x.c.sha256);
    } else {
        w.key("sha256").value(x.c.sha256);
        // The answer shows the exclusion reason, or JSON null after include.
        w.key("excluded")
            .value(cmd == QLatin1String("exclude") ? std::optional<QString>(x.c.reason) : std::nullopt);
    }
    w.endObject();
    x.out(finished(w));
    return ArchiveDone;
}

int exportCommand(Context &x)
{
    QString why;
    // The answer lists the files that exportRun wrote into the folder.
    const std::optional<QStringList> files = exportRun(x.archive, x.c.sha256, x.c.folder, &why);
    if (!files) {
        x.err(why);
        return isArchiveProblem(why) ? ArchiveUnavailable : ArchiveUsage;
    }
    JsonWriter w;
    w.beginObject().key("files").beginArray();
    for (const QString &f : *files)
        w.value(f);
    w.endArray().endObject();
    x.out(finished(w));
    return ArchiveDone;
}

// The archive a command line (or a recorder) means.
QString archiveUrl(const ProgramFolder &folder, const QString &given)
{
    // An empty --db falls back to the archive named in the folder's settings.
    return given.isEmpty() ? settingsArchiveUrl(folder) : given;
}

} // namespace

int runArchive(const QStringList &args, const QString &defaultDir,
               const std::function<void(const QByteArray &)> &out,
               const std::function<void(const QString &)> &errIn, const ChartPngWriter &writePng)
{
    const QString me = QStringLiteral("calorvue-archive: ");
    // Every message gets the program's prefix and a closing newline.
    const std::function<void(const QString &)> err = [&](const QString &text) {
        errIn(me + text + QLatin1Char('\n'));
    };
    ArchiveCommandLine c;
    QString message;
    bool helpOnly = false;
    if (!parseArchiveCommandLine(args, c, &message, &helpOnly)) {
        // Help goes to out with status 0. Other parse failures print the reason and the usage text
        // on err.
        if (helpOnly) {
            out(message.toUtf8());
            return ArchiveDone;
        }
        errIn(me + message + QLatin1Char('\n') + archiveUsage());
        return ArchiveUsage;
    }
    // A given --dir is made absolute; defaultDir is used as it comes.
    const ProgramFolder folder(c.dir.isEmpty() ? defaultDir : absolutePath(c.dir));
    const QString url = archiveUrl(folder, c.db);
    const std::optional<ArchiveLocation> location = parseArchiveUrl(url, &message);
    if (!location) {
        // The URL is shown without its password in the message.
        err(archiveText(withoutPassword(url), message));
        return ArchiveUnavailable;
    }
    const std::unique_ptr<Archive> archive = Archive::open(*location, &message);
    if (!archive) {
        err(message);
        return ArchiveUnavailable;
    }
    Context x{c, *archive, out, err, writePng};
    if (c.command == QLatin1String("import"))
        return import(x);
    if (c.command == QLatin1String("list"))
        return list(x);
    if (c.command == QLatin1String("spc"))
        return spc(x);
    if (c.command == QLatin1String("export"))
        return exportCommand(x);
    // Any command not matched above is exclude, include or delete, which change tells apart.
    return change(x);
}

} // namespace calorvue::archive
