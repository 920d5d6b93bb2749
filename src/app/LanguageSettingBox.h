#pragma once
#include "core/Language.h"
#include "core/ProgramFolder.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace calorvue {

// IMPOSTAZIONI's "Lingua": Italiano, English or automatico (the system's),
// kept in calorvue.ini (files/LanguageSetting.h). The programs decide their
// language once at start-up, so a change says at once that it applies at the
// next start; it is saved on CONFERMA.
class LanguageSettingBox : public QWidget
{
    Q_OBJECT
public:
    explicit LanguageSettingBox(QWidget *parent = nullptr);

    void load(const ProgramFolder &folder);
    // Writes calorvue.ini only when the choice differs from the saved one.
    bool save(const ProgramFolder &folder, QString *error) const;
    LanguageChoice choice() const;

    QComboBox *cboLingua() const { return m_choice; }
    QLabel *lblLinguaAvvio() const { return m_note; }

private:
    void showNote();

    QComboBox *m_choice;
    QLabel *m_note;
    LanguageChoice m_saved = LanguageChoice::Automatic;
};

} // namespace calorvue
