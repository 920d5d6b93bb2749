// Shows one message box as the program would and closes it after a few
// seconds, so that a script can photograph the screen meanwhile.
//   msgbox-shot error     the instrument-not-found error, centred
//   msgbox-shot question  a Yes/No/Cancel question counting down, at the mouse
//   msgbox-shot countdown an information closing itself, counting down in its title
//   msgbox-shot path      an error naming a long file path
#include "msgbox/MsgBoxError.h"
#include "msgbox/SMessageModal.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

using namespace calorvue;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("error");
    const int showMs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 4000;
    QTimer::singleShot(showMs, &app, [] { CloseOpenMessageBox(); });

    if (mode == QLatin1String("question")) {
        QCursor::setPos(420, 260);
        SMessageModal(QStringLiteral("Salvare la configurazione \"Forno 3 & linea B\" prima di uscire?"),
                      0x123, QString(), 9, true, false, -1, QStringLiteral("Tahoma"), nullptr);
    } else if (mode == QLatin1String("countdown")) {
        QCursor::setPos(150, 120);
        SMessageModal(QStringLiteral("Registrazione salvata in dati\\logfiles."), 0x40, QString(), 9, false,
                      false, -1, QStringLiteral("Tahoma"), nullptr);
    } else if (mode == QLatin1String("path")) {
        ShowMsgBoxError(nullptr,
                        QStringLiteral("Impossibile aprire il file "
                                       "/home/operatore/calorvue/dati/logfiles/SY_240305_143207.csv: "
                                       "Permesso negato \r\n"));
    } else {
        ShowMsgBoxError(nullptr,
                        QStringLiteral("Il dispositivo Termodisco non \u00e8 stato trovato!\r\n\r\n"
                                       "Possibili cause:\r\n\r\n"
                                       "- Il sistema Termodisco non \u00e8 acceso;\r\n"
                                       "- Il sistema Termodisco non \u00e8 collegato;\r\n"
                                       "- Il Bluetooth sul sistema Termodisco non funziona;\r\n"
                                       "- La seriale o il sistema Bluetooth sul PC non sono presenti o "
                                       "non funzionano.\r\n"));
    }
    return 0;
}
