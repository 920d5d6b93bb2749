#pragma once
#include "views/graph/GraphPoints.h"
#include "views/graph/PropertyBag.h"

#include <QImage>
#include <QWidget>
#include <vector>

namespace calorvue {

// The chart control: a background, a regular grid and up to 20 polylines over
// equally spaced X positions. Geometry is worked out in twips (15 to a pixel)
// and drawn into a kept image; the widget only shows that image, so the chart
// changes only when PaintGraph runs.
class Graph : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLineCount = GraphPoints::kLineCount;
    static constexpr int kTwipsPerPixel = 15;

    explicit Graph(QWidget *parent = nullptr);

    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 NewColor);
    quint32 GridColor() const { return m_gridColor; }
    void setGridColor(quint32 NewColor);
    qint32 DivX() const { return m_divX; }
    void setDivX(qint32 NewValue);
    qint32 DivY() const { return m_divY; }
    void setDivY(qint32 NewValue);
    double ScaleXMin() const { return m_scaleXMin; }
    void setScaleXMin(double NewValue);
    double ScaleXMax() const { return m_scaleXMax; }
    void setScaleXMax(double NewValue);
    double ScaleYMin() const { return m_scaleYMin; }
    void setScaleYMin(double NewValue);
    double ScaleYMax() const { return m_scaleYMax; }
    void setScaleYMax(double NewValue);

    // Width of one X division in whole twips, fixed when DivX is set.
    qint32 DivWidth() const { return m_divWidth; }

    // Cell (NoPoint, NoTank) of the point table: line NoTank 0..20, point
    // 0..DivX. Out of range (or before DivX was set): a set is dropped and a
    // get gives 0. Never paints.
    double Point(int NoTank, int NoPoint) const { return m_points.point(NoTank, NoPoint); }
    void setPoint(int NoTank, int NoPoint, double NewValue) { m_points.setPoint(NoTank, NoPoint, NewValue); }
    // The series the chart draws (setting DivX empties it).
    GraphPoints &points() { return m_points; }
    const GraphPoints &points() const { return m_points; }

    void PaintGraph(bool bClean = false);

    // Lines 1..20; other numbers are ignored (getters give off / black).
    void LineEnabled(int Index, bool Ena);
    bool GetLineEnabled(int Index) const;
    void LineColor(int Index, quint32 NewColor);
    quint32 GetLineColor(int Index) const;

    // Design-time properties: defaults, and the form's property bag.
    void InitProperties();
    void WriteProperties(PropertyBag &bag) const;
    void ReadProperties(const PropertyBag &bag);

    // The drawing area (pixels) and the kept drawing.
    QSize areaSize() const { return m_area; }
    const QImage &surface() const { return m_surface; }
    bool hasPointTable() const { return !m_points.empty(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void followSize();
    void paintBackground();
    void paintGrid();
    void paintLines();
    bool validLine(int Index) const { return Index >= 1 && Index <= kLineCount; }
    double areaWidthTwips() const { return double(m_area.width()) * kTwipsPerPixel; }
    double areaHeightTwips() const { return double(m_area.height()) * kTwipsPerPixel; }

    quint32 m_backColor = 0;
    quint32 m_gridColor = 8421504;
    qint32 m_divX = 1;
    qint32 m_divY = 1;
    double m_scaleXMin = 1;
    double m_scaleXMax = 10;
    double m_scaleYMin = 1;
    double m_scaleYMax = 10;
    qint32 m_divWidth = 0;

    GraphPoints m_points;
    bool m_lineEnabled[kLineCount + 1] = {};
    quint32 m_lineColor[kLineCount + 1] = {};

    QSize m_area;
    QImage m_surface;
};

} // namespace calorvue
