/*
 * Builds the TABELLA view: two nine-row, two-column read-only grids, each over a bevelled gradient
 * frame. They hold channels 1..8 and 9..16 under a header row. With layout set, GUI_PrepareTables
 * fills the headers, channel numbers and colours, sizes the columns and centres both grids in the
 * panel; with layout clear, it only resets the value cells. setValueText writes the temperature
 * column. setAlarmMarks repaints the TC cell of each changed channel through showAlarmMark. The
 * constructor creates an item for every cell, so later item() lookups always find one.
 */
#include "views/TablePanel.h"

#include "core/TextHelpers.h"
#include "ui/Frame3D.h"
#include "ui/Twips.h"
#include "views/ViewFonts.h"

#include <QHeaderView>
#include <QTableWidget>

namespace calorvue {

namespace {
// One header row plus eight channel rows.
constexpr int kRows = 9;
// Widths of the TC column and the temperature column, in twips. Their sum, 2600, is the grid width
// W used in layout.
constexpr int kColWidthTwips[2] = {800, 1800};
// Grid alignment codes 4 (centre, centre) and 7 (right, centre).
constexpr Qt::Alignment kColAlign[2] = {Qt::AlignCenter, Qt::AlignRight | Qt::AlignVCenter};
} // namespace

TablePanel::TablePanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picPanelTabella"));
    resize(twips(9420), twips(5700));
    for (int g = 0; g < 2; ++g) {
        auto *frame = new Frame3D(this);
        frame->setObjectName(QStringLiteral("fra3DTabellaLeggiTC(%1)").arg(g));
        frame->setBordertype(5);
        frame->setBackcolor(10534119);
        frame->setFillcolor(storedValue(255, 255, 255));
        frame->setFillgradient(2);
        m_frame[g] = frame;

        auto *grid = new QTableWidget(kRows, 2, this);
        grid->setObjectName(QStringLiteral("flexTabellaLeggiTC(%1)").arg(g));
        grid->setAccessibleName(g == 0 ? QStringLiteral("TC 01-08") : QStringLiteral("TC 09-16"));
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(QAbstractItemView::NoSelection);
        grid->setFocusPolicy(Qt::NoFocus);
        grid->setFrameShape(QFrame::NoFrame);
        grid->setFont(verdana(14.25));
        grid->setWordWrap(false);
        grid->setTextElideMode(Qt::ElideNone);
        // Row height from the grid's font, as the grid control sizes its rows.
        grid->verticalHeader()->setMinimumSectionSize(1);
        // Row height is the font's height plus 6 pixels. The minimum section size is lowered to 1
        // first, so that minimum cannot raise the height.
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < 2; ++c)
                grid->setItem(r, c, new QTableWidgetItem);
        m_grid[g] = grid;
    }
}

void TablePanel::setCell(QTableWidget *grid, int row, int col, const QString &text)
{
    // Row and column must be in range; no check is made here.
    grid->item(row, col)->setText(text);
}

void TablePanel::setValueText(int grid, int row, const QString &text)
{
    // Row 0 is the header, so only rows 1..8 of grids 0 and 1 are written; anything else is
    // ignored.
    if (grid < 0 || grid > 1 || row < 1 || row >= kRows)
        return;
    setCell(m_grid[grid], row, 1, text);
}

void TablePanel::setAlarmMarks(const ChannelAlarms &alarms)
{
    for (int c = 1; c <= kChannelCount; ++c) {
        // Only changed channels are repainted. An all-None input clears every mark that was set.
        if (alarms[c] != m_alarms[c]) {
            m_alarms[c] = alarms[c];
            showAlarmMark(c);
        }
    }
}

