/*
 * The message box window. The constructor builds the close glyph, four hidden push buttons, the
 * message and title labels and a one-second timer. prepare decodes the style word, and
 * LayoutMessageBox then sizes and places everything, keeping the outer size and position in twips
 * and handing Qt pixels. Buttons, Escape, the glyph and the countdown all end in done() with
 * m_resultCode. unload acts only once and clears the object name, so CloseOpenMessageBox no longer
 * finds this box.
 */
#include "msgbox/frmMsgBoxError.h"
#include "msgbox/CloseGlyph.h"
#include "msgbox/MessageLabel.h"
#include "msgbox/MsgBoxLayout.h"
#include "msgbox/MsgBoxPainting.h"
#include "ui/DragWindow.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <cstdlib>

namespace calorvue {

namespace {
const QColor kBackColor(255, 255, 225);  // &H00E1FFFF
const QColor kStripColor(255, 255, 177); // &H00B1FFFF
const QColor kEdgeColor(150, 150, 120);
constexpr int kStripHeight = 25;
constexpr int kIconAt = 4;
constexpr int kIconSize = 32;
constexpr int kGlyphRightGap = 8;

int ceilPx(qreal px)
{
    return int(std::ceil(px));
}
} // namespace

frmMsgBoxError::frmMsgBoxError(QWidget *parent) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(kName));
    // No caption bar, no task bar entry; the box draws its own title strip.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setModal(true);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackColor);
    setPalette(pal);
    setFont(msgBoxFont(QStringLiteral("Tahoma"), 9.75));

    m_close = new CloseGlyph(this);
    m_close->hide();
    // The glyph ends the box through unload, not through a button, so it sets no button code.
    connect(m_close, &CloseGlyph::closeRequested, this, &frmMsgBoxError::unload);

    for (int i = 0; i < kButtonCount; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmdButton(%1)").arg(i));
        button->setGeometry(kButtonLeftPx[i], 0, kButtonWidthPx, kButtonHeightPx);
        button->setFont(msgBoxFont(QStringLiteral("MS Sans Serif"), 8.25));
        // The Tag property holds the result code as text, empty for an unused slot. applyButtonSet
        // writes it; LayoutMessageBox and onButtonClicked read it.
        button->setProperty("Tag", QString());
        // Lets Enter press the button that has the focus.
        button->setAutoDefault(true);
        button->hide();
        // The captured index lets onButtonClicked read the Tag of that very button.
        connect(button, &QPushButton::clicked, this, [this, i] { onButtonClicked(i); });
        m_buttons[std::size_t(i)] = button;
    }

    m_message = new MessageLabel(this);
    m_message->setFont(msgBoxFont(QStringLiteral("Tahoma"), 10));

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setAttribute(Qt::WA_TranslucentBackground);
    m_title->setFont(msgBoxFont(QStringLiteral("Tahoma"), 12, true));
    // The filter turns a press on the title into a drag of the window.
    m_title->installEventFilter(this);
    // The glyph lies inside the title's rectangle: it takes the mouse there.
    m_close->raise();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &frmMsgBoxError::onTick);
}

frmMsgBoxError::~frmMsgBoxError() = default;

void frmMsgBoxError::prepare(const QString &sText, qint32 sIcon, const QString &sTitle,
                             qint32 lAutoCloseSeconds, bool bShowClose, bool bCenter, qint32 lWidth,
                             const QString &sFont)
{
    const ButtonSet set = buttonSetOf(sIcon);
    m_defaultButton = defaultButtonOf(sIcon);
    applyButtonSet(set);
    // The glyph rule gets the caller's seconds. Only the single-Ok sets can show the glyph, and
    // they allow auto-close, so the two values agree there.
    const qint32 autoClose = set.autoCloseAllowed ? lAutoCloseSeconds : 0;
    const bool glyph = closeGlyphShown(set, lAutoCloseSeconds, bShowClose);
    // Only the icon-kind bits are passed on.
    LayoutMessageBox(sText, sIcon & kIconKindMask, sTitle, autoClose, glyph, bCenter, lWidth, sFont);
}

void frmMsgBoxError::applyButtonSet(const ButtonSet &set)
{
    for (int i = 0; i < kButtonCount; ++i) {
        const SetButton &entry = set.buttons[std::size_t(i)];
        QPushButton *button = m_buttons[std::size_t(i)];
        button->setText(entry.caption);
        button->setProperty("Tag", entry.code > 0 ? QString::number(entry.code) : QString());
        button->setVisible(entry.code > 0);
    }
    m_escapeButton = set.escapeButton;
}

