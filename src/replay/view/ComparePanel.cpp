/*
 * Shows a comparison with a reference as labels, a per-channel table and a map of the differences,
 * and builds the texts for alignment, largest difference and compared windows. The constructor
 * creates the table with kChannelCount rows and four columns and puts one item in every cell, so
 * clear and showComparison only change item texts and fonts. Labels get their text only through
 * setText, where an empty text also hides the label. That is how clear blanks the panel and how
 * showComparison leaves out parts that do not apply. Channels are numbered from 1 in the data and
 * sit one row lower in the table.
 */
#include "replay/view/ComparePanel.h"

#include "analysis/WindowText.h"
#include "heatmap/view/HeatMapView.h"
#include "replay/ReplayText.h"
#include "trend/TrendAxes.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace calorvue {

namespace {
constexpr int kDecimals = 2; // means of readings in tenths: hundredths tell them apart
// This dash is shown wherever a channel has no mean or no difference.
const QString kNone = QStringLiteral("\u2014");

QString meanText(const analysis::OptDouble &v)
{
    // A missing mean shows as the dash, never as zero.
    return v ? temperatureText(*v, kDecimals) : kNone;
}

QString tcName(int channel)
{
    // The number is two digits with a leading zero: channel 3 reads TC03.
    return QStringLiteral("TC%1").arg(channel, 2, 10, QLatin1Char('0'));
}
} // namespace

QString alignmentText(const ReferenceAlignment &a, bool withRecipe)
{
    // Start alignment has no crossing level to give. showComparison passes whether the recording
    // has a transient as withRecipe, which picks between the two texts.
    if (a.on == ReferenceAlignment::On::Start)
        return withRecipe
                   ? QCoreApplication::translate(
                         "ComparePanel",
                         "Allineate sull'inizio: la media non attraversa il bordo della banda in "
                         "entrambe le registrazioni.")
                   : QCoreApplication::translate("ComparePanel", "Allineate sull'inizio (nessuna ricetta).");
    // Otherwise the text gives the crossing level and, as elapsed times, where the mean crosses it
    // in each recording.
    return QCoreApplication::translate(
               "ComparePanel", "Allineate dove la media attraversa %1 °C: a %2 nella registrazione, a %3 nel "
                               "riferimento.")
        .arg(temperatureText(a.levelC), replayElapsedText(a.recordingS), replayElapsedText(a.referenceS));
}

QString maxDifferenceText(const analysis::ReferenceComparison &diff)
{
    // The sentence needs both the largest value and its channel; if either is missing, it says no
    // channel has a mean in both.
    if (!diff.maxAbsDiff || !diff.maxAbsDiffTc)
        return QCoreApplication::translate("ComparePanel",
                                           "Differenza massima: nessun canale con una media in entrambe.");
    // The largest difference is shown unsigned, then with its sign in brackets, taken from that
    // channel's own difference.
    return QCoreApplication::translate("ComparePanel", "Differenza massima: %1 °C su %2 (%3 °C)")
        .arg(temperatureText(*diff.maxAbsDiff, kDecimals), tcName(*diff.maxAbsDiffTc),
             signedTemperatureText(diff.diffMeans[*diff.maxAbsDiffTc].value_or(0), kDecimals));
}

QString comparedWindowsText(const analysis::WindowInfo &recording, const analysis::WindowInfo &reference)
{
    return QCoreApplication::translate("ComparePanel",
                                       "Finestra della registrazione: %1.\nFinestra del riferimento: %2.")
        .arg(analysis::windowSpanText(recording), analysis::windowSpanText(reference));
}

