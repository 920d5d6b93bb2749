#pragma once
#include <QLineEdit>
#include <QString>

namespace calorvue {

// A box that refuses some texts (the chart's scale boxes, the recipe's). While it holds
// a refused text the focus cannot leave it: the text is selected and the click
// or key that would move the focus elsewhere in the window is dropped, so the
// command it aimed at does not run. What is refused is the subclass's choice.
class RefusingBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit RefusingBox(QWidget *parent = nullptr);

    // Why the present text cannot be taken (a sentence for the operator), or
    // an empty text when it can.
    virtual QString refusal() const = 0;

    // Keeps the focus here (text selected) when the text is refused; returns
    // true when it did.
    bool keepFocusIfRefused();

signals:
    // The reason a text was refused, or an empty text once it is taken.
    void problemChanged(const QString &problem);

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stopWatching();

    bool m_watching = false;
};

} // namespace calorvue
