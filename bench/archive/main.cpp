// Archive benchmark.
// 1. Import of one-hour recordings at 0.5 s (7,200 rows each): time per run of
//    `calorvue-archive import FOLDER` against calorvue-report run once per file
//    (the same figures; target: the import takes at most 10 % more), and
//    inside one process where the import's time goes beside the analysis.
// 2. `calorvue-archive spc` over 10,000 runs of one equipment, SQLite and
//    PostgreSQL side by side (target <= 50 ms for the JSON, start to exit),
//    beside the same program answering for an equipment without runs and the
//    engine's own client (sqlite3, psql) running the same query, which is
//    what a user would reach for instead and the least a new process pays.
#include "PgServer.h"
#include "RecordingBytes.h"
#include "SyntheticSession.h"
#include "acquisition/Stats.h"
#include "archive/Archive.h"
#include "archive/ArchiveRuns.h"
#include "archive/DriftChart.h"
#include "report/ReportData.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

using namespace calorvue;
using Clock = std::chrono::steady_clock;
using calorvue::test::PgServer;

namespace {

constexpr int kRowsPerRun = 7200;
constexpr double kImportOverheadTarget = 0.10;
constexpr double kSpcTargetS = 0.050;
constexpr int kSpcRuns = 10000;

double since(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

bool runProgram(const QString &program, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(600000))
        return false;
    const QByteArray text = p.readAllStandardOutput();
    if (out)
        *out = text;
    return p.exitStatus() == QProcess::NormalExit && (p.exitCode() == 0 || p.exitCode() == 3);
}

// What spc asks the archive, as a user would type it into the engine's own
// client (sqlite3, psql): the points alone, without their chart or JSON.
const char kSeriesQuery[] =
    "SELECT f.file, f.start, f.value FROM run_figures f WHERE f.equipment = 'Forno 3' AND "
    "f.figure = 'range_max' AND f.excluded_reason IS NULL AND f.start >= COALESCE((SELECT b.start "
    "FROM baselines k JOIN runs b ON b.sha256 = k.sha256 WHERE k.equipment = 'Forno 3'), '') "
    "ORDER BY f.start, f.file";

// The CPU time (user and system) of the children waited for so far.
double childrenCpu()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The median wall time of act, and (when cpu is given) the median CPU time of
// the programs it ran: on a loaded machine the wall time also holds the time
// the program waited for a core, the CPU time only its own work.
double medianOf(int runs, const std::function<bool()> &act, bool *ok, double *cpu = nullptr)
{
    std::vector<double> t, c;
    for (int k = 0; k < runs; ++k) {
        const double c0 = childrenCpu();
        const auto t0 = Clock::now();
        if (!act())
            *ok = false;
        t.push_back(since(t0));
        c.push_back(childrenCpu() - c0);
    }
    if (cpu)
        *cpu = bench::summarize(c).median;
    return bench::summarize(t).median;
}

// Ten thousand runs of one equipment straight into the tables the drift
// chart reads (their bytes are not what spc reads, so none are kept), each
// with the report text of a real run (it sits in the run's row).
bool fillRuns(archive::Archive &a, int count, const QString &reportText)
{
    QString why;
    if (!a.begin(&why))
        return false;
    QSqlQuery q(a.db());
    const QDate day0(2020, 1, 1);
    for (int i = 0; i < count; ++i) {
        const QString sha = QStringLiteral("%1").arg(i, 64, 10, QLatin1Char('0'));
        const QString start = day0.addDays(i / 4).toString(Qt::ISODate) +
                              QStringLiteral("T%1:00:00").arg(8 + (i % 4) * 3, 2, 10, QLatin1Char('0'));
        const double range = 1.0 + 0.05 * std::sin(i * 0.7) + (i % 97 == 0 ? 0.5 : 0);
        if (!a.run(q,
                   QStringLiteral(
                       "INSERT INTO runs (sha256, file, path, start, rec_date, rec_start, operator_name, "
                       "equipment, configuration, row_count, complete, range_max, report, wafer, station, "
                       "lot, comment_text, imported_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?)"),
                   {sha, QStringLiteral("SY_%1.csv").arg(i), QStringLiteral("/x"), start, QStringLiteral("-"),
                    QStringLiteral("-"), QStringLiteral("OPER1"), QStringLiteral("Forno 3"),
                    QStringLiteral("FORNO_A"), 7200, 1, range, reportText, QStringLiteral("-"),
                    QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), start},
                   &why) ||
            !a.run(q,
                   QStringLiteral("INSERT INTO run_figures (sha256, figure, value, equipment, configuration, "
                                  "start, file) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {sha, QStringLiteral("range_max"), range, QStringLiteral("Forno 3"),
                    QStringLiteral("FORNO_A"), start, QStringLiteral("SY_%1.csv").arg(i)},
                   &why)) {
            std::printf("fill: %s\n", qPrintable(why));
            a.rollback();
            return false;
        }
    }
    q.finish();
    return a.commit(&why);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int files = 200;
    int runs = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--files"))
            files = args[i + 1].toInt();
        if (args[i] == QLatin1String("--runs"))
            runs = args[i + 1].toInt();
    }
    // --keep leaves the archives and recordings behind, to look into them.
    const bool keep = args.contains(QLatin1String("--keep"));
    const QStringList dirs{QCoreApplication::applicationDirPath(),
                           QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")};
    const QString report = QStandardPaths::findExecutable(QStringLiteral("calorvue-report"), dirs);
    const QString archiveProgram = QStandardPaths::findExecutable(QStringLiteral("calorvue-archive"), dirs);
    if (report.isEmpty() || archiveProgram.isEmpty()) {
        std::printf("calorvue-report or calorvue-archive not found\n");
        return 1;
    }
    QTemporaryDir dir;
    if (keep) {
        dir.setAutoRemove(false);
        std::printf("kept in %s\n", qPrintable(dir.path()));
    }
    const QString folder = dir.filePath(QStringLiteral("recordings"));
    QDir().mkpath(folder);
    QStringList paths;
    qint64 bytes = 0;
    for (int i = 0; i < files; ++i) {
        QByteArray b =
            bench::recordingBytes(analysis::test::syntheticSession(kRowsPerRun, 500, quint32(i + 1)));
        const QDate day = QDate(2021, 1, 1).addDays(i);
        b.replace("DATA,[05 03 2024]",
                  "DATA,[" + day.toString(QStringLiteral("dd MM yyyy")).toLatin1() + "]");
        paths << QDir(folder).filePath(
            QStringLiteral("SY_%1_080000.csv").arg(day.toString(QStringLiteral("yyMMdd"))));
        QFile f(paths.back());
        if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size())
            return 1;
        bytes += b.size();
    }
    PgServer pg;
    QString why;
    const bool havePg = !PgServer::binDir().isEmpty() && pg.start(&why);
    if (!havePg)
        std::printf("PostgreSQL: not measured (%s)\n",
                    qPrintable(why.isEmpty() ? QStringLiteral("not installed") : why));

    std::printf("1. import of %d one-hour recordings at 0.5 s (%d rows, %.2f MB each)\n", files, kRowsPerRun,
                double(bytes) / files / 1e6);
    bool ok = true;
    auto t0 = Clock::now();
    for (const QString &p : paths)
        ok = runProgram(report, {p}) && ok;
    const double reportPerRun = since(t0) / files;
    const QString sqliteUrl = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("import.sqlite"));
    t0 = Clock::now();
    ok = runProgram(archiveProgram, {QStringLiteral("--db"), sqliteUrl, QStringLiteral("import"), folder}) &&
         ok;
    const double importPerRun = since(t0) / files;
    double pgImportPerRun = -1;
    QString pgImportUrl;
    if (havePg) {
        pgImportUrl = pg.newDatabase(&why);
        t0 = Clock::now();
        ok = runProgram(archiveProgram,
                        {QStringLiteral("--db"), pgImportUrl, QStringLiteral("import"), folder}) &&
             ok;
        pgImportPerRun = since(t0) / files;
    }

    // In one process: the analysis alone, and the whole import, per run.
    const int inProcess = std::min<int>(files, 40);
    t0 = Clock::now();
    for (int i = 0; i < inProcess; ++i) {
        report::ReportData data;
        ok = report::analyseRecordingFile(paths[i], {}, report::KeepRows{}, &data, &why) && ok;
    }
    const double analysisPerRun = since(t0) / inProcess;
    // The two parts of the archive's own work that grow with the recording:
    // its SHA-256 (the run's key) and the compression of the bytes kept
    // (zlib at level 2, as importRecording keeps them).
    double shaPerRun = 0, compressPerRun = 0;
    for (int i = 0; i < inProcess; ++i) {
        QFile f(paths[i]);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray b = f.readAll();
        auto t = Clock::now();
        ok = !QCryptographicHash::hash(b, QCryptographicHash::Sha256).isEmpty() && ok;
        shaPerRun += since(t) / inProcess;
        t = Clock::now();
        ok = !qCompress(b, 2).isEmpty() && ok;
        compressPerRun += since(t) / inProcess;
    }
    double archiveInProcess = 0;
    qint64 keptBytes = 0;
    QString reportText; // a real run's, for the spc archive's runs
    {
        const auto location = archive::parseArchiveUrl(
            QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("inprocess.sqlite")), &why);
        const auto a = archive::Archive::open(*location, &why);
        if (!a) {
            std::printf("%s\n", qPrintable(why));
            return 1;
        }
        t0 = Clock::now();
        for (int i = 0; i < inProcess; ++i)
            ok = archive::importRecording(*a, paths[i], {}, {}).kind ==
                     archive::ImportOutcome::Kind::Imported &&
                 ok;
        archiveInProcess = since(t0) / inProcess;
        QSqlQuery q(a->db());
        ok = a->run(q, QStringLiteral("SELECT sum(length(data)) FROM run_files"), {}, &why) && q.next() && ok;
        keptBytes = q.value(0).toLongLong() / inProcess;
        ok = a->run(q, QStringLiteral("SELECT report FROM runs"), {}, &why) && q.next() && ok;
        reportText = q.value(0).toString();
    }
    if (!ok) {
        std::printf("a run failed\n");
        return 1;
    }
    const double overhead = importPerRun / reportPerRun - 1;
    std::printf(
        "\n| per run                                           |      ms | ratio to calorvue-report |\n");
    std::printf(
        "|---------------------------------------------------|--------:|-------------------------:|\n");
    std::printf("| reference: calorvue-report FILE, once per file    | %7.1f | %24s |\n", reportPerRun * 1e3,
                "1.00");
    std::printf("| calorvue-archive import FOLDER, SQLite            | %7.1f | %24.2f |\n",
                importPerRun * 1e3, importPerRun / reportPerRun);
    if (havePg)
        std::printf("| calorvue-archive import FOLDER, PostgreSQL        | %7.1f | %24.2f |\n",
                    pgImportPerRun * 1e3, pgImportPerRun / reportPerRun);
    std::printf("\nin one process, %d runs: analysis alone %.1f ms, import (analysis, SHA-256, compression, "
                "SQLite transaction) %.1f ms\n",
                inProcess, analysisPerRun * 1e3, archiveInProcess * 1e3);
    const bool importMet = overhead <= kImportOverheadTarget;
    std::printf("import on SQLite against calorvue-report once per file: %+.0f %%, target <= +%.0f %%: %s\n",
                overhead * 100, kImportOverheadTarget * 100, verdict(importMet));
    std::printf(
        "(in one process the archive's own work is %.1fx the analysis: SHA-256 %.1f ms, compression "
        "%.1f ms, the rest (reading the file again, the report text, the SQLite transaction) %.1f ms)\n",
        archiveInProcess / analysisPerRun - 1, shaPerRun * 1e3, compressPerRun * 1e3,
        (archiveInProcess - analysisPerRun - shaPerRun - compressPerRun) * 1e3);
    std::printf("kept bytes of a one-hour recording, compressed: %.0f kB (of %.0f kB)\n",
                double(keptBytes) / 1e3, double(bytes) / files / 1e3);

    // The machine's load beside the figures: on a machine others are using,
    // the wall times hold the waits for a core.
    {
        QFile load(QStringLiteral("/proc/loadavg"));
        if (load.open(QIODevice::ReadOnly))
            std::printf("\nload average (1, 5, 15 min): %s\n", load.readLine(64).trimmed().constData());
    }

    // 2. spc over 10,000 runs.
    std::printf("\n2. calorvue-archive spc over %d runs of one equipment, start to exit, median of %d\n"
                "   (each run's row holds a real report text, %lld bytes)\n",
                kSpcRuns, runs, qlonglong(reportText.toUtf8().size()));
    struct Engine
    {
        const char *name;
        QString url;
        QString client;    // the engine's own client, when installed
        QStringList asked; // its arguments running kSeriesQuery
    };
    const QString sqliteFile = dir.filePath(QStringLiteral("spc.sqlite"));
    const QString sqliteClient = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    std::vector<Engine> engines{{"SQLite",
                                 QStringLiteral("sqlite:") + sqliteFile,
                                 sqliteClient,
                                 {sqliteFile, QString::fromLatin1(kSeriesQuery)}}};
    if (havePg) {
        const QString url = pg.newDatabase(&why);
        engines.push_back({"PostgreSQL",
                           url,
                           QDir(PgServer::binDir()).filePath(QStringLiteral("psql")),
                           {QStringLiteral("-X"), QStringLiteral("-A"), QStringLiteral("-t"), url,
                            QStringLiteral("-c"), QString::fromLatin1(kSeriesQuery)}});
    }
    std::printf(
        "\n| engine     | spc, %d runs (ms) | its CPU time (ms) | reference: spc, no runs (ms) | its CPU "
        "time (ms) | reference: the engine's client, same query (ms) | spc / client | target <= %.0f ms |\n",
        kSpcRuns, kSpcTargetS * 1e3);
    std::printf(
        "|------------|------------------:|------------------:|-----------------------------:|--------------"
        "----:|------------------------------------------------:|-------------:|------------------|\n");
    bool spcMet = true;
    QStringList insideLines;
    for (const Engine &e : engines) {
        {
            const auto location = archive::parseArchiveUrl(e.url, &why);
            const auto a = archive::Archive::open(*location, &why);
            if (!a || !fillRuns(*a, kSpcRuns, reportText)) {
                std::printf("%s: %s\n", e.name, qPrintable(why));
                return 1;
            }
        }
        const QStringList spc{QStringLiteral("--db"),     e.url,
                              QStringLiteral("spc"),      QStringLiteral("--equipment"),
                              QStringLiteral("Forno 3"),  QStringLiteral("--figure"),
                              QStringLiteral("range_max")};
        QStringList none = spc;
        none[4] = QStringLiteral("Forno 9");
        // Once to warm the file cache, and to see that every run is charted.
        QByteArray answer;
        runProgram(archiveProgram, spc, &answer);
        if (answer.count("\"file\":") != kSpcRuns) {
            std::printf("%s: spc charted %lld points, not %d\n", e.name, qlonglong(answer.count("\"file\":")),
                        kSpcRuns);
            ok = false;
        }
        double fullCpu = 0, emptyCpu = 0;
        const double full = medianOf(
            runs, [&] { return runProgram(archiveProgram, spc); }, &ok, &fullCpu);
        const double empty = medianOf(
            runs, [&] { return runProgram(archiveProgram, none); }, &ok, &emptyCpu);
        QString client =
            QStringLiteral("%1 not installed")
                .arg(QLatin1String(e.url.startsWith(QLatin1String("sqlite:")) ? "sqlite3" : "psql"));
        QString ratio = QStringLiteral("-");
        if (!e.client.isEmpty() && QFileInfo(e.client).isExecutable()) {
            QByteArray rows;
            runProgram(e.client, e.asked, &rows);
            if (rows.count('\n') != kSpcRuns)
                std::printf("%s: the client's query gave %lld rows\n", e.name, qlonglong(rows.count('\n')));
            const double byClient = medianOf(
                runs, [&] { return runProgram(e.client, e.asked); }, &ok);
            client = QString::number(byClient * 1e3, 'f', 1);
            ratio = QString::number(full / byClient, 'f', 2);
        }
        const bool met = ok && full <= kSpcTargetS;
        spcMet = spcMet && met;
        std::printf("| %-10s | %17.1f | %17.1f | %28.1f | %17.1f | %47s | %12s | %-16s |\n", e.name,
                    full * 1e3, fullCpu * 1e3, empty * 1e3, emptyCpu * 1e3, qPrintable(client),
                    qPrintable(ratio), verdict(met));
        // The same inside one process, the archive already open: the query and the chart.
        const auto location = archive::parseArchiveUrl(e.url, &why);
        const auto a = archive::Archive::open(*location, &why);
        const double inside = medianOf(
            runs,
            [&] {
                const auto points = archive::figureSeries(*a, QStringLiteral("Forno 3"), std::nullopt,
                                                          QStringLiteral("range_max"), std::nullopt, &why);
                if (!points || points->size() != std::size_t(kSpcRuns))
                    return false;
                std::vector<double> values;
                for (const auto &p : *points)
                    values.push_back(p.value);
                return archive::driftChart(values, 20).points.size() == values.size();
            },
            &ok);
        insideLines.push_back(QStringLiteral("  %1: query and chart of %2 runs in one process: %3 ms")
                                  .arg(QString::fromLatin1(e.name))
                                  .arg(kSpcRuns)
                                  .arg(inside * 1e3, 0, 'f', 1));
    }
    for (const QString &line : insideLines)
        std::printf("%s\n", qPrintable(line));
    const bool all = ok && importMet && spcMet;
    std::printf("\nall targets %s\n", all ? "met" : "NOT met");
    return all ? 0 : 1;
}
