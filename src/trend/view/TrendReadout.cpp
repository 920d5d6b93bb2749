#include "trend/view/TrendReadout.h"

#include "trend/TrendAxes.h"
#include "trend/view/TrendLineSample.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace calorvue {

namespace {
const char *const kColumnTitles[TrendReadout::ColumnCount] = {QT_TRANSLATE_NOOP("TrendReadout", "CURSORE"),
                                                              QT_TRANSLATE_NOOP("TrendReadout", "RIF."),
                                                              QT_TRANSLATE_NOOP("TrendReadout", "C − RIF."),
                                                              "A",
                                                              "B",
                                                              "B − A"};
const char *const kColumnNames[TrendReadout::ColumnCount] = {
    QT_TRANSLATE_NOOP("TrendReadout", "cursore"),
    QT_TRANSLATE_NOOP("TrendReadout", "riferimento al cursore"),
    QT_TRANSLATE_NOOP("TrendReadout", "differenza cursore − riferimento"),
    QT_TRANSLATE_NOOP("TrendReadout", "cursore A"),
    QT_TRANSLATE_NOOP("TrendReadout", "cursore B"),
    QT_TRANSLATE_NOOP("TrendReadout", "differenza B − A")};

// A column's title or name in the language in force ("A", "B" need none).
QString columnText(const char *text)
{
    return QCoreApplication::translate("TrendReadout", text);
}
constexpr auto kNone = "—";
// The widest figure a column may show: a time with tenths, or (the
// reference's columns, which show no time) a temperature or difference.
constexpr auto kWidestTime = "-0:00:00,0";
constexpr auto kWidestTemperature = "-0000,0";
// Between columns; closer with a reference, whose two columns must fit
// beside the chart too.
constexpr int kSpacing = 10;
constexpr int kSpacingWithReference = 6;

bool isReferenceColumn(int column)
{
    return column == TrendReadout::Reference || column == TrendReadout::CursorMinusReference;
}

QLabel *figureLabel(QWidget *parent)
{
    auto *l = new QLabel(QString::fromUtf8(kNone), parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}
} // namespace

TrendReadout::TrendReadout(QWidget *parent) : QWidget(parent)
{
    m_grid = new QGridLayout(this);
    auto *grid = m_grid;
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(kSpacing);
    grid->setVerticalSpacing(2);
    for (int c = 0; c < ColumnCount; ++c) {
        auto *title = new QLabel(columnText(kColumnTitles[c]), this);
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        title->setAccessibleName(columnText(kColumnTitles[c]));
        title->setAccessibleDescription(columnText(kColumnNames[c]));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        grid->addWidget(title, 0, c + 1);
        m_title[c] = title;
    }
    auto *timeTitle = new QLabel(QCoreApplication::translate("TrendReadout", "TEMPO"), this);
    QFont bold = timeTitle->font();
    bold.setBold(true);
    timeTitle->setFont(bold);
    grid->addWidget(timeTitle, 1, 0);
    for (int c = 0; c < ColumnCount; ++c) {
        if (isReferenceColumn(c))
            continue;
        m_time[c] = figureLabel(this);
        m_time[c]->setFont(bold);
        grid->addWidget(m_time[c], 1, c + 1);
    }
    for (int ch = 1; ch <= 16; ++ch) {
        // The channel's box beside a piece of its line as the chart draws it.
        auto *swatch = new QWidget(this);
        auto *frame = new QHBoxLayout(swatch);
        frame->setContentsMargins(0, 0, 0, 0);
        frame->setSpacing(3);
        m_sample[ch - 1] = new TrendLineSample(ch, swatch);
        frame->addWidget(m_sample[ch - 1]);
        auto *box = new QCheckBox(QStringLiteral("%1").arg(ch, 2, 10, QLatin1Char('0')), swatch);
        box->setObjectName(QStringLiteral("chkTrendLine(%1)").arg(ch));
        box->setChecked(true);
        box->setAccessibleName(QCoreApplication::translate("TrendReadout", "Canale %1").arg(ch));
        box->setAccessibleDescription(
            QCoreApplication::translate("TrendReadout", "Mostra il canale %1 nel grafico").arg(ch));
        frame->addWidget(box);
        m_swatch[ch - 1] = swatch;
        m_box[ch - 1] = box;
        m_inUse[ch - 1] = true;
        grid->addWidget(swatch, ch + 1, 0);
        for (int c = 0; c < ColumnCount; ++c) {
            m_value[ch - 1][c] = figureLabel(this);
            grid->addWidget(m_value[ch - 1][c], ch + 1, c + 1);
        }
    }
    grid->setRowStretch(18, 1);
    updateWidths();
    updateVisibility();
    show(std::nullopt, std::nullopt, std::nullopt);
}

void TrendReadout::changeEvent(QEvent *event)
{
    // The tab the readout sits in gives it its font: the figures' widths follow.
    if (event->type() == QEvent::FontChange)
        updateWidths();
    QWidget::changeEvent(event);
}

void TrendReadout::updateWidths()
{
    // Each figure is at least as wide as the widest its column may show, so
    // that the columns do not move as the cursors do.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics plainMetrics(font());
    const QFontMetrics boldMetrics(bold);
    for (int c = 0; c < ColumnCount; ++c) {
        // The titles too: a narrow tab squeezes the chart, never a title.
        m_title[c]->setMinimumWidth(boldMetrics.horizontalAdvance(m_title[c]->text()));
        const QString widest = QString::fromUtf8(isReferenceColumn(c) ? kWidestTemperature : kWidestTime);
        const int valueWidth = plainMetrics.horizontalAdvance(widest) + 4;
        if (m_time[c])
            m_time[c]->setMinimumWidth(boldMetrics.horizontalAdvance(widest) + 4);
        for (auto &row : m_value)
            row[c]->setMinimumWidth(valueWidth);
    }
}

void TrendReadout::setLineLook(int channel, const QColor &color, bool dashDot)
{
    m_sample[channel - 1]->setLook(color, dashDot);
}

void TrendReadout::setChannelInUse(int channel, bool inUse)
{
    m_inUse[channel - 1] = inUse;
    updateVisibility();
}

void TrendReadout::setReferenceShown(bool shown)
{
    m_referenceShown = shown;
    m_grid->setHorizontalSpacing(shown ? kSpacingWithReference : kSpacing);
    updateVisibility();
}

void TrendReadout::updateVisibility()
{
    for (int c = 0; c < ColumnCount; ++c) {
        // The cursors' columns are always there ("—" until a cursor is
        // placed): columns that came and went on a click would resize the
        // chart beside under the pointer, and the next click would land at
        // another time than the one aimed at.
        const bool column = !isReferenceColumn(c) || m_referenceShown;
        m_title[c]->setVisible(column);
        if (m_time[c])
            m_time[c]->setVisible(column);
        for (int ch = 1; ch <= 16; ++ch)
            m_value[ch - 1][c]->setVisible(column && m_inUse[ch - 1]);
    }
    for (int ch = 1; ch <= 16; ++ch)
        m_swatch[ch - 1]->setVisible(m_inUse[ch - 1]);
}

void TrendReadout::setFigure(QLabel *label, const QString &what, const QString &text, const QString &unit)
{
    label->setText(text);
    label->setAccessibleName(text == QString::fromUtf8(kNone)
                                 ? what + QCoreApplication::translate("TrendReadout", ": nessun valore")
                                 : what + QStringLiteral(": ") + text + unit);
}

void TrendReadout::show(const std::optional<TrendReading> &cursor, const std::optional<TrendReading> &a,
                        const std::optional<TrendReading> &b, const std::optional<TrendReading> &reference)
{
    std::optional<TrendDifference> diff;
    if (a && b)
        diff = difference(*a, *b);
    // Recording − reference: the reference is the "from" side.
    std::optional<TrendDifference> againstReference;
    if (cursor && reference)
        againstReference = difference(*reference, *cursor);
    const std::optional<TrendReading> *readings[ColumnCount] = {&cursor, &reference, nullptr,
                                                                &a,      &b,         nullptr};
    const std::optional<TrendDifference> *differences[ColumnCount] = {nullptr, nullptr, &againstReference,
                                                                      nullptr, nullptr, &diff};
    const QString none = QString::fromUtf8(kNone);
    for (int c = 0; c < ColumnCount; ++c) {
        if (!m_time[c])
            continue;
        const QString what =
            QCoreApplication::translate("TrendReadout", "Tempo, ") + columnText(kColumnNames[c]);
        QString text = none;
        if (readings[c] && *readings[c])
            text = elapsedText((*readings[c])->timeMs);
        else if (differences[c] && *differences[c])
            text = elapsedText((*differences[c])->dtMs);
        setFigure(m_time[c], what, text, QString());
    }
    for (int ch = 1; ch <= 16; ++ch) {
        const std::size_t k = std::size_t(ch - 1);
        for (int c = 0; c < ColumnCount; ++c) {
            const QString what = QCoreApplication::translate("TrendReadout", "Canale %1, %2")
                                     .arg(ch)
                                     .arg(columnText(kColumnNames[c]));
            QString text = none;
            if (readings[c] && *readings[c] && (*readings[c])->values[k])
                text = temperatureText(*(*readings[c])->values[k]);
            else if (differences[c] && *differences[c] && (*differences[c])->dT[k])
                text = signedTemperatureText(*(*differences[c])->dT[k]);
            setFigure(m_value[k][c], what, text, QStringLiteral(" °C"));
        }
    }
}

} // namespace calorvue
