// The archive through calorvue-archive and its library, the same tests on an
// SQLite file and on a real PostgreSQL server started here: import, list,
// drift charts, exclusion, deletion, export byte for byte, a newer schema,
// archives that cannot be opened, two importers at once, and calorvue-record
// archiving what it recorded with the offsets in force, calibrations kept, and
// an archive of the first schema brought up to date.
#include "../e2e/ProgramRun.h"
#include "ArchiveFixture.h"
#include "PgServer.h"
#include "TempProgramFolder.h"
#include "archive/Archive.h"
#include "archive/ArchiveCommand.h"
#include "archive/ArchiveLocation.h"
#include "archive/ArchiveRuns.h"
#include "archive/ArchiveSchema.h"
#include "archive/RunOffsets.h"
#include "files/OffsetFileWriter.h"
#include "files/UseLanguage.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <atomic>
#include <thread>
#include <tuple>
#include <vector>

using namespace calorvue;
using namespace calorvue::archive;
using namespace calorvue::archive::test;
using namespace calorvue::test;

namespace {

ProgramRun archiveRun(const QString &url, const QStringList &args)
{
    return runProgram(QStringLiteral("calorvue-archive"), QStringList{QStringLiteral("--db"), url} + args);
}

QString sha256Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QStringList field(const QJsonArray &a, const char *key)
{
    QStringList out;
    for (const QJsonValue &v : a)
        out << v.toObject()[QLatin1String(key)].toString();
    return out;
}

bool near(const QJsonValue &v, double expected)
{
    return v.isDouble() && std::fabs(v.toDouble() - expected) < 1e-9;
}

// Twenty runs of Forno 3 alternating 1.0 and 1.2 of range (centre 1.1, moving
// range 0.2), then 1.1, then 2.0 beyond the upper limit 1.1 + 3 * 0.2 / 1.128;
// and one run of Forno 7 that no chart of Forno 3 shows.
struct SpcSeries
{
    QStringList paths, shas;
    std::vector<double> spreads;
};

SpcSeries writeSpcSeries(const QString &folder)
{
    SpcSeries s;
    for (int i = 0; i < 22; ++i) {
        const double spread = i < 20 ? (i % 2 ? 1.2 : 1.0) : (i == 20 ? 1.1 : 2.0);
        const QByteArray day = QByteArray::number(i + 1).rightJustified(2, '0') + " 11 2026";
        const QByteArray name = "SY_2611" + QByteArray::number(i + 1).rightJustified(2, '0') + "_100000.csv";
        const QByteArray bytes = recordingBytes(day, "10.00.00", "Forno 3", 100, spread);
        s.paths << folder + QLatin1Char('/') + QString::fromLatin1(name);
        s.shas << sha256Of(bytes);
        s.spreads.push_back(spread);
        writeFile(s.paths.back(), bytes);
    }
    writeFile(folder + QStringLiteral("/SY_261105_120000.csv"),
              recordingBytes("05 11 2026", "12.00.00", "Forno 7", 80, 3.0));
    return s;
}

} // namespace

class TestArchive : public QObject
{
    Q_OBJECT
private:
    PgServer m_pg;
    PgServer m_pgLocked; // one that asks for a password, started when a test needs it
    QString m_lockedUrl;
    bool m_pgInstalled = false;
    QString m_pgWhy;
    QTemporaryDir m_tmp;
    int m_files = 0;

    // A new empty archive of the engine: "" when there is none to be had.
    QString newArchive(const QString &engine)
    {
        if (engine == QLatin1String("sqlite"))
            return QStringLiteral("sqlite:") + m_tmp.filePath(QStringLiteral("a%1.sqlite").arg(++m_files));
        if (!m_pg.running())
            return QString();
        return m_pg.newDatabase(&m_pgWhy);
    }
    QString newFolder()
    {
        const QString path = m_tmp.filePath(QStringLiteral("d%1").arg(++m_files));
        QDir().mkpath(path);
        return path;
    }
    void engines()
    {
        QTest::addColumn<QString>("engine");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
    }

#define ARCHIVE_OF_ENGINE(url)                                                                               \
    QFETCH(QString, engine);                                                                                 \
    const QString url = newArchive(engine);                                                                  \
    if (url.isEmpty()) {                                                                                     \
        if (!m_pgInstalled)                                                                                  \
            QSKIP("PostgreSQL is not installed");                                                            \
        QFAIL(qPrintable(m_pgWhy));                                                                          \
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_pgInstalled = !PgServer::binDir().isEmpty();
        if (m_pgInstalled && !m_pg.start(&m_pgWhy))
            qWarning("%s", qPrintable(m_pgWhy));
    }

