#include "views/graph/Graph.h"

#include "core/TextHelpers.h"

#include "ui/Twips.h"
#include "views/graph/PixelLines.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace calorvue {

namespace {

constexpr quint32 kDefaultBackColor = 0;
constexpr quint32 kDefaultGridColor = 8421504;
constexpr qint32 kDefaultDiv = 1;
constexpr double kDefaultScaleMin = 1;
constexpr double kDefaultScaleMax = 10;

// Twips to the pixel they fall in. Far-off coordinates (a value way outside
// the scale) are held at a distance the painter still handles; the image edge
// cuts them as it cuts any value outside the scale.
int toPixel(double twipsValue)
{
    constexpr double kLimit = 1.0e6;
    if (std::isnan(twipsValue))
        return 0;
    const double px = std::floor(twipsValue / Graph::kTwipsPerPixel + 0.5);
    return int(std::clamp(px, -kLimit, kLimit));
}

} // namespace

Graph::Graph(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    InitProperties();
    m_area = size();
    m_surface = QImage(m_area, QImage::Format_RGB32);
    m_surface.fill(Qt::black);
}

void Graph::InitProperties()
{
    m_divX = kDefaultDiv;
    m_divY = kDefaultDiv;
    m_backColor = kDefaultBackColor;
    m_gridColor = kDefaultGridColor;
    m_scaleXMin = kDefaultScaleMin;
    m_scaleXMax = kDefaultScaleMax;
    m_scaleYMin = kDefaultScaleMin;
    m_scaleYMax = kDefaultScaleMax;
}

void Graph::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(QStringLiteral("DivX"), m_divX, kDefaultDiv);
    bag.WriteProperty(QStringLiteral("DivY"), m_divY, kDefaultDiv);
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColor, kDefaultBackColor);
    bag.WriteProperty(QStringLiteral("GridColor"), m_gridColor, kDefaultGridColor);
    bag.WriteProperty(QStringLiteral("ScaleXMin"), m_scaleXMin, kDefaultScaleMin);
    bag.WriteProperty(QStringLiteral("ScaleXMax"), m_scaleXMax, kDefaultScaleMax);
    bag.WriteProperty(QStringLiteral("ScaleYMin"), m_scaleYMin, kDefaultScaleMin);
    bag.WriteProperty(QStringLiteral("ScaleYMax"), m_scaleYMax, kDefaultScaleMax);
}

// Stores the values as they are: no checks, no point table, no painting.
void Graph::ReadProperties(const PropertyBag &bag)
{
    m_divX = bag.ReadProperty(QStringLiteral("DivX"), kDefaultDiv).toInt();
    m_divY = bag.ReadProperty(QStringLiteral("DivY"), kDefaultDiv).toInt();
    m_backColor = bag.ReadProperty(QStringLiteral("BackColor"), kDefaultBackColor).toUInt();
    m_gridColor = bag.ReadProperty(QStringLiteral("GridColor"), kDefaultGridColor).toUInt();
    m_scaleXMin = bag.ReadProperty(QStringLiteral("ScaleXMin"), kDefaultScaleMin).toDouble();
    m_scaleXMax = bag.ReadProperty(QStringLiteral("ScaleXMax"), kDefaultScaleMax).toDouble();
    m_scaleYMin = bag.ReadProperty(QStringLiteral("ScaleYMin"), kDefaultScaleMin).toDouble();
    m_scaleYMax = bag.ReadProperty(QStringLiteral("ScaleYMax"), kDefaultScaleMax).toDouble();
}

void Graph::setBackColor(quint32 NewColor)
{
    m_backColor = NewColor;
    PaintGraph(true);
}

void Graph::setGridColor(quint32 NewColor)
{
    m_gridColor = NewColor;
    PaintGraph(true);
}

void Graph::setDivX(qint32 NewValue)
{
    if (NewValue <= 0)
        return;
    followSize();
    m_divX = NewValue;
    m_points.reset(NewValue);
    m_divWidth = qint32(roundHalfEven(areaWidthTwips() / NewValue));
    PaintGraph(true);
}

