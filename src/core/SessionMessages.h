#pragma once
#include "core/TextHelpers.h"

#include <QCoreApplication>
#include <QString>

namespace calorvue {

// Every text a reading session shows, in the window's message bar or its
// message box (calorvue-record prints the boxes' texts): one place, so that
// the window and the recorder say the same, in the program's language (each
// call translates: the texts are asked for once the language is installed).

// Message bar, while a session starts and runs.
inline QString openingPortText()
{
    return QCoreApplication::translate("SessionMessages", "Apertura porta di comunicazione...");
}
inline QString openingPortOkText()
{
    return QCoreApplication::translate("SessionMessages", "Apertura porta di comunicazione...OK");
}
inline QString searchingInstrumentText()
{
    return QCoreApplication::translate("SessionMessages", "Ricerca dispositivo Termodisco...");
}
inline QString instrumentFoundText()
{
    return QCoreApplication::translate("SessionMessages", "Ricerca dispositivo Termodisco...TROVATO!");
}
inline QString readingInProgressText()
{
    return QCoreApplication::translate("SessionMessages", "Processo di lettura TC in corso...");
}
inline QString recordingInProgressText()
{
    return QCoreApplication::translate("SessionMessages", "Registrazione dati in corso...");
}
inline QString readingInterruptedText()
{
    return QCoreApplication::translate("SessionMessages", "Il processo di lettura TC è stato interrotto!");
}
// After FERMA REGISTRAZIONE while the reading goes on: the file just closed,
// with its folder (shortened from the left to what the bar holds).
inline constexpr int kClosedRecordingPathChars = 48;
inline QString recordingClosedText(const QString &path)
{
    return QCoreApplication::translate("SessionMessages", "Registrazione salvata in %1")
               .arg(shortenedPath(path, kClosedRecordingPathChars)) +
           QStringLiteral(" \u00B7 ") + readingInProgressText();
}
// While a lost link is tried again (Riconnessione automatica).
inline QString linkLostBarText()
{
    return QCoreApplication::translate("SessionMessages",
                                       "Collegamento con lo strumento perso: nuovo tentativo ogni 2 s...");
}
inline QString instrumentNotFoundBarText()
{
    return QCoreApplication::translate("SessionMessages", "Dispositivo Termodisco non trovato!");
}

// "Impossibile aprire la porta di comunicazione " and the port's name: the
// bar's text, and the start of the box's.
inline QString portOpenFailedPrefix()
{
    return QCoreApplication::translate("SessionMessages", "Impossibile aprire la porta di comunicazione ");
}

// Why a port did not open when another program holds it.
inline QString portInUseText()
{
    return QCoreApplication::translate(
        "SessionMessages", "La porta è già in uso da un altro programma (un'altra lettura o registrazione?)");
}

// Message boxes.
inline QString instrumentNotFoundBoxText()
{
    return QCoreApplication::translate(
        "SessionMessages",
        "Il dispositivo Termodisco non è stato trovato!\r\n\r\n"
        "Possibili cause:\r\n\r\n"
        "- Il sistema Termodisco non è acceso;\r\n"
        "- Il sistema Termodisco non è collegato;\r\n"
        "- Il Bluetooth sul sistema Termodisco non funziona;\r\n"
        "- La seriale o il sistema Bluetooth sul PC non sono presenti o non funzionano.\r\n");
}
inline QString commErrorText()
{
    return QCoreApplication::translate("SessionMessages",
                                       "Errore di comunicazione con lo strumento di misura!\r\n\r\n"
                                       "1. Spegnere e riaccendere lo strumento.\r\n\r\n"
                                       "2. Riavviare la lettura delle termocoppie.\r\n");
}
inline QString recordingFailedHeading()
{
    return QCoreApplication::translate(
        "SessionMessages",
        "Errore durante la registrazione dei dati!\r\n\r\nIl processo di acquisizione verrà terminato!\r\n");
}

// The box for a row that could not be written: the program's text, then why
// and which file.
inline QString recordingFailedText(const QString &cause, const QString &path)
{
    QString text = recordingFailedHeading() + QCoreApplication::translate("SessionMessages", "\r\nCausa: ") +
                   cause + QStringLiteral("\r\n");
    if (!path.isEmpty())
        text += QStringLiteral("File: ") + path + QStringLiteral("\r\n");
    return text;
}

} // namespace calorvue
