// The chart written to PNG and SVG files: files that load back as the same
// picture, and a failed export that leaves the operator's files alone.
#include "TrendFixture.h"
#include "trend/TrendExport.h"
#include "trend/TrendRenderer.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace calorvue;
using calorvue::test::heatingRun;

namespace {
// Exercises writing the trend chart to PNG and SVG files. Each test builds a scene over a
// synthetic heating run, with all sixteen channels fitted and shown, a band and two cursors, and
// exports it into a temporary folder. The PNG is loaded back and compared pixel for pixel with a
// fresh TrendRenderer paint at the same size. The SVG is parsed as XML for its polylines and
// texts, then checked through QSvgRenderer. The failure case aims both exporters at a path whose
// folder does not exist and at a path that is itself a folder, and expects false, an error naming
// the path and the folder's content unchanged.
constexpr QSize kSize(640, 360);

// The scene keeps only a pointer to s, so s must outlive the returned scene; each test holds its
// series in a local that lasts the whole test.
TrendScene sceneOf(const TrendSeries &s)
{
    TrendScene scene;
    scene.series = &s;
    // A mask with all sixteen entries true makes the view cover every channel's values over the
    // run's time span.
    fitViewport(scene.view, s,
                TrendChannelMask{true, true, true, true, true, true, true, true, true, true, true, true, true,
                                 true, true, true});
    scene.shown.fill(true);
    // Hue steps of 22 give hues 0 to 330 for channels 0 to 15, all at full saturation and value.
    for (int c = 0; c < 16; ++c)
        scene.colors[std::size_t(c)] = QColor::fromHsv(c * 22, 255, 255);
    scene.band = TrendBand{150.0, 2.0};
    scene.cursorAMs = 300000;
    scene.cursorBMs = 900000;
    return scene;
}
} // namespace

class TrendExportTest : public QObject
{
    Q_OBJECT
private slots:
    void pngIsTheDrawnChart();
    void svgParsesAndDrawsTheLines();
    void unwritablePathIsReportedAndNothingHarmed_data();
    void unwritablePathIsReportedAndNothingHarmed();
};

void TrendExportTest::pngIsTheDrawnChart()
{
    const TrendSeries s = heatingRun(7200);
    const TrendScene scene = sceneOf(s);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("andamento.png"));
    QString error;
    QVERIFY2(exportTrendPng(scene, kSize, path, &error), qPrintable(error));
    QImage loaded(path);
    QVERIFY(!loaded.isNull());
    QCOMPARE(loaded.size(), kSize);
    QImage expected(kSize, QImage::Format_RGB32);
    {
        QPainter p(&expected);
        TrendRenderer().paint(p, scene, kSize);
    }
    // QImage equality also compares formats, so the loaded file is brought to RGB32, the format
    // the reference was painted in.
    QCOMPARE(loaded.convertToFormat(QImage::Format_RGB32), expected);
    // Not a blank picture: the channels' colours are in it.
    int coloured = 0;
    for (int y = 0; y < loaded.height(); ++y)
        for (int x = 0; x < loaded.width(); ++x)
            coloured += loaded.pixel(x, y) == scene.colors[0].rgb();
    QVERIFY(coloured > 100);
}

void TrendExportTest::svgParsesAndDrawsTheLines()
{
    const TrendSeries s = heatingRun(7200);
    const TrendScene scene = sceneOf(s);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("andamento.svg"));
    QString error;
    QVERIFY2(exportTrendSvg(scene, kSize, path, &error), qPrintable(error));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int polylines = 0;
    QStringList texts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("polyline"))
            ++polylines;
        // Character data is collected trimmed and without whitespace-only runs, so each label
        // below must be a text node of its own.
        if (xml.isCharacters() && !xml.isWhitespace())
            texts << xml.text().toString().trimmed();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(polylines >= 16); // at least one per channel
    QVERIFY(texts.contains(QStringLiteral("°C")));
    QVERIFY(texts.contains(QStringLiteral("0:00:00")));
    QVERIFY(texts.contains(QStringLiteral("A")));

    QSvgRenderer svg(path);
    QVERIFY(svg.isValid());
    // The view box must match the requested size in pixels, starting at the origin.
    QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), kSize));
}

void TrendExportTest::unwritablePathIsReportedAndNothingHarmed_data()
{
    QTest::addColumn<bool>("svg");
    QTest::newRow("png") << false;
    QTest::newRow("svg") << true;
}

void TrendExportTest::unwritablePathIsReportedAndNothingHarmed()
{
    QFETCH(bool, svg);
    const TrendSeries s = heatingRun(100);
    const TrendScene scene = sceneOf(s);
    QTemporaryDir dir;
    // The subfolder is never created, so opening the file for writing has to fail.
    const QString missing = dir.filePath(QStringLiteral("manca/andamento.out"));
    QString error;
    // The two exporters share one signature, which lets the test pick either through a single
    // conditional call.
    QVERIFY(!(svg ? exportTrendSvg : exportTrendPng)(scene, kSize, missing, &error, QString()));
    QVERIFY(error.contains(missing));
    // A failed export must leave no partial file behind.
    QVERIFY(!QFile::exists(missing));

    // A folder in the way of the file: refused, the folder and what it holds untouched.
    const QString folder = dir.filePath(QStringLiteral("andamento.out"));
    QVERIFY(QDir().mkpath(folder));
    {
        QFile f(folder + QStringLiteral("/dentro.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("operator's file");
    }
    error.clear();
    // The error was cleared first, so this check sees only the second failure's message.
    QVERIFY(!(svg ? exportTrendSvg : exportTrendPng)(scene, kSize, folder, &error, QString()));
    QVERIFY(error.contains(folder));
    QVERIFY(QFileInfo(folder).isDir());
    QFile f(folder + QStringLiteral("/dentro.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("operator's file"));
}

QTEST_MAIN(TrendExportTest)
#include "test_trend_export.moc"
