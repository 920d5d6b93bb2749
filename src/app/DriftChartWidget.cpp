/*
 * A widget that shows a drift control chart. It hands the stored archive::DriftChart to
 * archive::paintDriftChart and builds a spoken summary with driftChartDescription. setChart stores
 * the chart and labels; clear drops them and shows a message instead. A non-empty m_empty selects
 * that message mode for painting, for the accessible text and for clicks. Both setters refresh the
 * accessible name and description, then repaint. A mouse press uses driftChartPointX to map the
 * click to the nearest point and emits pointClicked with that point's index.
 */
#include "app/DriftChartWidget.h"

#include "archive/DriftChartImage.h"
#include "core/Language.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace calorvue {

namespace {
// Used for both painting and hit-testing, so the clicked x positions match the drawn ones.
constexpr int kFontPixels = 10;

// As people read it in the program's language (decimal comma in Italian).
QString number(double v)
{
    QLocale readers = readersLocale();
    readers.setNumberOptions(QLocale::OmitGroupSeparator);
    // Four significant digits with no grouping. For example, 12.3456 reads "12,35" in Italian.
    return readers.toString(v, 'g', 4);
}
} // namespace

QString driftChartDescription(const archive::DriftChart &c, const QStringList &labels)
{
    const int n = int(c.points.size());
    // With no points there are no limits or rule breaks to report.
    if (n == 0)
        return QCoreApplication::translate("DriftChartWidget", "Nessuna prova da mostrare");
    QStringList parts;
    parts << QCoreApplication::translate("DriftChartWidget", "%n prove, base di %1", nullptr, n)
                 .arg(c.baselineUsed);
    // The two limits are read only when a center exists.
    if (c.center)
        parts << QCoreApplication::translate("DriftChartWidget",
                                             "linea centrale %1, limite superiore %2, limite inferiore %3")
                     .arg(number(*c.center), number(*c.ucl), number(*c.lcl));
    else
        parts << QCoreApplication::translate("DriftChartWidget",
                                             "limiti non calcolabili (meno di due prove di base)");
    QStringList broken;
    for (int i = 0; i < n; ++i) {
        const archive::DriftChart::Point &pt = c.points[std::size_t(i)];
        // Only points that break at least one rule are listed.
        if (pt.rules.empty())
            continue;
        QStringList rules;
        for (int r : pt.rules)
            rules << QString::number(r);
        broken << QCoreApplication::translate("DriftChartWidget", "%1 valore %2 regole %3")
                      .arg(labels.value(i, QString::number(i + 1)), number(pt.value),
                           rules.join(QLatin1Char(',')));
    }
    parts << (broken.isEmpty() ? QCoreApplication::translate("DriftChartWidget", "nessun punto fuori regola")
                               : QCoreApplication::translate("DriftChartWidget", "%n punti fuori regola: %1",
                                                             nullptr, int(broken.size()))
                                     .arg(broken.join(QStringLiteral("; "))));
    return parts.join(QStringLiteral("; "));
}

DriftChartWidget::DriftChartWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picCartaControllo"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumHeight(120);
    // Keyboard focus lets screen readers reach the accessible description.
    setFocusPolicy(Qt::StrongFocus); // reachable by keyboard, so a reader can read it
    clear(tr("Nessuna prova da mostrare"));
}

void DriftChartWidget::setChart(const archive::DriftChart &chart, const QStringList &labels,
                                const QString &figureLabel, const QString &what, int highlighted)
{
    m_chart = chart;
    m_labels = labels;
    m_figure = figureLabel;
    m_what = what;
    m_empty.clear();
    m_highlighted = highlighted;
    describe();
    update();
}

void DriftChartWidget::clear(const QString &why)
{
    // An empty chart also makes mousePressEvent ignore clicks.
    m_chart = {};
    m_labels.clear();
    m_empty = why;
    m_highlighted = -1;
    describe();
    update();
}

void DriftChartWidget::describe()
{
    setAccessibleName(m_empty.isEmpty() ? tr("Carta di controllo: %1, %2").arg(m_figure, m_what)
                                        : tr("Carta di controllo"));
    setAccessibleDescription(m_empty.isEmpty() ? driftChartDescription(m_chart, m_labels) : m_empty);
}

void DriftChartWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The whole area is filled because WA_OpaquePaintEvent promises an opaque paint.
    p.fillRect(rect(), Qt::white);
    if (!m_empty.isEmpty()) {
        p.setPen(Qt::darkGray);
        p.drawText(rect(), Qt::AlignCenter, m_empty);
        return;
    }
    archive::DriftChartPicture picture;
    // A pointer to the member chart, used only during this paint call.
    picture.chart = &m_chart;
    picture.labels = m_labels;
    picture.highlighted = m_highlighted;
    picture.fontPixels = kFontPixels;
    archive::paintDriftChart(p, picture, size());
}

void DriftChartWidget::mousePressEvent(QMouseEvent *event)
{
    const int n = int(m_chart.points.size());
    if (n == 0)
        return QWidget::mousePressEvent(event);
    int best = -1;
    // Only horizontal distance counts, and a hit must be closer than 12 pixels. For points at x =
    // 100 and x = 120, a click at 111 picks the second one (9 < 11). With equal distances, strict
    // < keeps the earlier point.
    double bestDistance = 12;
    for (int i = 0; i < n; ++i) {
        const double d =
            std::fabs(archive::driftChartPointX(i, n, size(), kFontPixels) - event->position().x());
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // A click away from every point emits nothing.
    if (best >= 0)
        emit pointClicked(best);
}

} // namespace calorvue
