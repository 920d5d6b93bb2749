/*
 * Builds the IMPOSTAZIONI page in twips and moves values between its widgets and the program's
 * settings. InitSettingsPage gives the defaults and fills the port list. LoadSettingsPage and
 * ApplySettingsPage copy the operator, equipment, sampling index and port in and out, while the
 * display size and reconnection have loaders of their own. An event filter on the three line edits
 * selects their text on focus, cleans the names when focus leaves, and lets the arrow keys step
 * the sampling period.
 */
#include "app/SettingsPage.h"

#include "app/ArchiveSettingBox.h"
#include "app/LanguageSettingBox.h"
#include "app/PanelParts.h"
#include "app/UpDownArrows.h"
#include "core/SamplingPeriod.h"
#include "files/DisplayScale.h"
#include "ui/Twips.h"
#include "ui/WindowHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

namespace calorvue {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// The rectangle is already in pixels, so callers convert it with twipsRect; group titles are bold.
QGroupBox *addGroup(QWidget *page, const QString &name, const QString &title, QRect r)
{
    auto *box = new QGroupBox(title, page);
    box->setObjectName(name);
    box->setGeometry(r);
    box->setFont(uiFont(kTahoma, 9.75, true));
    return box;
}

// Only the position is given; adjustSize makes the label as large as its text and font.
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, int leftTwips, int topTwips,
                 bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(uiFont(kTahoma, 9.75, bold));
    label->move(twips(leftTwips), twips(topTwips));
    label->adjustSize();
    return label;
}

// Typed text shows in the same dark blue as the page's combos and unit label.
QLineEdit *addTextBox(QWidget *parent, const QString &name, QRect r)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(r);
    box->setFont(uiFont(kTahoma, 9.75));
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, storedColor(storedFromRgb(0x000080)));
    box->setPalette(pal);
    return box;
}

// A name as it is stored: a line break, tab or other control character (which
// only a paste can bring in) becomes a blank, since the parameter file ends its
// fields with NUL and its line with CR LF, and the CSV header is one line per
// value; then the blanks at both ends go.
QString storedName(const QString &text)
{
    QString name = text;
    // DEL (0x7F) counts as a control character too. For example, a pasted "Linea 2\tA\r\n" becomes
    // "Linea 2 A  ", and then "Linea 2 A".
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    return name.trimmed();
}

} // namespace

// Centres the page in half the spare room: a 1000x700 parent and a 600x500 page put the page at
// 200,100. Without a page or a parent it does nothing.
void centreInParent(QWidget *page)
{
    if (!page || !page->parentWidget())
        return;
    const QSize area = page->parentWidget()->size();
    page->move((area.width() - page->width()) / 2, (area.height() - page->height()) / 2);
}

