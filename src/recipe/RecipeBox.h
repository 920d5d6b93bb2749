#pragma once
#include "analysis/RecipeSettings.h"

#include <QLineEdit>

namespace calorvue {

// One figure of the recipe. Like the chart's scale boxes, while it holds a
// text its figure refuses (letters, a band of 0, a setpoint beyond
// -270..1372, ...) the focus cannot leave it: the text is selected and the
// click or key that would move the focus elsewhere in the window is dropped,
// so the command it aimed at ("SALVA RICETTA" included) does not run. A blank
// box is a figure not given.
class RecipeBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit RecipeBox(analysis::RecipeField field, QWidget *parent = nullptr);

    analysis::RecipeField field() const { return m_field; }
    analysis::FieldText reading() const { return analysis::readFieldText(m_field, text()); }
    void setValue(std::optional<double> value);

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

    analysis::RecipeField m_field;
    bool m_watching = false;
};

} // namespace calorvue
