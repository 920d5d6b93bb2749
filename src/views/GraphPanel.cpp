/*
 * Builds the chart view from fixed twip positions: the Graph, seven time labels, five temperature
 * labels, the max/min scale boxes, the refresh button, and one swatch and check box per channel.
 * Time labels run in one of two modes, chosen by m_rowTimes. Live, they start at 0 and
 * GUI_ScaleX_ShiftLeft adds one period per pass. From rows, startRows clears the kept times and
 * rowShown appends each row's offset, trimmed to DivX + 1. showRowTimes then labels the chart from
 * those times. Every label rewrite goes through setAnchored, so each label keeps the right edge
 * recorded at construction.
 */
#include "views/GraphPanel.h"

#include "core/EventPump.h"
#include "core/Readings.h"
#include "core/SamplingPeriod.h"
#include "trend/ChartPanelColors.h"
#include "ui/Twips.h"
#include "views/ScaleBox.h"
#include "views/ViewFonts.h"
#include "views/graph/Graph.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>

namespace calorvue {

namespace {
// Twip x positions of the tick marks that paintEvent draws, one per time label.
constexpr int kTickX[7] = {1155, 2530, 3910, 5280, 6660, 8040, 9420};
constexpr int kScaleXLeft[7] = {1140, 2340, 3720, 5100, 6480, 7860, 9060};
constexpr int kScaleYTop[5] = {3975, 3000, 1987, 960, 0};
// Left edges, in twips, of the eight selector columns; each swatch starts 60 twips further left
// than its check box.
constexpr int kSelectorLeft[8] = {120, 840, 1560, 2280, 3000, 3720, 4440, 5160};

// Uses the default locale; GUI_ScaleX_ShiftLeft reads these captions back with the same locale, so
// the number survives the round trip.
QString timeText(double value)
{
    return QLocale().toString(value, 'f', 2);
}
QString temperatureText(double value)
{
    return QLocale().toString(value, 'f', 1) + QStringLiteral(" °");
}

// The label is sized to its text by adjustSize, and the constructor reads that width to fix each
// label's right edge.
QLabel *whiteLabel(QWidget *parent, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->adjustSize();
    return label;
}
} // namespace

GraphPanel::GraphPanel(AppState &state, EventPump &pump, QWidget *parent)
    : QWidget(parent), m_state(state), m_pump(pump)
{
    setObjectName(QStringLiteral("Picture1"));
    resize(twips(9540), twips(5820));

    m_graph = new Graph(this);
    m_graph->setObjectName(QStringLiteral("Gr"));
    m_graph->setGeometry(twipsRect(1140, 60, 8295, 4095));
    // The form's settings for the chart; the rest stay at the control's defaults.
    PropertyBag form;
    // GUI_PrepareGraph later sets DivX to 12 and DivY to 8.
    form.WriteProperty(QStringLiteral("DivX"), 20, 1);
    form.WriteProperty(QStringLiteral("DivY"), 20, 1);
    m_graph->ReadProperties(form);

    // Axis labels are right-aligned and sized to their text: their right edge
    // stays where the design caption ends.
    for (int i = 0; i < 7; ++i) {
        QLabel *l = whiteLabel(this, QStringLiteral("0 sec"), tahoma(8.25));
        l->setObjectName(QStringLiteral("lblScaleX(%1)").arg(i));
        // The right edge is fixed from the width of the first caption, "0 sec"; setAnchored keeps
        // every later caption ending at this x.
        m_scaleXRight[i] = twips(kScaleXLeft[i]) + l->width();
        l->move(twips(kScaleXLeft[i]), twips(4260));
        m_scaleX[i] = l;
    }
    for (int i = 0; i < 5; ++i) {
        QLabel *l = whiteLabel(this, QStringLiteral("%1,0 °").arg(i + 1), tahoma(9.75, true));
        l->setObjectName(QStringLiteral("lblScaleY(%1)").arg(i));
        m_scaleYRight[i] = twips(600) + l->width();
        l->move(twips(600), twips(kScaleYTop[i]));
        m_scaleY[i] = l;
    }

    const char *captions[2] = {"MAX:", "MIN:"};
    for (int i = 0; i < 2; ++i) {
        QLabel *l = whiteLabel(this, QLatin1String(captions[i]), tahoma(8.25, true));
        l->setObjectName(QStringLiteral("Label4(%1)").arg(i));
        l->move(twips(1140), twips(i == 0 ? 4965 : 5325));
        auto *box = new ScaleBox(this);
        box->setObjectName(i == 0 ? QStringLiteral("txtGrScaleYMax") : QStringLiteral("txtGrScaleYMin"));
        box->setAccessibleName(QLatin1String(captions[i]));
        box->setGeometry(twipsRect(1620, i == 0 ? 4920 : 5280, 795, 285));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setFont(tahoma(8.25));
        box->setTextMargins(0, 0, 0, 0);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, storedColor(12582912));
        box->setPalette(pal);
        // These texts hold only until GUI_PrepareGraph copies the graph's scale into the boxes.
        box->setText(i == 0 ? QStringLiteral("2000,0") : QStringLiteral("-500,0"));
        (i == 0 ? m_boxMax : m_boxMin) = box;
    }

