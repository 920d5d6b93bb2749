// calorvue-report as a program: its JSON on hand-made recordings with known
// figures, its exit statuses, and a recording made by calorvue-record against
// termodisco-sim.
#include "../e2e/ProgramRun.h"
#include "NaiveAnalysis.h"
#include "RecordingText.h"
#include "ResultCompare.h"
#include "RowText.h"
#include "TempProgramFolder.h"
#include "analysis/UniformityAnalysis.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <sys/stat.h>

using namespace calorvue;
using namespace calorvue::analysis;
using namespace calorvue::analysis::test;
using namespace calorvue::test;

namespace {

using Run = ProgramRun;

// Runs calorvue-report with args through runProgram; the returned Run carries the exit code, both
// output streams and the parsed JSON read by the checks below.
Run report(const QStringList &args)
{
    return runProgram(QStringLiteral("calorvue-report"), args);
}

// Channel 1..3 in use; line 11 holds an error and a garbage cell.
const QList<QByteArray> kRows{rowLine("0", {"+0100.1", "+0099.8", "+0100.0"}),
                              rowLine("0.5", {"+0100.0", "+0100.2", "+0099.9"}),
                              rowLine("1", {"COMMERR1", "abc", "+0100.0"})};
// The same rows as kRows in the form analyseRows takes: both COMMERR1 and the garbage "abc" are
// written E, since the report counts a garbage cell as an error.
const QStringList kRowsText{"0: 100.1 99.8 100.0", "0.5: 100.0 100.2 99.9", "1: E E 100.0"};

double num(const QJsonValue &v)
{
    // A JSON null becomes NaN, so a missing figure never compares equal to a real difference.
    return v.isNull() ? std::numeric_limits<double>::quiet_NaN() : v.toDouble();
}

OptDouble optNum(const QJsonValue &v)
{
    // A JSON null becomes an empty OptDouble, so a JSON figure compares directly with the
    // analysis's optional result.
    return v.isNull() ? OptDouble() : OptDouble(v.toDouble());
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT
private:
    // One folder and its files are made in initTestCase and shared by every test function; m_pipe
    // is a named pipe used to check that non-regular files are refused.
    TempProgramFolder m_tmp;
    QString m_file, m_reference, m_notRecording, m_pipe;

private slots:
    void initTestCase()
    {
        // The recording sits under dati/logfiles with an SY_ name; ref.csv has another
        // configuration, FORNO_B, and a fourth channel in use.
        QVERIFY(
            m_tmp.write("dati/logfiles/SY_240305_143207.csv", joined(headerLines() + kRows + footerLines())));
        m_file = m_tmp.path("dati/logfiles/SY_240305_143207.csv");
        QVERIFY(m_tmp.write("ref.csv", joined(headerLines("", "FORNO_B") +
                                              QList<QByteArray>{rowLine(
                                                  "0", {"+0099.0", "+0101.0", "+0100.0", "+0020.0"})})));
        m_reference = m_tmp.path("ref.csv");
        // picture.csv has a .csv name but holds the 16 bytes of png and then 3000 0xFF bytes, so
        // it is not a recording.
        QByteArray png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
        QVERIFY(m_tmp.write("picture.csv", png + QByteArray(3000, '\xFF')));
        m_notRecording = m_tmp.path("picture.csv");
        m_pipe = m_tmp.path("pipe");
        // mkfifo must succeed, since several exitStatuses rows point at this pipe.
        QVERIFY(::mkfifo(QFile::encodeName(m_pipe).constData(), 0600) == 0);
    }

    void jsonOfAHandMadeRecording()
    {
        const Run r = report(
            {"--setpoint", "100", "--band", "0.5", "--hold", "1", "--max-range", "0.3", "--per-row", m_file});
        QCOMPARE(r.exitCode, 0);
        // The bad line (a garbage cell) is said on stderr too: how many, and the first.
        QCOMPARE(
            r.ownMessages(QStringLiteral("calorvue-report")),
            QStringLiteral("calorvue-report: SY_240305_143207.csv: 1 riga non valida, la prima alla riga 11: "
                           "cella non valida (contata come errore): TC02 \u00ABabc\u00BB"));
        const QJsonObject j = r.json();
        QCOMPARE(j["file"].toString(), QStringLiteral("SY_240305_143207.csv"));
        const QJsonObject h = j["header"].toObject();
        QCOMPARE(h["date"].toString(), QStringLiteral("05 03 2024"));
        QCOMPARE(h["end"].toString(), QStringLiteral("14.32.08"));
        QCOMPARE(h["configuration"].toString(), QStringLiteral("FORNO_A"));
        QCOMPARE(h["period_ms"].toInt(), 500);
        QCOMPARE(j["complete"].toBool(), true);
        QCOMPARE(j["rows"].toInt(), 3);
        QCOMPARE(j["duration_s"].toDouble(), 1.0);
        const QJsonArray bad = j["bad_lines"].toArray();
        QCOMPARE(bad.size(), 1);
        QCOMPARE(bad[0].toObject()["line"].toInt(), 11);
        QVERIFY(bad[0].toObject()["reason"].toString().contains(QStringLiteral("TC02")));

        // Channel means: 1 is (100.1 + 100.0) / 2 = 100.05 over 2 samples plus 1 error, 2 is (99.8
        // + 100.2) / 2 = 100.0, 3 is (100.0 + 99.9 + 100.0) / 3 ≈ 99.967, so channel 1 is hottest
        // and 3 coldest.
        const QJsonArray ch = j["channels"].toArray();
        QCOMPARE(ch.size(), 16);
        QCOMPARE(ch[0].toObject()["samples"].toInt(), 2);
        QCOMPARE(ch[0].toObject()["errors"].toInt(), 1);
        QCOMPARE(ch[0].toObject()["mean"].toDouble(), 100.05);
        QCOMPARE(ch[1].toObject()["errors"].toInt(), 1); // the garbage cell
        QCOMPARE(ch[2].toObject()["state"].toString(), QStringLiteral("in_use"));
        QCOMPARE(ch[3].toObject()["state"].toString(), QStringLiteral("off"));
        QVERIFY(ch[3].toObject()["mean"].isNull());

        const QJsonObject w = j["window"].toObject();
        QCOMPARE(w["source"].toString(), QStringLiteral("recipe"));
        QCOMPARE(w["from_s"].toDouble(), 0.0);
        QCOMPARE(w["to_s"].toDouble(), 1.0);
        QCOMPARE(w["rows"].toInt(), 3);

        // Every number in the JSON reads back as exactly the analysis's double.
        AnalysisOptions o;
        o.recipe = Recipe{100, 0.5, 1};
        o.maxRange = 0.3;
        const AnalysisResult expected = analyseRows(rowsText(kRowsText), o);
        const QJsonObject u = j["uniformity"].toObject();
        QCOMPARE(optNum(u["mean"]), expected.uniformity.mean);
        QCOMPARE(optNum(u["range_max"]), expected.uniformity.rangeMax);
        QCOMPARE(optNum(u["range_mean"]), expected.uniformity.rangeMean);
        QCOMPARE(optNum(u["sigma_max"]), expected.uniformity.sigmaMax);
        QCOMPARE(optNum(u["three_sigma_max"]), expected.uniformity.threeSigmaMax);
        QCOMPARE(optNum(u["nonuniformity_pct_max"]), expected.uniformity.nonuniformityPctMax);
        // Row ranges: 100.1 − 99.8 = 0.3 at t = 0, 100.2 − 99.9 = 0.3 at t = 0.5, and 0 at t = 1
        // where only channel 3 has a value; their mean is 0.2.
        QCOMPARE(u["range_max"].toDouble(), 0.3);
        QCOMPARE(u["range_mean"].toDouble(), 0.2);
        QCOMPARE(u["hottest_tc"].toInt(), 1);
        QCOMPARE(u["coldest_tc"].toInt(), 3);
        QCOMPARE(u["channel_means"].toArray().size(), 16);
        QVERIFY(u["channel_means"].toArray()[3].isNull());

        const QJsonObject t = j["transient"].toObject();
        QCOMPARE(t["setpoint"].toDouble(), 100.0);
        QCOMPARE(t["hold_s"].toDouble(), 1.0);
        // Every value lies within 100 ± 0.5, so the readings are in band from the first row and
        // stable from t = 0.
        QCOMPARE(t["first_in_band_s"].toDouble(), 0.0);
        QCOMPARE(t["stable_from_s"].toDouble(), 0.0);
        QCOMPARE(optNum(t["overshoot"]), expected.transient->overshoot); // cooling: 100 - 99.8
        QVERIFY(j["max_ramp_c_per_min"].isNull());                       // one second is shorter than W

        const QJsonObject v = j["verdict"].toObject();
        // range_max 0.3 equals the --max-range limit 0.3 and the verdict passes, so a value at the
        // limit is accepted.
        QCOMPARE(v["pass"].toBool(), true);
        const QJsonArray checks = v["checks"].toArray();
        QCOMPARE(checks.size(), 2);
        QCOMPARE(checks[0].toObject()["name"].toString(), QStringLiteral("range"));
        QCOMPARE(checks[0].toObject()["limit"].toDouble(), 0.3);
        QCOMPARE(checks[1].toObject()["name"].toString(), QStringLiteral("stable"));
        QVERIFY(j["reference"].isNull());

        const QJsonArray rows = j["per_row"].toArray();
        QCOMPARE(rows.size(), 3);
        const QJsonObject last = rows[2].toObject();
        // At t = 1 only channel 3 has a value, so n is 1, the coldest is channel 3 and sigma is 0.
        QCOMPARE(last["t"].toDouble(), 1.0);
        QCOMPARE(last["n"].toInt(), 1);
        QCOMPARE(last["min_tc"].toInt(), 3);
        QCOMPARE(last["sigma"].toDouble(), 0.0);
        QCOMPARE(rows[0].toObject()["max_tc"].toInt(), 1);
        QCOMPARE(rows[0].toObject()["range"].toDouble(), 0.3);
    }

    // A single row whose only cell is COMMERR0 gives n = 0 and null per-row figures; with no
    // footer the file is incomplete, and with no options given the transient is null and the
    // verdict has no pass value.
    void rowsWithoutValuesInPerRow()
    {
        TempProgramFolder tmp;
        QVERIFY(tmp.write("r.csv", joined(headerLines() + QList<QByteArray>{rowLine("0", {"COMMERR0"})})));
        const Run r = report({"--per-row", tmp.path("r.csv")});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject row = r.json()["per_row"].toArray()[0].toObject();
        QCOMPARE(row["n"].toInt(), 0);
        for (const char *k :
             {"mean", "min", "min_tc", "max", "max_tc", "range", "sigma", "three_sigma", "nonuniformity_pct"})
            QVERIFY2(row[k].isNull(), k);
        QCOMPARE(r.json()["complete"].toBool(), false);
        QVERIFY(r.json()["header"].toObject()["end"].isNull());
        QVERIFY(r.json()["uniformity"].toObject()["mean"].isNull());
        QVERIFY(r.json()["transient"].isNull());
        QVERIFY(r.json()["verdict"].toObject()["pass"].isNull());
        QVERIFY(!r.json().contains("per_row") || r.json()["per_row"].isArray());
        // Without --per-row the key is absent from the JSON rather than an empty array.
        QVERIFY(!report({tmp.path("r.csv")}).json().contains("per_row"));
    }

    void referenceComparison()
    {
        // Each diff_means entry is recording mean minus reference mean: 100.05 − 99.0 = 1.05 for
        // channel 1 and 100.0 − 101.0 = −1.0 for channel 2; 1.05 is the largest in size, so
        // max_abs_diff_tc is 1.
        const Run r = report({"--reference", m_reference, m_file});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject ref = r.json()["reference"].toObject();
        QCOMPARE(ref["file"].toString(), QStringLiteral("ref.csv"));
        const QJsonArray d = ref["diff_means"].toArray();
        QCOMPARE(d.size(), 16);
        QCOMPARE(num(d[0]), 100.05 - 99.0);
        QCOMPARE(num(d[1]), 100.0 - 101.0);
        QVERIFY(d[3].isNull()); // channel 4 only in the reference
        QCOMPARE(ref["max_abs_diff"].toDouble(), 100.05 - 99.0);
        QCOMPARE(ref["max_abs_diff_tc"].toInt(), 1);
        QVERIFY(r.err.contains(QStringLiteral("riferimento"))); // another configuration
        // The reference's own window, beside the recording's.
        const QJsonObject w = ref["window"].toObject();
        QCOMPARE(w["source"].toString(), QStringLiteral("whole"));
        QCOMPARE(w["from_s"].toDouble(), 0.0);
        // The reference has one row at t = 0, so its whole-file window runs from 0 to 0.
        QCOMPARE(w["to_s"].toDouble(), 0.0);
        QCOMPARE(w["rows"].toInt(), 1);

        // Judged by a recipe, the recording is stable from 0.5 s and the
        // reference (at 99..101 °C) never is: each window says where it comes from.
        const Run judged = report({"--setpoint", "100", "--band", "0.5", "--reference", m_reference, m_file});
        QCOMPARE(judged.json()["window"].toObject()["source"].toString(), QStringLiteral("recipe"));
        QCOMPARE(judged.json()["window"].toObject()["from_s"].toDouble(), 0.0);
        // A recipe changes only the recording's window source; the reference's window stays whole.
        QCOMPARE(judged.json()["reference"].toObject()["window"].toObject()["source"].toString(),
                 QStringLiteral("whole"));
    }

    // Every row of --per-row, for a recording long enough to be written in
    // many pieces, is the row's own figures, in order, none lost or doubled.
    void perRowOfALongRecording()
    {
        TempProgramFolder tmp;
        QList<QByteArray> lines = headerLines();
        for (int i = 0; i < 3000; ++i)
            lines << rowLine(QByteArray::number(i),
                             {QByteArray("+0") + QByteArray::number(100 + i % 50) + ".0", "+0100.0"});
        QVERIFY(tmp.write("long.csv", joined(lines + footerLines())));
        const Run r = report({"--per-row", tmp.path("long.csv")});
        QCOMPARE(r.exitCode, 0);
        const QJsonArray rows = r.json()["per_row"].toArray();
        QCOMPARE(rows.size(), 3000);
        // Every seventh row is checked across all 3000, so a lost or doubled row would show as a
        // shifted t.
        for (int i = 0; i < 3000; i += 7) {
            const QJsonObject row = rows[i].toObject();
            QCOMPARE(row["t"].toDouble(), double(i));
            QCOMPARE(row["max"].toDouble(), double(100 + i % 50));
            QCOMPARE(row["range"].toDouble(), double(i % 50));
        }
    }

    void exitStatuses_data()
    {
        // Exit codes seen here: 0 for a report, 3 for a failed verdict, 1 for bad options or an
        // output that could not be made, and 2 for a recording or reference that cannot be read.
        QTest::addColumn<QStringList>("args"); // %F: the recording, %R: not a recording
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("json");
        QTest::addColumn<QString>("message");
        QTest::newRow("no verdict") << QStringList{"%F"} << 0 << true << "";
        // "0,5" with a decimal comma is accepted as a number, here and for --from below.
        QTest::newRow("verdict passes") << QStringList{"--max-3sigma", "0,5", "%F"} << 0 << true << "";
        // range_max is 0.3, over the 0.2 limit, so the verdict fails with exit 3.
        QTest::newRow("verdict fails") << QStringList{"--max-range", "0.2", "%F"} << 3 << true << "";
        // --quiet keeps the verdict's exit status but writes no JSON.
        QTest::newRow("--quiet") << QStringList{"--quiet", "--max-range", "0.2", "%F"} << 3 << false << "";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << false << "";
        QTest::newRow("unknown option")
            << QStringList{"--colour", "%F"} << 1 << false << "opzione sconosciuta";
        QTest::newRow("missing value") << QStringList{"%F", "--band"} << 1 << false << "manca il valore";
        QTest::newRow("not a number") << QStringList{"--from", "dieci", "%F"} << 1 << false << "non numerico";
        QTest::newRow("hold without a recipe") << QStringList{"--hold", "5", "%F"} << 1 << false << "--hold";
        QTest::newRow("setpoint without band")
            << QStringList{"--setpoint", "5", "%F"} << 1 << false << "--band";
        QTest::newRow("band 0") << QStringList{"--setpoint", "5", "--band", "0", "%F"} << 1 << false
                                << "--band";
        QTest::newRow("band below 0")
            << QStringList{"--setpoint", "5", "--band", "-1", "%F"} << 1 << false << "--band";
        QTest::newRow("ramp window 0")
            << QStringList{"--ramp-window", "0", "%F"} << 1 << false << "--ramp-window";
        QTest::newRow("no recording") << QStringList{"--per-row"} << 1 << false << "manca la registrazione";
        QTest::newRow("not a recording") << QStringList{"%R"} << 2 << false << "non \u00E8 una registrazione";
        QTest::newRow("no such file") << QStringList{"/nonexistent/SY.csv"} << 2 << false << "SY.csv";
        QTest::newRow("reference not a recording")
            << QStringList{"--reference", "%R", "%F"} << 2 << false << "";
        // The JSON is still written, and the PDF failure gives 1 in place of the 3 the failed
        // verdict gives alone.
        QTest::newRow("PDF not made: 1 after the JSON, whatever the verdict")
            << QStringList{"--max-range", "0.2", "--pdf", "/nonexistent/out.pdf", "%F"} << 1 << true
            << "/nonexistent/out.pdf";
        QTest::newRow("map picture not made")
            << QStringList{"--map-png", "m.png", "%F"} << 1 << true << "--map-png";
        // --from after --to is refused, while equal values below give a one-instant window.
        QTest::newRow("--from after --to")
            << QStringList{"--from", "50", "--to", "20", "%F"} << 1 << false << "--from";
        QTest::newRow("--from equal to --to: one instant")
            << QStringList{"--from", "0,5", "--to", "0.5", "%F"} << 0 << true << "";
        QTest::newRow("--pdf and --chart-png on one file")
            << QStringList{"--pdf", "%T/same.out", "--chart-png", "%T/same.out", "%F"} << 1 << false
            << "stesso file";
        // %T/./sub/../x.png names the same file as %T/x.png once the path is cleaned, although sub
        // does not exist, and the clash is still refused.
        QTest::newRow("--chart-png and --map-png on one file by another path")
            << QStringList{"--chart-png", "%T/x.png", "--map-png", "%T/./sub/../x.png", "%F"} << 1 << false
            << "stesso file";
        // The pipe given to --pdf is refused after the JSON is written, so stdout holds the report
        // and the exit status is 1.
        QTest::newRow("output onto a pipe: refused, after the JSON")
            << QStringList{"--pdf", "%P", "%F"} << 1 << true << "non \u00E8 un file regolare";
        QTest::newRow("a device as the recording")
            << QStringList{"/dev/zero"} << 2 << false << "non \u00E8 un file regolare";
        QTest::newRow("a pipe as the recording")
            << QStringList{"%P"} << 2 << false << "non \u00E8 un file regolare";
        QTest::newRow("a device as the reference")
            << QStringList{"--reference", "/dev/zero", "%F"} << 2 << false << "non \u00E8 un file regolare";
    }
    void exitStatuses()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, json);
        QFETCH(QString, message);
        args.replaceInStrings(QStringLiteral("%F"), m_file)
            .replaceInStrings(QStringLiteral("%R"), m_notRecording)
            .replaceInStrings(QStringLiteral("%T"), m_tmp.dir.path())
            .replaceInStrings(QStringLiteral("%P"), m_pipe);
        // A report that reads a device or a pipe never ends: the run is cut short.
        const Run r = runProgram(QStringLiteral("calorvue-report"), args, 20000);
        QTEST(r.exitCode, "exitCode");
        // stdout parses as a JSON object exactly in the rows whose json column is true.
        QCOMPARE(QJsonDocument::fromJson(r.out).isObject(), json);
        // An empty message is contained in any stderr, so rows without one check nothing here.
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // Whatever was refused is still what it was.
        QVERIFY(QFileInfo(m_pipe).exists() && !QFileInfo(m_pipe).isFile());
        // Neither same.out nor x.png exists afterwards: a clash of output paths is refused before
        // either file is written.
        QVERIFY(!QFileInfo::exists(m_tmp.path("same.out")) && !QFileInfo::exists(m_tmp.path("x.png")));
    }

    // --calibrate over a soak in a program folder of its own: the offsets in
    // force from --offsets or from dati/offset.tcr when it is older than the
    // recording, the JSON's calibration object, and --write-offsets refused
    // by the checks or written with the previous file kept.
    void calibration_data()
    {
        // %D is replaced too, by the program folder's own path, for rows that name files in it.
        QTest::addColumn<QStringList>("args"); // %F recording, %O offsets named, %W written
        QTest::addColumn<int>(
            "offsetFileAge"); // days dati/offset.tcr is older than the recording (< 0: newer)
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("calibration");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("message");
        QTest::newRow("offsets named")
            << QStringList{"--calibrate", "100", "--offsets", "%O", "%F"} << -1 << 0 << true << false << "";
        QTest::newRow("offset file older than the soak")
            << QStringList{"--calibrate", "100", "%F"} << 30 << 0 << true << false << "";
        // With no --offsets, a dati/offset.tcr changed after the recording started is not used: no
        // calibration object, exit 1, and nothing written.
        QTest::newRow("offset file changed after the soak")
            << QStringList{"--calibrate", "100", "--write-offsets", "%W", "%F"} << -1 << 1 << false << false
            << "dopo l'inizio della registrazione";
        QTest::newRow("written") << QStringList{"--calibrate",     "100", "--offsets", "%O",
                                                "--write-offsets", "%W",  "%F"}
                                 << -1 << 0 << true << true << "";
        QTest::newRow("into the offset file read, the old one kept")
            << QStringList{"--calibrate", "100", "--write-offsets", "%D/dati/offset.tcr", "%F"} << 30 << 0
            << true << true << "";
        // Channel 1's new offset is 0.3 + (199.95 − 100.05) = 100.20, over 99.9, so the
        // calibration is reported but the file is not written.
        QTest::newRow("an offset beyond 99,9: not written")
            << QStringList{"--calibrate", "199.95", "--offsets", "%O", "--write-offsets", "%W", "%F"} << -1
            << 1 << true << false << "TC1: il nuovo offset 100,20";
        // In soak.csv channel 1 goes 95.1, 100.1, 100.1, a spread of 5.0 over the window, so the
        // offsets are not written.
        QTest::newRow("not a soak: not written")
            << QStringList{"--calibrate", "100", "--offsets", "%O", "--write-offsets", "%W", "%D/soak.csv"}
            << -1 << 1 << true << false << "TC1: nella finestra i valori variano di 5,0";
        // From t = 1 channel 1 stays at 100.1, giving a new offset of 0.3 + (100 − 100.1) = 0.2,
        // and the file is written.
        QTest::newRow("the steady part of it: written")
            << QStringList{"--calibrate",     "100", "--from",     "1", "--offsets", "%O",
                           "--write-offsets", "%W",  "%D/soak.csv"}
            << -1 << 0 << true << true << "";
        // Naming the recording itself as the offsets output is refused; the recording is checked
        // unchanged after every row.
        QTest::newRow("over the recording: refused")
            << QStringList{"--calibrate", "100", "--offsets", "%O", "--write-offsets", "%F", "%F"} << -1 << 1
            << true << false << "da leggere";
        QTest::newRow("--offsets without --calibrate")
            << QStringList{"--offsets", "%O", "%F"} << -1 << 1 << false << false << "solo con --calibrate";
        QTest::newRow("--write-offsets and --pdf on one file")
            << QStringList{"--calibrate", "1", "--write-offsets", "%W", "--pdf", "%W", "%F"} << -1 << 1
            << false << false << "stesso file";
        QTest::newRow("reference not a number")
            << QStringList{"--calibrate", "cento", "%F"} << -1 << 1 << false << false << "non numerico";
    }

    void calibration()
    {
        QFETCH(QStringList, args);
        QFETCH(int, offsetFileAge);
        QFETCH(bool, calibration);
        QFETCH(bool, written);
        QFETCH(QString, message);
        // Each row gets a fresh program folder, so files written or kept by one row never reach
        // the next.
        TempProgramFolder dir;
        const QByteArray recording = joined(headerLines() + kRows + footerLines());
        QVERIFY(dir.write("dati/logfiles/SY_240305_143207.csv", recording));
        // Not a soak as a whole: channel 1 still rising in its first row.
        QVERIFY(dir.write("soak.csv",
                          joined(headerLines() + QList<QByteArray>{rowLine("0", {"+0095.1", "+0100.0"}),
                                                                   rowLine("1", {"+0100.1", "+0100.0"}),
                                                                   rowLine("2", {"+0100.1", "+0100.0"})})));
        QByteArray inForce;
        for (int c = 1; c <= 16; ++c)
            inForce += QStringLiteral("%1=%2\r\n")
                           .arg(c, 2, 10, QLatin1Char('0'))
                           .arg(c == 2 ? "-0,5" : "0.3")
                           .toLatin1();
        QVERIFY(dir.write("dati/offset.tcr", inForce));
        QVERIFY(dir.write("named.tcr", inForce));
        QVERIFY(dir.write("new.tcr", "01=9\r\n")); // an old, damaged file at the written path
        // start is the date and time written by headerLines, 05 03 2024 at 14.32.07.
        const QDateTime start(QDate(2024, 3, 5), QTime(14, 32, 7));
        QFile offsetFile(dir.path("dati/offset.tcr"));
        QVERIFY(offsetFile.open(QIODevice::ReadWrite));
        // A positive age dates the file that many days before start; any other value dates it 60
        // seconds after start, after the recording began.
        QVERIFY(offsetFile.setFileTime(offsetFileAge > 0 ? start.addDays(-offsetFileAge) : start.addSecs(60),
                                       QFileDevice::FileModificationTime));
        offsetFile.close();
        args.replaceInStrings(QStringLiteral("%F"), dir.path("dati/logfiles/SY_240305_143207.csv"))
            .replaceInStrings(QStringLiteral("%O"), dir.path("named.tcr"))
            .replaceInStrings(QStringLiteral("%W"), dir.path("new.tcr"))
            .replaceInStrings(QStringLiteral("%D"), dir.dir.path());
        // writtenPath is the argument after --write-offsets, already expanded, or empty when no
        // file is to be written.
        const QString writtenPath = args.contains(QStringLiteral("--write-offsets"))
                                        ? args.at(args.indexOf(QStringLiteral("--write-offsets")) + 1)
                                        : QString();
        // before is the file's content ahead of the run: it must be unchanged when the write is
        // refused and kept as the backup when the write is done.
        const QByteArray before = writtenPath.isEmpty()
                                      ? QByteArray()
                                      : dir.read(QDir(dir.dir.path()).relativeFilePath(writtenPath));

        const Run r = report(args);
        QTEST(r.exitCode, "exitCode");
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        const QJsonObject json = r.json();
        QCOMPARE(json.contains("calibration"), calibration);
        // The recording must be byte for byte the same after every row, including the one that
        // names it as the output.
        QCOMPARE(dir.read("dati/logfiles/SY_240305_143207.csv"), recording);
        // Figures are checked only for the hand-made recording at reference 100; the soak.csv and
        // 199.95 rows give other offsets.
        if (calibration && args.last().endsWith(".csv") && !args.last().endsWith("soak.csv") &&
            !args.contains("199.95")) {
            // Means 100.05, 100.0 and 99.9667 against 100, on 0.3, -0.5 and 0.3 in force.
            const QJsonObject cal = json["calibration"].toObject();
            QCOMPARE(cal["reference_c"].toDouble(), 100.0);
            QCOMPARE(cal["offsets_in_force"].toArray().size(), 16);
            QCOMPARE(cal["offsets_in_force"][0].toDouble(), 0.3);
            QCOMPARE(cal["offsets_in_force"][1].toDouble(), -0.5);
            QCOMPARE(cal["offsets"].toArray().size(), 16);
            // New offset is in force plus reference minus mean: 0.3 + (100 − 100.05) = 0.25, −0.5
            // + 0 = −0.5, and 0.3 + 0.0333 written as 0.33.
            QCOMPARE(cal["offsets"][0].toDouble(), 0.25);
            QCOMPARE(cal["offsets"][1].toDouble(), -0.5);
            QCOMPARE(cal["offsets"][2].toDouble(), 0.33);
            QVERIFY(cal["offsets"][3].isNull());
            // A correction is reference minus mean, −0.05 for channel 1; channel 1's 0.05 is
            // larger than channel 3's 0.0333, so it gives max_abs_correction.
            QCOMPARE(cal["corrections"][0].toDouble(),
                     100 - json["uniformity"]["channel_means"][0].toDouble());
            QVERIFY(cal["corrections"][3].isNull());
            QCOMPARE(cal["max_abs_correction"].toDouble(),
                     json["uniformity"]["channel_means"][0].toDouble() - 100);
            QCOMPARE(cal["max_abs_correction_tc"].toInt(), 1);
        }
        if (writtenPath.isEmpty())
            return;
        const QString rel = QDir(dir.dir.path()).relativeFilePath(writtenPath);
        if (!written) {
            QCOMPARE(dir.read(rel), before);
            return;
        }
        // The new offsets in the file's own format; channels without a mean keep theirs.
        QByteArray expected;
        // Channel 2 is written as -0.5 with a point although the file in force had -0,5; channels
        // past the list keep 0.3 from the offsets in force.
        const QStringList values = args.last().endsWith("soak.csv") ? QStringList{"0.2", "-0.5"}
                                                                    : QStringList{"0.25", "-0.5", "0.33"};
        for (int c = 1; c <= 16; ++c)
            expected += QStringLiteral("%1=%2\r\n")
                            .arg(c, 2, 10, QLatin1Char('0'))
                            .arg(c <= values.size() ? values[c - 1] : QStringLiteral("0.3"))
                            .toLatin1();
        QCOMPARE(dir.read(rel), expected);
        // The file it replaced is kept beside it.
        const QStringList kept =
            QFileInfo(writtenPath).dir().entryList({QFileInfo(writtenPath).fileName() + ".2*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(dir.read(QFileInfo(rel).path() + "/" + kept.front()), before);
    }

    // A session recorded by calorvue-record against the simulator: the report's
    // figures are those of the plain reading of the file's own lines.
    void reportOfARecordedSession()
    {
        TempProgramFolder dir;
        QVERIFY(dir.writeZeroOffsets());
        SimProcess sim;
        // A wafer that stays near the ambient: the verdict below must not
        // depend on how long a loaded machine takes to start the recorder.
        QVERIFY(sim.start(dir.dir.path(), {QStringLiteral("--tau"), QStringLiteral("100000")}));
        // calorvue-record runs eight cycles against the simulator on port 1 and prints on stderr
        // the path of the file it wrote, which is read back below.
        const Run rec = runProgram(QStringLiteral("calorvue-record"), {"--dir", dir.dir.path(), "--port", "1",
                                                                       "--period", "1", "--cycles", "8"});
        QCOMPARE(rec.exitCode, 0);
        const QString path = rec.err.trimmed();
        QVERIFY2(QFileInfo::exists(path), qPrintable(rec.err));

        const Run r = report({"--setpoint", "25", "--band", "10", "--ramp-window", "1", "--per-row", path});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QJsonObject j = r.json();
        QCOMPARE(j["complete"].toBool(), true);
        // Eight rows span 3.5 s, so the rows are 0.5 s apart.
        QCOMPARE(j["rows"].toInt(), 8);
        QCOMPARE(j["duration_s"].toDouble(), 3.5);
        QCOMPARE(j["bad_lines"].toArray().size(), 0);
        QCOMPARE(j["header"].toObject()["configuration"].toString(), QStringLiteral("(nessuna)"));

        // The file's rows, split by hand, through the plain reading.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        std::vector<AnalysisRow> rows;
        // Each line starting with '+' is a row: field 0 is the time after its leading '+', field 1
        // is skipped, and fields 2 to 17 are channels 1 to 16, with any COMMERR cell written E.
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (!line.startsWith('+'))
                continue;
            const QList<QByteArray> cells = line.trimmed().split(',');
            QString text = QString::fromLatin1(cells[0].mid(1)) + QStringLiteral(":");
            for (int c = 2; c < 18; ++c)
                text += QLatin1Char(' ') + (cells[c].startsWith("COMMERR") ? QStringLiteral("E")
                                                                           : QString::fromLatin1(cells[c]));
            rows.push_back(rowText(text));
        }
        QCOMPARE(rows.size(), 8u);
        AnalysisOptions o;
        // The options mirror --setpoint 25 --band 10 with no hold, and --ramp-window 1.
        o.recipe = Recipe{25, 10, 0};
        o.rampWindow = 1;
        const AnalysisResult plain = naive::analyse(rows, o);
        const QJsonObject u = j["uniformity"].toObject();
        // near is used rather than exact equality, since the naive analysis is a separate
        // computation of the same figures.
        QVERIFY(near(optNum(u["mean"]), plain.uniformity.mean));
        QVERIFY(near(optNum(u["range_max"]), plain.uniformity.rangeMax));
        QVERIFY(near(optNum(u["sigma_max"]), plain.uniformity.sigmaMax));
        QVERIFY(near(optNum(u["nonuniformity_pct_max"]), plain.uniformity.nonuniformityPctMax));
        QCOMPARE(u["hottest_tc"].toInt(), plain.uniformity.hottestTc.value_or(0));
        QCOMPARE(u["coldest_tc"].toInt(), plain.uniformity.coldestTc.value_or(0));
        QVERIFY(near(optNum(j["max_ramp_c_per_min"]), plain.maxRampCPerMin));
        QVERIFY(near(optNum(j["transient"].toObject()["stable_from_s"]), plain.transient->stableFromS));
        QCOMPARE(j["window"].toObject()["source"].toString(), sourceName(plain.window.source));
        const QJsonArray ch = j["channels"].toArray();
        for (int c = 1; c <= 16; ++c) {
            // JSON channels are indexed from 0 and the analysis's from 1, hence c - 1.
            QCOMPARE(ch[c - 1].toObject()["samples"].toInt(), int(plain.channels[c].samples));
            QVERIFY(near(optNum(ch[c - 1].toObject()["mean"]), plain.channels[c].mean));
        }
        QCOMPARE(j["per_row"].toArray().size(), 8);
    }
};

QTEST_GUILESS_MAIN(TestReport)
#include "test_report.moc"
