#pragma once
#include "core/TextHelpers.h"

#include <QString>

namespace calorvue {

// Every text a reading session shows, in the window's message bar or its
// message box (calorvue-record prints the boxes' texts): one place, so that
// the window and the recorder say the same.

// Message bar, while a session starts and runs.
inline const QString kOpeningPort = QStringLiteral("Apertura porta di comunicazione...");
inline const QString kOpeningPortOk = QStringLiteral("Apertura porta di comunicazione...OK");
inline const QString kSearchingInstrument = QStringLiteral("Ricerca dispositivo Termodisco...");
inline const QString kInstrumentFound = QStringLiteral("Ricerca dispositivo Termodisco...TROVATO!");
inline const QString kReadingInProgress = QStringLiteral("Processo di lettura TC in corso...");
inline const QString kRecordingInProgress = QStringLiteral("Registrazione dati in corso...");
inline const QString kReadingInterrupted =
    QStringLiteral("Il processo di lettura TC \u00E8 stato interrotto!");
// After FERMA REGISTRAZIONE while the reading goes on: the file just closed,
// with its folder (shortened from the left to what the bar holds).
inline constexpr int kClosedRecordingPathChars = 48;
inline QString recordingClosedText(const QString &path)
{
    return QStringLiteral("Registrazione salvata in ") + shortenedPath(path, kClosedRecordingPathChars) +
           QStringLiteral(" \u00B7 ") + kReadingInProgress;
}
inline const QString kInstrumentNotFoundBar = QStringLiteral("Dispositivo Termodisco non trovato!");

// "Impossibile aprire la porta di comunicazione " and the port's name: the
// bar's text, and the start of the box's.
inline const QString kPortOpenFailedPrefix = QStringLiteral("Impossibile aprire la porta di comunicazione ");

// Message boxes.
inline const QString kInstrumentNotFoundBox =
    QStringLiteral("Il dispositivo Termodisco non \u00E8 stato trovato!\r\n\r\n"
                   "Possibili cause:\r\n\r\n"
                   "- Il sistema Termodisco non \u00E8 acceso;\r\n"
                   "- Il sistema Termodisco non \u00E8 collegato;\r\n"
                   "- Il Bluetooth sul sistema Termodisco non funziona;\r\n"
                   "- La seriale o il sistema Bluetooth sul PC non sono presenti o non funzionano.\r\n");
inline const QString kCommErrorText =
    QStringLiteral("Errore di comunicazione con lo strumento di misura!\r\n\r\n"
                   "1. Spegnere e riaccendere lo strumento.\r\n\r\n"
                   "2. Riavviare la lettura delle termocoppie.\r\n");
inline const QString kRecordingFailedText = QStringLiteral(
    "Errore durante la registrazione dei dati!\r\n\r\nIl processo di acquisizione verr\u00E0 terminato!\r\n");

} // namespace calorvue
