// Opens the main window on a sample program folder, walks through its pages
// and saves what the operator sees: main.png, configurazione.png,
// impostazioni.png, dettagli-prova.png (the run's details beside the
// recording line) and about.png in the folder given as the argument.
#include "app/MainWindowSession.h"
#include "app/frmAboutExp.h"
#include "app/frmMain.h"
#include "files/UseLanguage.h"
#include "ui/KeyboardCommands.h"
#include "views/RunDetailsPanel.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray sampleCfg(const QByteArray &type, int count)
{
    QByteArray b = "TC_TYPE=" + type + "\r\nTC_COUNT=" + QByteArray::number(count) + "\r\n";
    for (int n = 1; n <= 16; ++n)
        b += (n < 10 ? "0" : "") + QByteArray::number(n) + "=" + QByteArray::number(n <= count ? n * 2 : 0) +
             "\r\n";
    return b;
}

// Lets the window system map and paint the windows.
void settle(int ms = 300)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool save(QWidget *w, const QString &path)
{
    settle();
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "saved" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // In the language --lang names after the other arguments (Italian without), as the program speaks it.
    calorvue::installLanguage(
        app, calorvue::languageInArguments(app.arguments()).value_or(calorvue::Language::Italian));
    calorvue::useKeyboardCommands(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString root = dir.path();
    bool ok = writeFile(root + QStringLiteral("/dati/configs/FORNO_A.cfg"), sampleCfg("K", 12));
    ok = writeFile(root + QStringLiteral("/dati/configs/Wafer_200mm.cfg"), sampleCfg("K", 16)) && ok;
    ok = writeFile(root + QStringLiteral("/dati/configs/prova_T.cfg"), sampleCfg("T", 8)) && ok;
    QByteArray par;
    for (const QByteArray &f : {QByteArray("FORNO_A"), QByteArray("Mario Rossi"), QByteArray("Forno 3"),
                                QByteArray("2"), QByteArray("3")})
        par += f + '\0';
    ok = writeFile(root + QStringLiteral("/calorvue.par"), par + "\r\n") && ok;
    if (!ok)
        return 1;

    calorvue::frmMain w{calorvue::ProgramFolder(root)};
    if (w.startupRefused())
        return 1;
    // The sessions' and the replay's commands (APRI REGISTRAZIONE among
    // them), as the program adds them.
    auto *session = new calorvue::MainWindowSession(w);
    w.show();
    ok = save(&w, out + QStringLiteral("/main.png"));

    w.cmdConfigurazione()->click();
    ok = save(&w, out + QStringLiteral("/configurazione.png")) && ok;
    w.cmdAnnulla()->click();

    w.cmdImpostazioni()->click();
    ok = save(&w, out + QStringLiteral("/impostazioni.png")) && ok;
    w.cmdAnnulla()->click();

    w.showPage(calorvue::frmMain::Page::LeggiTC);
    session->runDetailsButton()->click();
    session->runDetails()->txtWafer()->setText(QStringLiteral("W-0042"));
    session->runDetails()->txtStazione()->setText(QStringLiteral("Camera 2"));
    session->runDetails()->txtLotto()->setText(QStringLiteral("L7"));
    session->runDetails()->txtCommento()->setText(QStringLiteral("dopo la manutenzione della porta"));
    ok = save(&w, out + QStringLiteral("/dettagli-prova.png")) && ok;
    session->runDetailsButton()->click();

    calorvue::frmAboutExp about(&w);
    about.show();
    ok = save(&about, out + QStringLiteral("/about.png")) && ok;
    about.close();
    return ok ? 0 : 1;
}