void TablePanel::showAlarmMark(int channel)
{
    // Channels up to kBoardChannels go in grid 0 and the rest in grid 1, one row below their place
    // on the board because of the header. With eight channels a board, channel 11 lands in grid 1,
    // row 3.
    QTableWidget *grid = m_grid[channel <= kBoardChannels ? 0 : 1];
    const int row = (channel - 1) % kBoardChannels + 1;
    QTableWidgetItem *num = grid->item(row, 0);
    QTableWidgetItem *value = grid->item(row, 1);
    const ChannelAlarm a = m_alarms[channel];
    if (a == ChannelAlarm::None) {
        // With no alarm, the TC cell gets back the colours GUI_PrepareTables gives it.
        num->setForeground(storedColor(0));
        num->setBackground(storedColor(12648447));
    } else {
        num->setForeground(a == ChannelAlarm::Waiting ? QColor(Qt::white) : QColor(Qt::black));
        num->setBackground(storedColor(storedFromRgb(channelAlarmRgb(a))));
    }
    // The value cell keeps its colours; it only takes the alarm's tooltip and description.
    const QString said = channelAlarmText(a);
    for (QTableWidgetItem *item : {num, value}) {
        // Both cells get a tooltip like "TC11 " followed by the alarm text. An empty alarm text
        // clears the tooltip.
        item->setToolTip(said.isEmpty() ? QString() : QStringLiteral("TC%1 %2").arg(num->text(), said));
        item->setData(Qt::AccessibleDescriptionRole, said);
    }
}

void TablePanel::GUI_PrepareTables(bool layout, bool emptyValues)
{
    for (int g = 0; g < 2; ++g) {
        QTableWidget *grid = m_grid[g];
        int heightPx = 0;
        if (layout) {
            setCell(grid, 0, 0, QStringLiteral("TC"));
            setCell(grid, 0, 1, QStringLiteral("TEMP °C "));
            for (int c = 0; c < 2; ++c) {
                grid->setColumnWidth(c, twips(kColWidthTwips[c]));
                QTableWidgetItem *head = grid->item(0, c);
                head->setTextAlignment(kColAlign[c]);
                head->setBackground(storedColor(0x8000000F));
                head->setForeground(storedColor(0x80000012));
            }
            // heightPx starts with the header row and adds each channel row below, in pixels.
            heightPx = grid->rowHeight(0);
        }
        for (int r = 1; r < kRows; ++r) {
            if (layout) {
                QTableWidgetItem *num = grid->item(r, 0);
                num->setForeground(storedColor(0));
                num->setBackground(storedColor(12648447));
                num->setTextAlignment(kColAlign[0]);
                // Channel numbers run 01..08 in grid 0 and 09..16 in grid 1.
                num->setText(ZeroPad(g == 0 ? r : r + 8, 2));
                QTableWidgetItem *value = grid->item(r, 1);
                value->setForeground(storedColor(12154643));
                value->setBackground(storedColor(storedValue(255, 255, 255)));
                value->setTextAlignment(kColAlign[1]);
                // Reapplies any alarm already stored, so a fresh layout does not wipe the marks.
                showAlarmMark(g * kBoardChannels + r);
            }
            // Value cells are emptied at a session's start; otherwise they show the placeholder
            // "+0000.0 ".
            setCell(grid, r, 1, emptyValues ? QString() : QStringLiteral("+0000.0 "));
            if (layout)
                heightPx += grid->rowHeight(r);
        }
        if (layout) {
            // Placed in twips, as the layout rules are written.
            const int W = (kColWidthTwips[0] + kColWidthTwips[1]);
            // Pixels are turned to twips at 15 each, for the height and for the panel's size.
            const int H = heightPx * 15;
            const int SW = width() * 15;
            const int SH = height() * 15;
            // The width left over after both grids is split into four gaps: one on the left, two
            // between the grids and one on the right. With SW 9420 and W 2600, the gap is 1055, so
            // grid 0 sits at 1055, grid 1 at 5765, and 1055 is left on the right.
            const int gap = (SW - 2 * W) / 4;
            const int left = g == 0 ? gap : W + 3 * gap;
            // Both grids are centred vertically in the panel.
            const int top = (SH - H) / 2;
            grid->setGeometry(twips(left), twips(top), grid->columnWidth(0) + grid->columnWidth(1), heightPx);
            // Each frame extends 60 twips beyond its grid on every side.
            m_frame[g]->setGeometry(twipsRect(left - 60, top - 60, W + 120, H + 120));
        }
    }
}

} // namespace calorvue