ComparePanel::ComparePanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ComparePanel"));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lblCompareTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setWordWrap(true);
    m_alignment = new QLabel(this);
    m_alignment->setObjectName(QStringLiteral("lblCompareAlignment"));
    m_alignment->setWordWrap(true);
    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("lblCompareHeader"));
    m_header->setWordWrap(true);
    // The header differences and the note that the windows differ are in red so they stand out.
    m_header->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_max = new QLabel(this);
    m_max->setObjectName(QStringLiteral("lblCompareMax"));
    m_max->setFont(bold);
    m_windows = new QLabel(this);
    m_windows->setObjectName(QStringLiteral("lblCompareWindows"));
    m_windows->setWordWrap(true);
    m_windowsDiffer = new QLabel(this);
    m_windowsDiffer->setObjectName(QStringLiteral("lblCompareWindowsDiffer"));
    m_windowsDiffer->setWordWrap(true);
    m_windowsDiffer->setFont(bold);
    m_windowsDiffer->setStyleSheet(QStringLiteral("color: #b00000;"));

    // Every cell gets an item here, so clear and showComparison can call item(r, c) and set its
    // text directly.
    m_table = new QTableWidget(kChannelCount, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("tblCompare"));
    m_table->setAccessibleName(QCoreApplication::translate(
        "ComparePanel", "Medie per canale: registrazione, riferimento e differenza"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("TC"),
                                        QCoreApplication::translate("ComparePanel", "Registrazione [°C]"),
                                        QCoreApplication::translate("ComparePanel", "Riferimento [°C]"),
                                        QCoreApplication::translate("ComparePanel", "Differenza [°C]")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // As wide as its columns: the differences are the point of the table.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < kChannelCount; ++r)
        for (int c = 0; c < ColumnCount; ++c) {
            auto *item = new QTableWidgetItem;
            // The channel name is centred; the numbers are right-aligned so figures with the same
            // decimals line up.
            item->setTextAlignment(c == ColChannel ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, c, item);
        }

    m_mapCaption = new QLabel(QCoreApplication::translate(
                                  "ComparePanel",
                                  "Mappa delle differenze (registrazione \u2212 riferimento), °C: "
                                  "\u00ABpi\u00F9 caldo\u00BB \u00E8 il canale dove la registrazione supera "
                                  "di pi\u00F9 il riferimento"),
                              this);
    m_mapCaption->setWordWrap(true);
    m_map = new HeatMapView(this);
    m_map->setObjectName(QStringLiteral("CompareMap"));
    // The map writes the differences as the table does: "+0,06", not "0,1".
    m_map->setNumbers(HeatMapNumbers{kDecimals, true});

    // One column, table over map: narrow enough to stand beside the main
    // window on a 1280-pixel screen instead of over its commands.
    auto *body = new QVBoxLayout;
    body->addWidget(m_table, 0, Qt::AlignHCenter);
    body->addWidget(m_max);
    body->addWidget(m_mapCaption);
    body->addWidget(m_map, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_title);
    layout->addWidget(m_alignment);
    layout->addWidget(m_header);
    layout->addWidget(m_windows);
    layout->addWidget(m_windowsDiffer);
    layout->addLayout(body, 1);
    // The panel starts in the empty state: labels hidden, the channel column filled, and no values
    // in the table.
    clear();
}

// The accessible name follows the shown text. An empty text hides the label, so a part that does
// not apply leaves no gap in the layout.
void ComparePanel::setText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleName(text);
    label->setVisible(!text.isEmpty());
}

void ComparePanel::setConfiguration(const CfgInfo &cfg)
{
    m_map->setConfiguration(cfg);
}

void ComparePanel::clear()
{
    setText(m_title,
            QCoreApplication::translate(
                "ComparePanel", "Nessun riferimento: CONFRONTA apre la registrazione con cui confrontare."));
    setText(m_alignment, QString());
    setText(m_header, QString());
    setText(m_max, QString());
    setText(m_windows, QString());
    setText(m_windowsDiffer, QString());
    for (int r = 0; r < kChannelCount; ++r) {
        m_table->item(r, ColChannel)->setText(tcName(r + 1));
        for (int c = ColRecording; c < ColumnCount; ++c)
            m_table->item(r, c)->setText(QString());
    }
    // The map's pass is cleared too, so no differences from a former comparison remain.
    m_map->clearPass();
}

void ComparePanel::showComparison(const RecordingComparison &c, const QString &recordingName,
                                  const QString &referenceName)
{
    setText(m_title, QCoreApplication::translate("ComparePanel", "Confronto di %1 con il riferimento %2")
                         .arg(recordingName, referenceName));
    setText(m_alignment, alignmentText(c.alignment, c.recording.transient.has_value()));
    // With no header differences, the join is empty and the red label is hidden.
    setText(m_header, c.headerDifferences.join(QLatin1Char('\n')));
    setText(m_max, maxDifferenceText(c.diff));
    // The two windows the means come from, and plainly when they are not alike.
    setText(m_windows, comparedWindowsText(c.recording.window, c.reference.window));
    setText(m_windowsDiffer, analysis::windowsDifferText(c.recording.window, c.reference.window));
    ChannelValues diffs;
    // Channel ch is table row ch − 1, while diffs and the mean vectors are indexed by ch itself.
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        const int r = ch - 1;
        const auto &mine = c.recording.uniformity.channelMeans[ch];
        const auto &theirs = c.reference.uniformity.channelMeans[ch];
        const auto &d = c.diff.diffMeans[ch];
        m_table->item(r, ColRecording)->setText(meanText(mine));
        m_table->item(r, ColReference)->setText(meanText(theirs));
        m_table->item(r, ColDifference)->setText(d ? signedTemperatureText(*d, kDecimals) : kNone);
        // Only the row of the largest difference is bold. The font is set on every row so that a
        // row left bold by an earlier comparison goes back to normal.
        const bool largest = c.diff.maxAbsDiffTc && *c.diff.maxAbsDiffTc == ch;
        QFont f = m_table->font();
        f.setBold(largest);
        for (int col = 0; col < ColumnCount; ++col)
            m_table->item(r, col)->setFont(f);
        diffs[ch] = d;
    }
    // The map shows recording − reference per channel, with empty entries where the table shows
    // the dash.
    m_map->setValues(diffs);
}

} // namespace calorvue
