/*
 * Draws the report as a portrait A4 PDF on a device, in page coordinates of 300 dots an inch
 * inside 14 mm margins. writeReportPdf sets up the writer and painter, then draws the blocks in a
 * fixed order. The order is title, header fields, recipe and window text, verdict, window summary,
 * channel table beside the heat map, whole-session chart with legend, alarms and events, bad lines
 * and signatures. A PageFlow shared by all blocks holds the current y and the painter. Most blocks
 * reserve their height before drawing, so the flow moves them whole to a new page when they would
 * not fit.
 */
#include "report/ReportPdf.h"

#include "report/EventMarks.h"
#include "report/ReportChart.h"
#include "report/ReportMap.h"
#include "report/ReportText.h"
#include "trend/TrendPalette.h"
#include "trend/TrendRenderer.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace calorvue::report {

namespace {

// mm() turns millimetres into these units: 1 mm is 300 / 25.4 ≈ 11.8 units, so the 14 mm margin is
// about 165.
constexpr int kResolution = 300; // dpi of the page's coordinates
constexpr double kMarginMm = 14;
// At most this many bad lines are listed; the rest are only counted.
constexpr int kBadLinesShown = 8;
const QColor kInk(0, 0, 0);
const QColor kLabelInk(90, 90, 90);
const QColor kRule(160, 160, 160);
const QColor kShade(240, 240, 240);

// The style hint lets the font system pick another sans-serif face when DejaVu Sans is not
// installed.
QFont reportFont(double points, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    // No ligatures: "fi" stays two letters, so the PDF's text is found and
    // copied as written.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// The blocks of the report laid down the page, a new page when the next block
// does not fit in what is left of this one.
class PageFlow
{
public:
    // y is measured from the top of the printable area of the current page, and width and height
    // are that area's, in device units.
    PageFlow(QPdfWriter &writer, QPainter &painter) : m_writer(writer), p(painter) {}

    double mm(double v) const { return v * kResolution / 25.4; }
    double width() const { return m_writer.width(); }
    // The room still free below y on this page.
    double left() const { return m_writer.height() - y; }
    QFontMetricsF metrics(const QFont &f) const { return QFontMetricsF(f, &m_writer); }

    // At y == 0 nothing is checked, so a block taller than a whole page is still placed at the top
    // of its page and never asks for endless new pages.
    void reserve(double height)
    {
        if (y > 0 && height > left()) {
            m_writer.newPage();
            y = 0;
        }
    }

    // Text wrapped to the width from x; returns its height.
    double textHeight(const QString &text, const QFont &font, double x = 0) const
    {
        // The 1e7 height is unbounded in practice, so only the width makes the text wrap.
        return metrics(font)
            .boundingRect(QRectF(0, 0, width() - x, 1e7), Qt::AlignLeft | Qt::TextWordWrap, text)
            .height();
    }
    void paragraph(const QString &text, const QFont &font, const QColor &ink = kInk, double x = 0)
    {
        const double h = textHeight(text, font, x);
        reserve(h);
        p.setFont(font);
        p.setPen(ink);
        p.drawText(QRectF(x, y, width() - x, h), Qt::AlignLeft | Qt::TextWordWrap, text);
        y += h;
    }
    // Reserves its 2.5 mm gap, its line, 1 mm after it and `following`, the height of what must
    // come next. This keeps a heading from ending a page alone: with following = 10 mm it needs
    // about 13.5 mm plus one line.
    void heading(const QString &text, double following)
    {
        const QFont f = reportFont(11, true);
        const double h = metrics(f).height();
        reserve(mm(2.5) + h + mm(1) + following);
        // No gap above a heading at the very top of a page.
        y += y > 0 ? mm(2.5) : 0;
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(QRectF(0, y, width(), h), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += h + mm(1);
    }

    // Public: the draw functions move y themselves after drawing at it.
    double y = 0;

private:
    QPdfWriter &m_writer;

public:
    QPainter &p;
};

// Label and value pairs in columns, filled down then across.
void drawFields(PageFlow &f, const std::vector<Field> &fields, int columns)
{
    // rows = ceil(count / columns), so 7 fields in 2 columns make 4 rows: column 0 takes fields
    // 0–3 and column 1 takes fields 4–6. columns must be above 0.
    const QFont label = reportFont(8.5, true);
    const QFont value = reportFont(9);
    const double rowH = f.metrics(value).height() * 1.3;
    const int rows = int((fields.size() + std::size_t(columns) - 1) / std::size_t(columns));
    f.reserve(rows * rowH);
    const double columnW = f.width() / columns;
    for (int c = 0; c < columns; ++c) {
        // Each column's labels get the width of its widest label plus 2.5 mm, so the values in
        // that column line up.
        double labelW = 0;
        for (int r = 0; r < rows; ++r) {
            const std::size_t i = std::size_t(c) * std::size_t(rows) + std::size_t(r);
            if (i < fields.size())
                labelW = std::max(labelW, f.metrics(label).horizontalAdvance(fields[i].first));
        }
        labelW += f.mm(2.5);
        const double x = c * columnW;
        for (int r = 0; r < rows; ++r) {
            const std::size_t i = std::size_t(c) * std::size_t(rows) + std::size_t(r);
            if (i >= fields.size())
                break;
            // Each cell is 3 mm narrower than its column, leaving a gap before the next column.
            const QRectF cell(x, f.y + r * rowH, columnW - f.mm(3), rowH);
            f.p.setFont(label);
            f.p.setPen(kLabelInk);
            f.p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, fields[i].first);
            f.p.setFont(value);
            f.p.setPen(kInk);
            const QRectF valueCell = cell.adjusted(labelW, 0, 0, 0);
            // Values too long for their cell are cut in the middle, so both the start and the end
            // of, for example, a path stay visible.
            f.p.drawText(valueCell, Qt::AlignLeft | Qt::AlignVCenter,
                         f.metrics(value).elidedText(fields[i].second, Qt::ElideMiddle, valueCell.width()));
        }
    }
    f.y += rows * rowH;
}

// Reserves nothing: it is drawn first, at the top of the first page. The title sits on the left
// and the file name on the right of the same line.
void drawTitle(PageFlow &f, const ReportData &d)
{
    const QFont title = reportFont(16, true);
    const double h = f.metrics(title).height();
    f.p.setFont(title);
    f.p.setPen(kInk);
    f.p.drawText(QRectF(0, f.y, f.width(), h), Qt::AlignLeft | Qt::AlignVCenter,
                 QCoreApplication::translate("ReportPdf", "Rapporto di uniformità termica"));
    f.p.setFont(reportFont(9));
    f.p.setPen(kLabelInk);
    f.p.drawText(QRectF(0, f.y, f.width(), h), Qt::AlignRight | Qt::AlignVCenter, d.fileName);
    f.y += h + f.mm(1);
    f.p.setPen(QPen(kRule, f.mm(0.3)));
    f.p.drawLine(QPointF(0, f.y), QPointF(f.width(), f.y));
    f.y += f.mm(2.5);
}

void drawVerdict(PageFlow &f, const ReportData &d)
{
    const VerdictWords v = verdictWords(d.result.verdict);
    const QFont word = reportFont(18, true);
    const QFont lead = reportFont(11);
    const QFont body = reportFont(9);
    const double boxH = f.metrics(word).height() + f.mm(3);
    const double lineH = f.metrics(body).height() * 1.3;
    // Reserves the box plus one line for each check, so the verdict and its checks stay on one
    // page.
    f.reserve(boxH + f.mm(1.5) + lineH * double(d.result.verdict.checks.size()));

    const QString leadText = QCoreApplication::translate("ReportPdf", "Esito:");
    const double leadW = f.metrics(lead).horizontalAdvance(leadText) + f.mm(3);
    const double boxW = leadW + f.metrics(word).horizontalAdvance(v.word) + f.mm(8);
    const QRectF box(0, f.y, boxW, boxH);
    QColor tint = v.color;
    // An alpha of 28 in 255 fills the box at about 11 % of the verdict's colour.
    tint.setAlpha(28);
    f.p.setPen(QPen(v.color, f.mm(0.6)));
    f.p.setBrush(tint);
    f.p.drawRoundedRect(box, f.mm(1.5), f.mm(1.5));
    f.p.setBrush(Qt::NoBrush);
    f.p.setFont(lead);
    f.p.setPen(kInk);
    f.p.drawText(box.adjusted(f.mm(4), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, leadText);
    f.p.setFont(word);
    f.p.setPen(v.color);
    f.p.drawText(box.adjusted(f.mm(4) + leadW, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, v.word);
    f.y += boxH + f.mm(1.5);

    for (const analysis::Check &c : d.result.verdict.checks) {
        // Each dot takes the colour verdictWords gives a verdict built from this check's pass
        // value alone, so passed and failed checks match the box's colours.
        const QColor mark = verdictWords(analysis::Verdict{c.pass, {}}).color;
        const double dot = f.mm(2);
        f.p.setPen(Qt::NoPen);
        f.p.setBrush(mark);
        f.p.drawEllipse(QRectF(f.mm(1), f.y + (lineH - dot) / 2, dot, dot));
        f.p.setBrush(Qt::NoBrush);
        f.p.setFont(body);
        f.p.setPen(kInk);
        f.p.drawText(QRectF(f.mm(5), f.y, f.width() - f.mm(5), lineH), Qt::AlignLeft | Qt::AlignVCenter,
                     checkText(c));
        f.y += lineH;
    }
}

// A translucent colour laid over an opaque one, as the chart shows it.
QColor over(const QColor &base, const QColor &top)
{
    // Each channel is base × (1 − a) + top × a, so a top with alpha 0.25 gives 75 % base and 25 %
    // top. The result is opaque, so the legend swatch looks like the band on the plot.
    const double a = top.alphaF();
    return QColor::fromRgbF(float(base.redF() * (1 - a) + top.redF() * a),
                            float(base.greenF() * (1 - a) + top.greenF() * a),
                            float(base.blueF() * (1 - a) + top.blueF() * a));
}

// Declared early because drawChart needs the signatures' height, which is defined after it.
double signaturesHeight(const PageFlow &f);

// A piece of a channel's line, as the chart draws it, on the chart's dark plot.
void drawLineSample(PageFlow &f, int tc, const QRectF &box)
{
    const TrendLineLook look = trendLineLook(tc);
    f.p.fillRect(box, trendcolors::plot());
    QPen pen(look.color, f.mm(0.45), look.dashDot ? Qt::CustomDashLine : Qt::SolidLine, Qt::FlatCap);
    // Dash lengths count in pen widths: a dash of 3, a gap of 1.5, a dot of 1 and another gap of
    // 1.5.
    if (look.dashDot)
        pen.setDashPattern({3, 1.5, 1, 1.5});
    f.p.setPen(pen);
    const double y = box.center().y();
    f.p.drawLine(QPointF(box.left() + f.mm(0.3), y), QPointF(box.right() - f.mm(0.3), y));
    // Leaves the painter with no pen; each caller sets its own before drawing text.
    f.p.setPen(Qt::NoPen);
}

struct TableLayout
{
    std::vector<double> widths;
    double headerH = 0;
    double rowH = 0;
    // A header row plus one row for each of channels 1–16.
    double height() const { return headerH + 16 * rowH; }
};

// Each column is as wide as its widest header word or widest cell, and the first also gets the 3
// mm swatch. The width left over is then shared equally among all columns; nothing is taken back
// when the columns are already wider.
TableLayout tableLayout(const PageFlow &f, const ReportData &d, double width, const QFont &head,
                        const QFont &body)
{
    const QStringList columns = channelColumns(d);
    TableLayout t;
    t.widths.assign(std::size_t(columns.size()), 0.0);
    const double swatch = f.mm(3);
    for (int c = 0; c < columns.size(); ++c) {
        // A header may wrap between its words; a cell never does.
        for (const QString &word : columns[c].split(QLatin1Char(' ')))
            t.widths[std::size_t(c)] =
                std::max(t.widths[std::size_t(c)], f.metrics(head).horizontalAdvance(word));
        for (int tc = 1; tc <= 16; ++tc) {
            const QStringList row = channelRow(d, tc);
            // "non in uso" runs across the four columns of figures.
            if (c >= 1 && c <= 4 && d.result.channels[tc].off)
                continue;
            t.widths[std::size_t(c)] =
                std::max(t.widths[std::size_t(c)], f.metrics(body).horizontalAdvance(row[c]));
        }
    }
    t.widths[0] += swatch;
    double used = 0;
    for (double w : t.widths)
        used += w;
    const double extra = std::max(0.0, (width - used) / double(t.widths.size()));
    for (double &w : t.widths)
        w += extra;
    // As tall as the tallest header once wrapped in its column: with a
    // reference the columns narrow and "media finestra °C" takes three lines.
    double tallest = f.metrics(head).height() * 2;
    const double pad = f.mm(0.8);
    for (int c = 0; c < columns.size(); ++c)
        tallest = std::max(tallest, f.metrics(head)
                                        .boundingRect(QRectF(0, 0, t.widths[std::size_t(c)] - 2 * pad, 1e7),
                                                      Qt::AlignLeft | Qt::TextWordWrap, columns[c])
                                        .height());
    t.headerH = tallest + f.metrics(head).height() * 0.3;
    // Rows are 1.08 of a body line, so the 16 rows stay compact next to the map.
    t.rowH = f.metrics(body).height() * 1.08;
    return t;
}

void drawChannelTable(PageFlow &f, const ReportData &d, const TableLayout &t, const QFont &head,
                      const QFont &body)
{
    QPainter &p = f.p;
    const QStringList columns = channelColumns(d);
    const double pad = f.mm(0.8);
    const double top = f.y;
    double x = 0;
    p.setFont(head);
    p.setPen(kLabelInk);
    for (int c = 0; c < columns.size(); ++c) {
        // Headers sit on the bottom of their cell, so headers of different heights end on one
        // line. The first header is aligned left and the others right, like their figures.
        const int align = int((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom) | Qt::TextWordWrap;
        p.drawText(QRectF(x + pad, top, t.widths[std::size_t(c)] - 2 * pad, t.headerH - pad), align,
                   columns[c]);
        x += t.widths[std::size_t(c)];
    }
    double total = 0;
    for (double w : t.widths)
        total += w;
    p.setPen(QPen(kRule, f.mm(0.25)));
    p.drawLine(QPointF(0, top + t.headerH), QPointF(total, top + t.headerH));

    p.setFont(body);
    for (int tc = 1; tc <= 16; ++tc) {
        const double y = top + t.headerH + (tc - 1) * t.rowH;
        // Even channels are shaded, so rows alternate.
        if (tc % 2 == 0)
            p.fillRect(QRectF(0, y, total, t.rowH), kShade);
        const bool off = d.result.channels[tc].off;
        // The channel's line as the chart below draws it, on the chart's plot.
        drawLineSample(f, tc, QRectF(pad, y + t.rowH * 0.2, f.mm(2.6), t.rowH * 0.6));
        p.setPen(off ? kLabelInk : kInk);
        const QStringList row = channelRow(d, tc);
        x = 0;
        for (int c = 0; c < row.size(); ++c) {
            const double w = t.widths[std::size_t(c)];
            if (c == 0) {
                // The first column's text starts after the 3 mm swatch drawn just before it.
                p.drawText(QRectF(x + pad + f.mm(3), y, w - f.mm(3) - 2 * pad, t.rowH),
                           Qt::AlignLeft | Qt::AlignVCenter, row[c]);
            } else if (c == 1 && off) {
                // Needs at least columns 1–4 in the layout. The centred text of an off channel
                // fills their combined width, and columns 2–4 are then left blank for that row.
                const double span = t.widths[1] + t.widths[2] + t.widths[3] + t.widths[4];
                p.drawText(QRectF(x + pad, y, span - 2 * pad, t.rowH), Qt::AlignCenter, row[c]);
            } else if (!(off && c >= 2 && c <= 4)) {
                p.drawText(QRectF(x + pad, y, w - 2 * pad, t.rowH), Qt::AlignRight | Qt::AlignVCenter,
                           row[c]);
            }
            x += w;
        }
    }
    p.setPen(QPen(kRule, f.mm(0.25)));
    p.drawLine(QPointF(0, top + t.height()), QPointF(total, top + t.height()));
}

// The channel table on the left, the heat map of the window's means beside it.
void drawChannelsAndMap(PageFlow &f, const ReportData &d, const MapConfiguration &map)
{
    const QFont head = reportFont(7.5, true);
    const QFont body = reportFont(8);
    const double gap = f.mm(5);
    // The table gets 56 % of the width and the map what is left after a 5 mm gap. The map is at
    // most 0.94 of its width tall and never taller than the table.
    const double tableW = f.width() * 0.56;
    const double mapW = f.width() - tableW - gap;
    const TableLayout t = tableLayout(f, d, tableW, head, body);
    const QFont sub = reportFont(11, true);
    const double subH = f.metrics(sub).height() + f.mm(1);
    const double mapH = std::min(mapW * 0.94, t.height());
    f.reserve(f.mm(2.5) + subH + std::max(t.height(), mapH));
    f.y += f.mm(2.5);

    f.p.setFont(sub);
    f.p.setPen(kInk);
    f.p.drawText(QRectF(0, f.y, tableW, subH), Qt::AlignLeft | Qt::AlignTop,
                 QCoreApplication::translate("ReportPdf", "Canali"));
    f.p.drawText(QRectF(tableW + gap, f.y, mapW, subH), Qt::AlignLeft | Qt::AlignTop,
                 QCoreApplication::translate("ReportPdf", "Mappa delle medie nella finestra"));
    f.y += subH;
    const double top = f.y;
    drawChannelTable(f, d, t, head, body);

    const QRectF mapArea(tableW + gap, top, mapW, mapH);
    if (map.cfg) {
        // About 150 pixels an inch: the picture's own captions stay readable.
        const double pxPerMm = 150 / 25.4;
        // At 150 / 25.4 ≈ 5.9 pixels a millimetre, a 70 mm wide area gives a picture about 413
        // pixels wide.
        const QSize px(int(std::lround(mapArea.width() / f.mm(1) * pxPerMm)),
                       int(std::lround(mapArea.height() / f.mm(1) * pxPerMm)));
        f.p.drawImage(mapArea, windowMeansMap(d, *map.cfg, px));
    } else {
        f.p.setPen(QPen(kRule, f.mm(0.25), Qt::DashLine));
        f.p.drawRect(mapArea);
        f.p.setFont(reportFont(9));
        f.p.setPen(kLabelInk);
        f.p.drawText(mapArea.adjusted(f.mm(4), f.mm(4), -f.mm(4), -f.mm(4)),
                     Qt::AlignCenter | Qt::TextWordWrap,
                     QCoreApplication::translate("ReportPdf", "Mappa omessa: %1.").arg(map.why));
    }
    // The flow continues below whichever of the table and the map is taller.
    f.y = top + std::max(t.height(), mapH);
}

// Under the chart: each channel drawn (its line and name), the recipe's band
// and the analysis window, in rows as wide as the page.
struct LegendEntry
{
    // An entry with a channel draws that channel's line sample; with 0 it draws a block of fill.
    int tc = 0; // 0: not a channel
    QString text;
    QColor fill;
};

std::vector<LegendEntry> legendEntries(const ReportData &d)
{
    std::vector<LegendEntry> entries;
    for (int tc = 1; tc <= 16; ++tc)
        if (!d.result.channels[tc].off)
            entries.push_back({tc, channelName(tc), QColor()});
    // The band entry only appears when the result has a transient, and the window entry only for a
    // window that is not the whole recording and has both ends known.
    if (d.result.transient)
        entries.push_back({0, QCoreApplication::translate("ReportPdf", "banda della ricetta"),
                           over(trendcolors::plot(), trendcolors::band())});
    const analysis::WindowInfo &w = d.result.window;
    if (w.source != analysis::WindowInfo::Source::Whole && w.fromS && w.toS)
        entries.push_back({0, QCoreApplication::translate("ReportPdf", "finestra di analisi"),
                           over(trendcolors::plot(), trendcolors::window())});
    return entries;
}

// Lays the legend out from y (drawing it when draw is set); returns its height.
double chartLegend(PageFlow &f, const ReportData &d, bool draw)
{
    const QFont font = reportFont(7.5);
    const double lineH = f.metrics(font).height() * 1.35;
    const double sampleW = f.mm(5);
    f.p.setFont(font);
    double x = 0, y = 0;
    for (const LegendEntry &e : legendEntries(d)) {
        const double textW = f.metrics(font).horizontalAdvance(e.text);
        const double itemW = sampleW + f.mm(1) + textW + f.mm(3.5);
        // An entry moves to a new line when it would pass the page's width, unless it is the first
        // on its line. An entry wider than the page therefore stays on one line.
        if (x > 0 && x + itemW > f.width()) {
            x = 0;
            y += lineH;
        }
        if (draw) {
            const QRectF sample(x, f.y + y + lineH * 0.2, sampleW, lineH * 0.6);
            if (e.tc > 0)
                drawLineSample(f, e.tc, sample);
            else
                f.p.fillRect(sample, e.fill);
            f.p.setPen(kInk);
            f.p.drawText(QRectF(x + sampleW + f.mm(1), f.y + y, textW + f.mm(1), lineH),
                         Qt::AlignLeft | Qt::AlignVCenter, e.text);
        }
        x += itemW;
    }
    return y + lineH;
}

void drawChart(PageFlow &f, const ReportData &d)
{
    const double minH = f.mm(34);
    const double maxH = f.mm(95);
    // The chart, its legend and the signatures below stay together.
    const double below = f.mm(1) + chartLegend(f, d, false) + signaturesHeight(f);
    f.heading(QCoreApplication::translate("ReportPdf", "Andamento dell'intera registrazione"), minH + below);
    // The chart fills the room left under the heading, between 34 and 95 mm: with 120 mm left and
    // 20 mm below it, clamp(100, 34, 95) gives 95 mm.
    const double h = std::clamp(f.left() - below, minH, maxH);
    const QRectF area(0, f.y, f.width(), h);
    // About 170 pixels an inch, the axis labels about 7 points high.
    const double pxPerMm = 170 / 25.4;
    const QSize px(int(std::lround(area.width() / f.mm(1) * pxPerMm)),
                   int(std::lround(area.height() / f.mm(1) * pxPerMm)));
    // 2.6 mm × 170 / 25.4 px per mm ≈ 17.4, so the chart's labels are 17 pixels high, about 7.4
    // points on paper.
    const int fontPx = int(std::lround(2.6 * pxPerMm));
    f.p.drawImage(area, sessionChartImage(d, px, fontPx));
    f.y += h + f.mm(1);
    f.y += chartLegend(f, d, true);
}

// Room for the people who ran and checked the qualification to sign: each
// title with a line to sign on beside it, on one row.
double signaturesHeight(const PageFlow &f)
{
    // Must match drawSignatures: a 3 mm space above and a 9 mm row.
    return f.mm(3) + f.mm(9);
}

void drawSignatures(PageFlow &f)
{
    const QFont label = reportFont(8.5, true);
    f.reserve(signaturesHeight(f));
    f.y += f.mm(3);
    const double rowH = f.mm(9);
    const double gap = f.mm(6);
    // Three equal columns with two 6 mm gaps between them.
    const double columnW = (f.width() - 2 * gap) / 3;
    const QString titles[3] = {QCoreApplication::translate("ReportPdf", "Eseguito da"),
                               QCoreApplication::translate("ReportPdf", "Verificato da"),
                               QCoreApplication::translate("ReportPdf", "Data")};
    f.p.setFont(label);
    for (int i = 0; i < 3; ++i) {
        const double x = i * (columnW + gap);
        const double titleW = f.metrics(label).horizontalAdvance(titles[i]) + f.mm(2);
        f.p.setPen(kLabelInk);
        f.p.drawText(QRectF(x, f.y, titleW, rowH), Qt::AlignLeft | Qt::AlignBottom, titles[i]);
        f.p.setPen(QPen(kInk, f.mm(0.25)));
        // The signing line runs from the end of the title to the column's end, 0.8 mm above the
        // row's bottom, so the title stands on it.
        f.p.drawLine(QPointF(x + titleW, f.y + rowH - f.mm(0.8)),
                     QPointF(x + columnW, f.y + rowH - f.mm(0.8)));
    }
    f.y += rowH;
}

// The events of the recording and the alarms of the rules judged over it.
void drawEventsAndAlarms(PageFlow &f, const ReportData &d)
{
    const QFont body = reportFont(8.5);
    // Each section and its heading appear only when they have entries. The heading reserves two
    // body lines, so at least its first entry follows on the same page.
    if (!d.alarms.empty()) {
        f.heading(QCoreApplication::translate("ReportPdf", "Allarmi"), f.metrics(body).height() * 2);
        for (const analysis::AlarmSpan &a : d.alarms)
            f.paragraph(alarmSpanWords(a, d.alarmRules), body);
    }
    if (!d.events.empty()) {
        f.heading(QCoreApplication::translate("ReportPdf", "Eventi"), f.metrics(body).height() * 2);
        for (const RecordingEvent &e : d.events)
            f.paragraph(eventTimeText(e.t) + QStringLiteral("  ") + eventWords(e), body);
    }
    // Problems with the events file are listed in grey, even when there are no events and so no
    // heading.
    for (const QString &problem : d.eventProblems)
        f.paragraph(QCoreApplication::translate("ReportPdf", "File degli eventi: ") + problem, body,
                    kLabelInk);
}

void drawBadLines(PageFlow &f, const ReportData &d)
{
    const QFont body = reportFont(8.5);
    f.heading(QCoreApplication::translate("ReportPdf", "Righe non valide"), f.metrics(body).height() * 2);
    const std::size_t shown = std::min<std::size_t>(d.badLines.size(), kBadLinesShown);
    for (std::size_t i = 0; i < shown; ++i)
        f.paragraph(QCoreApplication::translate("ReportPdf", "riga %1: %2")
                        .arg(d.badLines[i].line)
                        .arg(d.badLines[i].shown),
                    body);
    // badLineCount can exceed the stored lines, so the remainder is counted from it: 20 bad lines
    // with 8 shown give "… e altre 12".
    if (d.badLineCount > qint64(shown))
        f.paragraph(
            QCoreApplication::translate("ReportPdf", "… e altre %1").arg(d.badLineCount - qint64(shown)),
            body, kLabelInk);
}

} // namespace

bool writeReportPdf(const ReportData &d, const MapConfiguration &map, QIODevice *device, QString *error)
{
    QPdfWriter writer(device);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    writer.setTitle(QCoreApplication::translate("ReportPdf", "Rapporto di uniformità — ") + d.fileName);
    writer.setCreator(QStringLiteral("calorvue-report"));

    QPainter p;
    // When the painter cannot start, the reason comes from the device. The device's error is
    // reported the same way when the PDF cannot be finished.
    if (!p.begin(&writer)) {
        *error = QCoreApplication::translate("ReportPdf", "impossibile creare il PDF (%1)")
                     .arg(device->errorString());
        return false;
    }
    // Pictures kept sharp: thin chart lines do not survive a lossy encoding.
    p.setRenderHint(QPainter::LosslessImageRendering);
    p.setRenderHint(QPainter::Antialiasing);
    PageFlow f(writer, p);

    drawTitle(f, d);
    drawFields(f, headerFields(d), 2);
    // A small gap between the header fields and the text below them.
    f.y += f.mm(1.5);
    const QString comment = commentText(d);
    if (!comment.isEmpty())
        f.paragraph(comment, reportFont(9));
    f.paragraph(recipeText(d), reportFont(9));
    f.paragraph(windowText(d), reportFont(9));

    f.heading(QCoreApplication::translate("ReportPdf", "Verdetto"), f.mm(10));
    drawVerdict(f, d);

    f.heading(QCoreApplication::translate("ReportPdf", "Uniformità nella finestra"), f.mm(10));
    drawFields(f, summaryFields(d), 2);
    const QString refNote = referenceHeaderNote(d);
    if (!refNote.isEmpty())
        f.paragraph(refNote, reportFont(8.5), kLabelInk);
    // Both windows, and plainly when they are not alike.
    if (d.reference) {
        f.paragraph(referenceWindowText(d), reportFont(8.5));
        const QString differ = windowsDifferNote(d);
        if (!differ.isEmpty())
            f.paragraph(differ, reportFont(8.5, true), QColor(200, 24, 24));
    }

    drawChannelsAndMap(f, d, map);
    drawChart(f, d);
    drawEventsAndAlarms(f, d);
    // The bad lines section, heading included, appears only when some lines were rejected.
    if (!d.badLines.empty())
        drawBadLines(f, d);
    drawSignatures(f);

    // The PDF is only complete once the painter ends, so a failure here means the device holds an
    // unfinished file.
    if (!p.end()) {
        *error = QCoreApplication::translate("ReportPdf", "impossibile completare il PDF (%1)")
                     .arg(device->errorString());
        return false;
    }
    return true;
}

} // namespace calorvue::report
