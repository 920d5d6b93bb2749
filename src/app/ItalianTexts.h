#pragma once

class QCoreApplication;

namespace calorvue {

// The program speaks Italian whatever the system's language: numbers with a
// decimal comma (QLocale's default, which every view formats with), and Qt's
// own texts (the file dialogs, Sì/No on the question boxes) in Italian when
// Qt's translations are installed. Returns whether those were found.
bool useItalian(QCoreApplication &app);

} // namespace calorvue
