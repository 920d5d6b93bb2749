/*
 * Shows each channel's minimum, maximum and mean in an 8-row table of two four-column blocks. The
 * constructor creates every cell once, and later calls only change its text and colour, so cell()
 * finds an item for every channel. setConfiguration stores which channels are in use; clear and
 * showChannels then fill the three figure columns through setRow, which greys the figures of
 * channels not in use.
 */
#include "uniformity/ChannelStatsTable.h"

#include "uniformity/UniformityText.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace calorvue {

namespace {

// Both blocks share these eight rows; channels are numbered from 1.
constexpr int kRows = 8;

// Channel 1 and channel 9 both land on row 0; channel 11 on row 2.
int rowOf(int channel)
{
    return (channel - 1) % kRows;
}

// Channels above 8 go to the right block: channel 11's Max column is 4 + 2 = 6.
int columnOf(int channel, ChannelStatsTable::Column column)
{
    return (channel > kRows ? ChannelStatsTable::ColumnsPerBlock : 0) + column;
}

} // namespace

// Eight rows and two blocks of four columns.
ChannelStatsTable::ChannelStatsTable(QWidget *parent) : QTableWidget(kRows, 2 * ColumnsPerBlock, parent)
{
    setAccessibleName(QCoreApplication::translate(
        "ChannelStatsTable", "Minimo, massimo e media di ogni termocoppia dall'inizio della sessione"));
    // Labels follow the order of Column, once for each block.
    setHorizontalHeaderLabels({QStringLiteral("TC"), QStringLiteral("MIN"), QStringLiteral("MAX"),
                               QCoreApplication::translate("ChannelStatsTable", "MEDIA"),
                               QStringLiteral("TC"), QStringLiteral("MIN"), QStringLiteral("MAX"),
                               QCoreApplication::translate("ChannelStatsTable", "MEDIA")});
    verticalHeader()->hide();
    // The table only displays figures: no editing, selection or scrolling.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    // Rows as close as the text allows: the eight rows stand under the large
    // figures whole.
    const int rowHeight = fontMetrics().height() + 1;
    // Fixed rows keep the height sizeHint computes from defaultSectionSize.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setMinimumSectionSize(rowHeight);
    // The channel numbers take what they need; the figures share the rest.
    const int tcWidth = fontMetrics().horizontalAdvance(QStringLiteral("TC")) + 8;
    horizontalHeader()->setMinimumSectionSize(tcWidth);
    // Every column stretches except the two TC columns, set to fixed just after.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int block : {0, int(ColumnsPerBlock)}) {
        horizontalHeader()->setSectionResizeMode(block + Tc, QHeaderView::Fixed);
        horizontalHeader()->resizeSection(block + Tc, tcWidth);
    }

    QFont bold = font();
    bold.setBold(true);
    // Only the TC cells get text here, in bold on a pale background; the figure cells are filled
    // by clear below.
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        for (int c = Tc; c < ColumnsPerBlock; ++c) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(c == Tc ? Qt::Alignment(Qt::AlignCenter)
                                           : Qt::AlignRight | Qt::AlignVCenter);
            if (c == Tc) {
                item->setText(channelNumber(ch));
                item->setFont(bold);
                item->setBackground(QColor(255, 255, 192)); // TABELLA's channel column
            }
            setItem(rowOf(ch), columnOf(ch, Column(c)), item);
        }
    }
    // Before any configuration every channel counts as in use, so clear shows the no-figure
    // placeholder rather than OFF.
    m_inUse.fill(true);
    clear();
}

QTableWidgetItem *ChannelStatsTable::cell(int channel, Column column) const
{
    return item(rowOf(channel), columnOf(channel, column));
}

QString ChannelStatsTable::cellText(int channel, Column column) const
{
    return cell(channel, column)->text();
}

void ChannelStatsTable::setRow(int channel, const QString &min, const QString &max, const QString &mean)
{
    const QString texts[] = {min, max, mean};
    // Figures of channels in use are blue, those not in use grey.
    const QColor colour = m_inUse[channel] ? QColor(19, 119, 185) : QColor(128, 128, 128);
    for (int c = Min; c <= Mean; ++c) {
        QTableWidgetItem *it = cell(channel, Column(c));
        // Min is 1, so the index runs 0 to 2 over min, max and mean.
        it->setText(texts[c - Min]);
        it->setForeground(colour);
    }
}

void ChannelStatsTable::setConfiguration(const CfgInfo &cfg)
{
    // The stored flags decide later colours and the OFF text; clear drops any figures from the
    // previous configuration.
    m_inUse = cfg.InUse;
    clear();
}

void ChannelStatsTable::clear()
{
    const QString none = QString::fromUtf16(kNoFigure);
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        // Channels not in use read OFF in all three columns, the others the no-figure placeholder.
        const QString text = m_inUse[ch] ? none : QStringLiteral("OFF");
        setRow(ch, text, text, text);
    }
}

void ChannelStatsTable::showChannels(const ChannelTable<analysis::ChannelSummary> &channels)
{
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        const analysis::ChannelSummary &s = channels[ch];
        // Without a valid value yet: "OFF" while every pass read it OFF,
        // "—" once it has failed.
        if (s.samples == 0) {
            // A summary with no samples shows OFF or the placeholder according to its own off
            // flag, not the configured in-use flag.
            const QString text = s.off ? QStringLiteral("OFF") : QString::fromUtf16(kNoFigure);
            setRow(ch, text, text, text);
            continue;
        }
        // Minimum and maximum with one decimal, the mean with two.
        setRow(ch, italianNumber(s.min, 1), italianNumber(s.max, 1), italianNumber(s.mean, 2));
    }
}

QSize ChannelStatsTable::sizeHint() const
{
    // Header, eight fixed rows and the frame at top and bottom.
    const int height = horizontalHeader()->sizeHint().height() +
                       kRows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
    // Room for a hot plate's figures ("999,99") in every column.
    const int width = 2 * (fontMetrics().horizontalAdvance(QStringLiteral("TC")) + 8 +
                           3 * (fontMetrics().horizontalAdvance(QStringLiteral("999,99")) + 8)) +
                      2 * frameWidth();
    // Width covers two blocks, each a TC column and three figure columns sized for "999,99", each
    // with 8 pixels padding, plus the frame.
    return {width, height};
}

} // namespace calorvue