    m_refresh = new QPushButton(QCoreApplication::translate("GraphPanel", "AGGIORNA"), this);
    m_refresh->setObjectName(QStringLiteral("cmdGrRefresh"));
    m_refresh->setFont(tahoma(8.25, true));
    m_refresh->setGeometry(twipsRect(8340, 4980, 1095, 555));
    QPalette buttonPal = m_refresh->palette();
    buttonPal.setColor(QPalette::Button, storedColor(14737632));
    m_refresh->setPalette(buttonPal);
    connect(m_refresh, &QPushButton::clicked, this, &GraphPanel::cmdGrRefresh_Click);

    auto *selectors = new QWidget(this);
    selectors->setObjectName(QStringLiteral("Picture2"));
    selectors->setGeometry(twipsRect(2460, 4860, 5835, 795));
    selectors->setAutoFillBackground(true);
    QPalette greyPal = selectors->palette();
    greyPal.setColor(QPalette::Window, storedColor(8421504));
    selectors->setPalette(greyPal);
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        // Channels 1 to 8 fill the upper row and later ones the lower row: channel 11 gives column
        // 2, lower row.
        const int col = (ch - 1) % 8;
        const bool upper = ch <= 8;
        auto *swatch = new QWidget(selectors);
        swatch->setObjectName(QStringLiteral("shpGrLineColor(%1)").arg(ch));
        swatch->setGeometry(twipsRect(kSelectorLeft[col] - 60, upper ? 60 : 420, 675, 315));
        swatch->setAutoFillBackground(true);
        // The colour is kept as a property so swatchColor can read the stored value back
        // unchanged.
        swatch->setProperty("storedColor", kChartPanelLineColors[ch - 1]);
        QPalette sp = swatch->palette();
        sp.setColor(QPalette::Window, storedColor(kChartPanelLineColors[ch - 1]));
        swatch->setPalette(sp);
        m_swatch[ch - 1] = swatch;

        auto *box = new QCheckBox(QStringLiteral("%1").arg(ch, 2, 10, QLatin1Char('0')), selectors);
        box->setObjectName(QStringLiteral("chkGrLine(%1)").arg(ch));
        box->setFont(tahoma(8.25, true));
        box->setGeometry(twipsRect(kSelectorLeft[col], upper ? 120 : 480, 555, 195));
        box->setAutoFillBackground(true);
        QPalette bp = box->palette();
        bp.setColor(QPalette::Window, storedColor(0x8000000F));
        box->setPalette(bp);
        m_check[ch - 1] = box;
    }
}

quint32 GraphPanel::swatchColor(int ch) const
{
    return m_swatch[ch - 1]->property("storedColor").toUInt();
}

// After adjustSize the x is set to right minus the new width, so the text grows leftwards and y is
// kept.
void GraphPanel::setAnchored(QLabel *label, int right, const QString &text)
{
    label->setText(text);
    label->adjustSize();
    label->move(right - label->width(), label->y());
}

QString GraphPanel::unitSuffix() const
{
    const std::optional<PeriodUnit> unit = PeriodUnitOf(m_state.Settings.SamplingIndex);
    // An empty suffix tells GUI_ScaleX_Init and GUI_ScaleX_ShiftLeft to leave the time labels
    // alone.
    if (!unit)
        return QString();
    return *unit == PeriodUnit::Minutes ? QStringLiteral(" m") : QStringLiteral(" s");
}

double GraphPanel::periodInUnit() const
{
    return PeriodInUnit(m_state.Settings.SamplingIndex);
}

void GraphPanel::GUI_PrepareGraph()
{
    const CfgInfo &cfg = m_state.Settings.Cfg;
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        // Unused channels lose their swatch and check box; every channel in use starts with its
        // line checked.
        const bool inUse = cfg.InUse[ch];
        m_swatch[ch - 1]->setVisible(inUse);
        m_check[ch - 1]->setVisible(inUse);
        m_check[ch - 1]->setChecked(inUse);
    }
    m_graph->setBackColor(4210752);
    m_graph->setGridColor(8421504);
    m_graph->setDivX(12);
    m_graph->setDivY(8);
    // The whole range a reading can have.
    m_graph->setScaleYMax(kHighestValidC);
    m_graph->setScaleYMin(kLowestValidC);
    // The scale is set before painting and before the boxes read it back, so boxes and axis show
    // the same range.
    m_graph->PaintGraph(true);
    m_boxMax->setNumber(m_graph->ScaleYMax());
    m_boxMin->setNumber(m_graph->ScaleYMin());
    GUI_ScaleY_Update();
    GUI_ScaleX_Init();
}

