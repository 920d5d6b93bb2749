/*
 * Builds two widgets the pages share, both placed in twips: a push button on a coloured Frame3D,
 * and the Frame3D header at the top of a page. Colours come in as RGB and go through storedFromRgb
 * before they reach a frame.
 */
#include "app/PanelParts.h"

#include "ui/Frame3D.h"
#include "ui/Twips.h"
#include "ui/WindowHelpers.h"

#include <QPushButton>

namespace calorvue {

QPushButton *addFramedButton(QWidget *parent, const QString &name, const QString &caption, int leftTwips,
                             int topTwips, quint32 frameRgb)
{
    auto *frame = new Frame3D(parent);
    frame->setObjectName(QStringLiteral("fra3D_") + name);
    // 1815 = 1695 + 120 and 675 = 555 + 120, so the button, at 60,60 inside the frame, lands
    // exactly on leftTwips, topTwips.
    frame->setGeometry(twipsRect(leftTwips - 60, topTwips - 60, 1815, 675));
    frame->setBordertype(1);
    frame->setBevelwidth(1);
    frame->setBackcolor(storedFromRgb(frameRgb));
    frame->setFillcolor(storedFromRgb(frameRgb));

    auto *button = new QPushButton(caption, frame);
    button->setObjectName(name);
    button->setGeometry(twipsRect(60, 60, 1695, 555));
    button->setFont(uiFont(QStringLiteral("Tahoma"), 8.25, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    // Like the system's command buttons, a caption too long for one line
    // wraps at a blank; the accessible name keeps the caption whole.
    const int room = button->width() - 8;
    // The break is the last blank at or before index size/2 + 1. For "AVVIA LETTURA TC" (16
    // characters) the search runs back from 9 and finds the blank at 5, giving "AVVIA" over
    // "LETTURA TC".
    if (button->fontMetrics().horizontalAdvance(caption) > room && caption.contains(QLatin1Char(' '))) {
        const int blank = caption.lastIndexOf(QLatin1Char(' '), caption.size() / 2 + 1);
        const int at = blank > 0 ? blank : caption.indexOf(QLatin1Char(' '));
        QString wrapped = caption;
        wrapped[at] = QLatin1Char('\n');
        button->setText(wrapped);
        button->setAccessibleName(caption);
    }
    return button;
}

Frame3D *addPageHeader(QWidget *page, const QString &name, const QString &caption, int widthTwips,
                       quint32 backRgb)
{
    auto *header = new Frame3D(page);
    header->setObjectName(name);
    header->setGeometry(twipsRect(0, 0, widthTwips, 555));
    header->setBordertype(1);
    header->setBevelwidth(3);
    header->setCaptionalignment(4);
    header->setFont(uiFont(QStringLiteral("Verdana"), 12, true));
    header->setForecolor(storedFromRgb(0x0000C0));
    header->setBackcolor(storedFromRgb(backRgb));
    header->setFillcolor(storedFromRgb(backRgb));
    header->setCaption(caption);
    return header;
}

} // namespace calorvue
