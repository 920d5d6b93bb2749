/*
 * Builds IMPOSTAZIONI's language row: a caption, a combo whose three items carry LanguageChoice
 * values as data, and a note. The note shows only while the combo differs from m_saved. load()
 * reads the stored choice into m_saved and selects it in the combo. save() writes only when the
 * combo differs from what the file holds at that moment. Every index change reruns showNote, so
 * the note appears or disappears as the operator picks.
 */
#include "app/LanguageSettingBox.h"

#include "files/LanguageSetting.h"
#include "ui/Twips.h"
#include "ui/WindowHelpers.h"

#include <QComboBox>
#include <QLabel>

namespace calorvue {

LanguageSettingBox::LanguageSettingBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LanguageSettingBox"));
    const QFont font = uiFont(QStringLiteral("Tahoma"), 9.75);
    auto *caption = new QLabel(tr("Lingua:"), this);
    caption->setObjectName(QStringLiteral("lblLingua"));
    caption->setFont(font);
    caption->move(0, twips(60));
    caption->adjustSize();
    m_choice = new QComboBox(this);
    m_choice->setObjectName(QStringLiteral("cboLingua"));
    m_choice->setFont(font);
    // Places are in twips, converted by twips and twipsRect; the combo starts 1800 twips from the
    // left, to the right of the caption.
    m_choice->setGeometry(twipsRect(1800, 0, 1500, 360));
    // Each language by its own name, so that it is found whatever is shown now.
    m_choice->addItem(QStringLiteral("Italiano"), int(LanguageChoice::Italian));
    m_choice->addItem(QStringLiteral("English"), int(LanguageChoice::English));
    m_choice->addItem(tr("automatico"), int(LanguageChoice::Automatic));
    m_choice->setAccessibleName(tr("Lingua"));
    m_choice->setAccessibleDescription(
        tr("Automatico segue la lingua del sistema; si applica al prossimo avvio del programma"));
    QPalette pal = m_choice->palette();
    // Both the closed combo's text and its list text are navy.
    pal.setColor(QPalette::ButtonText, storedColor(storedFromRgb(0x000080)));
    pal.setColor(QPalette::Text, storedColor(storedFromRgb(0x000080)));
    m_choice->setPalette(pal);
    m_note = new QLabel(tr("si applica al prossimo avvio"), this);
    m_note->setObjectName(QStringLiteral("lblLinguaAvvio"));
    m_note->setFont(font);
    m_note->move(twips(3480), twips(60));
    m_note->adjustSize();
    m_note->setAccessibleName(m_note->text());
    // Hidden at the start; load() and later index changes decide whether it shows.
    m_note->hide();
    connect(m_choice, &QComboBox::currentIndexChanged, this, &LanguageSettingBox::showNote);
    // The width reaches the note's right edge, so the note has room even though it starts hidden.
    resize(m_note->geometry().right() + 1, twips(360));
}

LanguageChoice LanguageSettingBox::choice() const
{
    return LanguageChoice(m_choice->currentData().toInt());
}

void LanguageSettingBox::load(const ProgramFolder &folder)
{
    m_saved = readLanguageChoice(folder);
    // A stored value that matches no item gives index -1, which leaves the combo with no current
    // item.
    m_choice->setCurrentIndex(m_choice->findData(int(m_saved)));
    showNote();
}

bool LanguageSettingBox::save(const ProgramFolder &folder, QString *error) const
{
    // The comparison is with the file as it is now, not with m_saved, so choosing the value
    // already stored writes nothing.
    if (choice() == readLanguageChoice(folder))
        return true; // nothing changed: calorvue.ini is left as it is
    return writeLanguageChoice(folder, choice(), error);
}

void LanguageSettingBox::showNote()
{
    // m_saved changes only in load(), so a successful save() does not hide the note; it stays
    // until the next load.
    m_note->setVisible(choice() != m_saved);
}

} // namespace calorvue
