/*
 * A modal dialog builds or changes one thermocouple configuration: its name, TC type, TC count and
 * each channel's wafer place, from 1 to 40, with 0 shown as OFF. m_places is the only state the
 * form keeps itself. The place boxes write to it through placeTyped, and wafer clicks go through
 * the selected channel's box, so both paths pass the same duplicate check. Every change calls
 * refresh, which rebuilds a CfgInfo from the widgets with configuration(), redraws the picker and
 * the heat-map preview, and enables SALVA only while problem() is empty. save() checks again, asks
 * before overwriting a damaged file in Edit mode, writes the file and accepts the dialog.
 */
#include "app/CfgEditor.h"

#include "app/PanelParts.h"
#include "app/WaferPlacePicker.h"
#include "core/AppVersion.h"
#include "files/CfgFileWriter.h"
#include "heatmap/HeatMapScene.h"
#include "heatmap/view/HeatMapView.h"
#include "ui/Twips.h"
#include "ui/WindowHelpers.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace calorvue {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// Duplicate falls through to the final return. That return also covers any value outside the enum,
// so every path returns a caption.
QString modeCaption(CfgEditor::Mode mode)
{
    switch (mode) {
    case CfgEditor::Mode::New:
        return QCoreApplication::translate("CfgEditor", "NUOVA CONFIGURAZIONE");
    case CfgEditor::Mode::Edit:
        return QCoreApplication::translate("CfgEditor", "MODIFICA CONFIGURAZIONE");
    case CfgEditor::Mode::Duplicate:
        break;
    }
    return QCoreApplication::translate("CfgEditor", "DUPLICA CONFIGURAZIONE");
}

// The label belongs to its parent widget; callers here ignore the returned pointer.
QLabel *formLabel(const QString &text, QWidget *parent, const QRect &at)
{
    auto *label = new QLabel(text, parent);
    label->setFont(uiFont(kTahoma, 9.75, true));
    label->setGeometry(at);
    return label;
}

} // namespace

