#pragma once
#include "acquisition/SerialLink.h"
#include "core/ErrorReporter.h"
#include "core/ProgramFolder.h"

#include <QString>

namespace calorvue {

inline constexpr qint32 kInstrumentBaud = 19200;

// The device behind "COMn": the plain name on Windows; elsewhere ports/COMn in
// the program folder when it exists (a link to a USB, Bluetooth or pseudo
// terminal), else /dev/ttyS<n-1>.
QString SerialPortPath(const ProgramFolder &folder, int portNumber);

// "Impossibile aprire la porta di comunicazione COM<n>" (the message bar's text
// and the start of the message box's).
QString PortOpenFailedText(int portNumber);

// Closes the port if open, then opens COM<portNumber> at the speed, 8N1. On
// failure reports "...COM<n>", two line breaks and the system's reason (with
// the device a linked port points to), and returns false.
bool OpenPort(SerialLink &link, const ProgramFolder &folder, int portNumber, qint32 baud,
              ErrorReporter &reporter);

// Same, for a device given by its path (the headless recorder's --port PATH);
// label names it in the message ("COM1", or the path).
bool OpenPortPath(SerialLink &link, const QString &path, const QString &label, qint32 baud,
                  ErrorReporter &reporter);

// Closes the port if open; returns whether it is open afterwards.
bool ClosePort(SerialLink &link);

} // namespace calorvue
