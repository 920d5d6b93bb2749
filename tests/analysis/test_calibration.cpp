// The calibration of the offsets from an isothermal soak: the new offsets from
// small soaks with known means, the checks that refuse to write them, and the
// offset file written, kept and read back.
#include "CountingPump.h"
#include "TempProgramFolder.h"
#include "analysis/Calibration.h"
#include "analysis/UniformityAnalysis.h"
#include "files/OffsetFile.h"
#include "files/OffsetFileWriter.h"
#include "files/OffsetsInForce.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace calorvue;
using namespace calorvue::analysis;
using namespace calorvue::test;

namespace {

// A soak: rows 1 s apart; each row gives channel c's value in tenths at
// index c - 1, 0 leaving the channel OFF.
using Soak = QList<QList<int>>;

std::vector<AnalysisRow> rowsOf(const Soak &soak)
{
    std::vector<AnalysisRow> rows;
    for (qsizetype i = 0; i < soak.size(); ++i) {
        AnalysisRow row;
        row.t = double(i);
        for (qsizetype c = 0; c < soak[i].size(); ++c)
            if (soak[i][c] != 0)
                row.cells[int(c) + 1] = Cell::valid(soak[i][c]);
        rows.push_back(row);
    }
    return rows;
}

ChannelTable<double> table(const QList<double> &first)
{
    ChannelTable<double> t;
    t.fill(0.0);
    for (qsizetype c = 0; c < first.size(); ++c)
        t[int(c) + 1] = first[c];
    return t;
}

QByteArray zeroFile()
{
    return offsetFileText(table({}));
}

} // namespace

Q_DECLARE_METATYPE(std::optional<Recipe>)

class TestCalibration : public QObject
{
    Q_OBJECT
private slots:
    void newOffsets_data()
    {
        QTest::addColumn<Soak>("soak");
        QTest::addColumn<double>("reference");
        QTest::addColumn<QList<double>>("inForce");
        QTest::addColumn<std::optional<Recipe>>("recipe");
        QTest::addColumn<QList<double>>("expected"); // NaN: no mean, the offset null
        QTest::addColumn<int>("maxTc");
        const double none = std::numeric_limits<double>::quiet_NaN();
        // Channel 1 reads 0.2 low, channel 2 0.15 high on average, channel 3 exact.
        QTest::newRow("corrections added to zero offsets")
            << Soak{{1498, 1502, 1500}, {1498, 1501, 1500}} << 150.0 << QList<double>{}
            << std::optional<Recipe>() << QList<double>{0.2, -0.15, 0.0, none} << 1;
        // The values already hold the offsets in force: the new ones add to them.
        // Corrections of 0.2 on channels 1 and 2: the tie goes to the lowest channel.
        QTest::newRow("added to the offsets in force")
            << Soak{{1498, 1502, 1500}} << 150.0 << QList<double>{0.3, -1.5, 2.0, 7.0}
            << std::optional<Recipe>() << QList<double>{0.5, -1.7, 2.0, none} << 1;
        // Means of 99.995 and 100.005: corrections of a half hundredth, which
        // doubles put a hair below the half, round away from zero.
        Soak halves(20, {1000, 1000});
        halves[7] = {999, 1001};
        QTest::newRow("halves away from zero") << halves << 100.0 << QList<double>{}
                                               << std::optional<Recipe>() << QList<double>{0.01, -0.01} << 1;
        QTest::newRow("a hundredth's half of a mean of tenths")
            << Soak{{1000}, {1000}, {1000}, {999}} << 100.0 << QList<double>{0.02} << std::optional<Recipe>()
            << QList<double>{0.05} << 1;
        // The recipe's rule finds the stable part: the heating rows do not count.
        QTest::newRow("window by the recipe")
            << Soak{{200, 210}, {900, 950}, {1495, 1499}, {1497, 1501}, {1497, 1500}} << 150.0
            << QList<double>{} << std::optional<Recipe>(Recipe{150, 1, 1}) << QList<double>{0.37, 0.0, none}
            << 1;
    }