void frmMsgBoxError::LayoutMessageBox(const QString &sText, qint32 iconKind, const QString &sTitle,
                                      qint32 lAutoCloseSeconds, bool showCloseGlyph, bool bCenter,
                                      qint32 lWidth, const QString &sFont)
{
    // 1. Fonts; the glyph in its normal look.
    setFont(msgBoxFont(sFont, 9.75));
    m_message->setFont(msgBoxFont(sFont, 10));
    m_title->setFont(msgBoxFont(sFont, 12, true));
    m_close->setLook(CloseGlyph::Normal);

    // 2. Where the mouse is, for a box that opens there.
    const QPoint cursor = QCursor::pos();
    // Kept in twips, 15 per pixel, the unit that placeInWorkArea works in.
    m_cursorTwips = QPoint(pxToTwips(cursor.x()), pxToTwips(cursor.y()));

    // 3.-4. Icon kind: default title, sound, icon.
    const IconKind kind = iconKindOf(iconKind);
    QString title = sTitle.isEmpty() ? kind.defaultTitle : sTitle;
    m_sound = kind.sound;
    m_iconId = kind.iconId;
    m_icon = kind.icon;
    setAccessibleDescription(msgBoxIconDescription(m_icon));
    // Any non-zero sound type gives the same beep.
    if (m_sound != 0)
        QApplication::beep();
    m_titleText = title;

    // 5. Width from the widest line at size 10, or the given width.
    const QFontMetricsF measure10(msgBoxFont(sFont, 10));
    qreal widest = 0;
    for (const QString &line : messageLines(sText))
        widest = std::max(widest, measure10.horizontalAdvance(line));
    // Example with lWidth -1: a widest line of 300 px gives (300 + 20) * 15 = 4800 twips, under
    // the 5000 cap and above the 1500 floor.
    int widthTwips = textWidthTwips(ceilPx(widest), lWidth);

    // 6.-7. The countdown in the title, and the width the title needs at size 8.
    title = countdownTitle(title, lAutoCloseSeconds);
    const QFontMetricsF measure8(msgBoxFont(sFont, 8));
    // Example: a title 60 px wide at size 8 needs (60 + 90) * 15 = 2250 twips.
    widthTwips = std::max(widthTwips, titleNeedTwips(ceilPx(measure8.horizontalAdvance(title))));

    // 8. Title; design height.
    m_title->setText(title);
    setWindowTitle(title);
    // The design height is 800 twips, (800 + 7) / 15 = 53 px.
    setOuterSizeTwips(widthTwips, kDesignHeightTwips);
    int innerW = twipsToPx(m_outerTwips.width());
    const int innerH = twipsToPx(m_outerTwips.height());

    // 9.-10. The message keeps its width and takes the height of its text.
    m_message->setMessage(sText);
    // The message starts 8 px from the left and gets the inner width less 20.
    const int messageWidth = std::abs(innerW - 20);
    const int messageHeight = m_message->heightForWidth(messageWidth);
    m_message->setGeometry(8, 40, messageWidth, messageHeight);
    const int messageBottom = 40 + messageHeight;
    int heightTwips = m_outerTwips.height();
    if (messageBottom >= innerH - 10)
        heightTwips = pxToTwips(messageBottom + 10);

    // 11. Button row below the message; the rightmost button in use may widen the box.
    const int buttonTop = messageBottom + 10;
    // Ends at the highest index in use, or 0 when only button 0 is in use.
    int rightmost = 0;
    for (int i = 0; i < kButtonCount; ++i) {
        m_buttons[std::size_t(i)]->move(kButtonLeftPx[i], buttonTop);
        if (m_buttons[std::size_t(i)]->property("Tag").toString().toInt() > 0)
            rightmost = i;
    }
    // Example with Ok plus Help: rightmost is 3, which needs (214 + 68 + 15) * 15 = 4455 twips.
    widthTwips = std::max(m_outerTwips.width(), buttonNeedTwips(rightmost));
    // The height follows the button row: the buttons' bottom plus 10 px. A message 18 px tall
    // gives a button top of 68 and (68 + 24 + 10) * 15 = 1530 twips.
    heightTwips = pxToTwips(buttonTop + kButtonHeightPx + 10);
    setOuterSizeTwips(widthTwips, heightTwips);
    innerW = twipsToPx(m_outerTwips.width());

    // 12.-13. Close glyph; auto-close.
    m_close->setVisible(showCloseGlyph);
    if (lAutoCloseSeconds != 0) {
        // The " -" suffix makes onTick write "ERROR! -4" and so on; an empty title shows the
        // number alone.
        if (!m_titleText.isEmpty())
            m_titleText += QStringLiteral(" -");
        m_autoCloseLimit = lAutoCloseSeconds;
        m_timer->start();
    } else {
        m_timer->stop();
    }

    // 14.-17. Gradient, strip and icon are painted; glyph and title placed.
    m_close->move(innerW - CloseGlyph::kSize - kGlyphRightGap, 4);
    m_title->setGeometry(2, 5, innerW, kStripHeight);
    fitTitleFont(sFont, innerW);
    update();

    // 18.-19. At the mouse or centred, inside the work area.
    const QRect wa = workAreaPx();
    const QRect waTwips(pxToTwips(wa.x()), pxToTwips(wa.y()), pxToTwips(wa.width()), pxToTwips(wa.height()));
    // When centred, placeInWorkArea does not use the corner passed to it.
    m_posTwips = placeInWorkArea(waTwips, m_outerTwips, bCenter ? m_posTwips : m_cursorTwips, bCenter);
    move(twipsToPx(m_posTwips.x()), twipsToPx(m_posTwips.y()));
}

