// Runs a real reading session on a demo program folder against termodisco-sim
// and saves what the operator sees: each view tab while recording, the
// communication-error box when a board falls silent, and the window after it.
#include "app/MainWindowSession.h"
#include "app/frmMain.h"
#include "ui/Frame3D.h"
#include "views/GraphPanel.h"
#include "views/ReadingPage.h"
#include "views/ScaleBox.h"
#include "views/SinglePanel.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>

using namespace calorvue;

namespace {

bool save(const QPixmap &pixmap, const QString &path)
{
    const bool ok = pixmap.save(path);
    std::printf("%s %s\n", ok ? "saved" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: sessionshots <seeded program folder> <output folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);

    // The simulator with a quick warm-up; board 2 falls silent after 14 polls.
    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedChannels);
    const QString link = root + QStringLiteral("/ports/COM1");
    QFile::remove(link);
    // Developer tools are built beside the programs' folder (devtools/ next to bin/).
    sim.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/termodisco-sim"),
              {QStringLiteral("--link"), link, QStringLiteral("--tau"), QStringLiteral("8"),
               QStringLiteral("--setpoint"), QStringLiteral("180"), QStringLiteral("--silent-board"),
               QStringLiteral("2:14")});
    if (!sim.waitForStarted(5000))
        return 1;
    for (int i = 0; i < 50 && !QFileInfo(link).isSymLink(); ++i)
        QThread::msleep(100);

    frmMain w{ProgramFolder(root)};
    if (w.startupRefused())
        return 1;
    auto *wiring = new MainWindowSession(w);
    ReadingPage *page = wiring->readingPage();
    w.show();

    bool ok = true;
    auto grabWindow = [&](const QString &name) { ok = save(w.grab(), out + QLatin1Char('/') + name) && ok; };
    auto at = [&](int ms, std::function<void()> f) { QTimer::singleShot(ms, &w, std::move(f)); };

    at(2600, [&] { w.cmdStartRec()->click(); });
    at(3900, [&] { grabWindow(QStringLiteral("session-tabella.png")); });
    at(4000, [&] { page->tabLeggiTC()->setCurrentIndex(TabMappa); });
    at(5900, [&] { grabWindow(QStringLiteral("session-mappa.png")); });
    at(6000, [&] {
        page->tabLeggiTC()->setCurrentIndex(TabSingolo);
        page->picPanelSingolo()->fra3DTCSingolaID(2)->press(); // channel 3
    });
    at(7900, [&] { grabWindow(QStringLiteral("session-singolo.png")); });
    at(8000, [&] {
        page->tabLeggiTC()->setCurrentIndex(TabGrafico);
        // The operator narrows the scale to the process range.
        page->Picture1()->txtGrScaleYMax()->setText(QStringLiteral("250"));
        page->Picture1()->txtGrScaleYMin()->setText(QStringLiteral("0"));
        page->Picture1()->cmdGrRefresh_Click();
    });
    at(13500, [&] { grabWindow(QStringLiteral("session-grafico.png")); });

    // The communication-error box: saved while it is open, then acknowledged.
    QTimer boxWatch;
    boxWatch.setInterval(200);
    QObject::connect(&boxWatch, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        boxWatch.stop();
        QTimer::singleShot(500, [&, box] {
            ok = save(w.screen()->grabWindow(0), out + QStringLiteral("/session-commerror.png")) && ok;
            for (QPushButton *b : box->findChildren<QPushButton *>())
                if (b->text() == QStringLiteral("Ok"))
                    b->click();
            QTimer::singleShot(600, [&] {
                grabWindow(QStringLiteral("session-interrupted.png"));
                QApplication::quit();
            });
        });
    });
    boxWatch.start();
    at(60000, [&] {
        std::fprintf(stderr, "sessionshots: no communication error came\n");
        ok = false;
        QApplication::quit();
    });

    QTimer::singleShot(500, [&] { w.cmdLetturaTC()->click(); });
    app.exec();
    sim.terminate();
    sim.waitForFinished(3000);
    return ok ? 0 : 1;
}
