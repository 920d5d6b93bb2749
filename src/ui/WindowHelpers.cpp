#include "ui/WindowHelpers.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace calorvue {

void SelectAllText(QLineEdit *textBox)
{
    if (!textBox)
        return;
    textBox->setSelection(0, int(textBox->text().size()));
}

void SetFormSizePixels(QWidget *window, int widthPx, int heightPx)
{
    if (!window)
        return;
    // Before the window manager has framed the window both geometries agree
    // and the client gets the whole size; called again once shown, it
    // subtracts the real frame.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize client(qMax(1, widthPx - frame.width()), qMax(1, heightPx - frame.height()));
    window->setFixedSize(client);
}

QPoint placementOnScreen(QSize screen, QSize outer, double across, double down)
{
    // Multiplied before dividing, so that a whole result stays whole: 954 / 100 * 50
    // in binary fractions is 476.99999..., which would be cut to 476.
    const double left = (screen.width() - outer.width()) * across / 100.0;
    const double top = (screen.height() - outer.height()) * down / 100.0;
    return QPoint(int(std::floor(left + 1e-9)), int(std::floor(top + 1e-9)));
}

void PlaceFormOnScreen(QWidget *window, double across, double down)
{
    if (!window)
        return;
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect whole = screen->geometry();
    const QPoint p = placementOnScreen(whole.size(), window->frameGeometry().size(), across, down);
    window->move(whole.topLeft() + p);
}

SideBySide placeSideBySide(QRect main, QSize other, QRect screen)
{
    constexpr int kGap = 8;
    const int top =
        std::clamp(main.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - other.height()));
    if (main.right() + 1 + kGap + other.width() <= screen.right() + 1)
        return {main.topLeft(), QPoint(main.right() + 1 + kGap, top)};
    if (main.left() - kGap - other.width() >= screen.left())
        return {main.topLeft(), QPoint(main.left() - kGap - other.width(), top)};
    if (main.width() + kGap + other.width() <= screen.width()) {
        const QPoint movedMain(screen.left(), main.top());
        return {movedMain, QPoint(screen.left() + main.width() + kGap, top)};
    }
    // Too wide for both: the two edges, so that they overlap as little as they
    // can; the main window on the right, so that the overlap falls on its page
    // and never on its command column, which runs down its right side.
    return {QPoint(std::max(screen.left(), screen.right() + 1 - main.width()), main.top()),
            QPoint(screen.left(), top)};
}

void ShowBeside(QWidget *main, QWidget *other)
{
    if (!main || !other)
        return;
    const QScreen *screen = main->screen();
    if (!screen)
        return;
    // The frame is known once the window has been shown; before, its size (or
    // the size it asks for) stands in. A window shown narrower than it asks,
    // to fit beside, keeps that width.
    const QSize otherSize =
        other->isVisible() ? other->frameGeometry().size() : other->size().expandedTo(other->sizeHint());
    const SideBySide place = placeSideBySide(main->frameGeometry(), otherSize, screen->availableGeometry());
    if (place.main != main->frameGeometry().topLeft())
        main->move(place.main);
    other->move(place.other);
}

} // namespace calorvue

namespace calorvue {

QFont uiFont(const QString &family, double pointSize, bool bold)
{
    QStringList families{family};
    if (family.compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0)
        families << QStringLiteral("DejaVu Sans") << QStringLiteral("Liberation Sans");
    else
        families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    QFont f;
    f.setFamilies(families);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

} // namespace calorvue
