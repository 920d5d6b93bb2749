/*
 * Lays out seven labelled figures of one pass with a pass line above them, and turns
 * analysis::RowFigures into their texts and spoken names. The constructor creates a caption and a
 * value label for every figure, plus a channel label for MIN and MAX. It places the four key
 * figures two to a row in large type and the three spread figures in a row under them. showPass
 * and clear call setChannel before setValue, because setValue reads the channel label's text into
 * the value's accessible name.
 */
#include "uniformity/PassFiguresPanel.h"

#include "analysis/RecipeStatus.h"
#include "ui/ReadableFont.h"
#include "uniformity/UniformityText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace calorvue {

namespace {

// A copy of the base font with only its pixel size and weight replaced; family and other
// attributes stay those of base.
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
    struct Caption
    {
        const char *text;
        const char *spoken; // what a screen reader says before the value
        const char *unit;   // and after it
    };
    // Indexed by Figure, so the entries must stay in the enum's order: Mean, Min, Max, Range,
    // Sigma, ThreeSigma, Nonuniformity. The texts are only marked here and translated below with
    // the same context.
    const Caption captions[FigureCount] = {
        {QT_TRANSLATE_NOOP("PassFiguresPanel", "MEDIA °C"),
         QT_TRANSLATE_NOOP("PassFiguresPanel", "Media del passaggio"),
         QT_TRANSLATE_NOOP("PassFiguresPanel", "gradi Celsius")},
        {QT_TRANSLATE_NOOP("PassFiguresPanel", "MIN °C"),
         QT_TRANSLATE_NOOP("PassFiguresPanel", "Minimo del passaggio"),
         QT_TRANSLATE_NOOP("PassFiguresPanel", "gradi Celsius")},
        {QT_TRANSLATE_NOOP("PassFiguresPanel", "MAX °C"),
         QT_TRANSLATE_NOOP("PassFiguresPanel", "Massimo del passaggio"),
         QT_TRANSLATE_NOOP("PassFiguresPanel", "gradi Celsius")},
        {QT_TRANSLATE_NOOP("PassFiguresPanel", "ESCURSIONE °C"),
         QT_TRANSLATE_NOOP("PassFiguresPanel", "Escursione del passaggio"),
         QT_TRANSLATE_NOOP("PassFiguresPanel", "gradi Celsius")},
        {QT_TRANSLATE_NOOP("PassFiguresPanel", "σ °C"),
         QT_TRANSLATE_NOOP("PassFiguresPanel", "Sigma del passaggio"),
         QT_TRANSLATE_NOOP("PassFiguresPanel", "gradi Celsius")},
        {QT_TRANSLATE_NOOP("PassFiguresPanel", "3σ °C"),
         QT_TRANSLATE_NOOP("PassFiguresPanel", "Tre sigma del passaggio"),
         QT_TRANSLATE_NOOP("PassFiguresPanel", "gradi Celsius")},
        {QT_TRANSLATE_NOOP("PassFiguresPanel", "±%"),
         QT_TRANSLATE_NOOP("PassFiguresPanel", "Non uniformità del passaggio"),
         QT_TRANSLATE_NOOP("PassFiguresPanel", "percento")},
    };
    for (int i = 0; i < FigureCount; ++i) {
        addFigure(Figure(i), QCoreApplication::translate("PassFiguresPanel", captions[i].text));
        // The translated spoken name and unit are kept, since setValue rebuilds the accessible
        // name with every value.
        m_spoken[i] = QCoreApplication::translate("PassFiguresPanel", captions[i].spoken);
        m_units[i] = QCoreApplication::translate("PassFiguresPanel", captions[i].unit);
    }

