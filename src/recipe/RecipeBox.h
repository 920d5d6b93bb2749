#pragma once
#include "analysis/RecipeSettings.h"
#include "ui/RefusingBox.h"

namespace calorvue {

// One figure of the recipe. While it holds a text its figure refuses
// (letters, a band of 0, a setpoint beyond -270..1372, ...) the focus cannot
// leave it, so no command ("SALVA RICETTA" included) runs on a refused figure.
// A blank box is a figure not given.
class RecipeBox : public RefusingBox
{
    Q_OBJECT
public:
    explicit RecipeBox(analysis::RecipeField field, QWidget *parent = nullptr);

    analysis::RecipeField field() const { return m_field; }
    analysis::FieldText reading() const { return analysis::readFieldText(m_field, text()); }
    void setValue(std::optional<double> value);

    QString refusal() const override;

private:
    analysis::RecipeField m_field;
};

} // namespace calorvue
