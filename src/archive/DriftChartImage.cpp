#include "archive/DriftChartImage.h"

#include "core/Language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace calorvue::archive {

namespace {

const QColor kRuleColor(200, 30, 30);
const QColor kLineColor(40, 70, 150);
const QColor kZone1(220, 238, 220); // within ±1σ
const QColor kZone2(245, 245, 215); // ±1σ..±2σ
const QColor kZone3(250, 232, 225); // ±2σ..±3σ
const QColor kBaselineShade(0, 0, 0, 18);

struct Axis
{
    double lo = 0, hi = 1;
    QRectF plot;
    double y(double v) const { return plot.bottom() - (v - lo) / (hi - lo) * plot.height(); }
};

// The value span with a margin; a flat series gets a span of its own.
Axis axisFor(std::vector<double> values, const QRectF &plot)
{
    Axis a;
    a.plot = plot;
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return !std::isfinite(v); }),
                 values.end());
    if (values.empty())
        return a;
    a.lo = *std::min_element(values.begin(), values.end());
    a.hi = *std::max_element(values.begin(), values.end());
    if (a.hi - a.lo < 1e-9) {
        const double pad = std::max(std::fabs(a.lo) * 0.05, 0.5);
        a.lo -= pad;
        a.hi += pad;
    }
    const double margin = (a.hi - a.lo) * 0.08;
    a.lo -= margin;
    a.hi += margin;
    return a;
}

// A number as people read it in the program's language (decimal comma in
// Italian); a limit's value has one decimal more than its axis's labels.
QString number(double v, int decimals)
{
    QLocale readers = readersLocale();
    readers.setNumberOptions(QLocale::OmitGroupSeparator);
    return readers.toString(v, 'f', decimals);
}

// A limit's line across the plot, and its name and value to the right of it,
// added to labels (drawn once every line of the plot is known).
struct LineLabel
{
    double y;
    QString text;
};
void hLine(QPainter &p, const Axis &a, double v, const QPen &pen, const QString &label, int decimals,
           std::vector<LineLabel> *labels)
{
    const double y = a.y(v);
    p.setPen(pen);
    p.drawLine(QPointF(a.plot.left(), y), QPointF(a.plot.right(), y));
    labels->push_back({y, label + QLatin1Char(' ') + number(v, decimals)});
}

// The labels of one plot's lines, each beside its line unless that would put
// it on another's, then moved apart just enough to be read.
void drawLineLabels(QPainter &p, const QRectF &plot, const std::vector<LineLabel> &labels, double height)
{
    std::vector<double> wanted;
    for (const LineLabel &l : labels)
        wanted.push_back(l.y);
    const std::vector<double> ys =
        spreadApart(wanted, height, plot.top() - height / 2, plot.bottom() + height / 2);
    p.setPen(Qt::black);
    for (std::size_t i = 0; i < labels.size(); ++i)
        p.drawText(QRectF(plot.right() + 6, ys[i] - height / 2, 110 * height / 15, height),
                   Qt::AlignLeft | Qt::AlignVCenter, labels[i].text);
}

void band(QPainter &p, const Axis &a, double from, double to, const QColor &color)
{
    const double y0 = std::clamp(a.y(to), a.plot.top(), a.plot.bottom());
    const double y1 = std::clamp(a.y(from), a.plot.top(), a.plot.bottom());
    if (y1 > y0)
        p.fillRect(QRectF(a.plot.left(), y0, a.plot.width(), y1 - y0), color);
}

} // namespace

std::vector<double> spreadApart(const std::vector<double> &wanted, double gap, double lo, double hi)
{
    std::vector<std::size_t> order(wanted.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return wanted[a] < wanted[b]; });
    std::vector<double> y = wanted;
    // Down from the top: each at least a gap below the one above it...
    double above = lo - gap;
    for (const std::size_t i : order) {
        y[i] = std::max(y[i], above + gap);
        above = y[i];
    }
    // ...then up from the bottom, where the first pass pushed any past it.
    double below = hi + gap;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        y[*it] = std::min(y[*it], below - gap);
        below = y[*it];
    }
    return y;
}