    // The four key figures large, two a row (the level, then where it is
    // lowest and highest); how even the pass is in a row of three under them.
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(0);
    const Figure keys[] = {Mean, Range, Min, Max};
    for (int k = 0; k < 4; ++k) {
        const Figure f = keys[k];
        // Example: k 0 puts Mean at row 0, column 0; k 1 puts Range at row 0, column 3; k 2 puts
        // Min at row 2, column 0; k 3 puts Max at row 2, column 3. Each caption takes that row and
        // its value the row under it, both three columns wide.
        const int row = 2 * (k / 2), column = 3 * (k % 2);
        // The channel of min and max beside its caption, so the figure has
        // the cell's width.
        auto *caption = new QHBoxLayout;
        caption->setSpacing(6);
        caption->addWidget(m_captions[f], 0, Qt::AlignBaseline);
        // Only Min and Max have a channel label; for the other figures the entry is null.
        if (m_channels[f])
            caption->addWidget(m_channels[f], 0, Qt::AlignBaseline);
        caption->addStretch(1);
        grid->addLayout(caption, row, column, 1, 3);
        grid->addWidget(m_values[f], row + 1, column, 1, 3);
    }
    const Figure spread[] = {Sigma, ThreeSigma, Nonuniformity};
    for (int k = 0; k < 3; ++k) {
        const Figure f = spread[k];
        auto *cell = new QHBoxLayout;
        cell->setSpacing(4);
        cell->addWidget(m_captions[f], 0, Qt::AlignBaseline);
        cell->addWidget(m_values[f], 0, Qt::AlignBaseline);
        cell->addStretch(1);
        // The spread figures fill row 4 at columns 0, 2 and 4, two columns each, so over the six
        // equally stretched columns they split the width in thirds while the key figures split it
        // in halves.
        grid->addLayout(cell, 4, 2 * k, 1, 2);
    }
    for (int c = 0; c < 6; ++c)
        grid->setColumnStretch(c, 1);

    m_pass = new QLabel(this);
    m_pass->setFont(pixelFont(font(), kCaptionPixels, false));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_pass);
    layout->addLayout(grid);
    // Gives every label its initial text and accessible name.
    clear();
}

void PassFiguresPanel::addFigure(Figure figure, const QString &caption)
{
    // Key figures are sized by the height of their digits through fontWithGlyphHeight; the other
    // values get a fixed pixel size.
    const bool key = figure == Mean || figure == Min || figure == Max || figure == Range;
    auto *captionLabel = new QLabel(caption, this);
    captionLabel->setFont(pixelFont(font(), kCaptionPixels, true));
    QPalette dim = captionLabel->palette();
    dim.setColor(QPalette::WindowText, QColor(60, 60, 60));
    captionLabel->setPalette(dim);

    auto *value = new QLabel(this);
    value->setFont(key ? fontWithGlyphHeight(font(), kKeyFigureGlyphPixels, true)
                       : pixelFont(font(), kSpreadFigurePixels, true));
    // Values can be selected with the mouse, so a number can be copied.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    captionLabel->setBuddy(value);

    m_captions[figure] = captionLabel;
    m_values[figure] = value;
    // Channel labels exist only for Min and Max; setChannel indexes m_channels without a null
    // check, so it must be called with one of the two.
    if (figure == Min || figure == Max) {
        auto *channel = new QLabel(this);
        channel->setFont(pixelFont(font(), kChannelPixels, true));
        m_channels[figure] = channel;
    }
}

// On a font change only the four key values are remade; captions, channels and spread values keep
// the fonts set in addFigure.
void PassFiguresPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The digits' height depends on the family the page hands down: measured
    // again with it.
    if (event->type() == QEvent::FontChange)
        for (Figure key : {Mean, Min, Max, Range})
            m_values[key]->setFont(fontWithGlyphHeight(font(), kKeyFigureGlyphPixels, true));
}

