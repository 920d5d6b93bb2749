/*
 * Draws a short stroke of one channel's line, in its colour, solid or dash-dot, on the plot's
 * background, and keeps an accessible description that names the colour and style. It starts from
 * the palette's look for its channel; setLook replaces colour and style together and refreshes the
 * description and the paint.
 */
#include "trend/view/TrendLineSample.h"

#include "trend/TrendPalette.h"
#include "trend/TrendRenderer.h"

#include <QCoreApplication>
#include <QPainter>

namespace calorvue {

TrendLineSample::TrendLineSample(int channel, QWidget *parent) : QWidget(parent), m_channel(channel)
{
    const TrendLineLook look = trendLineLook(channel);
    m_color = look.color;
    m_dashDot = look.dashDot;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QCoreApplication::translate("TrendPalette", "Linea del canale %1").arg(channel));
    describe();
}

void TrendLineSample::setLook(const QColor &color, bool dashDot)
{
    m_color = color;
    m_dashDot = dashDot;
    describe();
    update();
}

QSize TrendLineSample::sizeHint() const
{
    // Two line heights wide and one high, scaling with the font.
    const int h = fontMetrics().height();
    return QSize(2 * h, h);
}

void TrendLineSample::describe()
{
    // The colour's name when it is one of the chart's own, else its code.
    QString colour = m_color.name();
    // The first palette channel with an equal colour supplies its name; otherwise the colour's
    // name() code stays.
    for (int ch = 1; ch <= 16; ++ch) {
        const TrendLineLook look = trendLineLook(ch);
        if (look.color == m_color) {
            colour = look.colourName;
            break;
        }
    }
    setAccessibleDescription(
        QCoreApplication::translate("TrendPalette", "Linea %1, %2")
            .arg(colour, m_dashDot ? QCoreApplication::translate("TrendPalette", "tratto-punto")
                                   : QCoreApplication::translate("TrendPalette", "continua")));
}

void TrendLineSample::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), trendcolors::plot());
    QPen pen(m_color, 2, m_dashDot ? Qt::CustomDashLine : Qt::SolidLine);
    // The same pattern as the chart's dash-dot lines, so the sample matches the plot.
    if (m_dashDot)
        pen.setDashPattern(trendDashDotPattern());
    p.setPen(pen);
    const int y = height() / 2;
    // Inset 2 px on each side so the 2 px pen's ends stay inside the widget.
    p.drawLine(2, y, width() - 3, y);
}

} // namespace calorvue