    void importListAndAlready_data()
    {
        engines();
    }
    void importListAndAlready()
    {
        ARCHIVE_OF_ENGINE(url);
        const QString dir = newFolder();
        const QByteArray a = recordingBytes("30 11 2026", "09.00.00", "Forno 3", 100, 0.5);
        const QByteArray b = recordingBytes("01 12 2026", "10.00.00", "Forno 3", 100, 1.0);
        const QByteArray c = recordingBytes("02 12 2026", "08.00.00", "Forno 7", 100, 2.0);
        QVERIFY(writeFile(dir + "/sub/SY_261130_090000.csv", a));
        QVERIFY(writeFile(dir + "/SY_261201_100000.csv", b));
        QVERIFY(writeFile(dir + "/SY_261201_100000_eventi.csv", "events\r\n"));
        QVERIFY(writeFile(dir + "/SY_261202_080000.csv", c));
        QVERIFY(writeFile(dir + "/SY_999999_000000.csv", "not a recording\r\n"));

        ProgramRun r = archiveRun(url, {"import", "--wafer", "W1", "--lot", "L1", dir});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QJsonObject j = r.json();
        const QJsonArray imported = j["imported"].toArray();
        QCOMPARE(field(imported, "file"),
                 QStringList({"SY_261130_090000.csv", "SY_261201_100000.csv", "SY_261202_080000.csv"}));
        QCOMPARE(field(imported, "sha256"), QStringList({sha256Of(a), sha256Of(b), sha256Of(c)}));
        QCOMPARE(field(imported, "equipment"), QStringList({"Forno 3", "Forno 3", "Forno 7"}));
        QCOMPARE(field(imported, "start"),
                 QStringList({"2026-11-30T09:00:00", "2026-12-01T10:00:00", "2026-12-02T08:00:00"}));
        QCOMPARE(j["already"].toArray().size(), 0);
        const QJsonArray refused = j["refused"].toArray();
        QCOMPARE(refused.size(), 1); // the events file is no recording to refuse
        QVERIFY(refused[0].toObject()["path"].toString().endsWith("SY_999999_000000.csv"));
        QVERIFY(!refused[0].toObject()["reason"].toString().isEmpty());

        // The same bytes again add nothing, under any name.
        QVERIFY(writeFile(dir + "/copy/SY_261201_100000.csv", b));
        r = archiveRun(url, {"import", dir});
        QCOMPARE(r.exitCode, 0);
        j = r.json();
        QCOMPARE(j["imported"].toArray().size(), 0);
        QCOMPARE(j["already"].toArray().size(), 4);
        QCOMPARE(j["refused"].toArray().size(), 1);

        r = archiveRun(url, {"list"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QJsonArray runs = r.json()["runs"].toArray();
        QCOMPARE(field(runs, "file"),
                 QStringList({"SY_261130_090000.csv", "SY_261201_100000.csv", "SY_261202_080000.csv"}));
        const QJsonObject run = runs[1].toObject();
        QCOMPARE(run["sha256"].toString(), sha256Of(b));
        QCOMPARE(run["operator"].toString(), QStringLiteral("OPER1"));
        QCOMPARE(run["configuration"].toString(), QStringLiteral("FORNO_A"));
        QCOMPARE(run["period_ms"].toInt(), 500);
        QCOMPARE(run["rows"].toInt(), 6);
        QCOMPARE(run["complete"].toBool(), true);
        QVERIFY(run["verdict_pass"].isNull());
        QVERIFY(near(run["range_max"], 1.0));
        QVERIFY(run["three_sigma_max"].isDouble());
        QVERIFY(run["excluded"].isNull());
        const QJsonObject details = run["details"].toObject();
        QCOMPARE(details["wafer"].toString(), QStringLiteral("W1"));
        QCOMPARE(details["lot"].toString(), QStringLiteral("L1"));
        QCOMPARE(details["station"].toString(), QString());
        QCOMPARE(details["comment"].toString(), QString());
        QCOMPARE(QStringList(run.keys()),
                 QStringList({"complete", "configuration", "details", "equipment", "excluded", "file",
                              "operator", "period_ms", "range_max", "rows", "sha256", "start",
                              "three_sigma_max", "verdict_pass"}));

        // Filters.
        const std::vector<std::pair<QStringList, QStringList>> filters{
            {{"--equipment", "Forno 3"}, {"SY_261130_090000.csv", "SY_261201_100000.csv"}},
            {{"--configuration", "ALTRA"}, {}},
            {{"--since", "2026-12-01"}, {"SY_261201_100000.csv", "SY_261202_080000.csv"}},
            {{"--until", "2026-12-01"}, {"SY_261130_090000.csv", "SY_261201_100000.csv"}},
            {{"--since", "2026-12-01", "--until", "2026-12-01"}, {"SY_261201_100000.csv"}},
            {{"--verdict", "none"}, {"SY_261130_090000.csv", "SY_261201_100000.csv", "SY_261202_080000.csv"}},
            {{"--verdict", "pass"}, {}},
        };
        for (const auto &[args, files] : filters) {
            r = archiveRun(url, QStringList{"list"} + args);
            QVERIFY2(r.exitCode == 0, qPrintable(args.join(' ') + r.err));
            QCOMPARE(field(r.json()["runs"].toArray(), "file"), files);
        }
    }

    void recipeJudgesAndOffsets_data()
    {
        engines();
    }
    void recipeJudgesAndOffsets()
    {
        ARCHIVE_OF_ENGINE(url);
        const QString dir = newFolder();
        QVERIFY(writeFile(dir + "/SY_261201_100000.csv",
                          recordingBytes("01 12 2026", "10.00.00", "F", 100, 1.0)));
        QVERIFY(writeFile(dir + "/SY_261202_100000.csv",
                          recordingBytes("02 12 2026", "10.00.00", "F", 100, 2.0)));
        ProgramRun r =
            archiveRun(url, {"import", "--setpoint", "101", "--band", "5", "--max-range", "1.5", dir});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        r = archiveRun(url, {"list", "--verdict", "pass"});
        QCOMPARE(field(r.json()["runs"].toArray(), "file"), QStringList{"SY_261201_100000.csv"});
        r = archiveRun(url, {"list", "--verdict", "fail"});
        QCOMPARE(field(r.json()["runs"].toArray(), "file"), QStringList{"SY_261202_100000.csv"});
        // mean - setpoint: 100.5 - 101 and 101 - 101; channel 2 sits spread / 2 above the mean.
        r = archiveRun(url, {"spc", "--equipment", "F", "--figure", "mean_offset"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QJsonArray points = r.json()["points"].toArray();
        QCOMPARE(points.size(), 2);
        QVERIFY(near(points[0].toObject()["value"], -0.5));
        QVERIFY(near(points[1].toObject()["value"], 0.0));
        r = archiveRun(url, {"spc", "--equipment", "F", "--figure", "channel_offset:2"});
        points = r.json()["points"].toArray();
        QCOMPARE(points.size(), 2);
        QVERIFY(near(points[0].toObject()["value"], 0.5));
        QVERIFY(near(points[1].toObject()["value"], 1.0));
        // A figure a run does not have (no channel 9) leaves it out.
        r = archiveRun(url, {"spc", "--equipment", "F", "--figure", "channel_offset:9"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.json()["points"].toArray().size(), 0);
        QVERIFY(r.json()["center"].isNull());
    }

    void spcDriftChart_data()
    {
        engines();
    }
    void spcDriftChart()
    {
        ARCHIVE_OF_ENGINE(url);
        const QString dir = newFolder();
        const SpcSeries s = writeSpcSeries(dir);
        QVERIFY2(archiveRun(url, {"import", dir}).exitCode == 0, "import");

        const QString png = dir + "/chart.png";
        ProgramRun r =
            archiveRun(url, {"spc", "--equipment", "Forno 3", "--figure", "range_max", "--chart-png", png});
        QVERIFY2(r.exitCode == 3, qPrintable(r.err)); // the last point breaks rule 1
        QJsonObject j = r.json();
        QCOMPARE(j["equipment"].toString(), QStringLiteral("Forno 3"));
        QCOMPARE(j["figure"].toString(), QStringLiteral("range_max"));
        QCOMPARE(j["baseline"].toInt(), 20);
        const double sigma = 0.2 / 1.128;
        QVERIFY(near(j["center"], 1.1));
        QVERIFY(near(j["mr_bar"], 0.2));
        QVERIFY(near(j["sigma"], sigma));
        QVERIFY(near(j["ucl"], 1.1 + 3 * sigma));
        QVERIFY(near(j["lcl"], 1.1 - 3 * sigma));
        QJsonArray points = j["points"].toArray();
        QCOMPARE(points.size(), 22);
        QCOMPARE(field(points, "file").front(), QFileInfo(s.paths.front()).fileName());
        for (int i = 0; i < 22; ++i) {
            const QJsonObject p = points[i].toObject();
            QVERIFY2(near(p["value"], s.spreads[std::size_t(i)]), qPrintable(QString::number(i)));
            QVERIFY(
                i == 0 ? p["mr"].isNull()
                       : near(p["mr"], std::fabs(s.spreads[std::size_t(i)] - s.spreads[std::size_t(i - 1)])));
            QCOMPARE(p["rules"].toArray(), i == 21 ? QJsonArray{1} : QJsonArray{});
        }
        QCOMPARE(points[0].toObject()["start"].toString(), QStringLiteral("2026-11-01T10:00:00"));
        QCOMPARE(QStringList(points[0].toObject().keys()),
                 QStringList({"file", "mr", "rules", "start", "value"}));

        // The picture: its size, and the rule's point in red.
        const QImage image(png);
        QCOMPARE(image.size(), QSize(1200, 800));
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 180 && c.green() < 60 && c.blue() < 60 ? 1 : 0;
            }
        QVERIFY2(red > 20, qPrintable(QString::number(red)));

        // A shorter baseline.
        r = archiveRun(url, {"spc", "--equipment", "Forno 3", "--figure", "range_max", "--baseline", "5"});
        QCOMPARE(r.json()["baseline"].toInt(), 5);
        QVERIFY(near(r.json()["center"], (1.0 + 1.2 + 1.0 + 1.2 + 1.0) / 5));
        // From a chosen run on.
        r = archiveRun(
            url, {"spc", "--equipment", "Forno 3", "--figure", "range_max", "--baseline-from", s.shas[2]});
        QCOMPARE(r.json()["points"].toArray().size(), 20);
        QCOMPARE(r.json()["points"].toArray()[0].toObject()["file"].toString(),
                 QFileInfo(s.paths[2]).fileName());
        r = archiveRun(url, {"spc", "--equipment", "Forno 3", "--figure", "range_max", "--baseline-from",
                             QString(64, QLatin1Char('0'))});
        QCOMPARE(r.exitCode, 1);
        r = archiveRun(url, {"spc", "--equipment", "Forno 3", "--figure", "range"});
        QCOMPARE(r.exitCode, 1);

        // The baseline kept in the archive (NUOVA BASE DA QUI) holds until cleared.
        {
            QString why;
            const auto archive = Archive::open(*parseArchiveUrl(url, &why), &why);
            QVERIFY2(archive, qPrintable(why));
            QVERIFY(!setBaseline(*archive, QStringLiteral("Forno 7"), s.shas[4],
                                 &why)); // another equipment's run
            QVERIFY2(setBaseline(*archive, QStringLiteral("Forno 3"), s.shas[4], &why), qPrintable(why));
        }
        r = archiveRun(url, {"spc", "--equipment", "Forno 3", "--figure", "range_max"});
        QCOMPARE(r.json()["points"].toArray().size(), 18);
        {
            QString why;
            const auto archive = Archive::open(*parseArchiveUrl(url, &why), &why);
            QVERIFY2(archive, qPrintable(why));
            QCOMPARE(baselineOf(*archive, QStringLiteral("Forno 3"), &why),
                     std::optional<QString>(s.shas[4]));
            QVERIFY2(setBaseline(*archive, QStringLiteral("Forno 3"), std::nullopt, &why), qPrintable(why));
        }
        r = archiveRun(url, {"spc", "--equipment", "Forno 3", "--figure", "range_max"});
        QCOMPARE(r.json()["points"].toArray().size(), 22);
    }

    void excludeIncludeDelete_data()
    {
        engines();
    }
    void excludeIncludeDelete()
    {
        ARCHIVE_OF_ENGINE(url);
        const QString dir = newFolder();
        const SpcSeries s = writeSpcSeries(dir);
        QCOMPARE(archiveRun(url, {"import", dir}).exitCode, 0);
        const QStringList spc{"spc", "--equipment", "Forno 3", "--figure", "range_max"};

        ProgramRun r = archiveRun(url, {"exclude", s.shas[21], "--reason", "sonda rotta"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        r = archiveRun(url, {"list", "--equipment", "Forno 3"});
        QCOMPARE(r.json()["runs"].toArray()[21].toObject()["excluded"].toString(),
                 QStringLiteral("sonda rotta"));
        r = archiveRun(url, spc);
        QCOMPARE(r.exitCode, 0); // the run that broke the rule is left out
        QCOMPARE(r.json()["points"].toArray().size(), 21);

        QCOMPARE(archiveRun(url, {"include", s.shas[21]}).exitCode, 0);
        r = archiveRun(url, spc);
        QCOMPARE(r.exitCode, 3);
        QCOMPARE(r.json()["points"].toArray().size(), 22);

        QCOMPARE(archiveRun(url, {"exclude", s.shas[0]}).exitCode, 1); // no reason
        QCOMPARE(archiveRun(url, {"exclude", QString(64, QLatin1Char('a')), "--reason", "x"}).exitCode, 1);

        r = archiveRun(url, {"delete", s.shas[21]});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFileInfo::exists(s.paths[21])); // never the recording file
        r = archiveRun(url, {"list", "--equipment", "Forno 3"});
        QCOMPARE(r.json()["runs"].toArray().size(), 21);
        QCOMPARE(archiveRun(url, {"delete", s.shas[21]}).exitCode, 1);
        QCOMPARE(archiveRun(url, {"export", s.shas[21], newFolder()}).exitCode, 1);
        r = archiveRun(url, spc);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.json()["points"].toArray().size(), 21);
        // Deleted, it can come back, to its drift charts too.
        r = archiveRun(url, {"import", s.paths[21]});
        QCOMPARE(r.json()["imported"].toArray().size(), 1);
        r = archiveRun(url, spc);
        QCOMPARE(r.exitCode, 3);
        QCOMPARE(r.json()["points"].toArray().size(), 22);
    }

    void exportByteForByte_data()
    {
        engines();
    }
    void exportByteForByte()
    {
        ARCHIVE_OF_ENGINE(url);
        const QString dir = newFolder();
        QByteArray bytes = recordingBytes("01 12 2026", "10.00.00", "Forno 3", 100, 1.0);
        bytes.replace("OPER1", "Nicol\xF2"); // Windows-1252 bytes come back as they were
        const QByteArray events = "ORA,EVENTO\r\n10.00.01,\"allarme \xB0\"\r\n";
        QVERIFY(writeFile(dir + "/SY_261201_100000.csv", bytes));
        QVERIFY(writeFile(dir + "/SY_261201_100000_eventi.csv", events));
        QCOMPARE(archiveRun(url, {"import", dir}).exitCode, 0);

        const QString out = newFolder();
        ProgramRun r = archiveRun(url, {"export", sha256Of(bytes), out});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QStringList files = [&] {
            QStringList f;
            for (const QJsonValue &v : r.json()["files"].toArray())
                f << QFileInfo(v.toString()).fileName();
            return f;
        }();
        QCOMPARE(files, QStringList({"SY_261201_100000.csv", "SY_261201_100000_eventi.csv"}));
        QCOMPARE(readFile(out + "/SY_261201_100000.csv"), bytes);
        QCOMPARE(readFile(out + "/SY_261201_100000_eventi.csv"), events);

        // A file of that name is never replaced, and nothing is half written.
        const QString other = newFolder();
        QVERIFY(writeFile(other + "/SY_261201_100000_eventi.csv", "mine"));
        r = archiveRun(url, {"export", sha256Of(bytes), other});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains(QStringLiteral("SY_261201_100000_eventi.csv")));
        QCOMPARE(readFile(other + "/SY_261201_100000_eventi.csv"), QByteArray("mine"));
        QVERIFY(!QFileInfo::exists(other + "/SY_261201_100000.csv"));
        QCOMPARE(archiveRun(url, {"export", QString(64, QLatin1Char('b')), out}).exitCode, 1);
    }

    // Both engines give the same answers, byte for byte, to the same commands.
    void sameJsonOnBothEngines()
    {
        if (!m_pgInstalled)
            QSKIP("PostgreSQL is not installed");
        QVERIFY2(m_pg.running(), qPrintable(m_pgWhy));
        const QString dir = newFolder();
        const SpcSeries s = writeSpcSeries(dir);
        QVERIFY(writeFile(dir + "/SY_000000_000000.csv", "DATA,[x]\r\n"));
        const QList<QStringList> script{
            {"import", "--setpoint", "100.5", "--band", "2", "--max-3sigma", "0.9", "--station", "S2", dir},
            {"list"},
            {"list", "--equipment", "Forno 3", "--verdict", "fail"},
            {"spc", "--equipment", "Forno 3", "--figure", "range_max"},
            {"spc", "--equipment", "Forno 3", "--figure", "mean_offset", "--baseline", "4"},
            {"spc", "--equipment", "Forno 3", "--figure", "channel_offset:2", "--configuration", "FORNO_A"},
            {"spc", "--equipment", "Forno 3", "--figure", "three_sigma_max", "--baseline-from", s.shas[3]},
            {"exclude", s.shas[5], "--reason", "manutenzione"},
            {"spc", "--equipment", "Forno 3", "--figure", "max_ramp_c_per_min"},
            {"delete", s.shas[6]},
            {"list", "--since", "2026-11-05", "--until", "2026-11-09"},
        };
        const QString sqlite = newArchive(QStringLiteral("sqlite"));
        QString why;
        const QString pg = m_pg.newDatabase(&why);
        QVERIFY2(!pg.isEmpty(), qPrintable(why));
        for (const QStringList &args : script) {
            const ProgramRun a = archiveRun(sqlite, args);
            const ProgramRun b = archiveRun(pg, args);
            QVERIFY2(a.exitCode == 0 || a.exitCode == 3, qPrintable(args.join(' ') + ": " + a.err));
            QCOMPARE(b.exitCode, a.exitCode);
            QCOMPARE(b.out, a.out);
        }
    }

    void newerArchiveRefusedUntouched_data()
    {
        engines();
    }
    void newerArchiveRefusedUntouched()
    {
        ARCHIVE_OF_ENGINE(url);
        QCOMPARE(archiveRun(url, {"list"}).exitCode, 0); // makes the schema
        const int newer = programSchemaVersion() + 1;
        {
            QString why;
            auto archive = Archive::open(*parseArchiveUrl(url, &why), &why);
            QVERIFY2(archive, qPrintable(why));
            QSqlQuery q(archive->db());
            QVERIFY(q.exec(QStringLiteral("UPDATE calorvue_schema SET version = %1").arg(newer)));
        }
        const QString path = url.mid(7);
        const QByteArray before = engine == QLatin1String("sqlite") ? readFile(path) : QByteArray();
        const QString dir = newFolder();
        QVERIFY(writeFile(dir + "/SY_261201_100000.csv",
                          recordingBytes("01 12 2026", "10.00.00", "F", 100, 1.0)));
        const ProgramRun r = archiveRun(url, {"import", dir});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QString::number(newer)) &&
                     r.err.contains(QString::number(programSchemaVersion())),
                 qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QString why;
        QVERIFY(!Archive::open(*parseArchiveUrl(url, &why), &why));
        if (engine == QLatin1String("sqlite")) {
            QCOMPARE(readFile(path), before);
        } else {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("peek"));
            const auto location = parseArchiveUrl(url, &why);
            db.setHostName(location->host);
            db.setPort(*location->port);
            db.setUserName(location->user);
            db.setDatabaseName(location->database);
            QVERIFY(db.open());
            {
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM runs")) && q.next());
                QCOMPARE(q.value(0).toInt(), 0);
                QVERIFY(q.exec(QStringLiteral("SELECT version FROM calorvue_schema")) && q.next());
                QCOMPARE(q.value(0).toInt(), newer);
            }
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("peek"));
        }
    }

