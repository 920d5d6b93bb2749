/*
 * Draws the recipe status as a coloured strip: a large headline label and a wrapping bold detail
 * label side by side, in colours that statusColours picks for the state. sizeToFont fixes the
 * frame's height at the taller of the headline's height and two detail lines, plus margins, and
 * recomputes it on each font change. fitDetail shrinks the detail font a pixel at a time until the
 * text wraps into those two lines within the width the headline leaves; it runs after each status
 * change, resize and font change. An empty status hides the banner while keeping its room.
 */
#include "recipe/StatusBanner.h"

#include "ui/ReadableFont.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

namespace calorvue {

using analysis::RecipeState;

namespace {

constexpr int kMargin = 3;
constexpr int kDetailLines = 2;

// Works on a copy, so the base font is left untouched.
QFont pixelFont(const QFont &base, int pixels, bool bold)
{
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

// None, and any value the switch does not list, falls through to a neutral grey with black text.
StatusColours statusColours(RecipeState state)
{
    switch (state) {
    case RecipeState::Heating:
        return {QColor(255, 204, 128), Qt::black};
    case RecipeState::Cooling:
        return {QColor(178, 235, 242), Qt::black};
    case RecipeState::AboveBand:
        return {QColor(255, 183, 183), Qt::black};
    case RecipeState::BelowBand:
        return {QColor(205, 190, 255), Qt::black};
    case RecipeState::OutOfBand:
        return {QColor(255, 240, 130), Qt::black};
    case RecipeState::InBand:
        return {QColor(173, 216, 255), Qt::black};
    case RecipeState::Stable:
        return {QColor(200, 240, 200), Qt::black};
    case RecipeState::Pass:
        return {QColor(20, 120, 50), Qt::white};
    case RecipeState::Fail:
        return {QColor(200, 30, 30), Qt::white};
    case RecipeState::None:
        break;
    }
    return {QColor(224, 224, 224), Qt::black};
}

StatusBanner::StatusBanner(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("recipeStatus"));
    setAccessibleName(QCoreApplication::translate("StatusBanner", "Stato della ricetta"));
    setAutoFillBackground(true);

    m_headline = new QLabel(this);
    m_headline->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_detail = new QLabel(this);
    m_detail->setFont(pixelFont(font(), kDetailPixels, true));
    m_detail->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_detail->setWordWrap(true);

    // One line across the tab: the headline, then the detail beside it.
    auto *layout = new QHBoxLayout(this);
    // Side margins of 6 px and a 9 px gap between the labels; fitDetail subtracts exactly these 21
    // px, so the two must change together.
    layout->setContentsMargins(2 * kMargin, kMargin, 2 * kMargin, kMargin);
    layout->setSpacing(3 * kMargin);
    layout->addWidget(m_headline);
    layout->addWidget(m_detail, 1);

    sizeToFont();
    // Hidden when there is nothing to say, its room kept.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    setStatus({});
}

void StatusBanner::sizeToFont()
{
    // The capitals' height depends on the family the page hands down.
    m_headline->setFont(fontWithGlyphHeight(font(), kHeadlineGlyphPixels, true, QStringLiteral("EFHIT")));
    // For example, with a 34 px headline and two 19 px detail lines (38), the banner is fixed at
    // 38 + 6 = 44 px.
    const int headline = QFontMetrics(m_headline->font()).height();
    const int detail = QFontMetrics(pixelFont(font(), kDetailPixels, true)).lineSpacing() * kDetailLines;
    setFixedHeight(std::max(headline, detail) + 2 * kMargin);
}

void StatusBanner::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // A font handed down from the page changes both the headline's glyph height and the detail's
    // line spacing, so height and fit are redone.
    if (event->type() == QEvent::FontChange) {
        sizeToFont();
        fitDetail();
    }
}

void StatusBanner::setStatus(const analysis::RecipeStatus &status)
{
    m_text = status.text;
    m_state = status.state;
    // Without a headline, the whole text stands as the headline.
    const QString headline = status.headline.isEmpty() ? status.text : status.headline;
    m_headline->setText(headline);
    m_detail->setText(status.detail());
    m_headline->adjustSize();
    fitDetail();
    const StatusColours colours = statusColours(status.state);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colours.background);
    pal.setColor(QPalette::WindowText, colours.text);
    setPalette(pal);
    for (QLabel *l : {m_headline, m_detail}) {
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, colours.text);
        l->setPalette(lp);
    }
    // Visibility follows the full text, not the headline, and the retained size policy keeps the
    // room when hidden.
    setVisible(!status.text.isEmpty());
    const QString said =
        status.text.isEmpty() ? QCoreApplication::translate("StatusBanner", "nessuna ricetta") : status.text;
    if (accessibleDescription() != said)
        setAccessibleDescription(said);
}

void StatusBanner::fitDetail()
{
    // The label's width as the layout gives it: what the headline leaves.
    const int width = contentsRect().width() - 4 * kMargin - 3 * kMargin -
                      QFontMetrics(m_headline->font()).horizontalAdvance(m_headline->text());
    const int room = QFontMetrics(pixelFont(font(), kDetailPixels, true)).lineSpacing() * kDetailLines;
    QFont f = pixelFont(font(), kDetailPixels, true);
    // The room stays two lines at 16 px spacing while the font shrinks; the loop stops at
    // kDetailMinPixels even if the text is still too tall, and a width of zero or less keeps 16
    // px.
    while (f.pixelSize() > kDetailMinPixels && width > 0) {
        const QRect needed = QFontMetrics(f).boundingRect(
            QRect(0, 0, width, 10000), Qt::TextWordWrap | Qt::AlignHCenter, m_detail->text());
        if (needed.height() <= room)
            break;
        f.setPixelSize(f.pixelSize() - 1);
    }
    // The font is set only when it differs, so an unchanged fit triggers no new layout.
    if (m_detail->font() != f)
        m_detail->setFont(f);
}

void StatusBanner::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // A new width changes where the detail wraps, so the fit is redone after each resize.
    fitDetail();
}

} // namespace calorvue
