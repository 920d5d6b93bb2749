#pragma once
#include <QString>
#include <functional>

namespace calorvue {

class frmMain;

// The first start of a program folder: what a new user lacks is offered, once
// (remembered in calorvue.ini, group "firststart", whatever the answers).
// No configuration: the configuration editor (NUOVA on CONFIGURAZIONE). No
// offset file: one of sixteen zeros, written only when the operator says so,
// with the note that readings are uncorrected until a calibration. Only the
// interactive window offers; calorvue-record and the window's tests do not.
class FirstStart
{
public:
    // Asks a yes/no question (the program's question box by default).
    using Asker = std::function<bool(const QString &question)>;

    explicit FirstStart(frmMain &window, Asker ask = {});
    // Offers what is missing, unless it was offered before. False when it was.
    bool offer();

    static QString offsetsQuestion();
    static QString configurationQuestion();

private:
    bool ask(const QString &question);
    void writeZeroOffsets();

    frmMain &m_window;
    Asker m_ask;
};

} // namespace calorvue
