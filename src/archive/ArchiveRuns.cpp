#include "archive/ArchiveRuns.h"

#include "archive/RunFigures.h"
#include "archive/RunOffsets.h"
#include "files/EventsFile.h"
#include "report/ReportData.h"
#include "report/ReportJson.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace calorvue::archive {

namespace {

const QString kRecordingKind = QStringLiteral("recording");
const QString kEventsKind = QStringLiteral("events");

// zlib's second level: a one-hour recording (0.88 MB) shrinks to 111 kB in
// the time level 1 takes to make 129 kB of it (about 5 ms), against 77 kB in
// four times as long at the default level; archiving runs at the end of every
// recording. qUncompress reads every level, so older entries read as before.
constexpr int kCompressionLevel = 2;

QVariant optionalBool(const std::optional<bool> &v)
{
    return v ? QVariant(int(*v)) : QVariant();
}

// A text column's value: "" stays "" (a null QString would bind as NULL).
QVariant text(const QString &s)
{
    return s.isNull() ? QVariant(QString::fromLatin1("", 0)) : QVariant(s);
}

QString sha256Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool readWhole(const QString &path, QByteArray *bytes, QString *why)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *why = f.errorString();
        return false;
    }
    *bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        *why = f.errorString();
        return false;
    }
    return true;
}

std::optional<double> optDouble(const QVariant &v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

} // namespace

QStringList recordingsIn(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return {path};
    QStringList found;
    QDirIterator it(path, {QStringLiteral("SY_*.csv")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (!isEventsFileName(QFileInfo(p).fileName()))
            found << p;
    }
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) {
        const QString na = QFileInfo(a).fileName(), nb = QFileInfo(b).fileName();
        return na != nb ? na < nb : a < b;
    });
    return found;
}

