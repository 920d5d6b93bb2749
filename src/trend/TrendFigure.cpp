/*
 * Lays out and paints a report figure: a title strip at the top, the chart drawn by TrendRenderer
 * in the middle, and a wrapping legend at the bottom. layoutOf sizes every part from the figure's
 * height and the scene's font. trendFigureChartRect and paintTrendFigure both call layoutOf, so
 * the rectangle given to callers is the one painted. legendEntries is walked twice: once in
 * layoutOf to count the legend's rows, and once to draw them with the same entry width.
 */
#include "trend/TrendFigure.h"

#include "trend/TrendPalette.h"
#include "trend/TrendRenderer.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace calorvue {

namespace {

// One legend line: a channel's line sample, the reference's dashes, or a filled swatch for the
// band or the analysis window.
struct Entry
{
    int channel = 0; // 0: not a channel
    QString text;
    QColor fill;         // a band's swatch
    bool dashed = false; // the reference's dashes
};

std::vector<Entry> legendEntries(const TrendScene &s)
{
    std::vector<Entry> out;
    for (int ch = 1; ch <= TrendSeries::kChannels; ++ch) {
        const std::size_t k = std::size_t(ch - 1);
        // A channel is listed only when it is shown, a series exists and channelRange gives it a
        // range, so a channel with no data gets no entry.
        if (!s.shown[k] || !s.series || !s.series->channelRange(ch))
            continue;
        // The number is padded to two digits: channel 3 reads TC03.
        out.push_back({ch, QStringLiteral("TC%1").arg(ch, 2, 10, QLatin1Char('0')), QColor(), false});
    }
    if (s.band.drawable())
        out.push_back({0, QCoreApplication::translate("TrendFigure", "banda della ricetta"),
                       trendcolors::band(), false});
    // The analysis window is listed only when both of its ends are set.
    if (s.windowFromS && s.windowToS)
        out.push_back({0, QCoreApplication::translate("TrendFigure", "finestra di analisi"),
                       trendcolors::window(), false});
    if (s.reference.drawable())
        out.push_back(
            {0, QCoreApplication::translate("TrendFigure", "riferimento (tratteggio)"), QColor(), true});
    return out;
}

QFont scaled(const QFont &base, int pixels, bool bold = false)
{
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The figure's fonts follow its height: 900 pixels give 16-pixel labels.
int labelPixels(QSize size)
{
    // A height of 900 gives 900*16/900 = 16 pixels; a height of 450 gives 8, which is raised to
    // the minimum of 11.
    return std::max(11, size.height() * 16 / 900);
}

struct Layout
{
    QRect title, chart, legend;
    int rows = 0;
};

Layout layoutOf(const TrendScene &s, QSize size)
{
    const QFont label = scaled(s.font, labelPixels(size));
    const QFontMetrics fm(label);
    const int margin = labelPixels(size);
    // The title font is bold and 1.5 times the label size (24 pixels for 16-pixel labels); the
    // strip adds half a margin below it.
    const int titleH = QFontMetrics(scaled(s.font, labelPixels(size) * 3 / 2, true)).height() + margin / 2;
    // The legend's rows, as many as its entries need across the width.
    const int sample = fm.height() * 2;
    int x = 0, rows = 1;
    for (const Entry &e : legendEntries(s)) {
        // An entry is a sample two line heights long, half a line of gap, the text, then one line
        // height of space before the next entry.
        const int w = sample + fm.height() / 2 + fm.horizontalAdvance(e.text) + fm.height();
        // x > 0 keeps the first entry of a row on that row, even when it is wider than the row.
        // rows starts at 1, so one legend row is always reserved, even with no entries.
        if (x > 0 && x + w > size.width() - 2 * margin) {
            x = 0;
            ++rows;
        }
        x += w;
    }
    // Each row is 1.5 line heights: 3 rows with 19-pixel lines give 3*19*3/2 = 85 pixels.
    const int legendH = rows * fm.height() * 3 / 2;
    Layout l;
    l.title = QRect(margin, margin / 2, size.width() - 2 * margin, titleH);
    l.legend = QRect(margin, size.height() - margin / 2 - legendH, size.width() - 2 * margin, legendH);
    // The chart takes the full width, because TrendRenderer sets its own inner margins. It fills
    // the space between the title and half a margin above the legend, and is never less than 2
    // pixels tall.
    l.chart = QRect(0, l.title.bottom() + 1, size.width(),
                    std::max(2, l.legend.top() - margin / 2 - l.title.bottom() - 1));
    l.rows = rows;
    return l;
}

} // namespace

QRect trendFigureChartRect(const TrendScene &scene, QSize size)
{
    return layoutOf(scene, size).chart;
}

void paintTrendFigure(QPainter &p, TrendScene s, QSize size, const QString &title)
{
    const Layout l = layoutOf(s, size);
    const QFont label = scaled(s.font, labelPixels(size));
    const QFontMetrics fm(label);
    p.save();
    p.fillRect(QRect(QPoint(0, 0), size), trendcolors::background());
    p.setPen(trendcolors::text());
    p.setFont(scaled(s.font, labelPixels(size) * 3 / 2, true));
    p.drawText(l.title, Qt::AlignLeft | Qt::AlignVCenter, title);

    // The chart uses the figure's label font instead of the screen's; s is a copy, so the caller's
    // scene keeps its font.
    s.font = label;
    p.save();
    // The translation lets the renderer draw at its own origin; the inner restore removes it
    // before the legend is drawn.
    p.translate(l.chart.topLeft());
    TrendRenderer().paint(p, s, l.chart.size());
    p.restore();

    p.setFont(label);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int sample = fm.height() * 2;
    const int rowH = fm.height() * 3 / 2;
    int x = l.legend.left(), y = l.legend.top();
    for (const Entry &e : legendEntries(s)) {
        const int w = sample + fm.height() / 2 + fm.horizontalAdvance(e.text) + fm.height();
        if (x > l.legend.left() && x + w > l.legend.right()) {
            x = l.legend.left();
            y += rowH;
        }
        const QRect swatch(x, y + rowH / 2 - fm.height() / 3, sample, fm.height() * 2 / 3);
        // Channels and the reference get a short line on the plot colour. The band and the window
        // get their translucent fill over the plot colour, so they look as they do on the chart.
        if (e.channel > 0 || e.dashed) {
            p.fillRect(swatch, trendcolors::plot());
            const QColor colour = e.channel > 0 ? s.colors[std::size_t(e.channel - 1)] : trendcolors::text();
            // The pen starts as a custom dash line and becomes solid for plain channels; dash-dot
            // channels take the renderer's pattern, and the reference takes 5 on, 4 off.
            QPen pen(colour, 2, Qt::CustomDashLine);
            if (e.channel > 0 && s.dashDot[std::size_t(e.channel - 1)])
                pen.setDashPattern(trendDashDotPattern());
            else if (e.dashed)
                pen.setDashPattern({5, 4});
            else
                pen.setStyle(Qt::SolidLine);
            p.setPen(pen);
            p.drawLine(swatch.left() + 2, swatch.center().y(), swatch.right() - 2, swatch.center().y());
        } else {
            p.fillRect(swatch, trendcolors::plot());
            p.fillRect(swatch, e.fill);
        }
        p.setPen(trendcolors::text());
        p.drawText(QRect(swatch.right() + fm.height() / 2, y, fm.horizontalAdvance(e.text) + 4, rowH),
                   Qt::AlignLeft | Qt::AlignVCenter, e.text);
        x += w;
    }
    p.restore();
}

QImage trendFigureImage(const TrendScene &scene, QSize size, const QString &title)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    paintTrendFigure(p, scene, size, title);
    return image;
}

} // namespace calorvue
