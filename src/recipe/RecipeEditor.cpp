#include "recipe/RecipeEditor.h"

#include "recipe/RecipeBox.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace calorvue {

using analysis::RecipeField;
using analysis::RecipeState;

namespace {

struct FieldCaption
{
    RecipeField field;
    const char *label;      // shown beside the box
    const char *accessible; // what a screen reader says
};

const FieldCaption kCaptions[] = {
    {RecipeField::Setpoint, "SETPOINT (°C)", "Setpoint in gradi Celsius"},
    {RecipeField::Band, "BANDA ± (°C)", "Banda attorno al setpoint in gradi Celsius"},
    {RecipeField::Hold, "MANTENIMENTO (s)", "Tempo di mantenimento in banda in secondi"},
    {RecipeField::MaxRange, "ESCURSIONE MAX (°C)", "Escursione massima ammessa in gradi Celsius"},
    {RecipeField::Max3Sigma, "3σ MAX (°C)", "Tre sigma massimo ammesso in gradi Celsius"},
};

int indexOf(RecipeField field)
{
    return static_cast<int>(field);
}

} // namespace

StatusColours statusColours(RecipeState state)
{
    switch (state) {
    case RecipeState::Heating:
        return {QColor(255, 204, 128), Qt::black};
    case RecipeState::InBand:
        return {QColor(173, 216, 255), Qt::black};
    case RecipeState::Stable:
        return {QColor(200, 240, 200), Qt::black};
    case RecipeState::Pass:
        return {QColor(20, 120, 50), Qt::white};
    case RecipeState::Fail:
        return {QColor(200, 30, 30), Qt::white};
    case RecipeState::None:
        break;
    }
    return {QColor(224, 224, 224), Qt::black};
}

RecipeEditor::RecipeEditor(ProgramFolder folder, QWidget *parent)
    : QWidget(parent), m_folder(std::move(folder))
{
    auto *form = new QFormLayout;
    for (const FieldCaption &c : kCaptions) {
        auto *box = new RecipeBox(c.field, this);
        box->setAccessibleName(QString::fromUtf8(c.accessible));
        auto *label = new QLabel(QString::fromUtf8(c.label), this);
        label->setBuddy(box);
        form->addRow(label, box);
        m_boxes[std::size_t(indexOf(c.field))] = box;
        connect(box, &RecipeBox::problemChanged, this, &RecipeEditor::showProblem);
    }

    m_save = new QPushButton(QStringLiteral("SALVA RICETTA"), this);
    connect(m_save, &QPushButton::clicked, this, &RecipeEditor::save);

    m_problem = new QLabel(this);
    m_problem->setWordWrap(true);
    m_problem->setAccessibleName(QStringLiteral("Errore nella ricetta"));
    QPalette problemPal = m_problem->palette();
    problemPal.setColor(QPalette::WindowText, QColor(170, 0, 0));
    m_problem->setPalette(problemPal);

    m_status = new QLabel(this);
    m_status->setAccessibleName(QStringLiteral("Stato della ricetta"));
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setAutoFillBackground(true);
    m_status->setMargin(6);
    QFont big = m_status->font();
    // Fonts of the window are sized in pixels, others in points.
    if (big.pixelSize() > 0)
        big.setPixelSize(qRound(big.pixelSize() * 1.6));
    else
        big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_status->setFont(big);

    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    m_summary->setAccessibleName(QStringLiteral("Uniformità della finestra"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_save, 0, Qt::AlignLeft);
    layout->addWidget(m_problem);
    layout->addWidget(m_status);
    layout->addWidget(m_summary);
    layout->addStretch(1);
    setStatus({});
}

RecipeBox *RecipeEditor::box(RecipeField field) const
{
    return m_boxes[std::size_t(indexOf(field))];
}

QString RecipeEditor::load()
{
    const analysis::RecipeLoad loaded = analysis::loadRecipe(m_folder);
    m_settings = loaded.settings;
    for (RecipeField field : analysis::kRecipeFields)
        box(field)->setValue(analysis::fieldOf(m_settings, field));
    showProblem(QString());
    return loaded.note;
}

bool RecipeEditor::save()
{
    analysis::RecipeSettings typed;
    for (RecipeField field : analysis::kRecipeFields) {
        if (box(field)->keepFocusIfRefused())
            return false;
        analysis::fieldOf(typed, field) = box(field)->reading().value;
    }
    RecipeField where = RecipeField::Setpoint;
    const QString problem = analysis::settingsProblem(typed, &where);
    if (!problem.isEmpty()) {
        showProblem(problem);
        box(where)->selectAll();
        box(where)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    QString error;
    if (!analysis::saveRecipe(m_folder, typed, &error)) {
        showProblem(QStringLiteral("Ricetta non salvata: %1").arg(error));
        return false;
    }
    m_settings = typed;
    showProblem(QString());
    emit recipeSaved(m_settings);
    return true;
}

void RecipeEditor::setStatus(const analysis::RecipeStatus &status)
{
    m_status->setText(status.text);
    m_status->setVisible(!status.text.isEmpty());
    const StatusColours colours = statusColours(status.state);
    QPalette pal = m_status->palette();
    pal.setColor(QPalette::Window, colours.background);
    pal.setColor(QPalette::WindowText, colours.text);
    m_status->setPalette(pal);
    m_status->setAccessibleDescription(status.text);
    m_summary->setText(status.summary);
    m_summary->setVisible(!status.summary.isEmpty());
}

void RecipeEditor::showProblem(const QString &problem)
{
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
}

} // namespace calorvue
