// The message bar's five methods and their looks.
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "app/StatusInfoBar.h"
#include "app/frmMain.h"
#include "ui/Frame3D.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QTimer>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {
// Snapshot of the six Frame3D properties that the message methods set. Keeping them as separate
// fields lets a failing comparison name the property that differs.
struct Look
{
    QString caption;
    bool bold;
    quint32 fore, back, fill;
    int gradient;
};

// Copies the six values at the moment of the call. A later message does not change a Look taken
// earlier, which is why cleanAfterErrorKeepsTheDarkRed takes it again after the Normal call.
Look lookOf(const Frame3D *bar)
{
    return {bar->caption(),   bar->bold(),      bar->forecolor(),
            bar->backcolor(), bar->fillcolor(), bar->fillgradient()};
}

// Maps a row's method name to the frmMain method it names. Any name that is not one of the four
// listed, such as "Clean", falls through to GUI_CleanMessageBar. That method takes no text, so the
// text argument is ignored there.
void call(frmMain &w, const QString &method, const QString &text)
{
    if (method == QLatin1String("Normal"))
        w.GUI_ShowMessage_Normal(text);
    else if (method == QLatin1String("Recording"))
        w.GUI_ShowMessage_Recording(text);
    else if (method == QLatin1String("WorkInProgress"))
        w.GUI_ShowMessage_WorkInProgress(text);
    else if (method == QLatin1String("Error"))
        w.GUI_ShowMessage_Error(text);
    else
        w.GUI_CleanMessageBar();
}
} // namespace

class MessageBarTest : public QObject
{
    Q_OBJECT
private slots:
    void designLook();
    void looks_data();
    void looks();
    void cleanAfterErrorKeepsTheDarkRed();
    void eachMessageReplacesTheLastCompletely();
    void pendingEventsRunBeforeReturning();
    void captionIsReadableByAccessibility();
};

// Checks the bar as built, before any message: empty caption, system button colours, gradient off
// and not bold. After show() the bar spans the whole window width and sits directly on the status
// bar, 29 pixels high.
void MessageBarTest::designLook()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    const Frame3D *bar = w.messageBar();
    QCOMPARE(bar->caption(), QString());
    QCOMPARE(bar->backcolor(), kSysButtonFace);
    QCOMPARE(bar->forecolor(), kSysButtonText);
    QCOMPARE(bar->fillcolor(), quint32(16761247));
    QCOMPARE(bar->fillgradient(), 0);
    QCOMPARE(bar->captionalignment(), 3);
    QVERIFY(!bar->bold());
    w.show();
    QCOMPARE(bar->width(), w.width());
    // QRect::bottom() is top + height - 1, so adding one gives the first row below the bar.
    // Equality therefore means there is neither a gap nor an overlap with the status bar.
    QCOMPARE(bar->geometry().bottom() + 1, w.stbInfo()->geometry().top());
    QCOMPARE(bar->height(), 29);
}

// Each row gives the look after one call on a fresh window. Every message method puts a space
// before the text, and Error puts " ERROR: " before it. So an empty text still yields " " or "
// ERROR: ". Only Recording and Error turn bold on.
void MessageBarTest::looks_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<quint32>("fore");
    QTest::addColumn<quint32>("back");
    QTest::addColumn<quint32>("fill");
    QTest::addColumn<int>("gradient");
    const QString msg = QStringLiteral("Processo di lettura TC in corso...");
    QTest::newRow("normal") << "Normal" << msg << QStringLiteral(" ") + msg << false << 0u << 14737632u
                            << 14737632u << 0;
    QTest::newRow("recording") << "Recording" << msg << QStringLiteral(" ") + msg << true << 255u << 14737632u
                               << 14737632u << 0;
    QTest::newRow("work in progress") << "WorkInProgress" << msg << QStringLiteral(" ") + msg << false
                                      << 16711680u << 14737632u << 14737632u << 0;
    QTest::newRow("error") << "Error" << msg << QStringLiteral(" ERROR: ") + msg << true << 16777215u << 192u
                           << 192u << 0;
    QTest::newRow("empty normal") << "Normal" << QString() << " " << false << 0u << 14737632u << 14737632u
                                  << 0;
    QTest::newRow("empty recording") << "Recording" << QString() << " " << true << 255u << 14737632u
                                     << 14737632u << 0;
    QTest::newRow("empty work") << "WorkInProgress" << QString() << " " << false << 16711680u << 14737632u
                                << 14737632u << 0;
    QTest::newRow("empty error") << "Error" << QString() << " ERROR: " << true << 16777215u << 192u << 192u
                                 << 0;
    // Cleaning a bar that never showed a message leaves back at kSysButtonFace and turns the
    // gradient on. Clean keeps whatever back colour is there, as cleanAfterErrorKeepsTheDarkRed
    // shows with 192.
    QTest::newRow("clean from design")
        << "Clean" << QString() << " " << false << 0u << kSysButtonFace << 14737632u << 1;
}

