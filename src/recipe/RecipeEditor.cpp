/*
 * Builds the recipe form from a caption table, keeps one RecipeBox per field in an array indexed
 * by the field's enum value, and moves figures between those boxes and the recipe file in the
 * program folder. load fills the boxes from the file's settings. save reads every box, checks the
 * set with settingsProblem and writes only when all pass, then keeps the written settings and
 * emits recipeSaved. A problem line and a saved-time line share one grid cell: a shown problem
 * hides the saved line, and so does any edit. setStatus feeds the banner and the summary line
 * under it.
 */
#include "recipe/RecipeEditor.h"

#include "recipe/RecipeBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace calorvue {

using analysis::RecipeField;
using analysis::RecipeState;

namespace {

struct FieldCaption
{
    RecipeField field;
    const char *label;      // shown over the box
    const char *accessible; // what a screen reader says
};

// Table order sets only the grid position (captions are placed in this order); the boxes array is
// filled by field value. The strings are marked for extraction here and translated at use under
// the same "RecipeEditor" context.
const FieldCaption kCaptions[] = {
    {RecipeField::Setpoint, QT_TRANSLATE_NOOP("RecipeEditor", "SETPOINT (°C)"),
     QT_TRANSLATE_NOOP("RecipeEditor", "Setpoint in gradi Celsius")},
    {RecipeField::Band, QT_TRANSLATE_NOOP("RecipeEditor", "BANDA ± (°C)"),
     QT_TRANSLATE_NOOP("RecipeEditor", "Banda attorno al setpoint in gradi Celsius")},
    {RecipeField::Hold, QT_TRANSLATE_NOOP("RecipeEditor", "MANTENIMENTO (s)"),
     QT_TRANSLATE_NOOP("RecipeEditor", "Tempo di mantenimento in banda in secondi")},
    {RecipeField::MaxRange, QT_TRANSLATE_NOOP("RecipeEditor", "ESCURSIONE MAX (°C)"),
     QT_TRANSLATE_NOOP("RecipeEditor", "Escursione massima ammessa in gradi Celsius")},
    {RecipeField::Max3Sigma, QT_TRANSLATE_NOOP("RecipeEditor", "3σ MAX (°C)"),
     QT_TRANSLATE_NOOP("RecipeEditor", "Tre sigma massimo ammesso in gradi Celsius")},
};

// The cast's value indexes the five-slot boxes array directly, so each field used must convert to
// 0..4.
int indexOf(RecipeField field)
{
    return static_cast<int>(field);
}

} // namespace

RecipeEditor::RecipeEditor(ProgramFolder folder, QWidget *parent)
    : QWidget(parent), m_folder(std::move(folder))
{
    // Three figures a row, each caption over its box: the five boxes and the
    // command take two rows, so the recipe fits beside the map whole.
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    int i = 0;
    for (const FieldCaption &c : kCaptions) {
        auto *box = new RecipeBox(c.field, this);
        box->setAccessibleName(QCoreApplication::translate("RecipeEditor", c.accessible));
        auto *label = new QLabel(QCoreApplication::translate("RecipeEditor", c.label), this);
        label->setBuddy(box);
        // With three per row, entries 0..2 put captions in row 0 and boxes in row 1; entries 3 and
        // 4 use rows 2 and 3, columns 0 and 1, leaving row 3 column 2 free for the save button.
        const int row = 2 * (i / 3), column = i % 3;
        grid->addWidget(label, row, column, Qt::AlignLeft | Qt::AlignBottom);
        grid->addWidget(box, row + 1, column);
        m_boxes[std::size_t(indexOf(c.field))] = box;
        connect(box, &RecipeBox::problemChanged, this, &RecipeEditor::showProblem);
        // What the boxes hold is no longer what was saved.
        connect(box, &RecipeBox::textEdited, this, [this] { showSaved(false); });
        ++i;
    }
    // Equal stretch gives the three columns equal widths, whatever their captions.
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);

    m_save = new QPushButton(QCoreApplication::translate("RecipeEditor", "SALVA RICETTA"), this);
    connect(m_save, &QPushButton::clicked, this, &RecipeEditor::save);
    grid->addWidget(m_save, 3, 2);

    // The problem and the confirmation share one line whose room is always
    // kept: neither moves the boxes or the command when it comes or goes.
    const auto messageLine = [this](const QColor &colour) {
        auto *l = new QLabel(this);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, colour);
        l->setPalette(pal);
        // Two lines of fixed height give a wrapped message room for two lines, and retaining the
        // size when hidden keeps that room reserved.
        l->setFixedHeight(2 * l->fontMetrics().lineSpacing());
        QSizePolicy policy = l->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        l->setSizePolicy(policy);
        l->hide();
        return l;
    };
    m_problem = messageLine(QColor(170, 0, 0));
    m_saved = messageLine(QColor(0, 100, 30));
    grid->addWidget(m_problem, 4, 0, 1, 3);
    // Both labels sit in the same cell; save clears the problem before showing the saved line, and
    // showProblem hides the saved line whenever it shows text, so they do not overlap.
    grid->addWidget(m_saved, 4, 0, 1, 3);

    m_status = new StatusBanner(this);

    m_summary = new QLabel(this);
    QFont summaryFont = m_summary->font();
    summaryFont.setPixelSize(13);
    m_summary->setFont(summaryFont);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(2);
    layout->addLayout(grid);
    layout->addWidget(m_status);
    // Last, so that its coming and going moves nothing above it.
    layout->addWidget(m_summary);
    layout->addStretch(1);
    // An empty status hides the banner (its room kept) and the summary.
    setStatus({});
}

