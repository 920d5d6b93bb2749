#include "trend/view/TrendReadout.h"

#include "trend/TrendAxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace calorvue {

namespace {
const char *const kColumnTitles[TrendReadout::ColumnCount] = {"CURSORE", "A", "B", "B − A"};
const char *const kColumnNames[TrendReadout::ColumnCount] = {"cursore", "cursore A", "cursore B",
                                                              "differenza B − A"};
constexpr auto kNone = "—";

QLabel *figureLabel(QWidget *parent)
{
    auto *l = new QLabel(QString::fromUtf8(kNone), parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-0:00:00,0")) + 4);
    return l;
}
} // namespace

TrendReadout::TrendReadout(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    for (int c = 0; c < ColumnCount; ++c) {
        auto *title = new QLabel(QString::fromUtf8(kColumnTitles[c]), this);
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        grid->addWidget(title, 0, c + 1);
    }
    auto *timeTitle = new QLabel(QStringLiteral("TEMPO"), this);
    QFont bold = timeTitle->font();
    bold.setBold(true);
    timeTitle->setFont(bold);
    grid->addWidget(timeTitle, 1, 0);
    for (int c = 0; c < ColumnCount; ++c) {
        m_time[c] = figureLabel(this);
        m_time[c]->setFont(bold);
        grid->addWidget(m_time[c], 1, c + 1);
    }
    for (int ch = 1; ch <= 16; ++ch) {
        // The chart panel's look: the check box inside a frame of the line's colour.
        auto *swatch = new QWidget(this);
        swatch->setAutoFillBackground(true);
        auto *frame = new QHBoxLayout(swatch);
        frame->setContentsMargins(4, 2, 4, 2);
        auto *box = new QCheckBox(QStringLiteral("%1").arg(ch, 2, 10, QLatin1Char('0')), swatch);
        box->setObjectName(QStringLiteral("chkTrendLine(%1)").arg(ch));
        box->setChecked(true);
        box->setAutoFillBackground(true);
        box->setAccessibleName(QStringLiteral("Canale %1").arg(ch));
        box->setAccessibleDescription(QStringLiteral("Mostra il canale %1 nel grafico").arg(ch));
        frame->addWidget(box);
        m_swatch[ch - 1] = swatch;
        m_box[ch - 1] = box;
        grid->addWidget(swatch, ch + 1, 0);
        for (int c = 0; c < ColumnCount; ++c) {
            m_value[ch - 1][c] = figureLabel(this);
            grid->addWidget(m_value[ch - 1][c], ch + 1, c + 1);
        }
    }
    grid->setRowStretch(18, 1);
    show(std::nullopt, std::nullopt, std::nullopt);
}

void TrendReadout::setColor(int channel, const QColor &color)
{
    QPalette pal = m_swatch[channel - 1]->palette();
    pal.setColor(QPalette::Window, color);
    m_swatch[channel - 1]->setPalette(pal);
}

void TrendReadout::setChannelInUse(int channel, bool inUse)
{
    m_swatch[channel - 1]->setVisible(inUse);
    for (QLabel *l : m_value[channel - 1])
        l->setVisible(inUse);
}

void TrendReadout::setFigure(QLabel *label, const QString &what, const QString &text, const QString &unit)
{
    label->setText(text);
    label->setAccessibleName(text == QString::fromUtf8(kNone) ? what + QStringLiteral(": nessun valore")
                                                               : what + QStringLiteral(": ") + text + unit);
}

void TrendReadout::show(const std::optional<TrendReading> &cursor, const std::optional<TrendReading> &a,
                        const std::optional<TrendReading> &b)
{
    const std::optional<TrendReading> *readings[3] = {&cursor, &a, &b};
    std::optional<TrendDifference> diff;
    if (a && b)
        diff = difference(*a, *b);
    const QString none = QString::fromUtf8(kNone);
    for (int c = 0; c < ColumnCount; ++c) {
        const QString what = QStringLiteral("Tempo, ") + QString::fromUtf8(kColumnNames[c]);
        QString text = none;
        if (c < Difference && *readings[c])
            text = elapsedText((*readings[c])->timeMs);
        else if (c == Difference && diff)
            text = elapsedText(diff->dtMs);
        setFigure(m_time[c], what, text, QString());
    }
    for (int ch = 1; ch <= 16; ++ch) {
        const std::size_t k = std::size_t(ch - 1);
        for (int c = 0; c < ColumnCount; ++c) {
            const QString what = QStringLiteral("Canale %1, %2").arg(ch).arg(QString::fromUtf8(kColumnNames[c]));
            QString text = none;
            if (c < Difference && *readings[c] && (*readings[c])->values[k])
                text = temperatureText(*(*readings[c])->values[k]);
            else if (c == Difference && diff && diff->dT[k])
                text = signedTemperatureText(*diff->dT[k]);
            setFigure(m_value[k][c], what, text, QStringLiteral(" °C"));
        }
    }
}

} // namespace calorvue
