#include "app/MainWindowSession.h"
#include "app/frmMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The program folder is the executable's folder (calorvue.par, nomachine.txt, dati/).
    calorvue::frmMain w(calorvue::ProgramFolder(QCoreApplication::applicationDirPath()));
    if (w.startupRefused())
        return 0;
    new calorvue::MainWindowSession(w); // owned by the window
    w.show();
    return app.exec();
}
