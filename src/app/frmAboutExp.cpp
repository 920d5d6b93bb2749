#include "app/frmAboutExp.h"

#include "Version.h"
#include "app/Artwork.h"
#include "core/AppVersion.h"
#include "core/Language.h"
#include "ui/Frame3D.h"
#include "ui/FramedPlacement.h"
#include "ui/Twips.h"
#include "ui/WindowHelpers.h"

#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace calorvue {

namespace {

const QString kVerdana = QStringLiteral("Verdana");

QLabel *addText(QWidget *parent, const QString &name, const QString &text, int x, int y, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(uiFont(kVerdana, 8.25, bold));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLabel *addWrapped(QWidget *parent, const QString &name, const QString &text, int x, int y, int width)
{
    QLabel *label = addText(parent, name, text, x, y, false);
    label->setWordWrap(true);
    label->setFixedWidth(width);
    label->adjustSize();
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(64, 64, 64));
    label->setPalette(pal);
    return label;
}

QLabel *addPicture(QWidget *parent, const QString &name, const QPixmap &picture, QRect r)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(r);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(picture);
    return label;
}

// The date of the last update is written in Italian in the version
// information; people read it in the program's language.
QString lastUpdateText()
{
    const QString written = QString::fromUtf8(version::Comments);
    const QString form = QStringLiteral("d MMMM yyyy");
    const QDate date = QLocale(QLocale::Italian, QLocale::Italy).toDate(written, form);
    return date.isValid() ? readersLocale().toString(date, form) : written;
}

} // namespace

QString frmAboutExp::supportEMailText()
{
    return QStringLiteral("info@calorvue.example help@calorvue.example");
}

QString frmAboutExp::webLinkText()
{
    return QStringLiteral("www.calorvue.example www.calorvue.example/supporto");
}

frmAboutExp::frmAboutExp(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAboutExp"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(324, 333);
    setFont(uiFont(kVerdana, 9.75));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto *banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("imgBanner"));
    banner->setGeometry(0, 0, 324, 56);
    banner->setPixmap(bannerPicture());

    auto *panel = new Frame3D(this);
    panel->setObjectName(QStringLiteral("Frame3D1"));
    panel->setGeometry(0, 56, 325, 277);
    panel->setBordertype(1);
    panel->setBevelwidth(3);
    panel->setCornerdiameter(7);
    panel->setBackcolor(14401700);
    panel->setFillcolor(14737632);
    panel->setFillgradient(1);

    auto *box = new QFrame(panel);
    box->setObjectName(QStringLiteral("shpFrame"));
    box->setGeometry(8, 8, 309, 213);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);

    addText(panel, QStringLiteral("lblDescProductName"), QStringLiteral("Product Name:"), 16, 12, true);
    m_productName = addText(panel, QStringLiteral("lblProductName"), QString::fromUtf8(version::ProductName),
                            124, 12, false);
    addText(panel, QStringLiteral("lblDescVersion"), QStringLiteral("Version:"), 16, 28, true);
    m_version =
        addText(panel, QStringLiteral("lblVersion"), AppVersionText(version::Revision != 0), 124, 28, false);
    addText(panel, QStringLiteral("lblDescComments"), QStringLiteral("Last Update:"), 16, 48, true);
    m_comments = addText(panel, QStringLiteral("lblComments"), lastUpdateText(), 124, 48, false);
    addText(panel, QStringLiteral("lblDescCopyright"), QStringLiteral("Copyright:"), 16, 76, true);
    m_copyright = addText(panel, QStringLiteral("lblLegalCopyright"),
                          QString::fromUtf8(version::LegalCopyright), 124, 76, false);

    auto *line = new QFrame(panel);
    line->setObjectName(QStringLiteral("linSeparator"));
    line->setGeometry(16, 96, 292, 1);
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);

    addText(panel, QStringLiteral("lblDescCompanyName"), QStringLiteral("Company Name:"), 16, 108, true);
    m_company = addText(panel, QStringLiteral("lblCompanyName"), QString::fromUtf8(version::CompanyName), 16,
                        124, false);
    addText(panel, QStringLiteral("lblDescContacts"), QStringLiteral("Contacts:"), 16, 140, true);
    m_email = addWrapped(panel, QStringLiteral("lblEMail"), supportEMailText(), 16, 156, 158);
    m_web = addWrapped(panel, QStringLiteral("lblWebLink"), webLinkText(), 16, 188, 203);

    QLabel *logo = addPicture(panel, QStringLiteral("imgLogo"), logoPicture(), QRect(200, 112, 102, 79));
    logo->setAccessibleName(QStringLiteral("Logo"));
    QLabel *icon = addPicture(panel, QStringLiteral("imgIcon"), programIcon(), QRect(8, 232, 34, 34));
    icon->setAccessibleName(AppTitle());

    auto *buttonBox = new QWidget(panel);
    buttonBox->setObjectName(QStringLiteral("picButtonBox"));
    buttonBox->setGeometry(232, 232, 85, 37);
    buttonBox->setAutoFillBackground(true);
    buttonBox->setPalette(pal);
    m_ok = new QPushButton(QIcon(okTickPicture()), QStringLiteral("OK"), buttonBox);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(0, 0, 81, 33);
    m_ok->setFont(uiFont(kVerdana, 8.25, true));
    m_ok->setCursor(Qt::PointingHandCursor);
    QPalette okPal = m_ok->palette();
    okPal.setColor(QPalette::Button, QColor(224, 224, 224));
    m_ok->setPalette(okPal);
    m_ok->setDefault(true);
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_escapeRelease.setSingleShot(true);
    m_escapeRelease.setInterval(kRepeatPairMs);
    connect(&m_escapeRelease, &QTimer::timeout, this, &frmAboutExp::escapeReleased);

    setWindowTitle(tr("Informazioni su ") + AppTitle());
    // Centred by its outer size, once the window manager has told its frame.
    (new FramedPlacement(this, QSize(), 50, 50))->apply();
}

// Escape acts on the release of the press that started it, as a click on OK;
// its press and a held key's repeats must not close the dialog as QDialog
// would. Qt marks the release and press pairs of a held key as repeats, but on
// X11 it can miss a pair when the press has not reached the program yet when
// the release is read: that release then looks real. So a release waits a
// moment for the press of its pair; a press in that moment shows it was a
// repeat, and the key is still held.
void frmAboutExp::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (m_escapeRelease.isActive())
            m_escapeRelease.stop(); // the other half of a repeat pair
        else if (!event->isAutoRepeat())
            m_escapeHeld = true;
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAboutExp::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (m_escapeHeld && !event->isAutoRepeat())
            m_escapeRelease.start();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

void frmAboutExp::escapeReleased()
{
    m_escapeHeld = false;
    m_ok->click();
}

} // namespace calorvue