// m_damaged is true when the file had at least one read problem. m_places starts as a copy of
// start.MapPos and is indexed by channel number, 1 to kChannelCount.
CfgEditor::CfgEditor(const ProgramFolder &folder, Mode mode, const CfgInfo &start,
                     const QStringList &readProblems, QWidget *parent)
    : QDialog(parent), m_folder(folder), m_mode(mode), m_damaged(!readProblems.isEmpty()),
      m_places(start.MapPos)
{
    setObjectName(QStringLiteral("frmEditorCfg"));
    setWindowTitle(AppTitle() + QStringLiteral(" - ") + modeCaption(mode));
    setFixedSize(780, 545);
    addPageHeader(this, QStringLiteral("fra3DEditorCfg"), modeCaption(mode), 11700, 0xB3C697);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("lblNotaEditor"));
    m_note->setGeometry(8, 42, 764, 34);
    m_note->setWordWrap(true);
    m_note->setFont(uiFont(kTahoma, 8.25));
    // Plain text, so read-problem messages taken from the file are never read as markup.
    m_note->setTextFormat(Qt::PlainText);
    if (m_damaged) {
        m_note->setText(tr("Il file è danneggiato; qui c'è quel che si è potuto leggere. ") +
                        readProblems.join(QStringLiteral("; ")));
        m_note->setStyleSheet(QStringLiteral("color: #A00000;"));
    } else {
        m_note->setText(tr("Scegliere un canale (TC) e fare clic sulla sua posizione sulla fetta. "
                           "Un canale OFF (senza posizione) non viene letto."));
    }

    formLabel(tr("Nome:"), this, QRect(8, 84, 90, 24));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtNomeCfg"));
    m_name->setGeometry(100, 84, 190, 24);
    m_name->setFont(uiFont(kTahoma, 9.75));
    m_name->setAccessibleName(tr("Nome della configurazione"));
    // Duplicate suggests a name that differs from the source. In Edit mode the name is read-only,
    // and problem() skips the name check for it.
    m_name->setText(mode == Mode::Duplicate ? start.Name + tr(" copia") : start.Name);
    m_name->setReadOnly(mode == Mode::Edit);

    formLabel(tr("Tipo TC:"), this, QRect(8, 114, 90, 24));
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("cboTipoTC"));
    m_type->setGeometry(100, 114, 110, 24);
    // Editable, so a type that is not in the list, such as one read from a file, can still be
    // shown and kept.
    m_type->setEditable(true);
    m_type->addItems({QStringLiteral("K"), QStringLiteral("J"), QStringLiteral("T"), QStringLiteral("N"),
                      QStringLiteral("E"), QStringLiteral("R"), QStringLiteral("S"), QStringLiteral("B")});
    m_type->setCurrentText(start.TcType);
    m_type->setAccessibleName(tr("Tipo di termocoppia"));

    formLabel(tr("Numero TC:"), this, QRect(8, 144, 90, 24));
    m_count = new QSpinBox(this);
    m_count->setObjectName(QStringLiteral("spnNumeroTC"));
    m_count->setGeometry(100, 144, 70, 24);
    m_count->setRange(1, kChannelCount);
    // A count outside 1..kChannelCount, for example 0 from a damaged file, is shown as
    // kChannelCount.
    m_count->setValue(start.TcCount >= 1 && start.TcCount <= kChannelCount ? start.TcCount : kChannelCount);
    m_count->setAccessibleName(tr("Numero di termocoppie in uso"));

    // Sixteen channels in two columns: the channel to place, and its place (OFF: none).
    auto *group = new QButtonGroup(this);
    for (int n = 1; n <= kChannelCount; ++n) {
        // Channels 1-8 form the first column and 9-16 the second. For example, TC11 gives column 1
        // and row 2, so x = 154 and y = 238.
        const int column = (n - 1) / 8, row = (n - 1) % 8;
        const int x = 8 + column * 146, y = 178 + row * 30;
        auto *button = new QRadioButton(QStringLiteral("TC%1").arg(n, 2, 10, QLatin1Char('0')), this);
        button->setObjectName(QStringLiteral("optCanale%1").arg(n));
        button->setGeometry(x, y, 62, 24);
        button->setFont(uiFont(kTahoma, 9.75, true));
        group->addButton(button, n);
        auto *box = new QSpinBox(this);
        box->setObjectName(QStringLiteral("spnPosizione%1").arg(n));
        box->setGeometry(x + 64, y, 70, 24);
        box->setRange(0, 40);
        // The minimum value 0 is shown as OFF, meaning the channel has no place.
        box->setSpecialValueText(QStringLiteral("OFF"));
        // A stored place outside 0..40 is shown as OFF. Because this runs before the connect
        // below, placeTyped does not run, and m_places keeps the stored value until the box is
        // changed.
        box->setValue(m_places[n] >= 0 && m_places[n] <= 40 ? m_places[n] : 0);
        box->setAccessibleName(tr("Posizione di TC%1").arg(n));
        connect(box, &QSpinBox::valueChanged, this, [this, n](int pos) { placeTyped(n, pos); });
        m_channelButtons[std::size_t(n - 1)] = button;
        m_placeBoxes[std::size_t(n - 1)] = box;
    }
    // The id given to addButton is the channel number, so idClicked passes it straight to
    // selectChannel.
    connect(group, &QButtonGroup::idClicked, this, &CfgEditor::selectChannel);

    m_off = new QPushButton(tr("OFF (togli dalla mappa)"), this);
    m_off->setObjectName(QStringLiteral("cmdOff"));
    m_off->setGeometry(8, 424, 200, 28);
    m_off->setAutoDefault(false);
    // Setting 0 goes through placeTyped like any typed value, and 0 never clashes with another
    // channel.
    connect(m_off, &QPushButton::clicked, this, [this] { placeBox(m_selected)->setValue(0); });

    m_picker = new WaferPlacePicker(this);
    m_picker->setGeometry(296, 80, 284, 284);
    connect(m_picker, &WaferPlacePicker::placeClicked, this, &CfgEditor::pickPlace);

    m_preview = new HeatMapView(this);
    m_preview->setObjectName(QStringLiteral("picAnteprimaMappa"));
    m_preview->setGeometry(584, 80, 190, 236);
    HeatMapNumbers numbers;
    // Preview values are whole channel numbers, so no decimals are shown.
    numbers.decimals = 0;
    m_preview->setNumbers(numbers);
    auto *previewNote = new QLabel(tr("Mappa termica di prova: ogni canale in uso vale il suo "
                                      "numero, per vedere dove cade sulla fetta."),
                                   this);
    previewNote->setGeometry(584, 320, 190, 60);
    previewNote->setWordWrap(true);
    previewNote->setFont(uiFont(kTahoma, 8.25));

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lblProblemaCfg"));
    m_problem->setGeometry(300, 392, 474, 60);
    m_problem->setWordWrap(true);
    m_problem->setFont(uiFont(kTahoma, 9.75, true));
    m_problem->setStyleSheet(QStringLiteral("color: #A00000;"));
    m_problem->setTextFormat(Qt::PlainText);

    m_save = addFramedButton(this, QStringLiteral("cmdSalvaCfg"), tr("SALVA"), 7200, 7080, 0xB3C697);
    QPushButton *cancel =
        addFramedButton(this, QStringLiteral("cmdAnnullaCfg"), tr("ANNULLA"), 9420, 7080, 0xB3C697);
    connect(m_save, &QPushButton::clicked, this, &CfgEditor::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    connect(m_name, &QLineEdit::textChanged, this, &CfgEditor::refresh);
    connect(m_type, &QComboBox::currentTextChanged, this, &CfgEditor::refresh);
    connect(m_count, &QSpinBox::valueChanged, this, &CfgEditor::refresh);
    // This must come after every widget exists: it checks TC01 and runs the first refresh, which
    // fills the problem label and sets SALVA's state.
    selectChannel(1);
}

// A channel is in use only if it has a place of 1 or more and its number is within TcCount. For
// example, with TcCount 4 and MapPos[6] = 12, channel 6 keeps its place but is not in use.
CfgInfo CfgEditor::configuration() const
{
    CfgInfo cfg;
    cfg.Name = m_name->text();
    cfg.TcType = m_type->currentText();
    cfg.TcCount = qint16(m_count->value());
    cfg.MapPos = m_places;
    for (int n = 1; n <= kChannelCount; ++n)
        cfg.InUse[n] = cfg.MapPos[n] >= 1 && n <= cfg.TcCount;
    return cfg;
}

