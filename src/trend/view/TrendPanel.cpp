/*
 * Puts the chart and the readout side by side, and owns the series and an optional reference
 * series that the chart points at. Passes arrive through appendPass and reach the chart through
 * seriesChanged; each channel box in the readout drives that channel's visibility on the chart.
 * Every readoutChanged from the chart runs updateReadout, which samples the series at the reading
 * cursor and cursors A and B. Exports render a copy of the chart's scene.
 */
#include "trend/view/TrendPanel.h"

#include "trend/TrendExport.h"
#include "trend/TrendPalette.h"
#include "trend/view/TrendChart.h"
#include "trend/view/TrendReadout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace calorvue {

TrendPanel::TrendPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TrendPanel"));
    // The chart keeps a reference to m_series, which the panel owns and appends to.
    m_chart = new TrendChart(m_series, this);
    m_chart->setObjectName(QStringLiteral("TrendChart"));
    m_readout = new TrendReadout(this);

    m_fit = new QPushButton(QCoreApplication::translate("TrendPanel", "ADATTA"), this);
    m_fit->setObjectName(QStringLiteral("cmdTrendFit"));
    m_fit->setAccessibleDescription(
        QCoreApplication::translate("TrendPanel", "Torna alla scala automatica su tutti i dati mostrati"));
    m_clearCursors = new QPushButton(QCoreApplication::translate("TrendPanel", "TOGLI CURSORI"), this);
    m_clearCursors->setObjectName(QStringLiteral("cmdTrendClearCursors"));
    auto *hint =
        new QLabel(QCoreApplication::translate(
                       "TrendPanel", "Rotella: zoom (Maiusc: solo tempo, Ctrl: solo temperatura) · "
                                     "trascinare: zoom sul riquadro · tasto destro o centrale: spostare · "
                                     "clic: cursori A e B"),
                   this);
    hint->setWordWrap(true);

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_fit);
    commands->addWidget(m_clearCursors);
    commands->addStretch(1);
    // Under the commands, as wide as the chart: beside them a narrow chart
    // would leave the hint a column a word wide, taller than the row.
    auto *left = new QVBoxLayout;
    left->addWidget(m_chart, 1);
    left->addLayout(commands);
    left->addWidget(hint);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(left, 1);
    layout->addWidget(m_readout);

    connect(m_fit, &QPushButton::clicked, this, &TrendPanel::fit);
    connect(m_clearCursors, &QPushButton::clicked, m_chart, &TrendChart::clearCursors);
    connect(m_chart, &TrendChart::readoutChanged, this, &TrendPanel::updateReadout);
    for (int ch = 1; ch <= TrendSeries::kChannels; ++ch) {
        connect(m_readout->channelBox(ch), &QCheckBox::toggled, this,
                [this, ch](bool on) { m_chart->setShown(ch, on); });
        const TrendLineLook look = trendLineLook(ch);
        // Each channel starts with the palette's look on both the chart and the readout's line
        // sample.
        setChannelLook(ch, look.color, look.dashDot);
    }
}

bool TrendPanel::appendPass(const PassRecord &pass)
{
    // A refused out-of-order pass is not forwarded, so the chart stays unchanged.
    if (!m_series.append(pass))
        return false;
    m_chart->seriesChanged();
    return true;
}

void TrendPanel::clear()
{
    m_series.clear();
    // seriesChanged drops the cursors of the now empty series, and fit() restores the automatic
    // scale even after a manual zoom.
    m_chart->seriesChanged();
    m_chart->fit();
    // Called directly because readoutChanged fires only when there were cursors to drop.
    updateReadout();
}

void TrendPanel::setChannelLook(int channel, const QColor &color, bool dashDot)
{
    m_chart->setLook(channel, color, dashDot);
    m_readout->setLineLook(channel, color, dashDot);
}

void TrendPanel::setChannelInUse(int channel, bool inUse)
{
    m_readout->setChannelInUse(channel, inUse);
    setChannelShown(channel, inUse);
}

void TrendPanel::setChannelShown(int channel, bool shown)
{
    // setChecked emits toggled only on a change, so the direct call below covers a box that
    // already matched.
    m_readout->channelBox(channel)->setChecked(shown); // the box's signal tells the chart
    m_chart->setShown(channel, shown);
}

bool TrendPanel::isChannelShown(int channel) const
{
    return m_chart->isShown(channel);
}

void TrendPanel::setRecipeBand(std::optional<double> setpoint, std::optional<double> band)
{
    m_chart->setBand(TrendBand{setpoint, band});
}

void TrendPanel::setReference(TrendSeries reference, qint64 offsetMs)
{
    // The panel holds the reference so the pointer handed to the chart stays valid until it is
    // cleared or replaced.
    m_reference = std::move(reference);
    m_referenceOffsetMs = offsetMs;
    m_chart->setReference(TrendReference{&m_reference, offsetMs});
    m_readout->setReferenceShown(true);
    updateReadout();
}

void TrendPanel::clearReference()
{
    m_reference.clear();
    m_referenceOffsetMs = 0;
    m_chart->setReference(TrendReference{});
    m_readout->setReferenceShown(false);
    updateReadout();
}

void TrendPanel::fit()
{
    m_chart->fit();
}

QCheckBox *TrendPanel::channelBox(int channel) const
{
    return m_readout->channelBox(channel);
}

TrendScene TrendPanel::exportScene() const
{
    TrendScene scene = m_chart->scene();
    // The same span of time and temperature as on screen.
    scene.view = m_chart->viewport();
    // The cursors A and B stay in the exported picture.
    scene.cursorMs.reset(); // the mouse's cursor is not part of the picture
    return scene;
}

bool TrendPanel::exportPng(const QString &path, QString *error, QSize size) const
{
    return exportTrendPng(exportScene(), size, path, error, m_exportTitle);
}

bool TrendPanel::exportSvg(const QString &path, QString *error, QSize size) const
{
    return exportTrendSvg(exportScene(), size, path, error, m_exportTitle);
}

void TrendPanel::updateReadout()
{
    auto at = [this](std::optional<qint64> ms) -> std::optional<TrendReading> {
        if (!ms)
            return std::nullopt;
        return readingAt(m_series, double(*ms));
    };
    std::optional<TrendReading> reference;
    // The reference is sampled only at the reading cursor, not at cursors A and B.
    if (const std::optional<qint64> ms = m_chart->cursorMs(); ms && hasReference())
        reference = referenceReadingAt(TrendReference{&m_reference, m_referenceOffsetMs}, double(*ms));
    m_readout->show(at(m_chart->cursorMs()), at(m_chart->cursorAMs()), at(m_chart->cursorBMs()), reference);
}

} // namespace calorvue
