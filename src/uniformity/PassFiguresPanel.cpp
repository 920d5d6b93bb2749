#include "uniformity/PassFiguresPanel.h"

#include "analysis/RecipeStatus.h"
#include "uniformity/UniformityText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace calorvue {

namespace {

QFont pixelFont(const QFont &base, int pixels, bool bold)
{
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

PassFiguresPanel::PassFiguresPanel(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    struct Caption
    {
        const char *text;
        const char *accessible;
    };
    const Caption captions[FigureCount] = {
        {"MEDIA °C", "Media del passaggio in gradi Celsius"},
        {"MIN °C", "Minimo del passaggio in gradi Celsius"},
        {"MAX °C", "Massimo del passaggio in gradi Celsius"},
        {"ESCURSIONE °C", "Escursione del passaggio in gradi Celsius"},
        {"σ °C", "Sigma del passaggio in gradi Celsius"},
        {"3σ °C", "Tre sigma del passaggio in gradi Celsius"},
        {"±%", "Non uniformità del passaggio in percento"},
    };
    for (int i = 0; i < FigureCount; ++i)
        addFigure(Figure(i), QString::fromUtf8(captions[i].text), QString::fromUtf8(captions[i].accessible));
    // Row 0, the level: three cells; row 1, how even it is: four. Twelve
    // columns share them out.
    for (int i = 0; i < FigureCount; ++i) {
        auto *cell = new QVBoxLayout;
        cell->setSpacing(0);
        cell->addWidget(m_captions[i]);
        auto *value = new QHBoxLayout;
        value->setSpacing(4);
        value->addWidget(m_values[i], 0, Qt::AlignBottom);
        if (m_channels[i])
            value->addWidget(m_channels[i], 0, Qt::AlignBottom);
        value->addStretch(1);
        cell->addLayout(value);
        const bool top = i <= Max;
        const int column = top ? 4 * i : 3 * (i - Range);
        grid->addLayout(cell, top ? 0 : 1, column, 1, top ? 4 : 3);
    }
    for (int c = 0; c < 12; ++c)
        grid->setColumnStretch(c, 1);

    m_pass = new QLabel(this);
    m_pass->setAccessibleName(QStringLiteral("Ultimo passaggio"));
    m_pass->setFont(pixelFont(font(), 11, false));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_pass);
    layout->addLayout(grid);
    clear();
}

void PassFiguresPanel::addFigure(Figure figure, const QString &caption, const QString &accessible)
{
    auto *captionLabel = new QLabel(caption, this);
    captionLabel->setFont(pixelFont(font(), 11, true));
    QPalette dim = captionLabel->palette();
    dim.setColor(QPalette::WindowText, QColor(70, 70, 70));
    captionLabel->setPalette(dim);

    auto *value = new QLabel(this);
    value->setFont(pixelFont(font(), 20, true));
    value->setAccessibleName(accessible);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    captionLabel->setBuddy(value);

    m_captions[figure] = captionLabel;
    m_values[figure] = value;
    if (figure == Min || figure == Max) {
        auto *channel = new QLabel(this);
        channel->setFont(pixelFont(font(), 12, true));
        channel->setAccessibleName(figure == Min ? QStringLiteral("Termocoppia del minimo")
                                                 : QStringLiteral("Termocoppia del massimo"));
        m_channels[figure] = channel;
    }
}

void PassFiguresPanel::setChannel(Figure figure, int channel)
{
    m_channels[figure]->setText(channel > 0 ? QStringLiteral("TC %1").arg(channelNumber(channel))
                                            : QString());
}

void PassFiguresPanel::setPeriod(qint64 periodMs)
{
    m_periodMs = periodMs;
}

void PassFiguresPanel::showPass(double t, const analysis::RowFigures &f)
{
    QString line = QStringLiteral("Ultimo passaggio %1 · %2")
                       .arg(analysis::minutesSeconds(t), f.n == 1 ? QStringLiteral("1 TC valido")
                                                                  : QStringLiteral("%1 TC validi").arg(f.n));
    if (m_periodMs > 0)
        line += QStringLiteral(" · ogni %1").arg(periodText(m_periodMs));
    m_pass->setText(line);
    if (!f.hasFigures()) {
        for (QLabel *v : m_values)
            v->setText(QString::fromUtf16(kNoFigure));
        setChannel(Min, 0);
        setChannel(Max, 0);
        return;
    }
    m_values[Mean]->setText(italianNumber(f.mean, 2));
    m_values[Min]->setText(italianNumber(f.min, 1));
    m_values[Max]->setText(italianNumber(f.max, 1));
    m_values[Range]->setText(italianNumber(f.range, 1));
    m_values[Sigma]->setText(italianNumber(f.sigma, 2));
    m_values[ThreeSigma]->setText(italianNumber(f.threeSigma, 2));
    m_values[Nonuniformity]->setText(italianNumber(f.nonuniformityPct, 2));
    setChannel(Min, f.minTc);
    setChannel(Max, f.maxTc);
}

void PassFiguresPanel::clear()
{
    m_pass->setText(QStringLiteral("In attesa della prima lettura."));
    for (QLabel *v : m_values)
        v->setText(QString::fromUtf16(kNoFigure));
    setChannel(Min, 0);
    setChannel(Max, 0);
}

} // namespace calorvue