// Returns the first problem found, in this order: the name (not checked in Edit mode, where the
// name is fixed), the content, then whether at least one channel is in use.
QString CfgEditor::problem() const
{
    const CfgInfo cfg = configuration();
    if (m_mode != Mode::Edit)
        if (QString p = cfgNameProblem(m_folder, cfg.Name); !p.isEmpty())
            return p;
    if (QString p = cfgContentProblem(cfg); !p.isEmpty())
        return p;
    bool anyInUse = false;
    for (int n = 1; n <= kChannelCount; ++n)
        anyInUse = anyInUse || cfg.InUse[n];
    if (!anyInUse)
        return tr("Nessun canale in uso ha una posizione sulla fetta");
    return QString();
}

void CfgEditor::selectChannel(int channel)
{
    if (channel < 1 || channel > kChannelCount)
        return;
    m_selected = channel;
    m_channelButtons[std::size_t(channel - 1)]->setChecked(true);
    refresh();
}

// A click on a place that another channel holds selects that channel and places nothing. Otherwise
// the value goes through the selected box, so placeTyped updates m_places and refreshes. If the
// box already holds pos, setValue emits nothing and only the advance happens.
void CfgEditor::pickPlace(int pos)
{
    for (int n = 1; n <= kChannelCount; ++n)
        if (n != m_selected && m_places[n] == pos) {
            // A place holds one channel: clicking another's place picks that channel.
            selectChannel(n);
            return;
        }
    placeBox(m_selected)->setValue(pos);
    // On to the next channel in use, so a wafer is placed click by click.
    if (m_selected < m_count->value())
        selectChannel(m_selected + 1);
}

// Places are unique among channels, but 0 (OFF) may be shared by any number of them.
void CfgEditor::placeTyped(int channel, int pos)
{
    for (int n = 1; n <= kChannelCount; ++n)
        if (pos != 0 && n != channel && m_places[n] == pos) {
            // Refused in place: the box goes back to the channel's place.
            QSpinBox *box = placeBox(channel);
            // Blocking signals keeps the reset from calling placeTyped again. m_places is left
            // unchanged and no refresh runs, so the refusal message stays until the next change.
            const QSignalBlocker block(box);
            box->setValue(m_places[channel]);
            m_problem->setText(tr("La posizione %1 è già di TC%2").arg(pos).arg(n));
            return;
        }
    m_places[channel] = qint16(pos);
    refresh();
}

void CfgEditor::refresh()
{
    const CfgInfo cfg = configuration();
    for (int n = 1; n <= kChannelCount; ++n) {
        const bool counted = n <= cfg.TcCount;
        QRadioButton *button = m_channelButtons[std::size_t(n - 1)];
        QPalette pal = button->palette();
        // Channels beyond the count are greyed out. They keep their places but are not read.
        pal.setColor(QPalette::WindowText, counted ? Qt::black : QColor(0x80, 0x80, 0x80));
        button->setPalette(pal);
        button->setAccessibleDescription(!counted       ? tr("oltre il numero di TC: non letto")
                                         : cfg.InUse[n] ? tr("in uso")
                                                        : tr("OFF: senza posizione, non letto"));
    }
    m_picker->setPlaces(m_places, m_selected);
    m_preview->setConfiguration(cfg);
    ChannelValues values;
    // Each channel in use shows its own number on the preview map, so channel 7 reads 7 where it
    // lies on the wafer.
    for (int n = 1; n <= kChannelCount; ++n)
        if (cfg.InUse[n])
            values[n] = double(n);
    m_preview->setValues(values);
    const QString p = problem();
    m_problem->setText(p);
    // SALVA is enabled only when nothing would stop save().
    m_save->setEnabled(p.isEmpty());
}

bool CfgEditor::confirm(const QString &question)
{
    // When set, the test hook answers in place of the message box.
    if (m_confirm)
        return m_confirm(question);
    QMessageBox box(QMessageBox::Question, AppTitle(), question, QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, so pressing Enter does not replace a file.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool CfgEditor::save()
{
    // Checked again because save() is public and can be called while SALVA is disabled.
    const QString p = problem();
    if (!p.isEmpty()) {
        m_problem->setText(p);
        return false;
    }
    const CfgInfo cfg = configuration();
    // Only Edit mode on a damaged file asks before writing; declining leaves the dialog open.
    if (m_mode == Mode::Edit && m_damaged &&
        !confirm(tr("Il file della configurazione %1 è danneggiato. Sostituirlo con la "
                    "configurazione mostrata?")
                     .arg(cfg.Name)))
        return false;
    QString why;
    if (!saveCfgFile(m_folder, cfg, &why)) {
        m_problem->setText(tr("Configurazione non salvata: ") + why);
        return false;
    }
    // The Accepted result is how CfgPage::runEditor learns that the file was saved.
    accept();
    return true;
}

} // namespace calorvue