SettingsPage::SettingsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picPanelImpostazioni"));
    resize(twips(7455), twips(7035));
    addPageHeader(this, QStringLiteral("fra3DImpostazioni"),
                  QCoreApplication::translate("SettingsPage", "IMPOSTAZIONI"), 7395, 0xF4D07B);

    QGroupBox *log =
        addGroup(this, QStringLiteral("Frame1"), QCoreApplication::translate("SettingsPage", "LOG File"),
                 twipsRect(180, 780, 7035, 1395));
    addLabel(log, QStringLiteral("lblDescLOGFile0"),
             QCoreApplication::translate("SettingsPage", "Operatore:"), 180, 397);
    m_operatore = addTextBox(log, QStringLiteral("txtOperatore"), twipsRect(1980, 360, 4875, 315));
    addLabel(log, QStringLiteral("lblDescLOGFile1"),
             QCoreApplication::translate("SettingsPage", "Apparecchiatura:"), 180, 877);
    m_apparecchiatura =
        addTextBox(log, QStringLiteral("txtApparecchiatura"), twipsRect(1980, 840, 4875, 315));
    m_operatore->setAccessibleName(QCoreApplication::translate("SettingsPage", "Operatore"));
    m_apparecchiatura->setAccessibleName(QCoreApplication::translate("SettingsPage", "Apparecchiatura"));

    QGroupBox *sampling =
        addGroup(this, QStringLiteral("Frame2"), QCoreApplication::translate("SettingsPage", "Campionamento"),
                 twipsRect(180, 2280, 7035, 915));
    addLabel(sampling, QStringLiteral("lblDescSamplingTime"),
             QCoreApplication::translate("SettingsPage", "Tempo:"), 180, 420);
    m_samplingTime = addTextBox(sampling, QStringLiteral("txtSamplingTime"), twipsRect(1980, 360, 1215, 375));
    // The box only shows the text for the up-down's index; the index changes by the arrows or,
    // through the event filter, by the arrow keys.
    m_samplingTime->setReadOnly(true);
    m_samplingTime->setAlignment(Qt::AlignCenter);
    m_samplingTime->setAccessibleName(QCoreApplication::translate("SettingsPage", "Tempo di campionamento"));
    // Indices 1 to 9, which ShowSamplingTime turns into the value and unit shown.
    m_updSampling = new UpDownArrows(1, 9, sampling);
    m_updSampling->setObjectName(QStringLiteral("updSamplingTime"));
    m_updSampling->setGeometry(twipsRect(3240, 360, 240, 390));
    m_samplingUnit =
        addLabel(sampling, QStringLiteral("lblSamplingTimeUM"), QStringLiteral("[sec]"), 3600, 420, true);
    QPalette unitPal = m_samplingUnit->palette();
    unitPal.setColor(QPalette::WindowText, storedColor(storedFromRgb(0x000080)));
    m_samplingUnit->setPalette(unitPal);
    // The minimum width keeps a longer unit text, set later, from being clipped to the width
    // adjustSize gave "[sec]".
    m_samplingUnit->setMinimumWidth(twips(1200));

    QGroupBox *comm =
        addGroup(this, QStringLiteral("Frame3"),
                 QCoreApplication::translate("SettingsPage", "Comunicazione Seriale / Bluetooth"),
                 twipsRect(180, 3300, 7035, 915));
    addLabel(comm, QStringLiteral("Label1"), QCoreApplication::translate("SettingsPage", "Porta:"), 180, 420);
    m_commPort = new QComboBox(comm);
    m_commPort->setObjectName(QStringLiteral("cboCommPort"));
    m_commPort->setGeometry(twipsRect(1980, 360, 1215, 360));
    m_commPort->setFont(uiFont(kTahoma, 9.75));
    m_commPort->setEditable(false);
    m_commPort->setAccessibleName(QCoreApplication::translate("SettingsPage", "Porta"));
    QPalette comboPal = m_commPort->palette();
    comboPal.setColor(QPalette::ButtonText, storedColor(storedFromRgb(0x000080)));
    comboPal.setColor(QPalette::Text, storedColor(storedFromRgb(0x000080)));
    m_commPort->setPalette(comboPal);

    QGroupBox *display =
        addGroup(this, QStringLiteral("FrameSchermo"), QCoreApplication::translate("SettingsPage", "Schermo"),
                 twipsRect(180, 4320, 7035, 1395));
    addLabel(display, QStringLiteral("lblDimensione"),
             QCoreApplication::translate("SettingsPage", "Dimensione:"), 180, 420);
    m_displaySize = new QComboBox(display);
    m_displaySize->setObjectName(QStringLiteral("cboDimensione"));
    m_displaySize->setGeometry(twipsRect(1980, 360, 1215, 360));
    m_displaySize->setFont(uiFont(kTahoma, 9.75));
    m_displaySize->setPalette(comboPal);
    m_displaySize->setAccessibleName(
        QCoreApplication::translate("SettingsPage", "Dimensione della finestra"));
    m_displaySize->setAccessibleDescription(
        QCoreApplication::translate("SettingsPage", "Si applica al prossimo avvio del programma"));
    QLabel *when =
        addLabel(display, QStringLiteral("lblDimensioneAvvio"),
                 QCoreApplication::translate("SettingsPage", "si applica al prossimo avvio"), 3360, 420);
    when->setAccessibleName(when->text());
    // The language, a row below: it too applies at the next start.
    m_language = new LanguageSettingBox(display);
    // One row (480 twips) below the size combo, in the same group.
    m_language->move(twips(180), twips(840));

    // A lost link kept open and tried again, for up to the seconds given.
    m_reconnect =
        new QCheckBox(QCoreApplication::translate("SettingsPage", "Riconnessione automatica"), comm);
    m_reconnect->setObjectName(QStringLiteral("chkReconnect"));
    m_reconnect->setFont(uiFont(kTahoma, 9.75));
    m_reconnect->setGeometry(twipsRect(3300, 375, 2670, 330));
    m_reconnect->setAccessibleDescription(QCoreApplication::translate(
        "SettingsPage", "Se il collegamento con lo strumento si perde, la lettura e la registrazione restano "
                        "aperte e la porta viene riaperta ogni 2 secondi"));
    m_reconnectSeconds = new QSpinBox(comm);
    m_reconnectSeconds->setObjectName(QStringLiteral("txtReconnectSeconds"));
    m_reconnectSeconds->setFont(uiFont(kTahoma, 9.75));
    m_reconnectSeconds->setGeometry(twipsRect(6000, 360, 930, 360));
    m_reconnectSeconds->setToolTip(QCoreApplication::translate(
        "SettingsPage", "Per quanto tempo riprovare prima di terminare la lettura"));
    // The spin box cannot go outside the bounds ReconnectSettings declares.
    m_reconnectSeconds->setRange(ReconnectSettings::kMinSeconds, ReconnectSettings::kMaxSeconds);
    m_reconnectSeconds->setSuffix(QStringLiteral(" s"));
    m_reconnectSeconds->setAccessibleName(
        QCoreApplication::translate("SettingsPage", "Secondi di riconnessione"));
    m_reconnectSeconds->setAccessibleDescription(m_reconnectSeconds->toolTip());
    // The seconds matter only with reconnection on, so the box follows the check box.
    connect(m_reconnect, &QCheckBox::toggled, m_reconnectSeconds, &QWidget::setEnabled);

    m_archive = new ArchiveSettingBox(this);
    m_archive->setGeometry(twipsRect(180, 5820, 7035, 1095));

    connect(m_updSampling, &UpDownArrows::valueChanged, this, &SettingsPage::ShowSamplingTime);
    // The sampling box is filtered only for focus selection and the arrow keys; only the two names
    // are cleaned when focus leaves.
    for (QLineEdit *box : {m_operatore, m_apparecchiatura, m_samplingTime})
        box->installEventFilter(this);
}