    // A connection of the test's own to the archive, past the program's
    // schema handling (to make an archive as an older program left it).
    QSqlDatabase rawDb(const QString &url, const QString &name)
    {
        QString why;
        const auto location = parseArchiveUrl(url, &why);
        const bool sqlite = location->engine == ArchiveLocation::Engine::Sqlite;
        QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? "QSQLITE" : "QPSQL", name);
        if (sqlite) {
            db.setDatabaseName(location->path);
        } else {
            db.setHostName(location->host);
            db.setPort(*location->port);
            db.setUserName(location->user);
            db.setDatabaseName(location->database);
        }
        return db;
    }

    // The offsets a recorder read when the recording started stay with the
    // run; a file imported from elsewhere has none (not zeros); the same bytes
    // again keep the first ones; deleting the run takes them away, while the
    // calibrations applied stay, each with its offsets before and after.
    void offsetsInForceAndCalibrations_data()
    {
        engines();
    }
    void offsetsInForceAndCalibrations()
    {
        ARCHIVE_OF_ENGINE(url);
        const QString dir = newFolder();
        const QString soak = dir + "/SY_261201_100000.csv";
        const QString other = dir + "/SY_261202_100000.csv";
        QVERIFY(writeFile(soak, recordingBytes("01 12 2026", "10.00.00", "F", 100, 1.0)));
        QVERIFY(writeFile(other, recordingBytes("02 12 2026", "10.00.00", "F", 100, 2.0)));
        ChannelTable<double> offsets;
        for (int c = 1; c <= kChannelCount; ++c)
            offsets[c] = (c % 2 ? 0.3 : -1.25) * c; // 0.3, -2.5, 0.9, ... -20
        const QString soakSha = sha256Of(readFile(soak));
        const QString otherSha = sha256Of(readFile(other));
        QCOMPARE(archiveRun(url, {"import", other}).exitCode, 0);
        QString why;
        auto archive = Archive::open(*parseArchiveUrl(url, &why), &why);
        QVERIFY2(archive, qPrintable(why));
        QCOMPARE(importRecording(*archive, soak, {}, {}, offsets).kind, ImportOutcome::Kind::Imported);
        RunOffsetsRead read = runOffsets(*archive, soakSha);
        QVERIFY2(read.offsets, qPrintable(read.why));
        QCOMPARE(*read.offsets, offsets);
        read = runOffsets(*archive, otherSha);
        QVERIFY(!read.offsets);
        QVERIFY2(read.why.isEmpty(), qPrintable(read.why));
        ChannelTable<double> zeros;
        QCOMPARE(importRecording(*archive, soak, {}, {}, zeros).kind, ImportOutcome::Kind::Already);
        QCOMPARE(*runOffsets(*archive, soakSha).offsets, offsets);

        CalibrationRecord first;
        first.appliedAt = QStringLiteral("2026-12-01T11:00:00.000");
        first.sha256 = soakSha;
        first.file = QStringLiteral("SY_261201_100000.csv");
        first.referenceC = 150;
        first.offsetFile = dir + "/dati/offset.tcr";
        first.before = offsets;
        for (int c = 1; c <= kChannelCount; ++c)
            first.after[c] = offsets[c] + 0.01 * c;
        CalibrationRecord second = first;
        second.appliedAt = QStringLiteral("2026-12-01T11:00:00.250");
        second.referenceC = 149.5;
        second.before = first.after;
        QVERIFY2(recordCalibration(*archive, second, &why), qPrintable(why));
        QVERIFY2(recordCalibration(*archive, first, &why), qPrintable(why));
        // The same moment and run twice is one calibration, refused the second time, whole.
        QVERIFY(!recordCalibration(*archive, first, &why));
        QVERIFY(!why.isEmpty());

        QVERIFY2(deleteRun(*archive, soakSha, &why), qPrintable(why));
        QVERIFY(!runOffsets(*archive, soakSha).offsets);
        const auto kept = calibrationsOf(*archive, &why);
        QVERIFY2(kept, qPrintable(why));
        QCOMPARE(kept->size(), std::size_t(2));
        const CalibrationRecord &a = kept->at(0), &b = kept->at(1);
        QCOMPARE(a.appliedAt, first.appliedAt);
        QCOMPARE(a.referenceC, 150.0);
        QCOMPARE(a.sha256, soakSha);
        QCOMPARE(a.file, first.file);
        QCOMPARE(a.offsetFile, first.offsetFile);
        QCOMPARE(a.before, first.before);
        QCOMPARE(a.after, first.after);
        QCOMPARE(b.appliedAt, second.appliedAt);
        QCOMPARE(b.referenceC, 149.5);
        QCOMPARE(b.before, second.before);
    }

    // An archive made by the first schema (no offsets, no calibrations) is
    // brought up to date by the first program that opens it, its runs kept;
    // the new tables then work.
    void firstSchemaArchiveMigrated_data()
    {
        engines();
    }
    void firstSchemaArchiveMigrated()
    {
        ARCHIVE_OF_ENGINE(url);
        const QString sha(64, QLatin1Char('a'));
        {
            QSqlDatabase db = rawDb(url, QStringLiteral("v1"));
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            for (QString sql : migrations().at(0)) {
                sql.replace(QStringLiteral("%BLOB%"), engine == QLatin1String("sqlite")
                                                          ? QStringLiteral("BLOB")
                                                          : QStringLiteral("BYTEA"));
                QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
            }
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE calorvue_schema (version INTEGER NOT NULL)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO calorvue_schema (version) VALUES (1)")));
            QVERIFY2(
                q.exec(QStringLiteral(
                           "INSERT INTO runs (sha256, file, path, start, rec_date, rec_start, operator_name, "
                           "equipment, configuration, row_count, complete, report, wafer, station, lot, "
                           "comment_text, imported_at) VALUES ('%1', 'SY_261101_100000.csv', '/x', "
                           "'2026-11-01T10:00:00', '01 11 2026', '10.00.00', 'OPER1', 'Forno 3', 'FORNO_A', "
                           "6, 1, "
                           "'{}', '', '', '', '', '2026-11-01T11:00:00')")
                           .arg(sha)),
                qPrintable(q.lastError().text()));
            // A second run, excluded: the drift chart must leave it out after the update too.
            QVERIFY2(
                q.exec(QStringLiteral(
                           "INSERT INTO runs (sha256, file, path, start, rec_date, rec_start, operator_name, "
                           "equipment, configuration, row_count, complete, report, wafer, station, lot, "
                           "comment_text, excluded_reason, imported_at) VALUES ('%1', "
                           "'SY_261102_100000.csv', '/x', '2026-11-02T10:00:00', '02 11 2026', '10.00.00', "
                           "'OPER1', 'Forno 3', 'FORNO_A', 6, 1, '{}', '', '', '', '', 'sonda rotta', "
                           "'2026-11-02T11:00:00')")
                           .arg(QString(64, QLatin1Char('b')))),
                qPrintable(q.lastError().text()));
            QVERIFY2(q.exec(QStringLiteral("INSERT INTO run_figures (sha256, figure, value) VALUES "
                                           "('%1', 'range_max', 0.75), ('%2', 'range_max', 9.5)")
                                .arg(sha, QString(64, QLatin1Char('b')))),
                     qPrintable(q.lastError().text()));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v1"));

        ProgramRun r = archiveRun(url, {"list", "--equipment", "Forno 3"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(field(r.json()["runs"].toArray(), "sha256"),
                 QStringList({sha, QString(64, QLatin1Char('b'))}));
        // The figures kept by the first schema are charted as before.
        r = archiveRun(url, {"spc", "--equipment", "Forno 3", "--figure", "range_max"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QJsonArray points = r.json()["points"].toArray();
        QCOMPARE(points.size(), 1);
        QCOMPARE(points[0].toObject()["file"].toString(), QStringLiteral("SY_261101_100000.csv"));
        QCOMPARE(points[0].toObject()["start"].toString(), QStringLiteral("2026-11-01T10:00:00"));
        QCOMPARE(points[0].toObject()["value"].toDouble(), 0.75);
        // Included again, its figure joins the chart.
        QCOMPARE(archiveRun(url, {"include", QString(64, QLatin1Char('b'))}).exitCode, 0);
        r = archiveRun(url, {"spc", "--equipment", "Forno 3", "--figure", "range_max"});
        QCOMPARE(r.json()["points"].toArray().size(), 2);
        {
            QSqlDatabase db = rawDb(url, QStringLiteral("v2"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT version FROM calorvue_schema")) && q.next());
            QCOMPARE(q.value(0).toInt(), programSchemaVersion());
            QVERIFY(!q.next());
            for (const char *table : {"run_offsets", "calibrations", "calibration_offsets"}) {
                QVERIFY2(q.exec(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)) && q.next(),
                         table);
                QCOMPARE(q.value(0).toInt(), 0);
            }
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v2"));
        QString why;
        auto archive = Archive::open(*parseArchiveUrl(url, &why), &why);
        QVERIFY2(archive, qPrintable(why));
        QVERIFY(!runOffsets(*archive, sha).offsets); // recorded before offsets were kept
        const QString dir = newFolder();
        QVERIFY(writeFile(dir + "/SY_261201_100000.csv",
                          recordingBytes("01 12 2026", "10.00.00", "F", 100, 1.0)));
        ChannelTable<double> offsets;
        offsets.fill(0.7);
        QCOMPARE(importRecording(*archive, dir + "/SY_261201_100000.csv", {}, {}, offsets).kind,
                 ImportOutcome::Kind::Imported);
        QCOMPARE(*runOffsets(*archive, sha256Of(readFile(dir + "/SY_261201_100000.csv"))).offsets, offsets);
    }

    // An archive that cannot be opened is named, with the reason, at once;
    // a password in the address never shows.
    // What machines read does not follow the language: the same commands with
    // --lang it and --lang en, each on an archive of its own, print the same
    // JSON bytes and end with the same status (a refused file's reason too).
    void sameJsonInEitherLanguage()
    {
        const QString dir = newFolder();
        const SpcSeries s = writeSpcSeries(dir);
        QVERIFY(writeFile(dir + "/SY_000000_000000.csv", "DATA,[x]\r\n"));
        const QList<QStringList> script{
            {"import", "--setpoint", "100.5", "--band", "2", "--station", "S2", dir, dir + "/missing.csv"},
            {"list"},
            {"exclude", s.shas[5], "--reason", "termocoppia 3 staccata"},
            {"list", "--equipment", "Forno 3", "--verdict", "fail"},
            {"spc", "--equipment", "Forno 3", "--figure", "range_max"},
            {"spc", "--equipment", "Forno 3", "--figure", "mean_offset", "--baseline", "4"},
            {"include", s.shas[5]},
            {"delete", s.shas[6]},
            {"list", "--since", "2026-11-05", "--until", "2026-11-09"},
        };
        const QString italian = newArchive(QStringLiteral("sqlite"));
        const QString english = newArchive(QStringLiteral("sqlite"));
        for (const QStringList &args : script) {
            const ProgramRun a = archiveRun(italian, QStringList{"--lang", "it"} + args);
            const ProgramRun b = archiveRun(english, QStringList{"--lang", "en"} + args);
            QVERIFY2(a.exitCode == 0 || a.exitCode == 3, qPrintable(args.join(' ') + ": " + a.err));
            QCOMPARE(b.exitCode, a.exitCode);
            QVERIFY2(!a.out.isEmpty(), qPrintable(args.join(' ')));
            QVERIFY2(b.out == a.out,
                     qPrintable(args.join(' ') + "\n" + a.out + "\n--- in English ---\n" + b.out));
        }
        // The numbers for machines keep their point in Italian too.
        const ProgramRun r =
            archiveRun(italian, {"--lang", "it", "spc", "--equipment", "Forno 3", "--figure", "range_max"});
        QVERIFY2(r.out.contains("\"center\":1.1"), r.out.constData());
    }

    // The messages people read follow --lang, and a failure keeps its exit
    // status in either language (a failure of the archive 2, a usage error 1).
    void messagesInEitherLanguage_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("english");
        const QString missing = "sqlite:" + m_tmp.filePath(QStringLiteral("no/such/folder/a.sqlite"));
        const QString none(64, QLatin1Char('0'));
        QTest::newRow("help") << QString() << QStringList{"--help"} << 0 << "Uso: calorvue-archive [--db URL]"
                              << "Usage: calorvue-archive [--db URL]";
        QTest::newRow("unknown figure")
            << QString() << QStringList{"spc", "--equipment", "F", "--figure", "range"} << 1
            << "spc: cifra sconosciuta: range"
            << "spc: unknown figure: range";
        QTest::newRow("a date that is not one") << QString() << QStringList{"list", "--since", "2026-13-01"}
                                                << 1 << "--since vuole una data AAAA-MM-GG: 2026-13-01"
                                                << "--since needs a date YYYY-MM-DD: 2026-13-01";
        QTest::newRow("archive in a missing folder")
            << missing << QStringList{"list"} << 2
            << "calorvue-archive: archivio " + missing + ": la cartella "
            << "calorvue-archive: archive " + missing + ": folder ";
        QTest::newRow("unknown run to export")
            << QString() << QStringList{"export", none, m_tmp.path()} << 1
            << "nessuna prova con SHA-256 " + none << "no run with SHA-256 " + none;
        QTest::newRow("unknown run to exclude")
            << QString() << QStringList{"exclude", none, "--reason", "r"} << 1
            << "nessuna prova con SHA-256 " + none << "no run with SHA-256 " + none;
        QTest::newRow("unknown baseline")
            << QString()
            << QStringList{"spc", "--equipment", "F", "--figure", "mean", "--baseline-from", none} << 1
            << "la base indicata non è nell'archivio: " + none
            << "the given baseline is not in the archive: " + none;
    }
    void messagesInEitherLanguage()
    {
        QFETCH(QString, url);
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, italian);
        QFETCH(QString, english);
        if (url.isEmpty())
            url = newArchive(QStringLiteral("sqlite"));
        for (const auto &[lang, expected, other] :
             {std::tuple{"it", italian, english}, std::tuple{"en", english, italian}}) {
            const ProgramRun r = archiveRun(url, QStringList{"--lang", lang} + args);
            const QString said = QString::fromUtf8(r.out) + r.err;
            QVERIFY2(r.exitCode == exitCode, qPrintable(QString::fromLatin1(lang) + ": " + said));
            QVERIFY2(said.contains(expected), qPrintable(QString::fromLatin1(lang) + ": " + said));
            QVERIFY2(!said.contains(other), qPrintable(QString::fromLatin1(lang) + ": " + said));
        }
    }

    void archiveThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("named");
        const QString free = QString::number(freeLocalPort());
        const QString missing = m_tmp.filePath(QStringLiteral("no/such/folder/a.sqlite"));
        const QString notDb = m_tmp.filePath(QStringLiteral("not-a-database.sqlite"));
        writeFile(notDb, QByteArray(4096, 'x'));
        QTest::newRow("sqlite: missing folder") << "sqlite:" + missing << "sqlite:" + missing;
        QTest::newRow("sqlite: not a database") << "sqlite:" + notDb << "sqlite:" + notDb;
        QTest::newRow("sqlite: a folder") << "sqlite:" + m_tmp.path() << "sqlite:" + m_tmp.path();
        QTest::newRow("postgresql: server down") << "postgresql://postgres@127.0.0.1:" + free + "/site"
                                                 << "postgresql://postgres@127.0.0.1:" + free + "/site";
        QTest::newRow("postgresql: password in the address")
            << "postgresql://postgres:s3cret@127.0.0.1:" + free + "/site"
            << "postgresql://postgres@127.0.0.1:" + free + "/site";
        QTest::newRow("postgresql: password as a parameter")
            << "postgresql://postgres@127.0.0.1:" + free + "/site?password=s3cret"
            << "postgresql://postgres@127.0.0.1:" + free + "/site";
        QTest::newRow("postgresql: no database")
            << "postgresql://postgres:s3cret@127.0.0.1:" + free << "postgresql://postgres@127.0.0.1:" + free;
        QTest::newRow("unknown kind") << "mysql://u:s3cret@h/db"
                                      << "mysql://u@h/db";
    }
    void archiveThatCannotBeOpened()
    {
        QFETCH(QString, url);
        QFETCH(QString, named);
        const QByteArray before = url.startsWith("sqlite:") ? readFile(url.mid(7)) : QByteArray();
        QElapsedTimer t;
        t.start();
        const ProgramRun r = archiveRun(url, {"list"});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
        QVERIFY2(r.err.startsWith(QStringLiteral("calorvue-archive: archivio ") + named), qPrintable(r.err));
        QVERIFY(r.err.size() > QStringLiteral("calorvue-archive: archivio ").size() + named.size() + 3);
        QVERIFY(!r.err.contains(QStringLiteral("s3cret")));
        QVERIFY(r.out.isEmpty());
        if (url.startsWith("sqlite:"))
            QCOMPARE(readFile(url.mid(7)), before);
    }

    // A server that asks for a password: the right one from PGPASSWORD or a
    // .pgpass file opens the archive; a wrong or missing one is said within
    // the connect time, naming the archive and libpq's reason, never the password.
    void passwordOfTheServer_data()
    {
        QTest::addColumn<QString>("inAddress");  // the password written into the URL
        QTest::addColumn<QString>("pgpassword"); // PGPASSWORD
        QTest::addColumn<QString>("pgpassLine"); // a .pgpass file's password for this server
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reason"); // in the message, when refused
        QTest::newRow("right, PGPASSWORD") << QString() << "giusta-7" << QString() << 0 << QString();
        QTest::newRow("right, .pgpass") << QString() << QString() << "giusta-7" << 0 << QString();
        QTest::newRow("wrong, PGPASSWORD")
            << QString() << "sbagliata-9" << QString() << 2 << "password authentication failed";
        QTest::newRow("wrong, .pgpass")
            << QString() << QString() << "sbagliata-9" << 2 << "password authentication failed";
        QTest::newRow("wrong, in the address")
            << "sbagliata-9" << QString() << QString() << 2 << "password authentication failed";
        QTest::newRow("none given") << QString() << QString() << QString() << 2 << "no password supplied";
    }
    void passwordOfTheServer()
    {
        QFETCH(QString, inAddress);
        QFETCH(QString, pgpassword);
        QFETCH(QString, pgpassLine);
        QFETCH(int, exitCode);
        QFETCH(QString, reason);
        if (!m_pgInstalled)
            QSKIP("PostgreSQL is not installed");
        if (!m_pgLocked.running()) {
            m_pgLocked.requirePassword(QStringLiteral("giusta-7"));
            QString why;
            QVERIFY2(m_pgLocked.start(&why), qPrintable(why));
            m_lockedUrl = m_pgLocked.newDatabase(&why);
            QVERIFY2(!m_lockedUrl.isEmpty(), qPrintable(why));
        }
        QString url = m_lockedUrl;
        if (!inAddress.isEmpty())
            url.replace(QStringLiteral("postgres@"),
                        QStringLiteral("postgres:") + inAddress + QLatin1Char('@'));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"PGPASSWORD", "PGPASSFILE", "PGSERVICE", "PGUSER"})
            env.remove(QLatin1String(name));
        // Never ~/.pgpass of whoever runs the tests.
        const QString pgpass = m_tmp.filePath(QStringLiteral("pgpass-%1").arg(++m_files));
        if (!pgpassLine.isEmpty()) {
            QVERIFY(writeFile(pgpass, QStringLiteral("127.0.0.1:%1:*:postgres:%2\n")
                                          .arg(m_pgLocked.port())
                                          .arg(pgpassLine)
                                          .toUtf8()));
            QVERIFY(QFile::setPermissions(pgpass, QFile::ReadOwner | QFile::WriteOwner));
        }
        env.insert(QStringLiteral("PGPASSFILE"), pgpass);
        if (!pgpassword.isEmpty())
            env.insert(QStringLiteral("PGPASSWORD"), pgpassword);
        QProcess p;
        p.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        p.start(programPath(QStringLiteral("calorvue-archive")), {"--db", url, "list"});
        QVERIFY(p.waitForFinished(30000));
        const qint64 elapsed = t.elapsed();
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(p.exitCode() == exitCode, qPrintable(err));
        for (const QString &secret : {QStringLiteral("giusta-7"), QStringLiteral("sbagliata-9")})
            QVERIFY2(!err.contains(secret) && !out.contains(secret), qPrintable(err + out));
        if (exitCode == 0) {
            QVERIFY(QJsonDocument::fromJson(out.toUtf8()).object()[QLatin1String("runs")].isArray());
            return;
        }
        QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
        QVERIFY2(err.startsWith(QStringLiteral("calorvue-archive: archivio ") + m_lockedUrl),
                 qPrintable(err));
        QVERIFY2(err.contains(reason), qPrintable(err));
        QVERIFY(out.isEmpty());
    }

    // The process list shows no password written into --db's address while
    // the program runs: here it waits on a server that never answers, past
    // the point where it has read its arguments.
    void passwordLeavesTheProcessList()
    {
        SilentServer silent;
        QVERIFY(silent.listen());
        const QString url =
            QStringLiteral("postgresql://postgres:s3cret-42@127.0.0.1:%1/site?password=altra-99")
                .arg(silent.port());
        QProcess p;
        p.start(programPath(QStringLiteral("calorvue-archive")), {QStringLiteral("--db=") + url, "list"});
        QVERIFY(p.waitForStarted(10000));
        // It has taken its arguments once it knocks at the server.
        QVERIFY(silent.waitForConnection(20000));
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(p.processId()));
        QVERIFY(cmdline.open(QIODevice::ReadOnly));
        const QByteArray shown = cmdline.readAll();
        QVERIFY2(shown.contains("--db=postgresql://postgres:"), shown.constData()); // the right process
        QVERIFY2(!shown.contains("s3cret-42") && !shown.contains("altra-99"), shown.constData());
        // And the server that never answers is given up on, said without the password.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 2);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(
            err.startsWith(QStringLiteral("calorvue-archive: archivio postgresql://postgres@127.0.0.1:")),
            qPrintable(err));
        QVERIFY2(!err.contains(QStringLiteral("s3cret-42")) && !err.contains(QStringLiteral("altra-99")),
                 qPrintable(err));
    }

    // Both programs mask the password of their arguments in place, whichever
    // way it is written; nothing else of the arguments changes.
    void passwordsMaskedInArguments_data()
    {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("user:password@")
            << QByteArray("postgresql://u:pw1@h:5432/db") << QByteArray("postgresql://u:***@h:5432/db");
        QTest::newRow("--db=URL") << QByteArray("--db=postgresql://u:pw1@h/db")
                                  << QByteArray("--db=postgresql://u:***@h/db");
        QTest::newRow("password= parameters")
            << QByteArray("postgresql://u@h/db?password=ab&sslmode=require")
            << QByteArray("postgresql://u@h/db?password=**&sslmode=require");
        QTest::newRow("both") << QByteArray("postgresql://u:x@h/db?PASSWORD=yz")
                              << QByteArray("postgresql://u:*@h/db?PASSWORD=**");
        QTest::newRow("no password") << QByteArray("postgresql://u@h:5432/db")
                                     << QByteArray("postgresql://u@h:5432/db");
        QTest::newRow("sqlite path with a colon and @")
            << QByteArray("sqlite:/d/a:b@c.sqlite") << QByteArray("sqlite:/d/a:b@c.sqlite");
        QTest::newRow("port only") << QByteArray("postgresql://h:5432/db")
                                   << QByteArray("postgresql://h:5432/db");
    }
    void passwordsMaskedInArguments()
    {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, shown);
        QByteArray program("calorvue-archive"), list("list");
        QByteArray arg = given;
        char *argv[] = {program.data(), arg.data(), list.data(), nullptr};
        maskPasswordsInArguments(3, argv);
        QCOMPARE(QByteArray(argv[1]), shown);
        QCOMPARE(QByteArray(argv[0]), QByteArray("calorvue-archive"));
        QCOMPARE(QByteArray(argv[2]), QByteArray("list"));
    }

    // Another program writing the SQLite file: the importer waits for it
    // briefly, and says so when it does not let go.
    void lockedSqliteFile_data()
    {
        QTest::addColumn<bool>("released");
        QTest::newRow("let go after a second") << true;
        QTest::newRow("held") << false;
    }
    void lockedSqliteFile()
    {
        QFETCH(bool, released);
        const QString url = newArchive(QStringLiteral("sqlite"));
        QCOMPARE(archiveRun(url, {"list"}).exitCode, 0);
        const QString dir = newFolder();
        QVERIFY(writeFile(dir + "/SY_261201_100000.csv",
                          recordingBytes("01 12 2026", "10.00.00", "F", 100, 1.0)));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        db.setDatabaseName(url.mid(7));
        QVERIFY(db.open());
        {
            QSqlQuery q(db);
            QVERIFY2(q.exec(QStringLiteral("BEGIN EXCLUSIVE")), qPrintable(q.lastError().text()));
            QProcess p;
            p.start(programPath(QStringLiteral("calorvue-archive")), {"--db", url, "import", dir});
            QVERIFY(p.waitForStarted(5000));
            if (released) {
                QTest::qWait(1000);
                QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            }
            QVERIFY(p.waitForFinished(30000));
            const QString err = QString::fromLocal8Bit(p.readAllStandardError());
            const QJsonObject j = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
            if (released) {
                QVERIFY2(p.exitCode() == 0, qPrintable(err));
                QCOMPARE(j["imported"].toArray().size(), 1);
            } else {
                QCOMPARE(p.exitCode(), 2);
                QVERIFY2(err.contains(QStringLiteral("archivio ") + url), qPrintable(err));
                QCOMPARE(j["imported"].toArray().size(), 0);
                QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            }
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    }

    // Two importers of one folder at once into one empty archive (two PCs of
    // a site): both make the schema, and every run is there exactly once.
    void twoImportersAtOnce_data()
    {
        engines();
    }
    void twoImportersAtOnce()
    {
        ARCHIVE_OF_ENGINE(url);
        const QString dir = newFolder();
        const SpcSeries s = writeSpcSeries(dir);
        QProcess a, b;
        for (QProcess *p : {&a, &b})
            p->start(programPath(QStringLiteral("calorvue-archive")), {"--db", url, "import", dir});
        QSet<QString> imported;
        int already = 0;
        for (QProcess *p : {&a, &b}) {
            QVERIFY(p->waitForFinished(120000));
            const QString err = QString::fromLocal8Bit(p->readAllStandardError());
            QVERIFY2(p->exitCode() == 0, qPrintable(err));
            const QJsonObject j = QJsonDocument::fromJson(p->readAllStandardOutput()).object();
            for (const QString &sha : field(j["imported"].toArray(), "sha256")) {
                QVERIFY2(!imported.contains(sha), "imported twice");
                imported << sha;
            }
            already += int(j["already"].toArray().size());
        }
        QCOMPARE(imported.size(), 23);
        QCOMPARE(already, 23);
        const ProgramRun r = archiveRun(url, {"list"});
        const QStringList listed = field(r.json()["runs"].toArray(), "sha256");
        QCOMPARE(listed.size(), 23);
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()), imported);
        for (const QString &sha : s.shas)
            QVERIFY(imported.contains(sha));
    }

    // calorvue-record archives its recording once the footer is on disk: into
    // the settings' archive with the recipe of ricetta.par; an archive it
    // cannot reach is said, and the recording and exit status stay as they were.
    // Programs opening one new SQLite file at the same moment all get the
    // archive: switching the file to WAL can collide in a lock upgrade that
    // SQLite refuses at once, whatever the busy timeout. Threads with their own
    // connections meet in the same file locks as programs do; many rounds,
    // because a collision needs the two switches to overlap.
    void firstOpensOfOneFileAtOnce()
    {
        constexpr int kRounds = 60;
        constexpr int kOpeners = 3;
        for (int round = 0; round < kRounds; ++round) {
            const QString url = newArchive(QStringLiteral("sqlite"));
            QString why;
            const std::optional<ArchiveLocation> location = parseArchiveUrl(url, &why);
            QVERIFY2(location, qPrintable(why));
            std::vector<QString> failures(kOpeners);
            std::vector<std::thread> openers;
            std::atomic<int> ready{0};
            for (int i = 0; i < kOpeners; ++i) {
                openers.emplace_back([&, i] {
                    ready.fetch_add(1);
                    while (ready.load() < kOpeners)
                        std::this_thread::yield();
                    QString reason;
                    if (!Archive::open(*location, &reason))
                        failures[std::size_t(i)] = reason.isEmpty() ? QStringLiteral("?") : reason;
                });
            }
            for (std::thread &t : openers)
                t.join();
            for (const QString &f : failures)
                QVERIFY2(f.isEmpty(), qPrintable(QStringLiteral("round %1: ").arg(round) + f));
        }
    }

    void recorderArchivesWhatItRecorded()
    {
        TempProgramFolder dir;
        // Offsets the recording's values go through, kept with the run as read.
        ChannelTable<double> offsets;
        for (int c = 1; c <= kChannelCount; ++c)
            offsets[c] = c % 3 ? 0.3 : -0.15;
        QVERIFY(dir.write("dati/offset.tcr", offsetFileText(offsets)));
        QVERIFY(dir.write("ricetta.par", "SETPOINT=25\r\nBANDA=10\r\nMANTENIMENTO=0\r\nESCURSIONE_MAX=100\r\n"
                                         "TRE_SIGMA_MAX=\r\n"));
        const QString site = dir.path("site.sqlite");
        QVERIFY(dir.write("calorvue.ini", "[archive]\nurl=sqlite:" + site.toUtf8() + "\n"));
        SimProcess sim;
        QVERIFY(sim.start(dir.dir.path()));
        ProgramRun rec =
            runProgram(QStringLiteral("calorvue-record"),
                       {"--dir", dir.dir.path(), "--port", "1", "--period", "1", "--cycles", "4"});
        QVERIFY2(rec.exitCode == 0, qPrintable(rec.err));
        const QString path = rec.err.trimmed(); // nothing but the recording's path
        QVERIFY2(QFileInfo::exists(path), qPrintable(rec.err));
        ProgramRun r = archiveRun("sqlite:" + site, {"list"});
        QJsonArray runs = r.json()["runs"].toArray();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].toObject()["file"].toString(), QFileInfo(path).fileName());
        QCOMPARE(runs[0].toObject()["sha256"].toString(), sha256Of(readFile(path)));
        QCOMPARE(runs[0].toObject()["rows"].toInt(), 4);
        QVERIFY(runs[0].toObject()["verdict_pass"].isBool()); // judged by the recipe
        {
            QString why;
            auto archive = Archive::open(*parseArchiveUrl("sqlite:" + site, &why), &why);
            QVERIFY2(archive, qPrintable(why));
            const RunOffsetsRead read = runOffsets(*archive, sha256Of(readFile(path)));
            QVERIFY2(read.offsets, qPrintable(read.why));
            QCOMPARE(*read.offsets, offsets);
        }

        const QString unreachable = dir.path("no/such/folder/a.sqlite");
        rec = runProgram(QStringLiteral("calorvue-record"),
                         {"--dir", dir.dir.path(), "--port", "1", "--period", "1", "--cycles", "4", "--db",
                          "sqlite:" + unreachable});
        QCOMPARE(rec.exitCode, 0);
        const QStringList lines = rec.err.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(readFile(lines[0]).contains("ORA FINE")); // complete
        QVERIFY2(lines[1].startsWith("calorvue-record: registrazione non archiviata: archivio sqlite:" +
                                     unreachable),
                 qPrintable(lines[1]));
    }

    // The run details are edited after the import (ARCHIVIO does it), and
    // only the run's own.
    void detailsEditedLater_data()
    {
        engines();
    }
    void detailsEditedLater()
    {
        ARCHIVE_OF_ENGINE(url);
        const QString dir = newFolder();
        QVERIFY(writeFile(dir + "/SY_261201_100000.csv",
                          recordingBytes("01 12 2026", "10.00.00", "F", 100, 1.0)));
        QVERIFY(writeFile(dir + "/SY_261202_100000.csv",
                          recordingBytes("02 12 2026", "10.00.00", "F", 100, 2.0)));
        QCOMPARE(archiveRun(url, {"import", "--comment", "prima", dir}).exitCode, 0);
        const QString sha = sha256Of(readFile(dir + "/SY_261202_100000.csv"));
        {
            QString why;
            const auto archive = Archive::open(*parseArchiveUrl(url, &why), &why);
            QVERIFY2(archive, qPrintable(why));
            QVERIFY2(setDetails(*archive, sha, {"W9", "S1", "L3", "dopo la manutenzione"}, &why),
                     qPrintable(why));
            QVERIFY(!setDetails(*archive, QString(64, QLatin1Char('c')), {}, &why));
            QVERIFY(why.contains(QString(64, QLatin1Char('c'))));
        }
        const QJsonArray runs = archiveRun(url, {"list"}).json()["runs"].toArray();
        QCOMPARE(runs[0].toObject()["details"].toObject()["comment"].toString(), QStringLiteral("prima"));
        const QJsonObject d = runs[1].toObject()["details"].toObject();
        QCOMPARE(d["wafer"].toString(), QStringLiteral("W9"));
        QCOMPARE(d["station"].toString(), QStringLiteral("S1"));
        QCOMPARE(d["lot"].toString(), QStringLiteral("L3"));
        QCOMPARE(d["comment"].toString(), QStringLiteral("dopo la manutenzione"));
    }

    // A recorder's archiving judges by ricetta.par; a damaged one judges by
    // nothing rather than by half a recipe, and says so.
    void closedRecordingTakesTheRecipe_data()
    {
        QTest::addColumn<QByteArray>("recipe");
        QTest::addColumn<bool>("judged");
        QTest::addColumn<bool>("noted");
        QTest::newRow("recipe") << QByteArray(
                                       "SETPOINT=100\r\nBANDA=5\r\nMANTENIMENTO=0\r\nESCURSIONE_MAX=1.5\r\n"
                                       "TRE_SIGMA_MAX=\r\n")
                                << true << false;
        QTest::newRow("no recipe file") << QByteArray() << false << false;
        QTest::newRow("damaged recipe") << QByteArray("SETPOINT=cento\r\n") << false << true;
    }
    void closedRecordingTakesTheRecipe()
    {
        QFETCH(QByteArray, recipe);
        QFETCH(bool, judged);
        QFETCH(bool, noted);
        TempProgramFolder dir;
        if (!recipe.isEmpty())
            QVERIFY(dir.write("ricetta.par", recipe));
        const QString path = dir.path("dati/logfiles/SY_261201_100000.csv");
        const QByteArray bytes = recordingBytes("01 12 2026", "10.00.00", "F", 100, 1.0);
        QVERIFY(writeFile(path, bytes));
        QVERIFY(QDir().mkpath(dir.path("dati")));
        const QString note = archiveClosedRecording(dir.folder, QString(), path);
        QCOMPARE(note.contains(QStringLiteral("senza ricetta")), noted);
        if (!noted)
            QVERIFY2(note.isEmpty(), qPrintable(note));
        const ProgramRun r = archiveRun("sqlite:" + dir.path("dati/archivio.sqlite"), {"list"});
        const QJsonArray runs = r.json()["runs"].toArray();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].toObject()["verdict_pass"].isBool(), judged);
        if (judged)
            QCOMPARE(runs[0].toObject()["verdict_pass"].toBool(), true);
        QCOMPARE(readFile(path), bytes);
    }

    // The location's forms, and that a password is never shown.
    void locations_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sqlite absolute") << "sqlite:/srv/a.sqlite" << true << "sqlite:/srv/a.sqlite";
        QTest::newRow("sqlite three slashes") << "sqlite:///srv/a.sqlite" << true << "sqlite:/srv/a.sqlite";
        QTest::newRow("sqlite empty") << "sqlite:" << false << "";
        QTest::newRow("postgresql") << "postgresql://qual@db.site:5433/calorvue" << true
                                    << "postgresql://qual@db.site:5433/calorvue";
        QTest::newRow("postgres alias, default port")
            << "postgres://qual@db.site/calorvue" << true << "postgresql://qual@db.site/calorvue";
        QTest::newRow("password dropped")
            << "postgresql://qual:pw@db.site/calorvue" << true << "postgresql://qual@db.site/calorvue";
        QTest::newRow("parameters kept, password not")
            << "postgresql://qual@db.site/calorvue?sslmode=require&password=pw" << true
            << "postgresql://qual@db.site/calorvue?sslmode=require";
        QTest::newRow("no database") << "postgresql://qual@db.site" << false << "";
        QTest::newRow("other") << "mysql://qual@db.site/x" << false << "";
    }
    void locations()
    {
        QFETCH(QString, url);
        QFETCH(bool, ok);
        QFETCH(QString, shown);
        QString why;
        const std::optional<ArchiveLocation> l = parseArchiveUrl(url, &why);
        QCOMPARE(l.has_value(), ok);
        if (ok)
            QCOMPARE(l->shown(), shown);
        else
            QVERIFY(!why.isEmpty());
        QVERIFY(!withoutPassword(url).contains(QStringLiteral(":pw@")));
        QVERIFY(!withoutPassword(url).contains(QStringLiteral("password=pw")));
    }

    // A failure of the archive is told from a usage error by its words, in
    // the language the program speaks (the exit status depends on it); what
    // the recorder says of a refused recording is in its language too.
    void archiveFailureToldInEitherLanguage()
    {
        const QString missing = "sqlite:" + m_tmp.filePath(QStringLiteral("no/such/folder/a.sqlite"));
        const QString url = newArchive(QStringLiteral("sqlite"));
        // Italian again afterwards, as the test started, whatever happens here.
        const auto italianAgain =
            qScopeGuard([] { installLanguage(*QCoreApplication::instance(), Language::Italian); });
        QStringList failures;
        for (const Language language : {Language::English, Language::Italian}) {
            QVERIFY(installLanguage(*QCoreApplication::instance(), language));
            QString why;
            QVERIFY(!Archive::open(*parseArchiveUrl(missing, &why), &why));
            QVERIFY2(isArchiveProblem(why), qPrintable(why));
            failures << why;
            const auto archive = Archive::open(*parseArchiveUrl(url, &why), &why);
            QVERIFY2(archive, qPrintable(why));
            QVERIFY(!setExcluded(*archive, QString(64, QLatin1Char('0')), QStringLiteral("r"), &why));
            QVERIFY2(!isArchiveProblem(why), qPrintable(why));
            // A recording the archive refuses: its reason (Italian in the
            // JSON) in the recorder's language.
            failures << archiveClosedRecording(ProgramFolder(newFolder()), url, newFolder());
        }
        QCOMPARE(failures[0].left(8), QStringLiteral("archive "));
        QCOMPARE(failures[1], QStringLiteral("recording not archived: is a folder"));
        QCOMPARE(failures[2].left(9), QStringLiteral("archivio "));
        QCOMPARE(failures[3], QStringLiteral("registrazione non archiviata: è una cartella"));
    }

    void cleanupTestCase()
    {
        m_pg.stop();
        m_pgLocked.stop();
    }
};

QTEST_GUILESS_MAIN(TestArchive)
#include "test_archive.moc"
