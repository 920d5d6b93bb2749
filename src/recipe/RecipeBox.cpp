/*
 * Shows a figure as text, blank when absent, and refuses the box's text with the problem its
 * field's reading reports.
 */
#include "recipe/RecipeBox.h"

namespace calorvue {

RecipeBox::RecipeBox(analysis::RecipeField field, QWidget *parent) : RefusingBox(parent), m_field(field) {}

void RecipeBox::setValue(std::optional<double> value)
{
    setText(value ? analysis::fieldText(*value) : QString());
}

QString RecipeBox::refusal() const
{
    const analysis::FieldText r = reading();
    return r.ok ? QString() : r.problem;
}

} // namespace calorvue
