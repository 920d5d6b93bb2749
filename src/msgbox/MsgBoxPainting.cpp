/*
 * Builds the painted parts of the box: fonts with fallback faces, the background gradient, and,
 * for each MsgBoxIcon, its pixmap and its accessible description. The two icon functions switch
 * over the same enum, so they must be kept in step when a kind is added. The form calls them when
 * it lays itself out and when it paints.
 */
#include "msgbox/MsgBoxPainting.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace calorvue {

QFont msgBoxFont(const QString &face, qreal pointSize, bool bold)
{
    QStringList families;
    // An empty face adds nothing, which leaves only the two fallback families.
    if (!face.isEmpty())
        families << face;
    families << QStringLiteral("DejaVu Sans") << QStringLiteral("Liberation Sans");
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void paintMsgBoxGradient(QPainter &p, const QSize &inner)
{
    // Two triangles meeting on the line from (0, 0) through (W, H): above it
    // blue falls with y over 3H, below it with x over 3W.
    const qreal w = inner.width(), h = inner.height();
    // A zero or negative size would give a zero-length gradient, so nothing is painted.
    if (w <= 0 || h <= 0)
        return;
    const QColor white(255, 255, 255), yellow(255, 255, 0);
    QLinearGradient across(0, 0, 3 * w, 0);
    across.setColorAt(0, white);
    across.setColorAt(1, yellow);
    p.fillRect(QRectF(0, 0, w, h), across);

    QPainterPath upper;
    upper.moveTo(0, 0);
    upper.lineTo(w, 0);
    upper.lineTo(w, h);
    upper.closeSubpath();
    QLinearGradient down(0, 0, 0, 3 * h);
    down.setColorAt(0, white);
    down.setColorAt(1, yellow);
    p.fillPath(upper, down);
}

QPixmap msgBoxIconPixmap(MsgBoxIcon icon, const QStyle *style)
{
    // Asked for at 32 x 32, the size at which the form draws its icon.
    auto stock = [style](QStyle::StandardPixmap sp) { return style->standardIcon(sp).pixmap(32, 32); };
    // The theme's icon of that name comes first; the style's standard pixmap is used when the
    // theme has none.
    auto themed = [&](const char *name, QStyle::StandardPixmap sp) {
        const QIcon fromTheme = QIcon::fromTheme(QString::fromLatin1(name));
        return fromTheme.isNull() ? stock(sp) : fromTheme.pixmap(32, 32);
    };
    switch (icon) {
    case MsgBoxIcon::None:
        return {};
    case MsgBoxIcon::Hand:
        return stock(QStyle::SP_MessageBoxCritical);
    case MsgBoxIcon::Question:
        return stock(QStyle::SP_MessageBoxQuestion);
    case MsgBoxIcon::Exclamation:
        return stock(QStyle::SP_MessageBoxWarning);
    case MsgBoxIcon::Asterisk:
        return stock(QStyle::SP_MessageBoxInformation);
    case MsgBoxIcon::WinLogo:
        return stock(QStyle::SP_DesktopIcon);
    case MsgBoxIcon::ShellWorking:
        return themed("process-working", QStyle::SP_BrowserReload);
    case MsgBoxIcon::ShellFolder:
        return stock(QStyle::SP_DirOpenIcon);
    case MsgBoxIcon::ShellPrinter:
        return themed("document-print", QStyle::SP_FileIcon);
    case MsgBoxIcon::ShellSearch:
        return themed("edit-find", QStyle::SP_FileDialogContentsView);
    case MsgBoxIcon::ShellDisk:
        return stock(QStyle::SP_DriveFDIcon);
    }
    // Reached only for a value outside the named enumerators, and gives a null pixmap, as None
    // does.
    return {};
}

QString msgBoxIconDescription(MsgBoxIcon icon)
{
    switch (icon) {
    case MsgBoxIcon::None:
        return {};
    case MsgBoxIcon::Hand:
        return QStringLiteral("Error");
    case MsgBoxIcon::Question:
        return QStringLiteral("Question");
    case MsgBoxIcon::Exclamation:
        return QStringLiteral("Warning");
    case MsgBoxIcon::Asterisk:
        return QStringLiteral("Information");
    case MsgBoxIcon::WinLogo:
        return QStringLiteral("Application");
    case MsgBoxIcon::ShellWorking:
        return QStringLiteral("Working");
    case MsgBoxIcon::ShellFolder:
        return QStringLiteral("Folder");
    case MsgBoxIcon::ShellPrinter:
        return QStringLiteral("Printing");
    case MsgBoxIcon::ShellSearch:
        return QStringLiteral("Search");
    case MsgBoxIcon::ShellDisk:
        return QStringLiteral("Disk");
    }
    // A value outside the named enumerators gets an empty description, as None does.
    return {};
}

} // namespace calorvue