RecipeBox *RecipeEditor::box(RecipeField field) const
{
    return m_boxes[std::size_t(indexOf(field))];
}

QString RecipeEditor::load()
{
    // The loaded settings are taken whatever the note says; the note is only passed back to the
    // caller.
    const analysis::RecipeLoad loaded = analysis::loadRecipe(m_folder);
    m_settings = loaded.settings;
    for (RecipeField field : analysis::kRecipeFields)
        box(field)->setValue(analysis::fieldOf(m_settings, field));
    showProblem(QString());
    showSaved(false);
    return loaded.note;
}

bool RecipeEditor::save()
{
    analysis::RecipeSettings typed;
    for (RecipeField field : analysis::kRecipeFields) {
        // The first refused box, in kRecipeFields order, stops the save before anything is checked
        // or written.
        if (box(field)->keepFocusIfRefused())
            return false;
        analysis::fieldOf(typed, field) = box(field)->reading().value;
    }
    // where starts at Setpoint, so the focus lands there unless settingsProblem names another
    // field.
    RecipeField where = RecipeField::Setpoint;
    const QString problem = analysis::settingsProblem(typed, &where);
    if (!problem.isEmpty()) {
        showProblem(problem);
        box(where)->selectAll();
        box(where)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    QString error;
    // On a failed write, the held settings stay the previous ones and the boxes keep their text.
    if (!analysis::saveRecipe(m_folder, typed, &error)) {
        showProblem(QCoreApplication::translate("RecipeEditor", "Ricetta non salvata: %1").arg(error));
        return false;
    }
    // The held settings change only after a successful write, so settings() always matches what
    // the file last received from here.
    m_settings = typed;
    showProblem(QString());
    showSaved(true);
    emit recipeSaved(m_settings);
    return true;
}

void RecipeEditor::setStatus(const analysis::RecipeStatus &status)
{
    m_status->setStatus(status);
    m_summary->setText(status.summary);
    m_summary->setVisible(!status.summary.isEmpty());
    // A screen reader reads the figures, not only what they are.
    m_summary->setAccessibleName(
        status.summary.isEmpty()
            ? QCoreApplication::translate("RecipeEditor", "Uniformità della finestra")
            : QCoreApplication::translate("RecipeEditor", "Uniformità della finestra: ") + status.summary);
}

void RecipeEditor::showProblem(const QString &problem)
{
    m_problem->setText(problem);
    m_problem->setAccessibleName(problem);
    m_problem->setVisible(!problem.isEmpty());
    if (!problem.isEmpty())
        showSaved(false);
}

void RecipeEditor::showSaved(bool saved)
{
    // For example, a save at 14:05:09 shows "Ricetta salvata (14:05:09)."; false clears and hides
    // the line.
    const QString text = saved ? QCoreApplication::translate("RecipeEditor", "Ricetta salvata (%1).")
                                     .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")))
                               : QString();
    m_saved->setText(text);
    m_saved->setAccessibleName(text);
    m_saved->setVisible(saved);
}

} // namespace calorvue