// Builds a new window for every row, so no earlier message can leave a colour behind. It makes one
// call, then compares all six properties.
void MessageBarTest::looks()
{
    QFETCH(QString, method);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    QFETCH(quint32, fore);
    QFETCH(quint32, back);
    QFETCH(quint32, fill);
    QFETCH(int, gradient);
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    call(w, method, text);
    const Look l = lookOf(w.messageBar());
    QCOMPARE(l.caption, caption);
    QCOMPARE(l.bold, bold);
    QCOMPARE(l.fore, fore);
    QCOMPARE(l.back, back);
    QCOMPARE(l.fill, fill);
    QCOMPARE(l.gradient, gradient);
}

// After Error, Clean resets caption, bold and fore but leaves back at the error's 192 and sets the
// gradient to 1. The bar then blends from 192 into the fill colour. The next message must reset
// both.
void MessageBarTest::cleanAfterErrorKeepsTheDarkRed()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    // The window is shown so that grab() renders the bar at its laid-out size.
    w.show();
    w.GUI_ShowMessage_Error(QStringLiteral("Dispositivo Termodisco non trovato!"));
    w.GUI_CleanMessageBar();
    Look l = lookOf(w.messageBar());
    QCOMPARE(l.caption, QStringLiteral(" "));
    QVERIFY(!l.bold);
    QCOMPARE(l.fore, 0u);
    QCOMPARE(l.back, 192u);
    QCOMPARE(l.fill, 14737632u);
    QCOMPARE(l.gradient, 1);
    // Drawn as a blend from the dark red into the light grey.
    const QImage img = w.messageBar()->grab().toImage();
    // Samples 6 pixels in from each edge at mid height. Left must have little green and right
    // plenty, so a flat fill in either of the two colours fails one of the checks.
    const QColor left = img.pixelColor(6, img.height() / 2);
    const QColor right = img.pixelColor(img.width() - 6, img.height() / 2);
    QVERIFY2(left.red() < 200 && left.green() < 30, qPrintable(left.name()));
    QVERIFY2(right.green() > 200, qPrintable(right.name()));

    // Normal after a clean must restore back and turn the gradient off. Otherwise the clean's
    // blend would stay under the next message.
    w.GUI_ShowMessage_Normal(QStringLiteral("ok"));
    l = lookOf(w.messageBar());
    QCOMPARE(l.back, 14737632u);
    QCOMPARE(l.gradient, 0);
}

// Recording sets bold and fore 255. The following Normal must reset both, not only the caption.
void MessageBarTest::eachMessageReplacesTheLastCompletely()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    w.GUI_ShowMessage_Recording(QStringLiteral("Registrazione dati in corso..."));
    w.GUI_ShowMessage_Normal(QStringLiteral("Processo di lettura TC in corso..."));
    const Look l = lookOf(w.messageBar());
    QVERIFY(!l.bold);
    QCOMPARE(l.fore, 0u);
    QCOMPARE(l.caption, QStringLiteral(" Processo di lettura TC in corso..."));
}

// A zero-time single shot is queued before each call. It can run only if the method processes
// pending events before returning. So ran being true shows that each of the five methods, Clean
// included, does so.
void MessageBarTest::pendingEventsRunBeforeReturning()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    for (const char *name : {"Normal", "Recording", "WorkInProgress", "Error", "Clean"}) {
        const QString method = QString::fromLatin1(name);
        bool ran = false;
        QTimer::singleShot(0, &w, [&ran] { ran = true; });
        call(w, method, QStringLiteral("x"));
        QVERIFY2(ran, qPrintable(method));
    }
}

// The accessible Name must equal the full drawn caption, including the " ERROR: " prefix and the
// accented letter. A screen reader then reads the same text the bar shows.
void MessageBarTest::captionIsReadableByAccessibility()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    w.show();
    w.GUI_ShowMessage_Error(QStringLiteral("Il processo di lettura TC \u00E8 stato interrotto!"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w.messageBar());
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name),
             QStringLiteral(" ERROR: Il processo di lettura TC \u00E8 stato interrotto!"));
}

QTEST_MAIN(MessageBarTest)
#include "test_messagebar.moc"
