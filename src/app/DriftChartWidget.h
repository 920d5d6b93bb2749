#pragma once
#include "archive/DriftChart.h"

#include <QStringList>
#include <QWidget>

namespace calorvue {

// ARCHIVIO's drift chart: the individuals with their limits, zones and rule
// marks above, the moving ranges below, painted as calorvue-archive's picture
// is. Its accessible description says in words what the chart shows.
class DriftChartWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DriftChartWidget(QWidget *parent = nullptr);

    // The chart of figureLabel for what (the equipment and configuration);
    // labels: one date per point; highlighted: the point ringed, -1 none.
    void setChart(const archive::DriftChart &chart, const QStringList &labels, const QString &figureLabel,
                  const QString &what, int highlighted);
    // Nothing to draw, and why.
    void clear(const QString &why);
    const archive::DriftChart &chart() const { return m_chart; }

signals:
    // A point was clicked (its index in the chart).
    void pointClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void describe();

    archive::DriftChart m_chart;
    QStringList m_labels;
    QString m_figure, m_what, m_empty;
    int m_highlighted = -1;
};

// The chart in words for a screen reader: points, limits, and the points that
// break a rule with their rules.
QString driftChartDescription(const archive::DriftChart &chart, const QStringList &labels);

} // namespace calorvue
