#pragma once
#include "trend/TrendFigure.h"
#include "trend/TrendScene.h"
#include "trend/TrendSeries.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace calorvue {

class TrendChart;
class TrendReadout;

// The whole-session trend chart ("ANDAMENTO"): the chart, the channels' on/off
// boxes with what the cursors read, and the commands "ADATTA" (automatic
// scale again) and "TOGLI CURSORI". Fed pass by pass, live or from a
// recording; exports what it shows to PNG or SVG under names the caller picks.
class TrendPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TrendPanel(QWidget *parent = nullptr);

    // A pass earlier than the last one is refused (false).
    bool appendPass(const PassRecord &pass);
    void clear();
    const TrendSeries &series() const { return m_series; }

    // Lines are drawn in ANDAMENTO's own palette (trendLineLook()); another look
    // may be given.
    void setChannelLook(int channel, const QColor &color, bool dashDot);
    void setChannelInUse(int channel, bool inUse);
    void setChannelShown(int channel, bool shown);
    bool isChannelShown(int channel) const;
    // The recipe's band; drawn when both are given and the band is above 0.
    void setRecipeBand(std::optional<double> setpoint, std::optional<double> band);
    // A reference recording drawn dashed, its pass at t drawn at t + offsetMs;
    // the readout gives its value and the difference at the reading cursor.
    void setReference(TrendSeries reference, qint64 offsetMs);
    void clearReference();
    const TrendSeries &reference() const { return m_reference; }
    bool hasReference() const { return !m_reference.isEmpty(); }

    // "ADATTA"
    void fit();

    // The chart as shown (its view, channels, band, reference) as a figure
    // for a report: kTrendFigureSize unless told, with the title and a legend.
    bool exportPng(const QString &path, QString *error = nullptr, QSize size = kTrendFigureSize) const;
    bool exportSvg(const QString &path, QString *error = nullptr, QSize size = kTrendFigureSize) const;
    // The figure's title ("Andamento — SY_….csv").
    void setExportTitle(const QString &title) { m_exportTitle = title; }
    const QString &exportTitle() const { return m_exportTitle; }
    // What an export draws: the chart's scene without the mouse's cursor, its
    // view fitted again into the figure's own plot.
    TrendScene exportScene() const;

    TrendChart *chart() const { return m_chart; }
    TrendReadout *readout() const { return m_readout; }
    QCheckBox *channelBox(int channel) const;
    QPushButton *fitButton() const { return m_fit; }
    QPushButton *clearCursorsButton() const { return m_clearCursors; }

private:
    void updateReadout();

    TrendSeries m_series;
    TrendSeries m_reference;
    qint64 m_referenceOffsetMs = 0;
    QString m_exportTitle = QStringLiteral("Andamento");
    TrendChart *m_chart = nullptr;
    TrendReadout *m_readout = nullptr;
    QPushButton *m_fit = nullptr;
    QPushButton *m_clearCursors = nullptr;
};

} // namespace calorvue