ImportOutcome importRecording(Archive &archive, const QString &path, const analysis::AnalysisOptions &options,
                              const RunDetails &details,
                              const std::optional<ChannelTable<double>> &offsetsInForce)
{
    ImportOutcome out;
    out.path = path;
    const QFileInfo info(path);
    out.file = info.fileName();
    QByteArray bytes;
    if (info.isDir()) {
        // Italian in the JSON whatever the language (machines read it); the
        // recorder's message translates it (archiveClosedRecording).
        out.reason = QString::fromUtf8(QT_TRANSLATE_NOOP("ArchiveRuns", "è una cartella"));
        return out;
    }
    if (!readWhole(path, &bytes, &out.reason))
        return out;
    const QDateTime modified = info.lastModified();
    report::ReportData data;
    if (!report::analyseRecordingFile(path, options, report::KeepRows{}, &data, &out.reason))
        return out;
    // The figures must be those of the bytes kept: a file still being written
    // (another program's recording) is left for a later import.
    const QFileInfo after(path);
    if (after.size() != bytes.size() || after.lastModified() != modified) {
        out.reason =
            QString::fromUtf8(QT_TRANSLATE_NOOP("ArchiveRuns", "il file è cambiato durante la lettura"));
        return out;
    }
    out.sha256 = sha256Of(bytes);
    out.equipment = data.header.equipment;
    out.start = isoStart(data.header);

    QByteArray events;
    const QString eventsPath = eventsPathFor(path);
    const bool hasEvents = QFileInfo(eventsPath).isFile();
    if (hasEvents && !readWhole(eventsPath, &events, &out.reason)) {
        out.reason = QFileInfo(eventsPath).fileName() + QStringLiteral(": ") + out.reason;
        return out;
    }

    const analysis::AnalysisResult &r = data.result;
    const std::optional<analysis::Recipe> &recipe = options.recipe;
    QString why;
    auto failed = [&](const QString &text) {
        archive.rollback();
        out.kind = ImportOutcome::Kind::Failed;
        out.reason = archive.message(text);
        return out;
    };
    if (!archive.begin(&why)) {
        out.kind = ImportOutcome::Kind::Failed;
        out.reason = archive.message(why);
        return out;
    }
    QSqlQuery q(archive.db());
    // Two importers of the same bytes at once: the second waits for the
    // first's transaction and then inserts nothing.
    if (!archive.run(
            q,
            QStringLiteral(
                "INSERT INTO runs (sha256, file, path, start, rec_date, rec_start, rec_end, operator_name, "
                "equipment, configuration, period_ms, row_count, duration_s, complete, recipe_setpoint, "
                "recipe_band, recipe_hold, limit_range, limit_three_sigma, verdict_pass, three_sigma_max, "
                "range_max, report, wafer, station, lot, comment_text, excluded_reason, imported_at) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?) "
                "ON CONFLICT (sha256) DO NOTHING"),
            {out.sha256,
             text(out.file),
             text(QFileInfo(path).absoluteFilePath()),
             text(out.start),
             text(data.header.date),
             text(data.header.start),
             data.header.end ? text(*data.header.end) : QVariant(),
             text(data.header.operatorName),
             text(data.header.equipment),
             text(data.header.configuration),
             data.header.periodMs ? QVariant(*data.header.periodMs) : QVariant(),
             r.rows,
             optionalDouble(r.durationS),
             int(data.complete),
             recipe ? QVariant(recipe->setpoint) : QVariant(),
             recipe ? QVariant(recipe->band) : QVariant(),
             recipe ? QVariant(recipe->hold) : QVariant(),
             optionalDouble(options.maxRange),
             optionalDouble(options.max3Sigma),
             optionalBool(r.verdict.pass),
             optionalDouble(r.uniformity.threeSigmaMax),
             optionalDouble(r.uniformity.rangeMax),
             QString::fromUtf8(report::reportJson(data)).trimmed(),
             text(details.wafer),
             text(details.station),
             text(details.lot),
             text(details.comment),
             QVariant(),
             QDateTime::currentDateTime().toString(Qt::ISODate)},
            &why))
        return failed(why);
    if (q.numRowsAffected() == 0) {
        q.finish();
        archive.rollback();
        out.kind = ImportOutcome::Kind::Already;
        return out;
    }
    for (const auto &[name, value] : runFigures(r)) {
        if (!archive.run(q,
                         QStringLiteral("INSERT INTO run_figures (sha256, figure, value, equipment, "
                                        "configuration, start, file) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {out.sha256, name, value, text(data.header.equipment),
                          text(data.header.configuration), text(out.start), text(out.file)},
                         &why))
            return failed(why);
    }
    auto keep = [&](const QString &kind, const QString &name, const QByteArray &b) {
        return archive.run(
            q,
            QStringLiteral("INSERT INTO run_files (sha256, kind, name, size, data) VALUES (?, ?, ?, ?, ?)"),
            {out.sha256, kind, text(name), qint64(b.size()), qCompress(b, kCompressionLevel)}, &why);
    };
    if (offsetsInForce && !insertRunOffsets(archive, q, out.sha256, *offsetsInForce, &why))
        return failed(why);
    if (!keep(kRecordingKind, out.file, bytes))
        return failed(why);
    if (hasEvents && !keep(kEventsKind, QFileInfo(eventsPath).fileName(), events))
        return failed(why);
    q.finish();
    if (!archive.commit(&why)) {
        out.kind = ImportOutcome::Kind::Failed;
        out.reason = archive.message(why);
        return out;
    }
    out.kind = ImportOutcome::Kind::Imported;
    return out;
}

namespace {

const QString kSummaryColumns =
    QStringLiteral("file, sha256, start, operator_name, equipment, configuration, period_ms, row_count, "
                   "complete, verdict_pass, "
                   "three_sigma_max, range_max, wafer, station, lot, comment_text, excluded_reason, path");

RunSummary summaryOf(const QSqlQuery &q)
{
    RunSummary s;
    s.file = q.value(0).toString();
    s.sha256 = q.value(1).toString();
    s.start = q.value(2).toString();
    s.operatorName = q.value(3).toString();
    s.equipment = q.value(4).toString();
    s.configuration = q.value(5).toString();
    if (!q.value(6).isNull())
        s.periodMs = q.value(6).toLongLong();
    s.rows = q.value(7).toLongLong();
    s.complete = q.value(8).toInt() != 0;
    if (!q.value(9).isNull())
        s.verdictPass = q.value(9).toInt() != 0;
    s.threeSigmaMax = optDouble(q.value(10));
    s.rangeMax = optDouble(q.value(11));
    s.details = {q.value(12).toString(), q.value(13).toString(), q.value(14).toString(),
                 q.value(15).toString()};
    if (!q.value(16).isNull())
        s.excluded = q.value(16).toString();
    s.path = q.value(17).toString();
    return s;
}

QString nextDay(const QString &day)
{
    const QDate d = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) : day;
}

} // namespace

