/*
 * Builds the controls that set the heat map's colour scale: an AUTO check box, MIN and MAX boxes
 * with an apply button, and a red problem line under them with room for extra commands at its
 * right. Toggling AUTO enables or disables the boxes and the button. On leaving automatic, blank
 * boxes are filled from the range last given to setShownRange, and the scale is applied at once.
 * apply checks the boxes in turn. It either refuses, moving the focus to the box to correct and
 * showing the problem, or stores the new fixed scale, emitting scaleChanged only when the stored
 * scale differs.
 */
#include "uniformity/MapScaleControls.h"

#include "uniformity/MapScaleBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace calorvue {

MapScaleControls::MapScaleControls(QWidget *parent) : QWidget(parent)
{
    m_automatic = new QCheckBox(QStringLiteral("AUTO"), this);
    m_automatic->setChecked(true);
    m_automatic->setAccessibleName(
        QCoreApplication::translate("MapScaleControls", "Scala dei colori automatica"));
    m_automatic->setAccessibleDescription(QCoreApplication::translate(
        "MapScaleControls", "Colori dal minimo al massimo del passaggio, almeno 1 °C"));

    // Both boxes are sized to the text "-270,0" in the widget's font plus 10 pixels; the lambda
    // lets the same measure serve both.
    const auto boxWidth = [this] { return fontMetrics().horizontalAdvance(QStringLiteral("-270,0")) + 10; };
    m_min = new MapScaleBox(this);
    m_min->setAccessibleName(
        QCoreApplication::translate("MapScaleControls", "Minimo della scala dei colori in gradi Celsius"));
    m_min->setFixedWidth(boxWidth());
    m_max = new MapScaleBox(this);
    m_max->setAccessibleName(
        QCoreApplication::translate("MapScaleControls", "Massimo della scala dei colori in gradi Celsius"));
    m_max->setFixedWidth(boxWidth());
    auto *minCaption = new QLabel(QStringLiteral("MIN:"), this);
    minCaption->setBuddy(m_min);
    auto *maxCaption = new QLabel(QStringLiteral("MAX:"), this);
    maxCaption->setBuddy(m_max);
    m_apply = new QPushButton(QCoreApplication::translate("MapScaleControls", "AGGIORNA"), this);
    m_apply->setAccessibleDescription(
        QCoreApplication::translate("MapScaleControls", "Applica la scala dei colori scritta"));

    // The problem's line keeps its room when empty, so the map above it
    // never changes size as a problem comes and goes.
    m_problem = new QLabel(this);
    m_problem->setWordWrap(true);
    m_problem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two lines of height are fixed so that a problem that wraps still fits without the row
    // growing.
    m_problem->setFixedHeight(2 * m_problem->fontMetrics().lineSpacing());
    QSizePolicy keep = m_problem->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_problem->setSizePolicy(keep);
    QPalette pal = m_problem->palette();
    pal.setColor(QPalette::WindowText, QColor(170, 0, 0));
    m_problem->setPalette(pal);
    m_problem->hide();

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    row->addWidget(m_automatic);
    row->addStretch(1);
    row->addWidget(minCaption);
    row->addWidget(m_min);
    row->addSpacing(2);
    row->addWidget(maxCaption);
    row->addWidget(m_max);
    row->addSpacing(2);
    row->addWidget(m_apply);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(row);
    // m_lower holds the problem label with stretch 1, so the widgets added through addCommand sit
    // at the line's right end.
    m_lower = new QHBoxLayout;
    m_lower->setContentsMargins(0, 0, 0, 0);
    m_lower->addWidget(m_problem, 1);
    layout->addLayout(m_lower);

    connect(m_automatic, &QCheckBox::toggled, this, &MapScaleControls::automaticToggled);
    connect(m_apply, &QPushButton::clicked, this, &MapScaleControls::apply);
    // Enter in either box applies like the button, and each box reports its own problem changes
    // through showProblem, so a box's own check and the scale-wide checks share the one label.
    for (MapScaleBox *box : {m_min, m_max}) {
        connect(box, &MapScaleBox::returnPressed, this, &MapScaleControls::apply);
        connect(box, &MapScaleBox::problemChanged, this, &MapScaleControls::showProblem);
    }
    // The check box was checked before the toggled connection existed, so no signal fired; this
    // call disables the boxes and the button to match the initial AUTO state.
    automaticToggled(true);
}