void GraphPanel::GUI_ScaleX_Init()
{
    if (m_rowTimes) {
        showRowTimes();
        return;
    }
    const QString suffix = unitSuffix();
    if (suffix.isEmpty())
        return;
    // A label sits every DivX / 6 points. With DivX 12 and a 0.5 s period, label i reads i × 2 ×
    // 0.5, giving 0 to 6 s.
    const double step = double(m_graph->DivX()) / 6.0;
    const double period = periodInUnit();
    for (int i = 0; i < 7; ++i)
        setAnchored(m_scaleX[i], m_scaleXRight[i], timeText(i * step * period) + suffix);
}

void GraphPanel::GUI_ScaleY_Update()
{
    const double lo = m_graph->ScaleYMin();
    const double hi = m_graph->ScaleYMax();
    const double mid = (lo + hi) / 2;
    // Label 0 sits lowest on screen and takes lo. With -500 and 2000 the labels read -500, 125,
    // 750, 1375 and 2000.
    const double values[5] = {lo, (lo + mid) / 2, mid, (mid + hi) / 2, hi};
    for (int i = 0; i < 5; ++i)
        setAnchored(m_scaleY[i], m_scaleYRight[i], temperatureText(values[i]));
}

void GraphPanel::GUI_ScaleX_ShiftLeft()
{
    // In a replay the labels come from the rows' times (rowShown).
    if (m_rowTimes)
        return;
    const QString suffix = unitSuffix();
    if (suffix.isEmpty())
        return;
    const double period = periodInUnit();
    QString numbers[7];
    for (int i = 0; i < 7; ++i) {
        numbers[i] = m_scaleX[i]->text();
        // A caption without the suffix, such as the initial "0 sec", fails to parse below and is
        // kept.
        if (numbers[i].endsWith(suffix))
            numbers[i].chop(suffix.size());
    }
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        const double value = QLocale().toDouble(numbers[i], &ok);
        // A caption that is not a time of this unit is left as it is.
        if (ok)
            setAnchored(m_scaleX[i], m_scaleXRight[i], timeText(value + period) + suffix);
        // Gives the event pump one turn after each label.
        m_pump.yieldOnce();
    }
}

void GraphPanel::setRowTimes(bool fromRows)
{
    if (fromRows == m_rowTimes)
        return;
    m_rowTimes = fromRows;
    // Rewrites the labels in the new mode; going back to live restarts them from 0.
    GUI_ScaleX_Init();
}

void GraphPanel::startRows(qint32 periodMs)
{
    m_rowPeriodMs = periodMs;
    m_rowMs.clear();
    // With no rows kept, the row-mode labels are all blanked.
    if (m_rowTimes)
        showRowTimes();
}

void GraphPanel::rowShown(qint64 dueOffsetMs)
{
    // Going back in time (a seek back) starts the run of rows again: the rows
    // kept from later on are not the ones before this one.
    if (!m_rowMs.empty() && dueOffsetMs < m_rowMs.back())
        m_rowMs.clear();
    m_rowMs.push_back(dueOffsetMs);
    // One time per chart point: with DivX 12 at most 13 are kept, oldest first.
    while (m_rowMs.size() > std::size_t(m_graph->DivX()) + 1)
        m_rowMs.pop_front();
    if (m_rowTimes)
        showRowTimes();
}

void GraphPanel::showRowTimes()
{
    // The live chart's units: minutes from a period of a minute up.
    const bool minutes = m_rowPeriodMs >= 60000;
    const double unitMs = minutes ? 60000.0 : 1000.0;
    const QString suffix = minutes ? QStringLiteral(" m") : QStringLiteral(" s");
    // A label every DivX / 6 points, the rightmost on the last point, each
    // naming the row at its point.
    const int divX = m_graph->DivX();
    const int kept = int(m_rowMs.size());
    for (int i = 0; i < 7; ++i) {
        QString text;
        // With DivX 12, label 0 looks 12 points back and label 6 looks 0 back. With only 5 rows
        // kept, label 3 gets at = -2 and is blanked.
        const int pointsBack = int(std::lround(double(6 - i) * double(divX) / 6.0));
        const int at = kept - 1 - pointsBack;
        if (at >= 0)
            text = timeText(double(m_rowMs[std::size_t(at)]) / unitMs) + suffix;
        // An empty text is still set so that a stale caption is cleared.
        setAnchored(m_scaleX[i], m_scaleXRight[i], text);
    }
}

void GraphPanel::cmdGrRefresh_Click()
{
    // Reached without passing the boxes' check (an accessibility press, a
    // shortcut): a box without a number keeps the focus and nothing is applied.
    if (m_boxMax->keepFocusIfInvalid() || m_boxMin->keepFocusIfInvalid())
        return;
    m_graph->setScaleYMax(m_boxMax->number());
    m_graph->setScaleYMin(m_boxMin->number());
    GUI_ScaleY_Update();
}

void GraphPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setPen(Qt::white);
    // The ticks run from the chart's bottom edge down to the top of the time labels.
    for (int x : kTickX)
        p.drawLine(twips(x), twips(4140), twips(x), twips(4260));
}

} // namespace calorvue