void Graph::setDivY(qint32 NewValue)
{
    if (NewValue <= 0)
        return;
    m_divY = NewValue;
    PaintGraph(true);
}

void Graph::setScaleXMin(double NewValue)
{
    m_scaleXMin = NewValue;
    PaintGraph(true);
}

void Graph::setScaleXMax(double NewValue)
{
    m_scaleXMax = NewValue;
    PaintGraph(true);
}

// A scale that is not a finite number would put every line nowhere: refused
// like a minimum that is not below the maximum.
void Graph::setScaleYMin(double NewValue)
{
    if (!std::isfinite(NewValue) || NewValue >= m_scaleYMax)
        return;
    m_scaleYMin = NewValue;
    PaintGraph(true);
}

void Graph::setScaleYMax(double NewValue)
{
    if (!std::isfinite(NewValue) || NewValue <= m_scaleYMin)
        return;
    m_scaleYMax = NewValue;
    PaintGraph(true);
}

void Graph::LineEnabled(int Index, bool Ena)
{
    if (validLine(Index))
        m_lineEnabled[Index] = Ena;
}

bool Graph::GetLineEnabled(int Index) const
{
    return validLine(Index) && m_lineEnabled[Index];
}

void Graph::LineColor(int Index, quint32 NewColor)
{
    if (validLine(Index))
        m_lineColor[Index] = NewColor;
}

quint32 Graph::GetLineColor(int Index) const
{
    return validLine(Index) ? m_lineColor[Index] : 0;
}

void Graph::PaintGraph(bool bClean)
{
    followSize();
    paintBackground();
    paintGrid();
    // Without a point table (DivX never set) background and grid are all there is.
    if (!bClean && hasPointTable())
        paintLines();
    update();
}

void Graph::paintBackground()
{
    m_surface.fill(storedColor(m_backColor));
}

void Graph::paintGrid()
{
    const QRgb grid = storedColor(m_gridColor).rgb();
    const float W = float(areaWidthTwips());
    const float H = float(areaHeightTwips());
    const int bottom = toPixel(H);
    const int right = toPixel(W);
    // No line at the right edge and none at the top edge.
    for (qint32 a = 1; a <= m_divX; ++a) {
        const int x = toPixel((W / float(m_divX)) * float(a - 1));
        drawPixelLine(m_surface, x, 0, x, bottom, grid);
    }
    for (qint32 b = 1; b <= m_divY; ++b) {
        const int y = toPixel(H - (H / float(m_divY)) * float(b - 1) - 15.0f);
        drawPixelLine(m_surface, 0, y, right, y, grid);
    }
}

void Graph::paintLines()
{
    const double H = areaHeightTwips();
    const double k = H / (m_scaleYMax - m_scaleYMin);
    const double kMin = k * m_scaleYMin;
    auto yOf = [&](double v) { return H - (roundHalfEven(k * v) - kMin) - 15.0; };
    QRgb colors[kLineCount + 1];
    for (int j = 1; j <= kLineCount; ++j)
        colors[j] = storedColor(m_lineColor[j]).rgb();
    // Division by division, and within one in line order, so that a higher
    // line is drawn over a lower one where they cross.
    for (qint32 i = 0; i < m_divX; ++i) {
        const int x0 = toPixel(double(i) * m_divWidth);
        const int x1 = toPixel(double(i + 1) * m_divWidth);
        for (int j = 1; j <= kLineCount; ++j) {
            if (!m_lineEnabled[j])
                continue;
            drawPixelLine(m_surface, x0, toPixel(yOf(Point(j, i))), x1, toPixel(yOf(Point(j, i + 1))),
                          colors[j]);
        }
    }
}

// The drawing area always fills the control. A hidden widget is told of a new
// size only when shown, so the size is also picked up here before any drawing.
void Graph::followSize()
{
    if (m_area == size())
        return;
    m_area = size();
    m_surface = QImage(m_area.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    PaintGraph(true);
}

void Graph::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followSize();
}

void Graph::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    p.drawImage(r.topLeft(), m_surface, r);
}

} // namespace calorvue
