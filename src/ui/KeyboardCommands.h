#pragma once
#include <QColor>
#include <QObject>
#include <QProxyStyle>

class QApplication;

namespace calorvue {

// Keyboard use as a Windows user expects it, across every window of the
// program: Enter (either key) on a focused command presses it, as Space does,
// and the focused control wears a ring that is seen at a glance rather than a
// 1 px line.
void useKeyboardCommands(QApplication &app);

// Enter and the keypad's Enter press the focused push or tool button (enabled
// and visible, no modifier but the keypad's). Installed on the application.
class EnterPressesCommand : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The platform's look with a clearly visible focus: a ring kFocusRingWidth
// pixels wide in kFocusRingColour inside a focused command, check box, combo
// box or tab, instead of the style's own thin line.
class FocusRingStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    static constexpr int kFocusRingWidth = 2;
    static inline const QColor kFocusRingColour{0, 84, 204};

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};

} // namespace calorvue