// A value showing the no-figure mark is spoken as having no value, without a unit. Otherwise, for
// Min with text "21,5" and a channel shown, the name is "Minimo del passaggio: 21,5 gradi Celsius,
// " followed by the channel label's text.
void PassFiguresPanel::setValue(Figure figure, const QString &text)
{
    m_values[figure]->setText(text);
    // The value is in the name: a screen reader reads the number, not only
    // what it is.
    QString spoken =
        text == QString::fromUtf16(kNoFigure)
            ? QCoreApplication::translate("PassFiguresPanel", "%1: nessun valore").arg(m_spoken[figure])
            : QStringLiteral("%1: %2 %3").arg(m_spoken[figure], text, m_units[figure]);
    // The channel is appended only for Min and Max, and only when setChannel has left their label
    // non-empty.
    if (m_channels[figure] && !m_channels[figure]->text().isEmpty())
        spoken += QStringLiteral(", ") + m_channels[figure]->text();
    m_values[figure]->setAccessibleName(spoken);
}

void PassFiguresPanel::setChannel(Figure figure, int channel)
{
    // A channel of zero or less clears the label and its accessible name; otherwise the text is
    // "TC " followed by channelNumber's rendering of the channel.
    const QString text = channel > 0 ? QStringLiteral("TC %1").arg(channelNumber(channel)) : QString();
    m_channels[figure]->setText(text);
    m_channels[figure]->setAccessibleName(
        text.isEmpty()
            ? QString()
            : (figure == Min ? QCoreApplication::translate("PassFiguresPanel", "Termocoppia del minimo: ")
                             : QCoreApplication::translate("PassFiguresPanel", "Termocoppia del massimo: ")) +
                  text);
}

void PassFiguresPanel::setPeriod(qint64 periodMs)
{
    // Stored only; it shows up when the next showPass rebuilds the pass line.
    m_periodMs = periodMs;
}

// One valid thermocouple takes the singular wording; any other count, zero included, takes the
// plural.
void PassFiguresPanel::showPass(double t, const analysis::RowFigures &f)
{
    QString line =
        QCoreApplication::translate("PassFiguresPanel", "Ultimo passaggio %1 · %2")
            .arg(analysis::minutesSeconds(t),
                 f.n == 1 ? QCoreApplication::translate("PassFiguresPanel", "1 TC valido")
                          : QCoreApplication::translate("PassFiguresPanel", "%1 TC validi").arg(f.n));
    // A period of zero, as after reset, leaves the period out of the line.
    if (m_periodMs > 0)
        line += QCoreApplication::translate("PassFiguresPanel", " · ogni %1").arg(periodText(m_periodMs));
    setPassLine(line);
    // Without figures, every value shows the no-figure mark and both channels are cleared, while
    // the pass line still reports the time and the count.
    if (!f.hasFigures()) {
        setChannel(Min, 0);
        setChannel(Max, 0);
        for (int i = 0; i < FigureCount; ++i)
            setValue(Figure(i), QString::fromUtf16(kNoFigure));
        return;
    }
    // Channels first, so the values set next include them in their spoken names.
    setChannel(Min, f.minTc);
    setChannel(Max, f.maxTc);
    // Mean, sigma, three sigma and ±% carry two decimals; min, max and range carry one.
    setValue(Mean, italianNumber(f.mean, 2));
    setValue(Min, italianNumber(f.min, 1));
    setValue(Max, italianNumber(f.max, 1));
    setValue(Range, italianNumber(f.range, 1));
    setValue(Sigma, italianNumber(f.sigma, 2));
    setValue(ThreeSigma, italianNumber(f.threeSigma, 2));
    setValue(Nonuniformity, italianNumber(f.nonuniformityPct, 2));
}

void PassFiguresPanel::setPassLine(const QString &line)
{
    m_pass->setText(line);
    // The same text serves as the accessible name, so a screen reader reads the whole line.
    m_pass->setAccessibleName(line);
}

void PassFiguresPanel::clear()
{
    // Same order as showPass: channels are cleared before the values are reset, so no spoken name
    // keeps an old channel.
    setPassLine(QCoreApplication::translate("PassFiguresPanel", "In attesa della prima lettura."));
    setChannel(Min, 0);
    setChannel(Max, 0);
    for (int i = 0; i < FigureCount; ++i)
        setValue(Figure(i), QString::fromUtf16(kNoFigure));
}

} // namespace calorvue