    void newOffsets()
    {
        QFETCH(Soak, soak);
        QFETCH(double, reference);
        QFETCH(QList<double>, inForce);
        QFETCH(std::optional<Recipe>, recipe);
        QFETCH(QList<double>, expected);
        QFETCH(int, maxTc);
        AnalysisOptions options;
        options.recipe = recipe;
        const AnalysisResult soakResult = analyseRows(rowsOf(soak), options);
        const Calibration cal = calibrate(soakResult, reference, table(inForce));
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const int c = int(i) + 1;
            if (std::isnan(expected[i])) {
                QVERIFY2(!cal.offsets[c], qPrintable(QStringLiteral("TC%1").arg(c)));
                QVERIFY(!cal.corrections[c]);
                QCOMPARE(cal.offsetsToWrite()[c], table(inForce)[c]); // kept as in force
                continue;
            }
            QVERIFY(cal.offsets[c]);
            QCOMPARE(*cal.offsets[c], expected[i]);
            // The correction is T − the window's mean, in full.
            QCOMPARE(*cal.corrections[c], reference - *soakResult.uniformity.channelMeans[c]);
        }
        QCOMPARE(cal.maxAbsCorrectionTc, std::optional<int>(maxTc));
        QVERIFY(cal.canWrite());
    }

    // What makes the calibration refuse to be written, each in words.
    void checks_data()
    {
        QTest::addColumn<Soak>("soak");
        QTest::addColumn<QList<double>>("inForce");
        QTest::addColumn<QList<int>>("kinds"); // CalibrationProblem::Kind per problem
        QTest::addColumn<QList<int>>("tcs");
        QTest::addColumn<QString>("words");
        QTest::newRow("steady to 1 degree")
            << Soak{{1495, 1500}, {1505, 1500}} << QList<double>{} << QList<int>{} << QList<int>{} << "";
        QTest::newRow("a channel still moving")
            << Soak{{1490, 1500}, {1501, 1500}} << QList<double>{} << QList<int>{0} << QList<int>{1}
            << "TC1: nella finestra i valori variano di 1,1 \u00B0C";
        QTest::newRow("offsets at the limits pass")
            << Soak{{1500, 1500}} << QList<double>{99.9, -99.9} << QList<int>{} << QList<int>{} << "";
        QTest::newRow("correction takes it beyond")
            << Soak{{1499, 1500, 1501}} << QList<double>{99.9, 0, -99.9} << QList<int>{1, 1}
            << QList<int>{1, 3} << "TC1: il nuovo offset 100,00 \u00B0C \u00E8 fuori da -99,9..99,9";
        QTest::newRow("no values at all") << Soak{{}, {}} << QList<double>{} << QList<int>{2} << QList<int>{0}
                                          << "nessun canale ha valori nella finestra";
    }

    void checks()
    {
        QFETCH(Soak, soak);
        QFETCH(QList<double>, inForce);
        QFETCH(QList<int>, kinds);
        QFETCH(QList<int>, tcs);
        QFETCH(QString, words);
        const Calibration cal = calibrate(analyseRows(rowsOf(soak), {}), 150.0, table(inForce));
        QCOMPARE(cal.problems.size(), std::size_t(kinds.size()));
        for (qsizetype i = 0; i < kinds.size(); ++i) {
            QCOMPARE(int(cal.problems[std::size_t(i)].kind), kinds[i]);
            QCOMPARE(cal.problems[std::size_t(i)].tc, tcs[i]);
        }
        QCOMPARE(cal.canWrite(), kinds.isEmpty());
        if (!words.isEmpty())
            QVERIFY2(calibrationProblemText(cal.problems.front()).startsWith(words),
                     qPrintable(calibrationProblemText(cal.problems.front())));
    }

    // The window the options give picks the steady part of a soak that is not
    // steady as a whole.
    void windowFromOptions()
    {
        const Soak soak{{1400, 1450}, {1480, 1490}, {1500, 1502}, {1500, 1503}};
        const Calibration whole = calibrate(analyseRows(rowsOf(soak), {}), 150.0, table({}));
        QVERIFY(!whole.canWrite());
        AnalysisOptions options;
        options.from = 2;
        const Calibration steady = calibrate(analyseRows(rowsOf(soak), options), 150.0, table({}));
        QVERIFY(steady.canWrite());
        QCOMPARE(*steady.offsets[1], 0.0);
        QCOMPARE(*steady.offsets[2], -0.25);
    }

    void roundingToHundredths_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("rounded");
        QTest::newRow("0.005") << 100.0 - 99.995 << 0.01;
        QTest::newRow("-0.005") << 99.995 - 100.0 << -0.01;
        QTest::newRow("0.0049") << 0.0049 << 0.0;
        QTest::newRow("-0.0049: no negative zero") << -0.0049 << 0.0;
        QTest::newRow("1.234") << 1.234 << 1.23;
        QTest::newRow("-2.675") << -2.675 << -2.68;
        QTest::newRow("99.904") << 99.904 << 99.9;
    }

    void roundingToHundredths()
    {
        QFETCH(double, x);
        QFETCH(double, rounded);
        const double r = roundToHundredths(x);
        QCOMPARE(r, rounded);
        QVERIFY(!std::signbit(r) || r < 0);
    }

    // What the writer writes, the program's reader reads back as the same values.
    void offsetFileRoundTrip_data()
    {
        QTest::addColumn<QList<double>>("offsets");
        QTest::newRow("zeros") << QList<double>{};
        QTest::newRow("hundredths") << QList<double>{0.6, -1.25, 0.01, -0.01, 12.34, 0.3};
        QTest::newRow("limits") << QList<double>{99.9, -99.9, 99.89, -0.0};
        QTest::newRow("kept from a file as written") << QList<double>{0.123, 1e-5, -7.5};
    }

    void offsetFileRoundTrip()
    {
        QFETCH(QList<double>, offsets);
        const QByteArray text = offsetFileText(table(offsets));
        QVERIFY(text.endsWith("\r\n"));
        QCOMPARE(text.count("\r\n"), 16);
        QVERIFY(!text.contains('e') && !text.contains(',') && !text.contains("-0\r"));
        QVERIFY(text.startsWith("01="));
        ChannelTable<float> read;
        CountingPump pump;
        QCOMPARE(readOffsetText(QString::fromLatin1(text), read, pump), OffsetText::Accepted);
        for (int c = 1; c <= kChannelCount; ++c)
            QCOMPARE(read[c], float(table(offsets)[c]));
        // And the calibration's reader gives the decimals back, not their floats' neighbours.
        TempProgramFolder tmp;
        QVERIFY(tmp.write("offset.tcr", text));
        const OffsetsRead back = readOffsetFileAt(tmp.path("offset.tcr"));
        QVERIFY2(back.offsets, qPrintable(back.why));
        for (int c = 1; c <= kChannelCount; ++c)
            QCOMPARE((*back.offsets)[c], table(offsets)[c] == 0 ? 0.0 : table(offsets)[c]);
    }

    // The previous file is kept beside the new one, under the moment's name,
    // and a second save within the same second keeps its own.
    void saveKeepsThePreviousFile()
    {
        TempProgramFolder tmp;
        const QByteArray before = "01=1\r\n02=2\r\n"; // damaged, and kept all the same
        QVERIFY(tmp.write("dati/offset.tcr", before));
        const QDateTime when(QDate(2026, 12, 13), QTime(15, 40, 7));
        QString backup, why;
        QVERIFY2(saveOffsetFile(tmp.path("dati/offset.tcr"), table({0.5}), when, &backup, &why),
                 qPrintable(why));
        QCOMPARE(backup, tmp.path("dati/offset.tcr.20261213-154007"));
        QCOMPARE(tmp.read("dati/offset.tcr.20261213-154007"), before);
        QCOMPARE(tmp.read("dati/offset.tcr"), offsetFileText(table({0.5})));
        QVERIFY(saveOffsetFile(tmp.path("dati/offset.tcr"), table({0.7}), when, &backup, &why));
        QCOMPARE(backup, tmp.path("dati/offset.tcr.20261213-154007-2"));
        QCOMPARE(tmp.read("dati/offset.tcr.20261213-154007-2"), offsetFileText(table({0.5})));
        QCOMPARE(tmp.read("dati/offset.tcr.20261213-154007"), before);

        // No file yet: nothing to keep.
        QVERIFY(saveOffsetFile(tmp.path("new.tcr"), table({}), when, &backup, &why));
        QVERIFY(backup.isEmpty());
        QCOMPARE(tmp.read("new.tcr"), zeroFile());

        // A folder in the way is never replaced.
        QVERIFY(QDir().mkpath(tmp.path("folder.tcr")));
        QVERIFY(!saveOffsetFile(tmp.path("folder.tcr"), table({}), when, &backup, &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(QFileInfo(tmp.path("folder.tcr")).isDir());
    }

    // The offsets in force when a recording started are the file's only when
    // it was last changed before then.
    void offsetsInForceByModificationTime_data()
    {
        QTest::addColumn<int>("changedSecondsAfterStart");
        QTest::addColumn<bool>("known");
        QTest::newRow("changed a day before") << -86400 << true;
        QTest::newRow("changed a second before") << -1 << true;
        QTest::newRow("changed in the start's second") << 0 << false;
        QTest::newRow("changed after the soak") << 3600 << false;
    }

    void offsetsInForceByModificationTime()
    {
        QFETCH(int, changedSecondsAfterStart);
        QFETCH(bool, known);
        TempProgramFolder tmp;
        QVERIFY(tmp.write("dati/offset.tcr", offsetFileText(table({0.4}))));
        const QDateTime start(QDate(2026, 12, 12), QTime(10, 15, 0), Qt::LocalTime);
        QFile file(tmp.path("dati/offset.tcr"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(start.addSecs(changedSecondsAfterStart).addMSecs(300),
                                 QFileDevice::FileModificationTime));
        file.close();
        const OffsetsRead read = offsetsInForceAt(tmp.path("dati/offset.tcr"), start);
        QCOMPARE(read.offsets.has_value(), known);
        if (known)
            QCOMPARE((*read.offsets)[1], 0.4);
        else
            QVERIFY2(read.why.contains(QStringLiteral("dopo l'inizio della registrazione")),
                     qPrintable(read.why));
    }

    void offsetsInForceRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::addColumn<QString>("why");
        QTest::newRow("no file") << QByteArray() << "non esiste";
        QTest::newRow("a value beyond 99,9")
            << QByteArray("01=100\r\n") + zeroFile().mid(6) << "non \u00E8 valido";
        QTest::newRow("fifteen lines")
            << zeroFile().left(zeroFile().lastIndexOf("16=")) << "non \u00E8 valido";
    }

    void offsetsInForceRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        TempProgramFolder tmp;
        if (!bytes.isEmpty())
            QVERIFY(tmp.write("dati/offset.tcr", bytes));
        const OffsetsRead read =
            offsetsInForceAt(tmp.path("dati/offset.tcr"), QDateTime::currentDateTime().addDays(1));
        QVERIFY(!read.offsets);
        QVERIFY2(read.why.contains(why), qPrintable(read.why));
    }

    void recordingStart()
    {
        RecordingHeader h;
        h.date = "12 12 2026";
        h.start = "10.15.00";
        QCOMPARE(recordingStartTime(h), QDateTime(QDate(2026, 12, 12), QTime(10, 15), Qt::LocalTime));
        h.start = "25.00.00";
        QVERIFY(!recordingStartTime(h).isValid());
        // Without a known start nothing is known of the offsets in force.
        TempProgramFolder tmp;
        QVERIFY(tmp.write("dati/offset.tcr", zeroFile()));
        QVERIFY(!offsetsInForceAt(tmp.path("dati/offset.tcr"), QDateTime()).offsets);
    }
};

QTEST_GUILESS_MAIN(TestCalibration)
#include "test_calibration.moc"
