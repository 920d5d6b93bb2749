#pragma once
#include "analysis/AnalysisResult.h"
#include "core/Records.h"

#include <QTableWidget>

namespace calorvue {

// Per thermocouple, the lowest, highest and mean value since the session
// started, as a compact table in two blocks of eight like TABELLA's:
// channels 1..8 on the left, 9..16 on the right. A channel not in use reads
// "OFF", one in use without a valid value yet "—".
class ChannelStatsTable : public QTableWidget
{
    Q_OBJECT
public:
    enum Column { Tc, Min, Max, Mean, ColumnsPerBlock };

    explicit ChannelStatsTable(QWidget *parent = nullptr);

    void setConfiguration(const CfgInfo &cfg);
    void showChannels(const ChannelTable<analysis::ChannelSummary> &channels);
    void clear(); // no pass yet

    // The text shown for a channel's figure.
    QString cellText(int channel, Column column) const;
    QTableWidgetItem *cell(int channel, Column column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void setRow(int channel, const QString &min, const QString &max, const QString &mean);

    ChannelTable<bool> m_inUse;
};

} // namespace calorvue