void frmMsgBoxError::fitTitleFont(const QString &sFont, int innerWidth)
{
    // The title is centred over the whole strip; it must clear the icon on the
    // left and the glyph on the right. The width rule measures it at size 8,
    // so a narrow box shows it smaller rather than over the icon.
    const int room = innerWidth - 2 * (kIconAt + kIconSize + 4);
    const QString text = m_title->text();
    QFont font = msgBoxFont(sFont, 12, true);
    // Steps down from bold 12 to 8 points while the title is too wide. If it is still too wide at
    // 8, the last step drops the bold.
    for (int size = 11; size >= 8 && QFontMetricsF(font).horizontalAdvance(text) > room; --size)
        font.setPointSize(size);
    if (QFontMetricsF(font).horizontalAdvance(text) > room)
        font.setBold(false);
    m_title->setFont(font);
}

void frmMsgBoxError::setOuterSizeTwips(int widthTwips, int heightTwips)
{
    m_outerTwips = QSize(widthTwips, heightTwips);
    // Twips go to the nearest pixel: 1500 twips gives 100 px.
    setFixedSize(twipsToPx(widthTwips), twipsToPx(heightTwips));
}

QRect frmMsgBoxError::workAreaPx() const
{
    // An override, when set, takes the place of the screen lookup.
    if (m_workAreaOverride)
        return *m_workAreaOverride;
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // A parent's screen wins over the one under the mouse. Without a parent, the screen under the
    // mouse is used, then the primary one, and 800 x 600 when there is no screen at all.
    if (!screen || parentWidget())
        screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

void frmMsgBoxError::onButtonClicked(int index)
{
    // Only buttons whose code is above 0 are shown, so a click always yields a code from the set.
    m_resultCode = short(m_buttons[std::size_t(index)]->property("Tag").toString().toInt());
    m_timer->stop();
    done(m_resultCode);
}

void frmMsgBoxError::onTick()
{
    ++m_elapsedSeconds;
    // Example with a limit of 5: ticks 1 to 4 show 4 down to 1, and the fifth tick unloads. A
    // negative limit unloads on the first tick.
    if (m_elapsedSeconds < m_autoCloseLimit) {
        const QString title = m_titleText + QString::number(m_autoCloseLimit - m_elapsedSeconds);
        m_title->setText(title);
        setWindowTitle(title);
        return;
    }
    unload();
}

void frmMsgBoxError::unload()
{
    // The glyph, the timer and CloseOpenMessageBox may each call this, but it acts only once.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_timer->stop();
    setObjectName(QString());
    done(m_resultCode);
    emit unloaded();
}

void frmMsgBoxError::reject()
{
    // Escape only presses the set's Escape button and never closes the box by itself; sets without
    // such a button ignore Escape.
    if (m_escapeButton < 0)
        return;
    QPushButton *button = m_buttons[std::size_t(m_escapeButton)];
    if (button->isVisible())
        button->click();
}

void frmMsgBoxError::focusDefaultButton()
{
    // A default button that is hidden, such as 0x300 without Help, takes no focus.
    if (m_defaultButton < kButtonCount && !m_buttons[std::size_t(m_defaultButton)]->isHidden())
        m_buttons[std::size_t(m_defaultButton)]->setFocus(Qt::ActiveWindowFocusReason);
}

void frmMsgBoxError::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    focusDefaultButton();
}

void frmMsgBoxError::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Each time the box becomes active, the default button gets the focus again and the box is
    // raised.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        focusDefaultButton();
        raise();
    }
}

void frmMsgBoxError::mouseMoveEvent(QMouseEvent *event)
{
    // Over the box's own background, not over a label or the glyph.
    if (!childAt(event->position().toPoint()) && m_close->look() != CloseGlyph::Normal)
        m_close->setLook(CloseGlyph::Normal);
    QDialog::mouseMoveEvent(event);
}

bool frmMsgBoxError::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_title && event->type() == QEvent::MouseButtonPress) {
        DragWindow(this);
        // The press is consumed, so the title does nothing else with it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmMsgBoxError::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QSize inner = size();
    // Painted in this order: back colour, the gradient over it, the title strip over the
    // gradient's top, the edge line and border, then the icon at (4, 4), reaching below the strip.
    p.fillRect(rect(), kBackColor);
    paintMsgBoxGradient(p, inner);
    p.fillRect(QRect(0, 0, inner.width(), kStripHeight), kStripColor);
    p.setPen(kEdgeColor);
    p.drawLine(0, kStripHeight, inner.width() - 1, kStripHeight);
    p.drawRect(0, 0, inner.width() - 1, inner.height() - 1);
    const QPixmap icon = msgBoxIconPixmap(m_icon, style());
    if (!icon.isNull())
        p.drawPixmap(QRect(kIconAt, kIconAt, kIconSize, kIconSize), icon);
}

} // namespace calorvue