void MapScaleControls::setShownRange(double low, double high)
{
    // Only stored; it is read when the operator leaves automatic with both boxes blank, and equal
    // values, as the initial 0 and 0, fill nothing.
    m_shownLow = low;
    m_shownHigh = high;
}

void MapScaleControls::automaticToggled(bool automatic)
{
    m_min->setEnabled(!automatic);
    m_max->setEnabled(!automatic);
    m_apply->setEnabled(!automatic);
    // Any problem left from the earlier mode is cleared on every toggle.
    showProblem(QString());
    if (automatic) {
        // Emits only when a fixed scale was in force, so checking AUTO while already automatic
        // sends nothing.
        if (!m_scale.automatic) {
            m_scale = HeatMapScale{};
            emit scaleChanged(m_scale);
        }
        return;
    }
    // Blank boxes start from what the map shows, rounded outwards to whole
    // degrees so that the colours do not move when the scale is fixed.
    if (m_min->text().trimmed().isEmpty() && m_max->text().trimmed().isEmpty() && m_shownHigh > m_shownLow) {
        // Example: a shown range of 21.37 to 24.8 gives MIN 21 and MAX 25; a low of -280.2 floors
        // to -281 and is clamped to -270.
        m_min->setValue(std::max(kMapScaleMin, std::floor(m_shownLow)));
        m_max->setValue(std::min(kMapScaleMax, std::ceil(m_shownHigh)));
    }
    // Still blank when no range has been shown yet: apply would only report a missing minimum, so
    // the focus moves to MIN with no problem shown.
    if (m_min->text().trimmed().isEmpty() && m_max->text().trimmed().isEmpty()) {
        m_min->setFocus(Qt::OtherFocusReason); // nothing to apply yet
        return;
    }
    // On refusal, refuse has already placed the focus on the box to correct and selected its text;
    // only on success is MIN focused and selected here.
    if (apply()) {
        m_min->setFocus(Qt::OtherFocusReason);
        m_min->selectAll();
    }
}

bool MapScaleControls::refuse(MapScaleBox *box, const QString &problem)
{
    // The focus first: the box it leaves clears its own problem as it goes.
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    showProblem(problem);
    return false;
}

bool MapScaleControls::apply()
{
    if (m_automatic->isChecked())
        return false;
    // A box whose own check refuses its text ends the apply here, before any value is read, and
    // the scale in force stays.
    for (MapScaleBox *box : {m_min, m_max})
        if (box->keepFocusIfRefused())
            return false;
    const std::optional<double> low = m_min->value(), high = m_max->value();
    if (!low)
        return refuse(m_min,
                      QCoreApplication::translate("MapScaleControls", "Scrivere il minimo della scala."));
    if (!high)
        return refuse(m_max,
                      QCoreApplication::translate("MapScaleControls", "Scrivere il massimo della scala."));
    // Equal ends are refused too: MIN 30 with MAX 30 puts the focus on MAX.
    if (*low >= *high)
        return refuse(m_max, QCoreApplication::translate("MapScaleControls",
                                                         "Il massimo della scala deve superare il minimo."));
    showProblem(QString());
    const HeatMapScale fixed{false, *low, *high};
    // Pressing AGGIORNA again with the same numbers still returns true but emits nothing.
    if (fixed != m_scale) {
        m_scale = fixed;
        emit scaleChanged(m_scale);
    }
    return true;
}

void MapScaleControls::addCommand(QWidget *command)
{
    // Each command is added after the problem label, aligned to the top right of the line.
    m_lower->addWidget(command, 0, Qt::AlignRight | Qt::AlignTop);
}

void MapScaleControls::showProblem(const QString &problem)
{
    m_problem->setText(problem);
    // The accessible name keeps its prefix even with no problem, and carries the problem's text
    // when there is one.
    m_problem->setAccessibleName(
        problem.isEmpty()
            ? QCoreApplication::translate("MapScaleControls", "Errore nella scala dei colori")
            : QCoreApplication::translate("MapScaleControls", "Errore nella scala dei colori: ") + problem);
    // Because the size policy retains size when hidden, hiding the label leaves its room in place.
    m_problem->setVisible(!problem.isEmpty());
}

} // namespace calorvue
