#pragma once
#include <QDialog>

class QPlainTextEdit;

namespace calorvue {

// NOTA: a small box for the operator's note. Enter saves it, Shift+Enter
// starts a new line, Esc leaves without a note.
class NoteBox : public QDialog
{
    Q_OBJECT
public:
    explicit NoteBox(QWidget *parent = nullptr);
    QString text() const;
    QPlainTextEdit *editor() const { return m_edit; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *m_edit = nullptr;
};

} // namespace calorvue
