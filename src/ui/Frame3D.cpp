/*
 * Paints a panel with a plain or gradient background, one of several bevel styles picked by a
 * border type code, and a caption placed on a 3 x 3 grid, every colour passing through
 * storedColor(). A clickable frame turns a left press released inside it into clicked() through
 * press(), which is also what the accessible press action calls. An accessibility factory,
 * installed once on the first construction, gives Frame3D widgets a Frame3DAccessible that reports
 * a button or static text and names the frame by its caption unless an accessible name is set.
 */
#include "ui/Frame3D.h"

#include "ui/Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace calorvue {

namespace {

// Exposes the caption as the accessible name and, for a clickable frame, a
// press action, as Qt's own buttons do.
class Frame3DAccessible : public QAccessibleWidget
{
public:
    explicit Frame3DAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    Frame3D *frame() const { return static_cast<Frame3D *>(widget()); }
    QAccessible::Role role() const override
    {
        return frame()->clickable() ? QAccessible::Button : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString explicitName = widget()->accessibleName();
            return explicitName.isEmpty() ? frame()->caption() : explicitName;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        if (frame()->clickable() && frame()->isEnabled())
            return {pressAction()};
        return {};
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            frame()->press();
    }
};

QAccessibleInterface *frame3DFactory(const QString &className, QObject *object)
{
    // The class name includes the namespace, as the meta-object reports it.
    if (className == QLatin1String("calorvue::Frame3D") && object && object->isWidgetType())
        return new Frame3DAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

Frame3D::Frame3D(QWidget *parent) : QWidget(parent)
{
    // A function-local static is initialised only once, so the factory is installed a single time
    // however many frames are made.
    static const bool installed = [] {
        QAccessible::installFactory(frame3DFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Frame3D::setBordertype(int type)
{
    m_borderType = type;
    update();
}

void Frame3D::setBevelwidth(int px)
{
    // Negative widths are clamped to 0.
    m_bevelWidth = qMax(0, px);
    update();
}

void Frame3D::setCaptionalignment(int code)
{
    m_captionAlignment = code;
    update();
}

void Frame3D::setCornerdiameter(int px)
{
    m_cornerDiameter = qMax(0, px);
    update();
}

void Frame3D::setCaption(const QString &caption)
{
    // An unchanged caption repaints nothing and raises no accessibility event.
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
    // The accessible name falls back to the caption, so tools are told it changed.
    QAccessibleEvent ev(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
}

void Frame3D::setBackcolor(quint32 stored)
{
    m_backColor = stored;
    update();
}

void Frame3D::setFillcolor(quint32 stored)
{
    m_fillColor = stored;
    update();
}

void Frame3D::setForecolor(quint32 stored)
{
    m_foreColor = stored;
    update();
}

void Frame3D::setFillgradient(int kind)
{
    m_fillGradient = kind;
    update();
}

void Frame3D::setBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void Frame3D::setClickable(bool on)
{
    m_clickable = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Frame3D::press()
{
    // Both checks guard the accessible action too: doAction() on a disabled or non-clickable frame
    // does nothing.
    if (m_clickable && isEnabled())
        emit clicked();
}

void Frame3D::mousePressEvent(QMouseEvent *event)
{
    // Border types 1 and 7 draw their bevel sunken while m_pressed is set.
    if (m_clickable && event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void Frame3D::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // A release outside the frame cancels the click.
    if (wasPressed && rect().contains(event->position().toPoint()))
        press();
    QWidget::mouseReleaseEvent(event);
}

void Frame3D::changeEvent(QEvent *event)
{
    // Disabling the frame mid-press drops the press, so a later release cannot click.
    if (event->type() == QEvent::EnabledChange)
        m_pressed = false;
    QWidget::changeEvent(event);
}

void Frame3D::drawBevel(QPainter &p, QRect r, bool raised, int width) const
{
    const QColor light = storedColor(0x80000014);
    const QColor dark = storedColor(0x80000010);
    const QColor tl = raised ? light : dark;
    const QColor br = raised ? dark : light;
    // Each pass draws one ring a pixel further in: the top and left edges in one colour, bottom
    // and right in the other; a width of 0 draws nothing.
    for (int i = 0; i < width; ++i) {
        p.setPen(tl);
        p.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
        p.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
        p.setPen(br);
        p.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
        p.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }
}

void Frame3D::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const QColor back = storedColor(m_backColor);
    const QColor fill = storedColor(m_fillColor);

    if (m_fillGradient == 0) {
        p.fillRect(r, back);
    } else {
        // Kind 1 blends left to right; any other non-zero kind blends top to bottom.
        QLinearGradient g = m_fillGradient == 1 ? QLinearGradient(r.topLeft(), r.topRight())
                                                : QLinearGradient(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, back);
        g.setColorAt(1, fill);
        p.fillRect(r, g);
    }

    int inset = 0;
    switch (m_borderType) {
    case 0:
        break;
    case 1: // raised panel
    case 7: // raised button
        // The bevel is at most 2 pixels and at least 1: bevel width 3 gives 2, and 0 gives 1.
        drawBevel(p, r, !m_pressed, qMax(1, m_bevelWidth > 0 ? qMin(m_bevelWidth, 2) : 1));
        inset = 2;
        break;
    case 5: // groove: sunken outside, raised inside
        drawBevel(p, r, false, 1);
        drawBevel(p, r.adjusted(1, 1, -1, -1), true, 1);
        inset = 2;
        break;
    case 9: // flat
        p.setPen(storedColor(0x80000010));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        inset = 1;
        break;
    case 10: // deep sunken display
    case 11: // pressed button
        drawBevel(p, r, false, 2);
        inset = 2;
        break;
    case 13: // thin sunken
        drawBevel(p, r, false, 1);
        inset = 1;
        break;
    // Any other code gets a 1-pixel raised bevel.
    default:
        drawBevel(p, r, true, 1);
        inset = 1;
        break;
    }

    if (!m_caption.isEmpty()) {
        static const Qt::Alignment kH[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        static const Qt::Alignment kV[3] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
        // Codes outside 0..8 are clamped; code % 3 picks the column and code / 3 the row, so 5
        // gives right and vertically centred.
        const int code = qBound(0, m_captionAlignment, 8);
        p.setPen(isEnabled() ? storedColor(m_foreColor) : storedColor(m_foreColor).darker(130));
        p.setFont(font());
        // The caption keeps clear of the border plus 2 pixels left and right.
        const QRect textRect = r.adjusted(inset + 2, inset, -inset - 2, -inset);
        p.drawText(textRect, int(kH[code % 3] | kV[code / 3]) | Qt::TextSingleLine, m_caption);
    }
}

} // namespace calorvue