AxisTicks axisTicks(double lo, double hi, int wanted)
{
    AxisTicks t;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo))
        return t;
    // The largest round step that still gives `wanted` intervals.
    const double raw = (hi - lo) / std::max(1, wanted);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (const double m : {2.0, 5.0})
        if (m * power <= raw * (1 + 1e-9))
            step = m * power;
    t.decimals = std::max(0, -int(std::floor(std::log10(step) + 1e-9)));
    // Counted in steps, not added up, so that no rounding creeps in.
    const auto first = qint64(std::ceil(lo / step - 1e-9)), last = qint64(std::floor(hi / step + 1e-9));
    for (qint64 k = first; k <= last; ++k)
        t.values.push_back(k == 0 ? 0.0 : double(k) * step);
    return t;
}

QString AxisTicks::text(double v) const
{
    return number(v, decimals);
}

namespace {

// The plots' left and right edges: room for the values on the left and the
// limits' names and values on the right, in proportion to the text.
double plotLeft(int fontPixels)
{
    return fontPixels * 5.4;
}
double plotRight(QSize size, int fontPixels)
{
    return size.width() - fontPixels * 10.0;
}

} // namespace

double driftChartPointX(int i, int n, QSize size, int fontPixels)
{
    const double left = plotLeft(fontPixels), right = plotRight(size, fontPixels);
    return n <= 1 ? (left + right) / 2 : left + 12 + (right - left - 24) * i / double(n - 1);
}

QImage driftChartImage(const DriftChartPicture &picture, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintDriftChart(p, picture, size);
    return image;
}