namespace {

// The WHERE clauses and their values for a filter.
void filterClauses(const RunFilter &f, QStringList &where, QVariantList &values)
{
    if (f.equipment) {
        where << QStringLiteral("equipment = ?");
        values << *f.equipment;
    }
    if (f.configuration) {
        where << QStringLiteral("configuration = ?");
        values << *f.configuration;
    }
    if (f.since) {
        where << QStringLiteral("start >= ?");
        values << *f.since;
    }
    if (f.until) {
        where << QStringLiteral("start < ?"); // the whole of the last day
        values << nextDay(*f.until);
    }
    switch (f.verdict) {
    case RunFilter::Verdict::Any:
        break;
    case RunFilter::Verdict::Pass:
        where << QStringLiteral("verdict_pass = 1");
        break;
    case RunFilter::Verdict::Fail:
        where << QStringLiteral("verdict_pass = 0");
        break;
    case RunFilter::Verdict::None:
        where << QStringLiteral("verdict_pass IS NULL");
        break;
    }
}

bool execSelect(Archive &archive, QSqlQuery &q, const QString &sql, const QVariantList &values, QString *why)
{
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    ok = ok && q.exec();
    if (!ok)
        *why = archive.message(q.lastError().text());
    return ok;
}

QString whereOf(const QStringList &where)
{
    return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
}

} // namespace

std::optional<std::vector<RunSummary>> listRuns(Archive &archive, const RunFilter &f, QString *why)
{
    QStringList where;
    QVariantList values;
    filterClauses(f, where, values);
    QSqlQuery q(archive.db());
    if (!execSelect(archive, q,
                    QStringLiteral("SELECT ") + kSummaryColumns + QStringLiteral(" FROM runs") +
                        whereOf(where) + QStringLiteral(" ORDER BY start, file"),
                    values, why))
        return std::nullopt;
    std::vector<RunSummary> runs;
    while (q.next())
        runs.push_back(summaryOf(q));
    return runs;
}

std::optional<std::vector<RunSummary>> listRunsPage(Archive &archive, const RunFilter &f,
                                                    const RunPageQuery &page, QString *why)
{
    QStringList where;
    QVariantList values;
    filterClauses(f, where, values);
    const QString beyond = page.newestFirst ? QStringLiteral("<") : QStringLiteral(">");
    if (page.after) {
        // Spelled out rather than as a row value, which both engines read the
        // same way only in recent versions; the (start, file) index serves it.
        // The SHA-256 last: two contents may share a start and a name.
        where << QStringLiteral("(start %1 ? OR (start = ? AND (file %1 ? OR (file = ? AND sha256 %1 ?))))")
                     .arg(beyond);
        values << page.after->start << page.after->start << page.after->file << page.after->file
               << page.after->sha256;
    }
    const QString order = page.newestFirst ? QStringLiteral(" ORDER BY start DESC, file DESC, sha256 DESC")
                                           : QStringLiteral(" ORDER BY start, file, sha256");
    QSqlQuery q(archive.db());
    if (!execSelect(archive, q,
                    QStringLiteral("SELECT ") + kSummaryColumns + QStringLiteral(" FROM runs") +
                        whereOf(where) + order + QStringLiteral(" LIMIT %1").arg(std::max(1, page.limit)),
                    values, why))
        return std::nullopt;
    std::vector<RunSummary> runs;
    while (q.next())
        runs.push_back(summaryOf(q));
    return runs;
}