void SettingsPage::InitSettingsPage()
{
    m_operatore->clear();
    m_apparecchiatura->clear();
    m_samplingTime->clear();
    // ShowSamplingTime is called directly, so the box is filled even if setting the value emits no
    // valueChanged.
    m_updSampling->setValue(2);
    ShowSamplingTime();
    m_commPort->clear();
    // COM1 to COM16 in order: a list index plus one is the stored port number, which
    // LoadSettingsPage and ApplySettingsPage both rely on.
    for (int n = 1; n <= 16; ++n)
        m_commPort->addItem(QStringLiteral("COM") + QString::number(n));
    m_commPort->setCurrentIndex(0);
    centreInParent(this);
}

void SettingsPage::LoadSettingsPage(const AppSettings &settings)
{
    m_operatore->setText(settings.Operator.trimmed());
    m_apparecchiatura->setText(settings.Equipment.trimmed());
    m_updSampling->setValue(settings.SamplingIndex);
    ShowSamplingTime();
    // Port 3 selects index 2 (COM3). With the sixteen-item list, a port of 0 or below selects COM1
    // and one above 16 selects COM16, because qBound clamps the index.
    m_commPort->setCurrentIndex(qBound(0, int(settings.CommPort) - 1, m_commPort->count() - 1));
}

