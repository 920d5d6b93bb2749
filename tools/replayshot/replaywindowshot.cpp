// Screenshots of a replay in the real main window: a 40-minute heating run
// opened with APRI REGISTRAZIONE and sought to 0:15:00, saved in each tab
// (replay-tabella/-mappa/-singolo/-grafico.png), ANDAMENTO zoomed onto the
// ramp with cursors A and B (replay-andamento.png), then CONFRONTA with a
// slower, cooler reference: the window beside the comparison (confronta.png);
// RAPPORTO with the report saved (replay-rapporto.png).
#include "HeatingRun.h"
#include "app/MainWindowReplay.h"
#include "app/MainWindowSession.h"
#include "app/frmMain.h"
#include "files/UseLanguage.h"
#include "replay/view/ReplayBar.h"
#include "replay/view/ReplaySession.h"
#include "trend/view/TrendChart.h"
#include "views/ReadingPage.h"
#include "views/TrendTab.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

using namespace calorvue;
using namespace calorvue::shots;

namespace {
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray cfgFile(const CfgInfo &cfg)
{
    QByteArray b = "TC_TYPE=K\r\nTC_COUNT=16\r\n";
    for (int ch = 1; ch <= 16; ++ch)
        b +=
            QByteArray::number(ch).rightJustified(2, '0') + "=" + QByteArray::number(cfg.MapPos[ch]) + "\r\n";
    return b;
}

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

bool save(const QImage &image, const QDir &out, const QString &name)
{
    const QString path = out.filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // In the language --lang names after the other arguments (Italian without), as the program speaks it.
    calorvue::installLanguage(
        app, calorvue::languageInArguments(app.arguments()).value_or(calorvue::Language::Italian));
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QTemporaryDir dir;
    const ProgramFolder folder(dir.path());
    const QString recPath = folder.logfiles() + QStringLiteral("/SY_261212_101500.csv");
    const QString refPath = folder.logfiles() + QStringLiteral("/SY_261205_093000.csv");
    QDir().mkpath(folder.logfiles());
    if (!writeRecording(recPath, "10.15.00", "10.55.00", 1.0, 0.0, "PIASTRA_16") ||
        !writeRecording(refPath, "09.30.00", "10.10.00", 1.15, 0.4, "PIASTRA_16") ||
        !writeFile(folder.file(QStringLiteral("dati/configs/PIASTRA_16.cfg")), cfgFile(configuration())) ||
        !writeFile(folder.file(QStringLiteral("ricetta.par")),
                   "SETPOINT=150\r\nBANDA=1\r\nMANTENIMENTO=60\r\nESCURSIONE_MAX=\r\nTRE_SIGMA_MAX=\r\n"))
        return 1;

    frmMain w(folder);
    auto *session = new MainWindowSession(w);
    MainWindowReplay *replay = session->replay();
    QStringList answers{recPath, refPath};
    replay->setFileChooser([&answers](const QString &, const QString &) {
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });
    w.show();
    settle();
    w.cmdApriRegistrazione()->click();
    if (!replay->active())
        return 1;
    ReadingPage *page = session->readingPage();
    replay->bar()->slider()->setValue(15 * 60 * 2);
    replay->bar()->speedBox()->setCurrentIndex(1);
    replay->replay()->controller()->setSpeed(ReplaySpeed::Ten);

    const char *names[] = {"replay-tabella.png", "replay-mappa.png", "replay-singolo.png",
                           "replay-grafico.png"};
    for (int tab = TabTabella; tab <= TabGrafico; ++tab) {
        page->tabLeggiTC()->setCurrentIndex(tab);
        settle();
        if (!save(w.grab().toImage(), out, QString::fromLatin1(names[tab])))
            return 1;
    }

    // ANDAMENTO zoomed onto the ramp, the rise from 30 to 140 °C between the cursors.
    page->tabLeggiTC()->setCurrentWidget(replay->trendTab());
    TrendChart *chart = replay->trendTab()->panel()->chart();
    chart->setView(0, 900, 20, 160);
    chart->setCursorA(120 * 1000.0);
    chart->setCursorB(540 * 1000.0);
    settle();
    if (!save(w.grab().toImage(), out, QStringLiteral("replay-andamento.png")))
        return 1;

    // CONFRONTA: the window and the comparison beside it.
    chart->clearCursors();
    replay->bar()->slider()->setValue(replay->replay()->controller()->rowCount() - 1);
    w.cmdConfronta()->click();
    if (!replay->replay()->hasReference())
        return 1;
    for (int ch = 1; ch <= 16; ++ch)
        replay->trendTab()->panel()->setChannelShown(ch, ch == 1 || ch == 7 || ch == 12 || ch == 16);
    chart->setView(0, 1500, 20, 160);
    settle();
    // The reading cursor on the ramp: the readout beside the chart gives the
    // reference's value there and the difference.
    const QPointF mouse(chart->viewport().xOf(600), chart->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, mouse, chart->mapToGlobal(mouse), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    settle();
    // Given a second path, the whole screen as the window manager placed the
    // two windows: CONFRONTA must stand beside the main window's commands,
    // never over them.
    if (argc > 2) {
        for (int i = 0; i < 10; ++i)
            settle();
        const QImage screen = w.screen()->grabWindow(0).toImage();
        if (!screen.save(QString::fromLocal8Bit(argv[2])))
            return 1;
        const QRect mainFrame = w.frameGeometry();
        const QRect commands = w.cmdConfronta()->parentWidget()->parentWidget()->geometry().translated(
            w.mapToGlobal(QPoint(0, 0)));
        std::printf(
            "main %d,%d %dx%d; CONFRONTA %d,%d %dx%d; commands %d,%d %dx%d\n", mainFrame.x(), mainFrame.y(),
            mainFrame.width(), mainFrame.height(), replay->compareWindow()->frameGeometry().x(),
            replay->compareWindow()->frameGeometry().y(), replay->compareWindow()->frameGeometry().width(),
            replay->compareWindow()->frameGeometry().height(), commands.x(), commands.y(), commands.width(),
            commands.height());
    }
    const QImage main = w.grab().toImage();
    const QImage cmp = replay->compareWindow()->grab().toImage();
    QImage both(main.width() + cmp.width() + 12, qMax(main.height(), cmp.height()), QImage::Format_RGB32);
    both.fill(QColor(0x50, 0x50, 0x50));
    QPainter p(&both);
    p.drawImage(0, 0, main);
    p.drawImage(main.width() + 12, 0, cmp);
    p.end();
    if (!save(both, out, QStringLiteral("confronta.png")))
        return 1;

    // RAPPORTO: the PDF and its JSON written, the verdict on the message bar.
    replay->compareWindow()->hide();
    replay->setSaveChooser([&folder](const QString &suggested, const QString &) {
        return folder.logfiles() + QLatin1Char('/') + QFileInfo(suggested).fileName();
    });
    w.cmdRapporto()->click();
    settle();
    const bool ok = save(w.grab().toImage(), out, QStringLiteral("replay-rapporto.png"));
    replay->finish();
    return ok ? 0 : 1;
}