std::optional<qint64> countRuns(Archive &archive, const RunFilter &f, QString *why)
{
    QStringList where;
    QVariantList values;
    filterClauses(f, where, values);
    QSqlQuery q(archive.db());
    if (!execSelect(archive, q, QStringLiteral("SELECT COUNT(*) FROM runs") + whereOf(where), values, why))
        return std::nullopt;
    return q.next() ? q.value(0).toLongLong() : 0;
}

std::optional<QStringList> equipmentsOf(Archive &archive, QString *why)
{
    QSqlQuery q(archive.db());
    if (!execSelect(archive, q, QStringLiteral("SELECT DISTINCT equipment FROM runs ORDER BY equipment"), {},
                    why))
        return std::nullopt;
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

std::optional<QStringList> configurationsOf(Archive &archive, const std::optional<QString> &equipment,
                                            QString *why)
{
    QSqlQuery q(archive.db());
    const bool one = equipment.has_value();
    if (!execSelect(archive, q,
                    QStringLiteral("SELECT DISTINCT configuration FROM runs") +
                        (one ? QStringLiteral(" WHERE equipment = ?") : QString()) +
                        QStringLiteral(" ORDER BY configuration"),
                    one ? QVariantList{*equipment} : QVariantList{}, why))
        return std::nullopt;
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

std::optional<RunSummary> findRun(Archive &archive, const QString &sha256, QString *why)
{
    why->clear();
    QSqlQuery q(archive.db());
    if (!archive.run(
            q, QStringLiteral("SELECT ") + kSummaryColumns + QStringLiteral(" FROM runs WHERE sha256 = ?"),
            {sha256}, why)) {
        *why = archive.message(*why);
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return summaryOf(q);
}

std::optional<QString> baselineOf(Archive &archive, const QString &equipment, QString *why)
{
    why->clear();
    QSqlQuery q(archive.db());
    if (!archive.run(q, QStringLiteral("SELECT sha256 FROM baselines WHERE equipment = ?"), {equipment},
                     why)) {
        *why = archive.message(*why);
        return std::nullopt;
    }
    return q.next() ? std::optional<QString>(q.value(0).toString()) : std::nullopt;
}

namespace {

// Runs the query of a drift chart's points and hands each row to row(q):
// file, start, value, then (withRuns) the run's SHA-256.
bool selectFigurePoints(Archive &archive, const QString &equipment,
                        const std::optional<QString> &configuration, const QString &figure,
                        const std::optional<QString> &baselineFrom, bool withRuns, QString *why,
                        const std::function<void(const QSqlQuery &)> &row)
{
    // The baseline start: the given run's, else (in the same query, one
    // round trip to a server fewer) the kept baseline's, else the first run's.
    QString startFrom; // "" sorts before every start
    if (baselineFrom) {
        const std::optional<RunSummary> run = findRun(archive, *baselineFrom, why);
        if (!run) {
            if (why->isEmpty())
                *why = QCoreApplication::translate("ArchiveRuns", "la base indicata non è nell'archivio: %1")
                           .arg(*baselineFrom);
            return false;
        }
        startFrom = run->start;
    }
    // Everything but the baseline's start comes from one index of the
    // figures, already in time order.
    QString sql = QStringLiteral("SELECT f.file, f.start, f.value") +
                  (withRuns ? QStringLiteral(", f.sha256") : QString()) +
                  QStringLiteral(" FROM run_figures f "
                                 "WHERE f.equipment = ? AND f.figure = ? AND f.excluded_reason IS NULL ");
    QVariantList values{text(equipment), text(figure)};
    if (baselineFrom) {
        sql += QStringLiteral("AND f.start >= ?");
        values << text(startFrom);
    } else {
        sql += QStringLiteral("AND f.start >= COALESCE((SELECT b.start FROM baselines k JOIN runs b ON "
                              "b.sha256 = k.sha256 WHERE k.equipment = ?), '')");
        values << text(equipment);
    }
    if (configuration) {
        sql += QStringLiteral(" AND f.configuration = ?");
        values << *configuration;
    }
    sql += QStringLiteral(" ORDER BY f.start, f.file");
    QSqlQuery q(archive.db());
    if (!execSelect(archive, q, sql, values, why))
        return false;
    while (q.next())
        row(q);
    return true;
}

} // namespace

std::optional<std::vector<FigurePoint>> figureSeries(Archive &archive, const QString &equipment,
                                                     const std::optional<QString> &configuration,
                                                     const QString &figure,
                                                     const std::optional<QString> &baselineFrom, QString *why)
{
    std::vector<FigurePoint> points;
    if (!selectFigurePoints(archive, equipment, configuration, figure, baselineFrom, true, why,
                            [&](const QSqlQuery &q) {
                                FigurePoint &p = points.emplace_back();
                                p.file = q.value(0).toString();
                                p.start = q.value(1).toString();
                                p.value = q.value(2).toDouble();
                                p.sha256 = q.value(3).toString();
                            }))
        return std::nullopt;
    return points;
}

bool forEachFigurePoint(
    Archive &archive, const QString &equipment, const std::optional<QString> &configuration,
    const QString &figure, const std::optional<QString> &baselineFrom, QString *why,
    const std::function<void(const QString &file, const QString &start, double value)> &each)
{
    return selectFigurePoints(archive, equipment, configuration, figure, baselineFrom, false, why,
                              [&](const QSqlQuery &q) {
                                  each(q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble());
                              });
}

namespace {

struct Statement
{
    QString sql;
    QVariantList values;
};

// Statements in one transaction of their own; false with *why. *changed says
// how many rows the first one changed.
bool writeAll(Archive &archive, std::initializer_list<Statement> statements, int *changed, QString *why)
{
    if (!archive.begin(why)) {
        *why = archive.message(*why);
        return false;
    }
    QSqlQuery q(archive.db());
    bool first = true;
    for (const Statement &s : statements) {
        if (!archive.run(q, s.sql, s.values, why)) {
            q.finish();
            archive.rollback();
            *why = archive.message(*why);
            return false;
        }
        if (first)
            *changed = q.numRowsAffected();
        first = false;
    }
    q.finish();
    if (!archive.commit(why)) {
        *why = archive.message(*why);
        return false;
    }
    return true;
}

bool writeOne(Archive &archive, const QString &sql, const QVariantList &values, int *changed, QString *why)
{
    return writeAll(archive, {{sql, values}}, changed, why);
}

QString unknownRun(const QString &sha256)
{
    return QCoreApplication::translate("ArchiveRuns", "nessuna prova con SHA-256 %1 nell'archivio")
        .arg(sha256);
}

} // namespace

bool setBaseline(Archive &archive, const QString &equipment, const std::optional<QString> &sha256,
                 QString *why)
{
    int changed = 0;
    if (!sha256)
        return writeOne(archive, QStringLiteral("DELETE FROM baselines WHERE equipment = ?"), {equipment},
                        &changed, why);
    const std::optional<RunSummary> run = findRun(archive, *sha256, why);
    if (!run) {
        if (why->isEmpty())
            *why = unknownRun(*sha256);
        return false;
    }
    if (run->equipment != equipment) {
        *why = QCoreApplication::translate("ArchiveRuns", "la prova %1 non è dell'apparecchiatura %2")
                   .arg(*sha256, equipment);
        return false;
    }
    return writeOne(archive,
                    QStringLiteral("INSERT INTO baselines (equipment, sha256) VALUES (?, ?) "
                                   "ON CONFLICT (equipment) DO UPDATE SET sha256 = excluded.sha256"),
                    {equipment, *sha256}, &changed, why);
}

bool setExcluded(Archive &archive, const QString &sha256, const std::optional<QString> &reason, QString *why)
{
    int changed = 0;
    const QVariant value = reason ? QVariant(*reason) : QVariant();
    // The run and the copy its figures keep for the drift charts, together.
    if (!writeAll(archive,
                  {{QStringLiteral("UPDATE runs SET excluded_reason = ? WHERE sha256 = ?"), {value, sha256}},
                   {QStringLiteral("UPDATE run_figures SET excluded_reason = ? WHERE sha256 = ?"),
                    {value, sha256}}},
                  &changed, why))
        return false;
    if (changed == 0) {
        *why = unknownRun(sha256);
        return false;
    }
    return true;
}

bool setDetails(Archive &archive, const QString &sha256, const RunDetails &d, QString *why)
{
    int changed = 0;
    if (!writeOne(archive,
                  QStringLiteral(
                      "UPDATE runs SET wafer = ?, station = ?, lot = ?, comment_text = ? WHERE sha256 = ?"),
                  {text(d.wafer), text(d.station), text(d.lot), text(d.comment), sha256}, &changed, why))
        return false;
    if (changed == 0) {
        *why = unknownRun(sha256);
        return false;
    }
    return true;
}

bool deleteRun(Archive &archive, const QString &sha256, QString *why)
{
    if (!archive.begin(why)) {
        *why = archive.message(*why);
        return false;
    }
    QSqlQuery q(archive.db());
    int removed = 0;
    for (const char *sql :
         {"DELETE FROM run_figures WHERE sha256 = ?", "DELETE FROM run_files WHERE sha256 = ?",
          "DELETE FROM run_offsets WHERE sha256 = ?", "DELETE FROM baselines WHERE sha256 = ?",
          "DELETE FROM runs WHERE sha256 = ?"}) {
        if (!archive.run(q, QString::fromLatin1(sql), {sha256}, why)) {
            q.finish();
            archive.rollback();
            *why = archive.message(*why);
            return false;
        }
        removed = q.numRowsAffected();
    }
    q.finish();
    if (removed == 0) {
        archive.rollback();
        *why = unknownRun(sha256);
        return false;
    }
    if (!archive.commit(why)) {
        *why = archive.message(*why);
        return false;
    }
    return true;
}

std::optional<std::vector<KeptFile>> keptFiles(Archive &archive, const QString &sha256, QString *why)
{
    QSqlQuery q(archive.db());
    if (!archive.run(q,
                     QStringLiteral(
                         "SELECT kind, name, size, data FROM run_files WHERE sha256 = ? ORDER BY kind DESC"),
                     {sha256}, why)) {
        *why = archive.message(*why);
        return std::nullopt;
    }
    std::vector<KeptFile> files;
    while (q.next()) {
        KeptFile f{q.value(0).toString(), q.value(1).toString(), qUncompress(q.value(3).toByteArray())};
        if (f.bytes.size() != q.value(2).toLongLong() ||
            (f.kind == kRecordingKind && sha256Of(f.bytes) != sha256)) {
            *why = archive.message(
                QCoreApplication::translate("ArchiveRuns", "la copia di %1 è danneggiata").arg(f.name));
            return std::nullopt;
        }
        files.push_back(std::move(f));
    }
    if (files.empty()) {
        *why = unknownRun(sha256);
        return std::nullopt;
    }
    return files;
}

std::optional<QStringList> exportRun(Archive &archive, const QString &sha256, const QString &folder,
                                     QString *why)
{
    const std::optional<std::vector<KeptFile>> files = keptFiles(archive, sha256, why);
    if (!files)
        return std::nullopt;
    if (!QFileInfo(folder).isDir()) {
        *why = QCoreApplication::translate("ArchiveRuns", "%1: la cartella non esiste").arg(folder);
        return std::nullopt;
    }
    QStringList paths;
    for (const KeptFile &f : *files) {
        const QString p = QDir(folder).filePath(f.name);
        if (QFileInfo::exists(p) || QFileInfo(p).isSymLink()) {
            *why = QCoreApplication::translate("ArchiveRuns", "%1: esiste già, non viene sostituito").arg(p);
            return std::nullopt;
        }
        paths << p;
    }
    QStringList written;
    for (std::size_t i = 0; i < files->size(); ++i) {
        // NewOnly: a file that appeared since the check above is not replaced either.
        QFile out(paths[qsizetype(i)]);
        bool ok = out.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        if (ok)
            written << out.fileName();
        ok = ok && out.write((*files)[i].bytes) == (*files)[i].bytes.size() && out.flush();
        if (ok)
            out.close();
        if (!ok || out.error() != QFileDevice::NoError) {
            *why = out.fileName() + QStringLiteral(": ") + out.errorString();
            out.close();
            for (const QString &w : written) // only files this export made
                QFile::remove(w);
            return std::nullopt;
        }
    }
    return paths;
}

} // namespace calorvue::archive