void SettingsPage::ApplySettingsPage(AppSettings &settings) const
{
    // Names are cleaned again here, because a box that still has focus has not had its focus-out
    // cleaning yet.
    settings.Operator = storedName(m_operatore->text());
    settings.Equipment = storedName(m_apparecchiatura->text());
    settings.SamplingIndex = qint16(m_updSampling->value());
    // The reverse of the mapping in LoadSettingsPage: index 2 is stored as port 3.
    settings.CommPort = qint16(m_commPort->currentIndex() + 1);
}

void SettingsPage::LoadDisplaySize(const ProgramFolder &folder, const QSize &window, const QSize &workArea,
                                   double currentFactor)
{
    // The item data is the percentage, which SaveDisplaySize reads back with currentData.
    const QList<int> sizes = fittingDisplayScales(window, workArea, currentFactor);
    const int saved = readDisplayScale(folder);
    m_displaySize->clear();
    for (int percent : sizes)
        m_displaySize->addItem(QStringLiteral("%1 %").arg(percent), percent);
    // A saved size the screen no longer holds reads as the largest it does.
    const int at = m_displaySize->findData(saved);
    // With an empty list the index is -1 and nothing is selected; SaveDisplaySize then sees
    // invalid data and writes nothing.
    m_displaySize->setCurrentIndex(at >= 0 ? at : m_displaySize->count() - 1);
}

bool SettingsPage::SaveDisplaySize(const ProgramFolder &folder, QString *error) const
{
    const QVariant chosen = m_displaySize->currentData();
    // Invalid data from an empty list also counts as no change and returns success.
    if (!chosen.isValid() || chosen.toInt() == readDisplayScale(folder))
        return true; // nothing changed: calorvue.ini is left as it is
    return writeDisplayScale(folder, chosen.toInt(), error);
}

void SettingsPage::LoadReconnect(const ReconnectSettings &settings)
{
    m_reconnect->setChecked(settings.enabled);
    m_reconnectSeconds->setValue(settings.seconds);
    // Set here as well, because setChecked emits toggled only when the state changes, and an
    // unchecked box would otherwise leave the seconds enabled.
    m_reconnectSeconds->setEnabled(settings.enabled);
}

ReconnectSettings SettingsPage::reconnect() const
{
    ReconnectSettings r;
    r.enabled = m_reconnect->isChecked();
    r.seconds = m_reconnectSeconds->value();
    return r;
}

void SettingsPage::ShowSamplingTime()
{
    const int index = m_updSampling->value();
    // An index outside 1..9 leaves the box and the unit as they were.
    if (index < 1 || index > 9)
        return;
    m_samplingTime->setText(SamplingValueText(index));
    m_samplingUnit->setText(SamplingUnitText(index));
}

bool SettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        // After the focusing click has placed the cursor, so the selection stays.
        QTimer::singleShot(0, box, [box] {
            if (box->hasFocus())
                SelectAllText(box);
        });
    } else if (box && event->type() == QEvent::FocusOut && box != m_samplingTime) {
        const QString trimmed = storedName(box->text());
        // setText is called only on a real change, because it resets the box's cursor and undo
        // history.
        if (trimmed != box->text())
            box->setText(trimmed);
    } else if (box == m_samplingTime && event->type() == QEvent::KeyPress) {
        // The read-only period box passes the arrow keys to the up-down.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up) {
            m_updSampling->stepUp();
            // The key is consumed, so the line edit does not act on it as well.
            return true;
        }
        if (key == Qt::Key_Down) {
            m_updSampling->stepDown();
            return true;
        }
    }
    // Focus events are never consumed, so the boxes still gain and lose focus as normal.
    return QWidget::eventFilter(watched, event);
}

} // namespace calorvue
