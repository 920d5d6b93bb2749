/*
 * Builds the note dialog and filters its editor's keys, so Return or Enter saves and Shift with
 * either key inserts a line break. Esc is left to QDialog's own handling. A caller reads text()
 * after the dialog is accepted, trimmed at both ends.
 */
#include "app/NoteBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace calorvue {

NoteBox::NoteBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNota"));
    setWindowTitle(tr("NOTA"));
    auto *layout = new QVBoxLayout(this);
    auto *hint = new QLabel(tr("Invio salva la nota, Maiusc+Invio va a capo, Esc annulla."), this);
    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName(QStringLiteral("txtNota"));
    m_edit->setAccessibleName(tr("Testo della nota"));
    // Tab moves the focus instead of typing a tab, so the field can be left with the keyboard.
    m_edit->setTabChangesFocus(true);
    m_edit->installEventFilter(this);
    layout->addWidget(hint);
    layout->addWidget(m_edit);
    resize(420, 150);
}

QString NoteBox::text() const
{
    return m_edit->toPlainText().trimmed();
}

bool NoteBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & Qt::ShiftModifier)) {
            // A blank note is not accepted, but the key is still swallowed, so no empty line goes
            // in either.
            if (!text().isEmpty())
                accept();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & Qt::ShiftModifier)) {
            m_edit->insertPlainText(QStringLiteral("\n"));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace calorvue
