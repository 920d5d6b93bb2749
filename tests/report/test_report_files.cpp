// calorvue-report's files: the PDF's text as pdftotext extracts it, the chart
// and map pictures, the map without a configuration and outputs that cannot
// be written. Run as the program, on a hand-made recording with known figures.
#include "../e2e/ProgramRun.h"
#include "RecordingText.h"
#include "TempProgramFolder.h"
#include "heatmap/HeatMapRenderer.h"
#include "heatmap/Viridis.h"
#include "heatmap/WaferPlaces.h"
#include "trend/TrendPalette.h"
#include "trend/TrendRenderer.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace calorvue;
using namespace calorvue::analysis::test;
using namespace calorvue::test;

namespace {

using Run = ProgramRun;

// Runs the built calorvue-report program with these arguments. The result carries its exit code,
// stdout, stderr and the parsed JSON.
Run report(const QStringList &args)
{
    return runProgram(QStringLiteral("calorvue-report"), args);
}

// The places of channels 1..5 on the map (configuration FORNO_A).
const int kPlaces[5] = {1, 9, 16, 25, 38};

// Channels 1..5 rise from 20 °C to the setpoint 100 °C in 20 s, then hold
// still for 40 s at their own values: in the window the recipe gives
// (t = 20..59 s), channel 1 is the hottest at 100.4, channel 5 the coldest at
// 99.6, the range is 0.8 in every row.
const double kPlateau[5] = {100.4, 99.8, 100.0, 100.1, 99.6};

// The sign is written separately from the magnitude, which is zero-padded to width 6 with one
// decimal. For example, 20.0 becomes "+0020.0", 100.4 becomes "+0100.4" and -5.5 becomes
// "-0005.5".
QByteArray reading(double v)
{
    return QStringLiteral("%1%2")
        .arg(v < 0 ? "-" : "+")
        .arg(std::abs(v), 6, 'f', 1, QLatin1Char('0'))
        .toLatin1();
}

// shift2: added to channel 2's plateau.
QByteArray recordingBytes(const QByteArray &configuration, bool complete = true, double shift2 = 0)
{
    // The operator is ROSSI. The 1000 appears in the PDF as "1000 ms".
    QList<QByteArray> lines = headerLines("ROSSI", configuration, 1000);
    // There are 60 rows, one per second for t = 0 to 59. During the ramp, channel c (from 0) reads
    // 20 + 4t + 0.1c, so at t = 19 channel 1 reads 96.0 and channel 5 reads 96.4. From t = 20 each
    // channel holds its plateau, and channel 2 is moved by shift2.
    for (int t = 0; t < 60; ++t) {
        QList<QByteArray> cells;
        for (int c = 0; c < 5; ++c)
            cells << reading(t < 20 ? 20.0 + 4.0 * t + 0.1 * c : kPlateau[c] + (c == 1 ? shift2 : 0));
        lines << rowLine(QByteArray::number(t), cells);
    }
    // Without the footer the recording counts as interrupted. The PDF of m_noConfig says
    // "registrazione interrotta".
    if (complete)
        lines << footerLines("14.33.07");
    return joined(lines);
}

QByteArray cfgBytes()
{
    // The configuration declares 5 channels. Entries 01 to 16 give the map places of channels 1 to
    // 5 from kPlaces and 0 for the rest.
    QByteArray b = "TC_TYPE=K\r\nTC_COUNT=5\r\n";
    for (int n = 1; n <= 16; ++n)
        b += QStringLiteral("%1=%2\r\n")
                 .arg(n, 2, 10, QLatin1Char('0'))
                 .arg(n <= 5 ? kPlaces[n - 1] : 0)
                 .toLatin1();
    return b;
}

// The PDF's text, pages ended by form feeds; empty when pdftotext failed.
// Laid out: a table's row on one line. Not laid out: a block's wrapped lines
// one after the other.
enum class Layout { Physical, Reading };
// "-" sends the text to stdout, and "-layout" is prepended only for the physical layout. A run
// that does not finish within 30 s, or exits non-zero, returns an empty string, which the callers
// treat as a failure.
QString pdfText(const QString &pdf, Layout layout = Layout::Physical)
{
    QProcess p;
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")};
    if (layout == Layout::Physical)
        args.prepend(QStringLiteral("-layout"));
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// How the report prints a figure: decimal comma, that many decimals.
QString printed(double v, int decimals)
{
    // Formats with a point, then swaps in a comma. For example, 100.4 with 2 decimals gives
    // "100,40".
    return QString::number(v, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool near(QRgb a, QColor b, int tolerance)
{
    // Compares red, green and blue separately, each within the tolerance. Alpha is ignored.
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// A translucent colour over an opaque one.
QColor over(const QColor &base, const QColor &top)
{
    // Blends each channel as base·(1−a) + top·a. For example, a 0.5 grey under white at alpha 0.25
    // gives 0.5·0.75 + 1·0.25 = 0.625.
    const double a = top.alphaF();
    return QColor::fromRgbF(float(base.redF() * (1 - a) + top.redF() * a),
                            float(base.greenF() * (1 - a) + top.greenF() * a),
                            float(base.blueF() * (1 - a) + top.blueF() * a));
}

// The chart's colours: the plot's grey, shaded where the analysis window is,
// under the band's translucent white; channel 1's line.
const QColor kPlot = trendcolors::plot();
// These expected colours are computed from the same palette the renderer uses. A palette change
// then moves the test along with it.
const QColor kShadedPlot = over(kPlot, trendcolors::window());
const QColor kBandOverPlot = over(kPlot, trendcolors::band());
const QColor kBandOverShaded = over(kShadedPlot, trendcolors::band());
const QColor kChannel1 = trendLineLook(1).color;

// Rows of column x, inside the plot (shaded or not), whose pixel has that colour.
std::vector<int> rowsOf(const QImage &image, int x, const QColor &colour)
{
    // The first pass finds the plot's top and bottom in this column, by the plot's grey exactly or
    // the shaded grey within 2. The second pass keeps the rows between them that match the colour
    // within 3. A column outside the plot leaves top at the height and bottom at -1, so it yields
    // nothing.
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (near(image.pixel(x, y), kPlot, 0) || near(image.pixel(x, y), kShadedPlot, 2)) {
            top = std::min(top, y);
            bottom = y;
        }
    }
    std::vector<int> rows;
    for (int y = top; y <= bottom; ++y)
        if (near(image.pixel(x, y), colour, 3))
            rows.push_back(y);
    return rows;
}

} // namespace

class TestReportFiles : public QObject
{
    Q_OBJECT
private:
    TempProgramFolder m_tmp;
    QString m_file;     // in dati/logfiles, its configuration in dati/configs
    QString m_noConfig; // configuration "(nessuna)"
    // The main recording's bytes as written. They are compared after the runs to show the report
    // never changes its input.
    QByteArray m_bytes;

    // Every picture and PDF goes into the out folder of the temporary program folder.
    QString out(const QString &name) const { return m_tmp.path(QStringLiteral("out/") + name); }

private slots:
    // Without pdftotext the PDF tests could not read any text, so the whole test fails rather than
    // skipping.
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils) is needed to read the PDF's text");
        m_bytes = recordingBytes("FORNO_A");
        // The recording sits in dati/logfiles and its configuration in dati/configs, so the report
        // can find FORNO_A from the recording's own folder.
        QVERIFY(m_tmp.write(QStringLiteral("dati/logfiles/SY_240305_143207.csv"), m_bytes));
        QVERIFY(m_tmp.write(QStringLiteral("dati/configs/FORNO_A.cfg"), cfgBytes()));
        // A second recording names no configuration and has no footer. It is used for the map-less
        // and interrupted cases.
        QVERIFY(m_tmp.write(QStringLiteral("dati/logfiles/SY_240305_150000.csv"),
                            recordingBytes("(nessuna)", false)));
        QVERIFY(QDir().mkpath(m_tmp.path(QStringLiteral("out"))));
        // The same recording where no program folder holds it.
        QVERIFY(m_tmp.write(QStringLiteral("elsewhere.csv"), m_bytes));
        m_file = m_tmp.path(QStringLiteral("dati/logfiles/SY_240305_143207.csv"));
        m_noConfig = m_tmp.path(QStringLiteral("dati/logfiles/SY_240305_150000.csv"));
    }

    // Exit code 3 goes with a failed verdict and 0 with a pass. Limits may be given with a decimal
    // comma, as in "1,5" and "0,75".
    void pdfHoldsTheVerdictAndTheFigures_data()
    {
        QTest::addColumn<QStringList>("limits");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QStringList>("checkLines"); // as printed, in order
        QTest::addColumn<QString>("window");
        const QString plateau =
            "Finestra di analisi: da 0:00:20 a 0:00:59, 40 righe (da quando la ricetta è stabile)";
        // The plateau's sample deviation is 0.30332 °C: 3σ = 0.90995.
        QTest::newRow("pass")
            << QStringList{"--hold", "10", "--max-range", "1", "--max-3sigma", "1,5"} << 0 << "CONFORME"
            << QStringList{"Escursione massima: 0,80 °C, limite 1 °C — conforme",
                           "3σ massimo: 0,91 °C, limite 1,5 °C — conforme",
                           "Stabilità in banda per almeno 10 s: in banda per 0:00:39 — conforme"}
            << plateau;
        // A 0.75 limit is under the plateau's 0.80 range, so only that check fails. The hold still
        // passes.
        QTest::newRow("fail")
            << QStringList{"--hold", "10", "--max-range", "0,75"} << 3 << "NON CONFORME"
            << QStringList{"Escursione massima: 0,80 °C, limite 0,75 °C — non conforme",
                           "Stabilità in banda per almeno 10 s: in banda per 0:00:39 — conforme"}
            << plateau;
        // A 45 s hold is longer than the 39 s in band, so the recipe never becomes stable. The
        // window falls back to the whole recording: 60 rows from 0:00:00.
        QTest::newRow("never stable")
            << QStringList{"--hold", "45"} << 3 << "NON CONFORME"
            << QStringList{"Stabilità in banda per almeno 45 s: mai stabile fino alla "
                           "fine — non conforme"}
            << "Finestra di analisi: da 0:00:00 a 0:00:59, 60 righe (tutta la registrazione)";
    }
    void pdfHoldsTheVerdictAndTheFigures()
    {
        QFETCH(QStringList, limits);
        QFETCH(QString, verdict);
        QFETCH(QStringList, checkLines);
        // The file name comes from the data tag with spaces turned into dashes, for example
        // verdict-never-stable.pdf.
        const QString pdf = out(QStringLiteral("verdict-%1.pdf")
                                    .arg(QString::fromLatin1(QTest::currentDataTag())
                                             .replace(QLatin1Char(' '), QLatin1Char('-'))));
        QFETCH(QString, window);
        const Run r = report(QStringList{"--setpoint", "100", "--band", "1"} + limits +
                             QStringList{"--pdf", pdf, m_file});
        // QTEST compares the exit code with the row's exitCode column.
        QTEST(r.exitCode, "exitCode");
        // The program must say nothing of its own on stderr for a plain successful run.
        QVERIFY2(r.ownMessages(QStringLiteral("calorvue-report")).isEmpty(), qPrintable(r.err));
        const QString text = pdfText(pdf);
        QVERIFY2(!text.isEmpty(), "no text extracted");
        // pdftotext ends every page with a form feed, so one form feed means one page.
        QCOMPARE(text.count(QLatin1Char('\f')), 1); // one page

        QVERIFY(text.contains(QStringLiteral("Rapporto di uniformità termica")));
        QVERIFY(text.contains(QStringLiteral("Esito:")));
        QVERIFY(text.contains(verdict));
        // "CONFORME" is contained in "NON CONFORME", so for a pass the negative form is ruled out
        // explicitly.
        if (verdict == QLatin1String("CONFORME"))
            QVERIFY(!text.contains(QStringLiteral("NON CONFORME")));
        // Each check line is searched only after the previous one, so their printed order is
        // enforced.
        QString rest = text;
        for (const QString &line : checkLines) {
            const qsizetype at = rest.indexOf(line);
            QVERIFY2(at >= 0, qPrintable(line + QStringLiteral("\n--- in ---\n") + text));
            rest = rest.mid(at + line.size());
        }

        // The header's fields and the figures, as the JSON gives them, printed Italian-style.
        const QJsonObject j = r.json();
        // These are header fields read from the recording: name, date, start and end times,
        // operator, equipment, configuration, period, and row count with duration.
        for (const QString &field :
             {QStringLiteral("SY_240305_143207.csv"), QStringLiteral("05/03/2024"),
              QStringLiteral("14.32.07"), QStringLiteral("14.33.07"), QStringLiteral("ROSSI"),
              QStringLiteral("Forno 3"), QStringLiteral("FORNO_A"), QStringLiteral("1000 ms"),
              QStringLiteral("60 in 0:00:59")})
            QVERIFY2(text.contains(field), qPrintable(field));
        QVERIFY(text.contains(QStringLiteral("Ricetta: setpoint 100 °C, banda ±1 °C")));
        QVERIFY2(text.contains(window), qPrintable(window));
        const QJsonObject u = j["uniformity"].toObject();
        const QJsonArray means = u["channel_means"].toArray();
        // Each JSON figure must appear with two decimals and a comma. For example, the 0.80 range
        // max prints as "0,80 °C".
        for (const char *k : {"mean", "range_max", "range_mean", "sigma_max", "three_sigma_max"})
            QVERIFY2(text.contains(printed(u[k].toDouble(), 2) + QStringLiteral(" °C")), k);
        QVERIFY(text.contains(QStringLiteral("±") + printed(u["nonuniformity_pct_max"].toDouble(), 2) +
                              QStringLiteral(" %")));
        // Per kPlateau, channel 1 at 100.4 is the hottest and channel 5 at 99.6 the coldest.
        QCOMPARE(u["hottest_tc"].toInt(), 1);
        QCOMPARE(u["coldest_tc"].toInt(), 5);
        QVERIFY(text.contains(QStringLiteral("TC01 (") + printed(means[0].toDouble(), 2) +
                              QStringLiteral(" °C)")));
        QVERIFY(text.contains(QStringLiteral("TC05 (") + printed(means[4].toDouble(), 2) +
                              QStringLiteral(" °C)")));
        QVERIFY(text.contains(printed(j["max_ramp_c_per_min"].toDouble(), 2) + QStringLiteral(" °C/min")));

        // The channel table: min, max, mean (1, 1 and 2 decimals), errors; unused channels said so.
        const QJsonArray ch = j["channels"].toArray();
        // Each channel row must read TCnn, then min and max with 1 decimal, the mean and the
        // window mean with 2, then 0 errors, separated by whitespace. TC01, for example, starts
        // "TC01 20,0 100,4".
        for (int c = 0; c < 5; ++c) {
            const QJsonObject o = ch[c].toObject();
            const QString row = QStringLiteral("TC%1").arg(c + 1, 2, 10, QLatin1Char('0'));
            QVERIFY2(
                QRegularExpression(
                    QRegularExpression::escape(row) + QStringLiteral("\\s+") +
                    QRegularExpression::escape(printed(o["min"].toDouble(), 1)) + QStringLiteral("\\s+") +
                    QRegularExpression::escape(printed(o["max"].toDouble(), 1)) + QStringLiteral("\\s+") +
                    QRegularExpression::escape(printed(o["mean"].toDouble(), 2)) + QStringLiteral("\\s+") +
                    QRegularExpression::escape(printed(means[c].toDouble(), 2)) + QStringLiteral("\\s+0"))
                    .match(text)
                    .hasMatch(),
                qPrintable(row + QStringLiteral("\n") + text));
        }
        // 16 channels minus the 5 in use leaves 11 rows marked unused.
        QCOMPARE(text.count(QStringLiteral("non in uso")), 11);
        QVERIFY(!text.contains(QStringLiteral("Mappa omessa")));
        // The recording's bytes after the run equal those written in initTestCase.
        QCOMPARE(m_tmp.read(QStringLiteral("dati/logfiles/SY_240305_143207.csv")), m_bytes);
    }

    void pdfWithoutCriteriaOrConfiguration()
    {
        const QString pdf = out(QStringLiteral("plain.pdf"));
        // This recording names no configuration and has no footer, and no criteria are given.
        const Run r = report({"--pdf", pdf, m_noConfig});
        // When the map is left out of a PDF the run still ends with 0, unlike an explicit
        // --map-png that cannot be made.
        QCOMPARE(r.exitCode, 0); // the PDF is made, without its map
        QVERIFY(r.json()["rows"].toInt() == 60);
        QVERIFY2(r.err.contains(QStringLiteral("mappa omessa")), qPrintable(r.err));
        const QString text = pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("nessun criterio")));
        // The absence of "CONFORME" also rules out "NON CONFORME".
        QVERIFY(!text.contains(QStringLiteral("CONFORME")));
        QVERIFY(text.contains(QStringLiteral("Ricetta: nessuna")));
        QVERIFY(text.contains(QStringLiteral("(tutta la registrazione)")));
        QVERIFY(text.contains(QStringLiteral("registrazione interrotta")));
        // The reading order plus simplified() joins the wrapped lines of the omission note into
        // one sentence.
        QVERIFY(pdfText(pdf, Layout::Reading)
                    .simplified()
                    .contains(QStringLiteral("Mappa omessa: la registrazione non ha una configurazione.")));
    }

    void pdfWithAReference()
    {
        // The reference's channel 2 holds 0.5 °C lower, under another configuration.
        QVERIFY(m_tmp.write(QStringLiteral("riferimento.csv"), recordingBytes("FORNO_B", true, -0.5)));
        const QString pdf = out(QStringLiteral("reference.pdf"));
        const Run r = report({"--setpoint", "100", "--band", "1", "--hold", "10", "--reference",
                              m_tmp.path("riferimento.csv"), "--pdf", pdf, m_file});
        QCOMPARE(r.exitCode, 0);
        // Only channel 2 differs between the two recordings, so it carries the largest absolute
        // difference.
        QCOMPARE(r.json()["reference"].toObject()["max_abs_diff_tc"].toInt(), 2);
        const QString text = pdfText(pdf);
        QCOMPARE(text.count(QLatin1Char('\f')), 1); // still one page
        QVERIFY(text.contains(QStringLiteral("riferimento.csv")));
        QVERIFY(text.contains(QStringLiteral("+0,50 °C (TC02)")));
        // TC02's row must read min 20,1 (the ramp starts at 20 + 0.1), max 99,8, one mean token,
        // window mean 99,80, 0 errors, then +0,50. The difference is the recording's 99.8 minus
        // the reference's 99.3.
        QVERIFY2(
            QRegularExpression(QStringLiteral("TC02\\s+20,1\\s+99,8\\s+\\S+\\s+99,80\\s+0\\s+\\+0,50\\s"))
                .match(text)
                .hasMatch(),
            qPrintable(text));
        // Channel 1 is the same in both recordings, so its difference prints as +0,00.
        QVERIFY(QRegularExpression(QStringLiteral("TC01\\s.*\\s\\+0,00\\s")).match(text).hasMatch());
        // The narrower columns wrap "media finestra °C" on three lines, none lost.
        const qsizetype tableTop = text.indexOf(QStringLiteral("Canali"));
        const QString header = text.mid(tableTop, text.indexOf(QStringLiteral("TC01"), tableTop) - tableTop);
        QCOMPARE(header.count(QStringLiteral("media")), 2);
        QCOMPARE(header.count(QStringLiteral("finestra")),
                 1 + header.count(QStringLiteral("nella finestra")));
        // The reference names FORNO_B while the recording names FORNO_A. The note says channels
        // are matched by time and channel number.
        QVERIFY(pdfText(pdf, Layout::Reading)
                    .simplified()
                    .contains(QStringLiteral(
                        "Il riferimento ha configurazione FORNO_B: confronto per tempo e canale.")));
    }

    // Both windows are stated beside a comparison, and plainly said to differ
    // when the reference never became stable (its whole run, ramp included).
    void pdfStatesBothWindows_data()
    {
        // At −0.5, channel 2 holds 99.3 in band. At +5.0 it holds 104.8, outside 99..101, so the
        // reference never becomes stable and is judged on its whole run.
        QTest::addColumn<double>("shift2"); // the reference's channel 2 off its plateau
        QTest::addColumn<QString>("referenceWindow");
        QTest::addColumn<bool>("warned");
        QTest::newRow("both stable") << -0.5
                                     << "Finestra del riferimento: da 0:00:20 a 0:00:59, 40 righe (da quando "
                                        "la ricetta è stabile)"
                                     << false;
        QTest::newRow("reference never stable")
            << 5.0 << "Finestra del riferimento: da 0:00:00 a 0:00:59, 60 righe (tutta la registrazione)"
            << true;
    }
    void pdfStatesBothWindows()
    {
        QFETCH(double, shift2);
        QFETCH(QString, referenceWindow);
        QFETCH(bool, warned);
        // The same file name is rewritten for each row, with that row's shift.
        QVERIFY(m_tmp.write(QStringLiteral("rif-finestra.csv"), recordingBytes("FORNO_A", true, shift2)));
        const QString pdf = out(QStringLiteral("windows-%1.pdf").arg(warned));
        const Run r = report({"--setpoint", "100", "--band", "1", "--hold", "10", "--reference",
                              m_tmp.path("rif-finestra.csv"), "--pdf", pdf, m_file});
        QCOMPARE(r.exitCode, 0);
        // The JSON names the reference window's source: "whole" when the reference never became
        // stable, "recipe" otherwise.
        QCOMPARE(r.json()["reference"].toObject()["window"].toObject()["source"].toString(),
                 warned ? QStringLiteral("whole") : QStringLiteral("recipe"));
        // The recording's own window is the recipe's in both rows. Only the reference's window
        // changes.
        const QString text = pdfText(pdf, Layout::Reading).simplified();
        QVERIFY2(text.contains(QStringLiteral(
                     "Finestra di analisi: da 0:00:20 a 0:00:59, 40 righe (da quando la ricetta è stabile)")),
                 qPrintable(text));
        QVERIFY2(text.contains(referenceWindow), qPrintable(text));
        // The warning must appear exactly when the two windows are of different kinds.
        QCOMPARE(
            text.contains(QStringLiteral("Attenzione: le due finestre non sono dello stesso tipo. La "
                                         "registrazione è giudicata su solo il tratto stabile in banda, il "
                                         "riferimento su tutta la registrazione, rampa compresa")),
            warned);
        QCOMPARE(pdfText(pdf).count(QLatin1Char('\f')), 1); // still one page
    }

    // Fields the header left empty print as "—", and the page ends with the
    // lines to sign on.
    // The PDF and the messages in the language asked for: the verdict's words,
    // the decimal sign, a bad line's reason, an event and an alarm; the JSON
    // the same bytes in both, a bad line's reason in it the program's own.
    void pdfFollowsTheLanguage()
    {
        QByteArray bytes = m_bytes;
        // The inserted "rotta" row is the one bad line, with a single field. Its reason appears in
        // the PDF, on stderr and in the JSON.
        bytes.replace("\r\n\r\nORA FINE", "\r\nrotta\r\n\r\nORA FINE"); // line 69
        QVERIFY(m_tmp.write(QStringLiteral("dati/logfiles/SY_240305_160000.csv"), bytes));
        // One alarm at 25 s on TC03 above 99.9, with value 100.3, which the PDF must list in each
        // language.
        QVERIFY(m_tmp.write(QStringLiteral("dati/logfiles/SY_240305_160000_eventi.csv"),
                            "TIME [sec],EVENTO,TC,REGOLA,VALORE,LIMITE,TESTO\r\n"
                            "+25,ALLARME,3,high:3:99.9,100.3,99.9,\r\n"));
        const QString file = m_tmp.path(QStringLiteral("dati/logfiles/SY_240305_160000.csv"));
        // For each language: phrases the PDF must hold, phrases of the other language it must not
        // hold, and the exact stderr line.
        struct Language
        {
            const char *code;
            QStringList said;    // in the PDF
            QStringList notSaid; // in the PDF: the other language's
            QString message;     // on stderr
        };
        const Language languages[] = {
            {"it",
             {"Rapporto di uniformità termica", "Esito:", "CONFORME",
              "Escursione massima: 0,80 °C, limite 1 °C — conforme",
              "ALLARME TC03 high:3:99.9 — 100,3 (limite 99,9)",
              "high:1:100.2 TC01 da 00:00:20 ancora attivo alla fine, picco 100,4",
              "riga 69: 1 campi invece del tempo e di 16 canali", "Eseguito da"},
             {"PASS", "0.80", "Max range"},
             "calorvue-report: SY_240305_160000.csv: 1 riga non valida, la prima alla riga 69: 1 campi "
             "invece "
             "del tempo e di 16 canali"},
            {"en",
             {"Thermal uniformity report", "Result:", "PASS", "Max range: 0.80 °C, limit 1 °C — pass",
              "ALARM TC03 high:3:99.9 — 100.3 (limit 99.9)",
              "high:1:100.2 TC01 from 00:00:20 still active at the end, peak 100.4",
              "line 69: 1 fields instead of the time and 16 channels", "Performed by",
              "Recipe: setpoint 100 °C, band ±1 °C, hold 10 s", "window mean °C"},
             {"CONFORME", "0,80", "Escursione", "riga", "ALLARME"},
             "calorvue-report: SY_240305_160000.csv: 1 invalid line, the first on line 69: 1 fields instead "
             "of "
             "the time and 16 channels"},
        };
        QByteArray json;
        // Both languages run on the same file with the same options apart from --lang.
        for (const Language &l : languages) {
            const QString pdf = out(QStringLiteral("language-%1.pdf").arg(QLatin1String(l.code)));
            const Run r = report({"--lang", l.code, "--setpoint", "100", "--band", "1", "--hold", "10",
                                  "--max-range", "1", "--alarm", "high:1:100.2", "--pdf", pdf, file});
            QCOMPARE(r.exitCode, 0);
            QCOMPARE(r.ownMessages(QStringLiteral("calorvue-report")), l.message);
            // The reading order with newlines turned into spaces lets phrases that wrap across
            // lines still match.
            const QString text = pdfText(pdf, Layout::Reading).replace(QLatin1Char('\n'), QLatin1Char(' '));
            for (const QString &words : l.said)
                QVERIFY2(text.contains(words), qPrintable(QLatin1String(l.code) + QStringLiteral(": ") +
                                                          words + QStringLiteral("\n--- in ---\n") + text));
            for (const QString &words : l.notSaid)
                QVERIFY2(!text.contains(words),
                         qPrintable(QLatin1String(l.code) + QStringLiteral(": ") + words));
            // The first language's stdout becomes the reference, and the second must be byte-equal
            // to it.
            if (json.isEmpty())
                json = r.out;
            else
                QCOMPARE(r.out, json);
            // The bad line's reason in the JSON stays the program's Italian under both languages.
            QCOMPARE(r.json()["bad_lines"].toArray().at(0).toObject()["reason"].toString(),
                     QStringLiteral("1 campi invece del tempo e di 16 canali"));
        }
        // A failed check in English.
        const QString pdf = out(QStringLiteral("language-fail.pdf"));
        // A 0.75 limit against the 0.80 range makes the verdict fail, so the run ends with 3. The
        // English words for the failure are then checked.
        const Run r = report({"--lang", "en", "--setpoint", "100", "--band", "1", "--max-range", "0,75",
                              "--pdf", pdf, m_file});
        QCOMPARE(r.exitCode, 3);
        const QString text = pdfText(pdf, Layout::Reading);
        QVERIFY2(text.contains(QStringLiteral("FAIL")) &&
                     text.contains(QStringLiteral("Max range: 0.80 °C, limit 0.75 °C — fail")),
                 qPrintable(text));
    }

    void pdfEmptyFieldsAndSignatures()
    {
        // The operator is empty, and the equipment line (the fourth header line) is rewritten with
        // empty brackets. Two short rows of two channels follow, then the footer.
        QList<QByteArray> lines = headerLines("", "FORNO_A", 1000);
        lines[3] = "APPARECCHIATURA,[]";
        lines << rowLine("0", {"+0100.0", "+0100.2"}) << rowLine("1", {"+0100.1", "+0100.3"});
        QVERIFY(
            m_tmp.write(QStringLiteral("dati/logfiles/SY_240305_160000.csv"), joined(lines + footerLines())));
        const QString pdf = out(QStringLiteral("empty-fields.pdf"));
        const Run r =
            report({"--pdf", pdf, m_tmp.path(QStringLiteral("dati/logfiles/SY_240305_160000.csv"))});
        QCOMPARE(r.exitCode, 0);
        const QString text = pdfText(pdf);
        // Each empty field must print as a dash after its label, not as an empty gap.
        QVERIFY2(QRegularExpression(QStringLiteral("Operatore\\s+\u2014")).match(text).hasMatch(),
                 qPrintable(text));
        QVERIFY2(QRegularExpression(QStringLiteral("Apparecchiatura\\s+\u2014")).match(text).hasMatch(),
                 qPrintable(text));
        const QString reading = pdfText(pdf, Layout::Reading);
        // In reading order, the two signature labels must come after the chart's title,
        // "Verificato da" after "Eseguito da", and a "Data" label after both.
        const qsizetype signed1 = reading.indexOf(QStringLiteral("Eseguito da"));
        const qsizetype signed2 = reading.indexOf(QStringLiteral("Verificato da"));
        QVERIFY2(signed1 > reading.indexOf(QStringLiteral("Andamento dell'intera registrazione")) &&
                     signed2 > signed1,
                 qPrintable(reading));
        QVERIFY(reading.indexOf(QStringLiteral("Data"), signed2) > signed2);
    }

    // The run's details go into the header as given; those not given leave
    // no label behind, and a comment of several lines prints whole.
    void pdfHeaderHoldsTheRunDetails_data()
    {
        // Option pairs as given on the command line, regular expressions that must match the
        // laid-out text, and labels that must be absent.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("shown");  // patterns over the laid-out text
        QTest::addColumn<QStringList>("absent"); // labels that must not appear
        const QString longComment = QStringLiteral("dopo la manutenzione della camera: termocoppie "
                                                   "sostituite, porta regolata, guarnizione nuova e "
                                                   "ventola controllata, fine del commento");
        QTest::newRow("all") << QStringList{"--wafer", "W-123", "--station", "Camera 2",
                                            "--lot",   "L42",   "--comment", "dopo manutenzione"}
                             << QStringList{"Wafer\\s+W-123", "Stazione\\s+Camera 2", "Lotto\\s+L42",
                                            "Commento: dopo manutenzione"}
                             << QStringList{};
        // A station of only spaces counts as not given, so no "Stazione" label appears.
        QTest::newRow("wafer and a long comment")
            << QStringList{"--wafer", "W-9", "--station", "   ", "--comment", longComment}
            << QStringList{"Wafer\\s+W-9"} << QStringList{"Stazione", "Lotto"};
        QTest::newRow("none") << QStringList{} << QStringList{}
                              << QStringList{"Wafer", "Stazione", "Lotto", "Commento"};
        // A line break inside a value prints as a space, so "lotto\nprimo" reads "lotto primo".
        QTest::newRow("a line break in a value")
            << QStringList{"--lot", "lotto\nprimo", "--comment", "riga uno\nriga due"}
            << QStringList{"Lotto\\s+lotto primo", "Commento: riga uno riga due"} << QStringList{"Wafer"};
    }
    void pdfHeaderHoldsTheRunDetails()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        const QString pdf = out(QStringLiteral("details-%1.pdf")
                                    .arg(QString::fromLatin1(QTest::currentDataTag())
                                             .replace(QLatin1Char(' '), QLatin1Char('-'))));
        const Run r = report(options + QStringList{"--pdf", pdf, m_file});
        QCOMPARE(r.exitCode, 0);
        const QString text = pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("Configurazione")));
        for (const QString &pattern : shown)
            QVERIFY2(QRegularExpression(pattern).match(text).hasMatch(), qPrintable(pattern + "\n" + text));
        for (const QString &label : absent)
            QVERIFY2(!text.contains(label), qPrintable(label + "\n" + text));
        // The comment prints whole, wrapped if need be, never cut short.
        const int comment = options.indexOf(QStringLiteral("--comment"));
        if (comment >= 0)
            QVERIFY2(pdfText(pdf, Layout::Reading)
                         .simplified()
                         .contains(QStringLiteral("Commento: ") + options[comment + 1].simplified()),
                     qPrintable(pdfText(pdf, Layout::Reading)));
        // The details are the PDF's: the JSON the command line prints does not change.
        QVERIFY(!r.out.contains("W-123") && !r.out.contains("Commento"));
    }

    void chartPicture_data()
    {
        QTest::addColumn<bool>("recipe");
        QTest::newRow("with the recipe's band") << true;
        QTest::newRow("without a recipe") << false;
    }
    // Without --setpoint and --band there is no recipe, so neither band nor window shading is
    // drawn.
    void chartPicture()
    {
        QFETCH(bool, recipe);
        const QString png = out(QStringLiteral("chart-%1.png").arg(recipe));
        QStringList args{"--chart-png", png, m_file};
        if (recipe)
            args = QStringList{"--setpoint", "100", "--band", "1"} + args;
        const Run r = report(args);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.json().contains("uniformity"));
        QImage image;
        QVERIFY(image.load(png, "PNG"));
        QCOMPARE(image.size(), QSize(1200, 600));

        // Channel 1's line: low on the left where it rises, level on the right.
        int firstX = -1, lastX = -1;
        // The first and last columns where channel 1's colour lies inside the plot. The line must
        // span more than 600 of the 1200 pixels.
        for (int x = 0; x < image.width(); ++x) {
            if (!rowsOf(image, x, kChannel1).empty()) {
                lastX = x;
                if (firstX < 0)
                    firstX = x;
            }
        }
        QVERIFY(firstX >= 0 && lastX > firstX + 600);
        const std::vector<int> start = rowsOf(image, firstX + 2, kChannel1);
        const std::vector<int> end = rowsOf(image, lastX - 2, kChannel1);
        QVERIFY(!start.empty() && !end.empty());
        // Image rows grow downward. At the start, 20 °C lies more than 200 pixels below the level
        // line at 100 °C near the right edge.
        QVERIFY(start.front() > end.back() + 200); // 20 °C far below 100 °C

        // The analysis window (the recipe's, from 20 s) shaded behind the
        // lines: at the right and not at the start; none without a recipe.
        auto plotRows = [&](int x, const QColor &c) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                n += near(image.pixel(x, y), c, 2);
            return n;
        };
        // More than 100 shaded pixels near the right edge only when a recipe gives a window from
        // 20 s. None appear at the start of the line.
        QCOMPARE(plotRows(lastX - 2, kShadedPlot) > 100, recipe);
        QCOMPARE(plotRows(firstX + 2, kShadedPlot), 0);

        // The band: at the right, a span of its colour around the level line.
        const std::vector<int> band = rowsOf(image, lastX - 2, recipe ? kBandOverShaded : kBandOverPlot);
        if (!recipe) {
            QVERIFY(band.empty());
            return;
        }
        // The band must be at least 5 rows tall and contain every row of channel 1's level line.
        QVERIFY(band.size() >= 5);
        QVERIFY(band.front() <= end.front() && end.back() <= band.back());
        // At the start the band lies over the unshaded plot. It must cover the same rows as at the
        // right, because 99..101 °C is fixed over time.
        const std::vector<int> bandAtStart = rowsOf(image, firstX + 2, kBandOverPlot);
        QVERIFY(!bandAtStart.empty());
        QCOMPARE(bandAtStart.front(), band.front()); // the same band all along
        QCOMPARE(bandAtStart.back(), band.back());
    }

    void mapPicture()
    {
        const QString png = out(QStringLiteral("map.png"));
        const Run r = report({"--setpoint", "100", "--band", "1", "--map-png", png, m_file});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.ownMessages(QStringLiteral("calorvue-report")).isEmpty(), qPrintable(r.err));
        QImage image;
        QVERIFY(image.load(png, "PNG"));
        // The map picture is 640 × 600.
        QCOMPARE(image.size(), QSize(640, 600));
        // The surface passes through every window mean, coloured on a scale
        // of their lowest to highest (99.6..100.4) widened to 1 °C around its
        // middle: 99.5..100.5.
        const WaferFrame frame = heatMapLayout(image.size(), HeatMapReading::Print).frame;
        // Each channel's place is mapped to a pixel through the same layout the renderer uses. The
        // pixel must match viridis of its mean minus 99.5, within 6: channel 1 at 100.4 gives
        // viridis(0.9), and channel 5 at 99.6 gives viridis(0.1).
        for (int c = 1; c <= 5; ++c) {
            const QPointF p = frame.toPixel(mapPlace(kPlaces[c - 1]));
            const QRgb pixel = image.pixel(int(p.x()), int(p.y()));
            const QColor expected = QColor::fromRgb(viridis(kPlateau[c - 1] - 99.5));
            QVERIFY2(
                near(pixel, expected, 6),
                qPrintable(
                    QStringLiteral("TC%1: %2, not %3").arg(c).arg(QColor(pixel).name(), expected.name())));
        }
    }

    void mapWithoutConfiguration_data()
    {
        // In each row %O is replaced by the picture's path before the run.
        QTest::addColumn<QStringList>("args"); // %O: the picture's path
        QTest::addColumn<QString>("why");
        QTest::newRow("recording without one")
            << QStringList{"--map-png", "%O", m_noConfig} << "la registrazione non ha una configurazione";
        // The missing configuration's reason is the message box text, with its line ends joined,
        // after the configuration's name.
        QTest::newRow("configuration file missing")
            << QStringList{"--config", "ASSENTE", "--map-png", "%O", m_file}
            << "ASSENTE: La configurazione selezionata non esiste!"; // the reason, on one line
        // Outside a program folder no configuration can be found, and the message points to the
        // --dir option.
        QTest::newRow("program folder unknown")
            << QStringList{"--map-png", "%O", m_tmp.path("elsewhere.csv")} << "--dir";
    }
    void mapWithoutConfiguration()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, why);
        const QString png = out(QStringLiteral("no-map.png"));
        // replaceInStrings changes the row's copy of the arguments. m_noConfig and the other paths
        // are passed as they are.
        const Run r = report(args.replaceInStrings(QStringLiteral("%O"), png));
        // An explicit --map-png that cannot be made ends the run with 1. The JSON is still printed
        // in full with its 60 rows, and no picture file is created.
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.json()["rows"].toInt(), 60); // the JSON first, all the same
        QVERIFY2(r.err.contains(QStringLiteral("mappa omessa")) && r.err.contains(why), qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(png));
    }

    // A full disk: every output is made whole before it replaces anything, so
    // the files that were there stay, nothing half written is left, and the
    // report ends with 1 and the cause. On a small file system of its own, in
    // a mount namespace of this run only (skipped where mounting is not allowed).
    void fullDiskReplacesNothing()
    {
        // unshare -r -m runs the script as root inside a user and mount namespace of its own. The
        // tmpfs mount is visible to this run only.
        if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
            QSKIP("unshare (util-linux) is not there");
        QTemporaryDir mountPoint;
        QVERIFY(mountPoint.isValid());
        // The script mounts a 256 KiB tmpfs or exits with 77, and writes GOOD into both outputs.
        // dd then fills the disk to the last block. The report runs, and the script prints its
        // exit code, both files' contents and the folder's listing. $1 to $4 are the mount point,
        // the program, the recording and the stderr file, with "sh" as $0.
        const QString script = QStringLiteral(
            "mount -t tmpfs -o size=256k tmpfs \"$1\" || exit 77\n"
            "printf GOOD > \"$1/r.pdf\"; printf GOOD > \"$1/c.png\"\n"
            "dd if=/dev/zero of=\"$1/fill\" bs=4k 2>/dev/null\n"
            "\"$2\" --pdf \"$1/r.pdf\" --chart-png \"$1/c.png\" \"$3\" >/dev/null 2>\"$4\"\n"
            "echo \"rc=$?\"; echo \"pdf=$(cat \"$1/r.pdf\")\"; echo \"png=$(cat \"$1/c.png\")\"\n"
            "ls -A \"$1\" | tr '\\n' ' '\n");
        const QString err = out(QStringLiteral("full-disk.err"));
        QProcess p;
        p.start(QStringLiteral("unshare"), {"-r", "-m", "sh", "-c", script, "sh", mountPoint.path(),
                                            programPath(QStringLiteral("calorvue-report")), m_file, err});
        QVERIFY(p.waitForFinished(60000));
        // Exit code 77, or a failure that printed nothing, means the mount was refused here, so
        // the test is skipped rather than failed.
        if (p.exitCode() == 77 || (p.exitCode() != 0 && p.readAllStandardOutput().isEmpty()))
            QSKIP("mounting a small file system is not allowed here");
        const QStringList lines = QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'));
        QVERIFY2(lines.size() >= 4, qPrintable(lines.join('|')));
        QCOMPARE(lines[0], QStringLiteral("rc=1"));
        QCOMPARE(lines[1], QStringLiteral("pdf=GOOD"));
        QCOMPARE(lines[2], QStringLiteral("png=GOOD"));
        // ls -A lists every entry sorted. Only the two old outputs and the filler are there, so no
        // temporary or partial file was left behind.
        QCOMPARE(lines[3].trimmed(), QStringLiteral("c.png fill r.pdf")); // no file half written
        QFile messages(err);
        QVERIFY(messages.open(QIODevice::ReadOnly));
        const QString said = QString::fromLocal8Bit(messages.readAll());
        QVERIFY2(
            said.contains(QStringLiteral("--pdf")) && said.contains(QStringLiteral("--chart-png")) &&
                said.contains(QStringLiteral("Spazio esaurito sul dispositivo")), // in Italian, as Qt says it
            qPrintable(said));
    }

    void outputsThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("path"); // %T: the folder, %F: the recording
        QTest::addColumn<int>("exitCode");
        // Three unwritable targets for each of the three options: inside a missing folder, onto an
        // existing folder, and onto the recording itself.
        for (const char *o : {"--pdf", "--chart-png", "--map-png"}) {
            QTest::addRow("%s in a missing folder", o) << o << "%T/missing/out.file" << 1;
            QTest::addRow("%s onto a folder", o) << o << "%T/out" << 1;
            QTest::addRow("%s onto the recording", o) << o << "%F" << 1;
        }
    }
    void outputsThatCannotBeWritten()
    {
        QFETCH(QString, option);
        QFETCH(QString, path);
        // %T becomes the temporary program folder's root and %F the main recording.
        path.replace(QStringLiteral("%T"), m_tmp.dir.path()).replace(QStringLiteral("%F"), m_file);
        // The verdict fails too: a file not made still ends with 1.
        const Run r = report({"--max-range", "0.5", option, path, m_file});
        QTEST(r.exitCode, "exitCode");
        // toBool(true) defaults to true, so a missing pass key cannot pass the comparison.
        QCOMPARE(r.json()["verdict"].toObject()["pass"].toBool(true), false);
        QVERIFY2(r.ownMessages(QStringLiteral("calorvue-report")).contains(option + QLatin1Char(' ') + path),
                 qPrintable(r.err));
        // The out folder is still a folder, no missing folder was created, and the recording is
        // byte-for-byte unchanged even when it was the target.
        QVERIFY(QFileInfo(m_tmp.path("out")).isDir());
        QVERIFY(!QFileInfo::exists(m_tmp.path("missing")));
        QCOMPARE(m_tmp.read(QStringLiteral("dati/logfiles/SY_240305_143207.csv")), m_bytes);
    }

    // A PDF asked over an existing file replaces it whole.
    void existingFileReplaced()
    {
        const QString pdf = out(QStringLiteral("again.pdf"));
        // The old file is 200000 'x' bytes, far longer than the PDF, so any leftover tail from
        // writing in place would show.
        QVERIFY(m_tmp.write(QStringLiteral("out/again.pdf"), QByteArray(200000, 'x')));
        const Run r = report({"--pdf", pdf, m_file});
        QCOMPARE(r.exitCode, 0);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // No run of 100 'x' remains and the file ends with %%EOF, so the old bytes were replaced
        // whole rather than overwritten from the start.
        QVERIFY(!bytes.contains(QByteArray(100, 'x')));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    }
};

// Unlike the other two tests, this one uses QTEST_MAIN.
QTEST_MAIN(TestReportFiles)
#include "test_report_files.moc"
