#pragma once
#include "heatmap/HeatMapScene.h"

#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace calorvue {

class MapScaleBox;

// The heat map's colour scale: automatic (the pass's own min..max, widened to
// at least 1 °C) or fixed at the MIN and MAX the operator types, applied with
// "AGGIORNA" (or Enter in a box). A scale whose MIN is not below its MAX, or
// with a box left blank, is refused: the focus goes to the box to correct, with
// its text selected, and the scale in force stays.
class MapScaleControls : public QWidget
{
    Q_OBJECT
public:
    explicit MapScaleControls(QWidget *parent = nullptr);

    const HeatMapScale &scale() const { return m_scale; }
    // What the map shows now, to start the boxes from when the operator
    // switches to a fixed scale with them blank.
    void setShownRange(double low, double high);

    // Applies what the boxes hold; false (and nothing changes) when refused.
    bool apply();

    QCheckBox *automaticBox() const { return m_automatic; }
    MapScaleBox *minBox() const { return m_min; }
    MapScaleBox *maxBox() const { return m_max; }
    QPushButton *applyButton() const { return m_apply; }
    QLabel *problemLabel() const { return m_problem; }
    // A command of the map's, placed on the problem's line at its right.
    void addCommand(QWidget *command);

signals:
    void scaleChanged(const HeatMapScale &scale);

private:
    void automaticToggled(bool automatic);
    void showProblem(const QString &problem);
    bool refuse(MapScaleBox *box, const QString &problem);

    HeatMapScale m_scale;
    double m_shownLow = 0;
    double m_shownHigh = 0;
    QCheckBox *m_automatic = nullptr;
    MapScaleBox *m_min = nullptr;
    MapScaleBox *m_max = nullptr;
    QPushButton *m_apply = nullptr;
    QLabel *m_problem = nullptr;
    QHBoxLayout *m_lower = nullptr;
};

} // namespace calorvue
