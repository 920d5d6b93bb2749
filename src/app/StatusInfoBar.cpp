/*
 * Builds a frame of six sunken labels laid side by side, where panels 1, 3 and 5 get translated
 * fixed captions and panels 2, 4 and 6 start empty for callers to fill through setPanelText. The
 * bar filters events of every label, so a double click becomes panelDoubleClicked with the 1-based
 * panel number. layoutPanels runs at construction and after each resize. It widens a caption panel
 * whose text does not fit, takes that width from panel 2, and stretches the last panel to the
 * right edge.
 */
#include "app/StatusInfoBar.h"

#include "ui/Twips.h"
#include "ui/WindowHelpers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace calorvue {

namespace {
constexpr std::array<int, StatusInfoBar::kPanels> kWidthTwips = {1605, 5355, 1500, 1200, 1245, 900};
// An empty entry marks a value panel. The constructor tests its first character and gives that
// label an empty string instead of translating "".
const char *const kFixedTexts[StatusInfoBar::kPanels] = {
    QT_TRANSLATE_NOOP("StatusInfoBar", " CONFIGURAZIONE:"), "",
    QT_TRANSLATE_NOOP("StatusInfoBar", " TEMPO DI CAMP.:"), "",
    QT_TRANSLATE_NOOP("StatusInfoBar", " COMM. PORT:"),     ""};
const char *const kPanelNames[StatusInfoBar::kPanels] = {
    QT_TRANSLATE_NOOP("StatusInfoBar", "Configurazione"),
    QT_TRANSLATE_NOOP("StatusInfoBar", "Configurazione in uso"),
    QT_TRANSLATE_NOOP("StatusInfoBar", "Tempo di campionamento"),
    QT_TRANSLATE_NOOP("StatusInfoBar", "Periodo in uso"),
    QT_TRANSLATE_NOOP("StatusInfoBar", "Porta di comunicazione"),
    QT_TRANSLATE_NOOP("StatusInfoBar", "Porta in uso")};
} // namespace

StatusInfoBar::StatusInfoBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("stbInfo"));
    setFont(uiFont(QStringLiteral("Tahoma"), 8.25));
    for (int i = 0; i < kPanels; ++i) {
        // QT_TRANSLATE_NOOP only marks the strings for extraction; the lookup in the current
        // language happens here, once per label.
        auto *label = new QLabel(
            *kFixedTexts[i] ? QCoreApplication::translate("StatusInfoBar", kFixedTexts[i]) : QString(), this);
        label->setObjectName(QStringLiteral("stbInfoPanel%1").arg(i + 1));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAccessibleDescription(QCoreApplication::translate("StatusInfoBar", kPanelNames[i]));
        label->installEventFilter(this);
        m_panels[size_t(i)] = label;
    }
    layoutPanels();
}

QLabel *StatusInfoBar::panel(int panel) const
{
    // Panel numbers are 1-based, like those in panelDoubleClicked, and are checked only in debug
    // builds.
    Q_ASSERT(panel >= 1 && panel <= kPanels);
    return m_panels[size_t(panel - 1)];
}

QString StatusInfoBar::panelText(int p) const
{
    return panel(p)->text();
}

void StatusInfoBar::setPanelText(int p, const QString &text)
{
    panel(p)->setText(text);
}

bool StatusInfoBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < kPanels; ++i) {
            if (watched == m_panels[size_t(i)]) {
                emit panelDoubleClicked(i + 1);
                // Returning true consumes the double click, so the label itself never receives it.
                return true;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

void StatusInfoBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutPanels();
}

void StatusInfoBar::layoutPanels()
{
    // Panels keep their widths from the left. A fixed label that the stand-in
    // font makes wider than its panel widens it, at the cost of panel 2 (the
    // widest); the last panel also takes what is left of the bar.
    std::array<int, kPanels> widths{};
    int excess = 0;
    for (int i = 0; i < kPanels; ++i) {
        widths[size_t(i)] = twips(kWidthTwips[size_t(i)]);
        // Only the caption panels (indices 0, 2 and 4) are measured. The space they need is the
        // text width plus both frame borders plus an 8-pixel margin.
        if (i % 2 == 0) {
            QLabel *label = m_panels[size_t(i)];
            const int need =
                label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth() + 8;
            if (need > widths[size_t(i)]) {
                excess += need - widths[size_t(i)];
                widths[size_t(i)] = need;
            }
        }
    }
    // Panel 2 gives up the whole excess but never drops below half its width. For example, with a
    // width of 357 and an excess of 200, max(178, 157) gives 178, and the panels may then run past
    // the bar.
    widths[1] = qMax(widths[1] / 2, widths[1] - excess);
    // The first panel starts 1 pixel in. Each label is drawn 2 pixels narrower than its slot,
    // leaving a 2-pixel gap between panels, and 2 pixels in from top and bottom, with a height of
    // at least 1.
    int x = 1;
    for (int i = 0; i < kPanels; ++i) {
        int w = widths[size_t(i)];
        if (i == kPanels - 1)
            w = qMax(w, width() - x - 1);
        m_panels[size_t(i)]->setGeometry(x, 2, w - 2, qMax(1, height() - 4));
        x += w;
    }
}

} // namespace calorvue