void paintDriftChart(QPainter &p, const DriftChartPicture &picture, QSize size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const int px = std::max(8, picture.fontPixels);
    const double k = px / 13.0; // the drawing's offsets were laid out for 13 px text
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(px);
    p.setFont(font);
    const DriftChart &c = *picture.chart;
    const int n = int(c.points.size());

    double top = 20 * k; // room for a rule's number over the highest point
    if (!picture.title.isEmpty()) {
        QFont titleFont = font;
        titleFont.setPixelSize(px + 4);
        titleFont.setBold(true);
        p.setFont(titleFont);
        p.drawText(QRectF(0, 6 * k, size.width(), 26 * k), Qt::AlignCenter, picture.title);
        p.setFont(font);
        top = 44 * k;
    }

    const double left = plotLeft(px), right = plotRight(size, px);
    const double h = size.height();
    const double split = top + (h - top) * 0.6;
    const QRectF iPlot(left, top, right - left, split - top);
    const QRectF mrPlot(left, split + 30 * k, right - left, h - 22 * k - (split + 30 * k));
    auto x = [&](int i, const QRectF &) { return driftChartPointX(i, n, size, px); };

    std::vector<double> iValues, mrValues;
    for (const DriftChart::Point &pt : c.points) {
        iValues.push_back(pt.value);
        if (pt.mr)
            mrValues.push_back(*pt.mr);
    }
    if (c.ucl)
        iValues.insert(iValues.end(), {*c.ucl, *c.lcl});
    if (c.mrBar)
        mrValues.insert(mrValues.end(), {0.0, kD4 * *c.mrBar});
    else
        mrValues.push_back(0.0);
    const Axis ia = axisFor(iValues, iPlot);
    Axis ma = axisFor(mrValues, mrPlot);
    ma.lo = 0; // ranges are never negative

    // The baseline's points, shaded behind everything.
    if (c.baselineUsed > 0 && n > 0) {
        for (const QRectF &plot : {iPlot, mrPlot}) {
            const double x1 = c.baselineUsed >= n
                                  ? plot.right()
                                  : (x(c.baselineUsed - 1, plot) + x(c.baselineUsed, plot)) / 2;
            p.fillRect(QRectF(plot.left(), plot.top(), x1 - plot.left(), plot.height()), kBaselineShade);
        }
    }
    if (c.center && *c.sigma > 0) {
        const double m = *c.center, s = *c.sigma;
        band(p, ia, m + 2 * s, m + 3 * s, kZone3);
        band(p, ia, m - 3 * s, m - 2 * s, kZone3);
        band(p, ia, m + s, m + 2 * s, kZone2);
        band(p, ia, m - 2 * s, m - s, kZone2);
        band(p, ia, m - s, m + s, kZone1);
    }
    p.setPen(Qt::gray);
    p.drawRect(iPlot);
    p.drawRect(mrPlot);
    // Value ticks at round steps along each axis, a short mark at the plot's
    // edge; fewer where the plot is too short for the labels to stand apart.
    auto ticksFor = [&](const Axis &a, int wanted) {
        AxisTicks ticks;
        for (; wanted >= 1; --wanted) {
            ticks = axisTicks(a.lo, a.hi, wanted);
            if (ticks.values.size() < 2 || std::abs(a.y(ticks.values[0]) - a.y(ticks.values[1])) >= 1.2 * px)
                return ticks;
        }
        // Even one round step is too tall: its ends only.
        if (ticks.values.size() > 2)
            ticks.values = {ticks.values.front(), ticks.values.back()};
        return ticks;
    };
    const AxisTicks iTicks = ticksFor(ia, 3), mTicks = ticksFor(ma, 2);
    p.setPen(Qt::black);
    for (const auto &[a, ticks] :
         {std::pair{&ia, &iTicks}, std::pair{static_cast<const Axis *>(&ma), &mTicks}}) {
        for (const double v : ticks->values) {
            const double y = a->y(v);
            p.drawLine(QPointF(left - 4, y), QPointF(left, y));
            p.drawText(QRectF(0, y - 8 * k, left - 6, 16 * k), Qt::AlignRight | Qt::AlignVCenter,
                       ticks->text(v));
        }
    }
    if (c.center) {
        const int iDecimals = iTicks.decimals + 1, mDecimals = mTicks.decimals + 1;
        std::vector<LineLabel> iLabels, mLabels;
        // Upper first: on a flat series, where all three meet, their labels read top down.
        hLine(p, ia, *c.ucl, QPen(kRuleColor, 1.5, Qt::DashLine),
              //: The upper control limit
              QCoreApplication::translate("DriftChartImage", "LSC"), iDecimals, &iLabels);
        hLine(p, ia, *c.center, QPen(Qt::darkGreen, 1.5),
              //: The centre line of a control chart
              QCoreApplication::translate("DriftChartImage", "LC"), iDecimals, &iLabels);
        hLine(p, ia, *c.lcl, QPen(kRuleColor, 1.5, Qt::DashLine),
              //: The lower control limit
              QCoreApplication::translate("DriftChartImage", "LIC"), iDecimals, &iLabels);
        hLine(p, ma, kD4 * *c.mrBar, QPen(kRuleColor, 1.5, Qt::DashLine),
              QCoreApplication::translate("DriftChartImage", "LSC"), mDecimals, &mLabels);
        hLine(p, ma, *c.mrBar, QPen(Qt::darkGreen, 1.5),
              //: The mean moving range
              QCoreApplication::translate("DriftChartImage", "MR"), mDecimals, &mLabels);
        drawLineLabels(p, iPlot, iLabels, 1.3 * px);
        drawLineLabels(p, mrPlot, mLabels, 1.3 * px);
    }
    if (c.baselineUsed > 0 && n > 0) {
        // At the plot's top left, or its bottom left when a limit runs
        // through the top; on a ground of its own when one runs through both.
        const QString text =
            QCoreApplication::translate("DriftChartImage", "base: %n prove", nullptr, c.baselineUsed);
        const double textHeight = 18 * k;
        const QRectF atTop(iPlot.left() + 4, iPlot.top() + 2, 200 * k, textHeight);
        const QRectF atBottom(iPlot.left() + 4, iPlot.bottom() - 2 - textHeight, 200 * k, textHeight);
        auto crossed = [&](const QRectF &box) {
            if (!c.center)
                return false;
            for (const double v : {*c.center, *c.ucl, *c.lcl})
                if (ia.y(v) >= box.top() - 2 && ia.y(v) <= box.bottom() + 2)
                    return true;
            return false;
        };
        QRectF box = atTop;
        if (crossed(atTop)) {
            if (!crossed(atBottom)) {
                box = atBottom;
            } else {
                const QRectF ground = p.boundingRect(atTop, Qt::AlignLeft | Qt::AlignVCenter, text);
                p.fillRect(ground.adjusted(-2, 0, 2, 0), QColor(255, 255, 255, 220));
            }
        }
        p.setPen(Qt::darkGray);
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    p.drawText(QRectF(left, mrPlot.top() - 22 * k, 300 * k, 18 * k), Qt::AlignLeft,
               QCoreApplication::translate("DriftChartImage", "Escursione mobile"));

    // The series, then the points, red with their rules' numbers where a rule breaks.
    p.setPen(QPen(kLineColor, 1.3));
    for (int i = 1; i < n; ++i)
        p.drawLine(QPointF(x(i - 1, iPlot), ia.y(c.points[i - 1].value)),
                   QPointF(x(i, iPlot), ia.y(c.points[i].value)));
    for (int i = 2; i < n; ++i)
        p.drawLine(QPointF(x(i - 1, mrPlot), ma.y(*c.points[i - 1].mr)),
                   QPointF(x(i, mrPlot), ma.y(*c.points[i].mr)));
    for (int i = 0; i < n; ++i) {
        const DriftChart::Point &pt = c.points[i];
        const bool broken = !pt.rules.empty();
        const QPointF at(x(i, iPlot), ia.y(pt.value));
        p.setPen(Qt::NoPen);
        p.setBrush(broken ? kRuleColor : kLineColor);
        p.drawEllipse(at, (broken ? 5.0 : 3.5) * k, (broken ? 5.0 : 3.5) * k);
        if (i == picture.highlighted) {
            p.setPen(QPen(Qt::black, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(at, 8.0 * k, 8.0 * k);
        }
        if (broken) {
            QStringList rules;
            for (int r : pt.rules)
                rules << QString::number(r);
            p.setPen(kRuleColor);
            const double dy = (pt.above ? -22 : 6) * k;
            p.drawText(QRectF(at.x() - 30 * k, at.y() + dy, 60 * k, 16 * k), Qt::AlignCenter,
                       rules.join(QLatin1Char(',')));
        }
        if (pt.mr) {
            p.setPen(Qt::NoPen);
            p.setBrush(kLineColor);
            p.drawEllipse(QPointF(x(i, mrPlot), ma.y(*pt.mr)), 3.0 * k, 3.0 * k);
        }
    }
    p.setBrush(Qt::NoBrush);
    // A few dates along the bottom.
    p.setPen(Qt::black);
    const int step = std::max(1, n / std::max(1, int(iPlot.width() / (110 * k))));
    for (int i = 0; i < n && i < picture.labels.size(); i += step)
        p.drawText(QRectF(x(i, mrPlot) - 50 * k, mrPlot.bottom() + 4 * k, 100 * k, 18 * k), Qt::AlignCenter,
                   picture.labels[i]);
    if (n == 0)
        p.drawText(iPlot, Qt::AlignCenter,
                   QCoreApplication::translate("DriftChartImage", "nessuna prova con questa cifra"));
    p.restore();
}

bool writeDriftChartPng(const DriftChartPicture &picture, const QString &path, QString *why)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *why = file.errorString();
        return false;
    }
    if (!driftChartImage(picture).save(&file, "PNG")) {
        file.cancelWriting();
        *why = QCoreApplication::translate("DriftChartImage", "immagine non scritta");
        return false;
    }
    if (!file.commit()) {
        *why = file.errorString();
        return false;
    }
    return true;
}

} // namespace calorvue::archive
