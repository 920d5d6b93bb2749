/*
 * A page that lists the configuration files in a combo box, with "(nessuna)" always as entry 0. It
 * loads the picked file into m_selectedCfg and shows its name, type and count in three labels.
 * RefreshCfgList rebuilds the list with signals blocked, then forces cboListCFG_Click through
 * selectEntry. If the file cannot be loaded, cboListCFG_Click reports the error, falls back to
 * entry 0 and remembers the refused name so that MODIFICA can open it. NUOVA, MODIFICA and DUPLICA
 * open a CfgEditor through runEditor, which selects the saved configuration afterwards. ELIMINA
 * refuses to delete the configuration in force and asks before deleting any other.
 */
#include "app/CfgPage.h"

#include "app/CfgEditor.h"
#include "app/PanelParts.h"
#include "app/SettingsPage.h"
#include "core/AppVersion.h"
#include "core/CfgName.h"
#include "files/CfgFile.h"
#include "files/CfgFileWriter.h"
#include "ui/Twips.h"
#include "ui/WindowHelpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace calorvue {

namespace {
const QString kTahoma = QStringLiteral("Tahoma");
// A placeholder shown in the info labels until a configuration is shown, and again on each
// InitCfgPage.
const QString kNotShown = QStringLiteral(" ...");
} // namespace

CfgPage::CfgPage(const ProgramFolder &folder, ErrorReporter &reporter, EventPump &pump, QWidget *parent)
    : QWidget(parent), m_folder(folder), m_reporter(reporter), m_pump(pump)
{
    setObjectName(QStringLiteral("picPanelConfigurazione"));
    resize(twips(7455), twips(5475));
    addPageHeader(this, QStringLiteral("fra3DConfigurazione"),
                  QCoreApplication::translate("CfgPage", "CONFIGURAZIONE"), 7395, 0xB3C697);

    auto *listFrame = new QGroupBox(
        QCoreApplication::translate("CfgPage", "Seleziona la configurazione CFG da usare"), this);
    listFrame->setObjectName(QStringLiteral("fraListCFG"));
    listFrame->setGeometry(twipsRect(180, 780, 7035, 855));
    listFrame->setFont(uiFont(kTahoma, 9.75, true));
    m_list = new QComboBox(listFrame);
    m_list->setObjectName(QStringLiteral("cboListCFG"));
    m_list->setGeometry(twipsRect(120, 360, 6795, 360));
    m_list->setFont(uiFont(kTahoma, 9.75));
    m_list->setEditable(false);
    m_list->setAccessibleName(QCoreApplication::translate("CfgPage", "Configurazione"));
    // activated fires only on user picks. Picks made in code go through selectEntry, which calls
    // the handler itself.
    connect(m_list, &QComboBox::activated, this, [this](int) { cboListCFG_Click(); });

    auto *infoFrame = new QGroupBox(
        QCoreApplication::translate("CfgPage", "Descrizione della configurazione selezionata"), this);
    infoFrame->setObjectName(QStringLiteral("fraInfoCFG"));
    infoFrame->setGeometry(twipsRect(180, 1740, 7035, 1755));
    infoFrame->setFont(uiFont(kTahoma, 9.75, true));
    static const char *const kDesc[3] = {"CFG:", "TC_TYPE:", "TC_COUNT:"};
    static const int kDescTop[3] = {450, 870, 1290};
    static const int kInfoTop[3] = {420, 840, 1260};
    for (int i = 0; i < 3; ++i) {
        auto *desc = new QLabel(QString::fromLatin1(kDesc[i]), infoFrame);
        desc->setObjectName(QStringLiteral("lblDescInfoCFG%1").arg(i));
        desc->setFont(uiFont(kTahoma, 9.75));
        desc->move(twips(180), twips(kDescTop[i]));
        desc->adjustSize();
        auto *info = new QLabel(kNotShown, infoFrame);
        info->setObjectName(QStringLiteral("lblInfoCFG%1").arg(i));
        info->setGeometry(twipsRect(1320, kInfoTop[i], 5550, 300));
        info->setFont(uiFont(kTahoma, 9.75));
        info->setTextFormat(Qt::PlainText);
        info->setAutoFillBackground(true);
        QPalette pal = info->palette();
        pal.setColor(QPalette::Window, storedColor(storedFromRgb(0x808080)));
        pal.setColor(QPalette::WindowText, storedColor(storedFromRgb(0xFFFF00)));
        info->setPalette(pal);
        info->setAccessibleDescription(QString::fromLatin1(kDesc[i]));
        // The labels are stored in the order name, type, count, which ShowCfgInfo relies on.
        m_info[size_t(i)] = info;
    }

    m_refresh =
        addFramedButton(this, QStringLiteral("cmdAggiornaLista"),
                        QCoreApplication::translate("CfgPage", "AGGIORNA   LISTA"), 5460, 4620, 0xB3C697);
    connect(m_refresh, &QPushButton::clicked, this, &CfgPage::RefreshCfgList);

    // The configurations made and changed here, beside the list's description.
    m_new = addFramedButton(this, QStringLiteral("cmdNuovaCfg"),
                            QCoreApplication::translate("CfgPage", "NUOVA"), 180, 3720, 0xB3C697);
    m_edit = addFramedButton(this, QStringLiteral("cmdModificaCfg"),
                             QCoreApplication::translate("CfgPage", "MODIFICA"), 1960, 3720, 0xB3C697);
    m_duplicate = addFramedButton(this, QStringLiteral("cmdDuplicaCfg"),
                                  QCoreApplication::translate("CfgPage", "DUPLICA"), 3740, 3720, 0xB3C697);
    m_delete = addFramedButton(this, QStringLiteral("cmdEliminaCfg"),
                               QCoreApplication::translate("CfgPage", "ELIMINA"), 5520, 3720, 0xB3C697);
    connect(m_new, &QPushButton::clicked, this, &CfgPage::newCfg);
    connect(m_edit, &QPushButton::clicked, this, &CfgPage::editCfg);
    connect(m_duplicate, &QPushButton::clicked, this, &CfgPage::duplicateCfg);
    connect(m_delete, &QPushButton::clicked, this, &CfgPage::deleteCfg);
}

bool CfgPage::confirm(const QString &question)
{
    if (m_confirm)
        return m_confirm(question);
    QMessageBox box(QMessageBox::Question, AppTitle(), question, QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void CfgPage::runEditor(int mode, const CfgInfo &start, const QStringList &problems)
{
    // The int mode is cast back to the enum. The editor is parented to the top-level window and
    // lives only for this call.
    CfgEditor editor(m_folder, CfgEditor::Mode(mode), start, problems, window());
    // The test answer hook is passed on, so the editor's question about replacing a damaged file
    // is answered the same way.
    if (m_confirm)
        editor.setConfirm(m_confirm);
    const bool saved = m_runEditor ? m_runEditor(editor) : editor.exec() == QDialog::Accepted;
    if (!saved)
        return;
    // The name is read from the editor after saving. RefreshCfgList may keep the previous pick, so
    // the saved entry is selected and reloaded explicitly. found > 0 skips "(nessuna)" and names
    // that are not listed.
    const QString name = editor.configuration().Name;
    RefreshCfgList();
    const int found = indexOfName(name);
    if (found > 0)
        selectEntry(found, true);
}

void CfgPage::newCfg()
{
    // A new configuration starts with type K, the full channel count and every channel OFF.
    CfgInfo start;
    start.TcType = QStringLiteral("K");
    start.TcCount = kChannelCount;
    start.MapPos.fill(0);
    runEditor(int(CfgEditor::Mode::New), start, {});
}

void CfgPage::editCfg()
{
    // A damaged file is refused by the list, which falls back to "(nessuna)":
    // right after that, MODIFICA opens the refused file to mend it.
    QString name = currentName();
    // m_lastRefused is set only right after a pick fails. Any later successful pick clears it, so
    // the fallback applies only straight after that refusal.
    if (name == kNoCfgName && !m_lastRefused.isEmpty())
        name = m_lastRefused;
    if (name == kNoCfgName) {
        m_reporter.GUI_ShowMsgBoxError(refusalText(
            QCoreApplication::translate("CfgPage", "\"(nessuna)\" non si modifica: usare NUOVA")));
        return;
    }
    // A damaged file opens too, showing what could be read and what is wrong.
    const CfgForEditing read = readCfgForEditing(m_folder, name);
    // The file may have gone since the list was built.
    if (!read.exists) {
        m_reporter.GUI_ShowMsgBoxError(refusalText(cfgNotFoundText()));
        return;
    }
    runEditor(int(CfgEditor::Mode::Edit), read.cfg, read.problems);
}

void CfgPage::duplicateCfg()
{
    const QString name = currentName();
    if (name == kNoCfgName) {
        m_reporter.GUI_ShowMsgBoxError(
            refusalText(QCoreApplication::translate("CfgPage", "\"(nessuna)\" non si duplica: usare NUOVA")));
        return;
    }
    const CfgForEditing read = readCfgForEditing(m_folder, name);
    if (!read.exists) {
        m_reporter.GUI_ShowMsgBoxError(refusalText(cfgNotFoundText()));
        return;
    }
    runEditor(int(CfgEditor::Mode::Duplicate), read.cfg, read.problems);
}

void CfgPage::deleteCfg()
{
    const QString name = currentName();
    // "(nessuna)" has no file, so there is nothing to delete and nothing is said.
    if (name == kNoCfgName)
        return;
    // Without a nameInForce hook, no configuration counts as in force.
    if (m_nameInForce && m_nameInForce() == name) {
        m_reporter.GUI_ShowMsgBoxError(refusalText(
            QCoreApplication::translate("CfgPage", "La configurazione %1 è in uso e non si elimina")
                .arg(name)));
        return;
    }
    if (!confirm(QCoreApplication::translate("CfgPage", "Eliminare la configurazione %1?").arg(name)))
        return;
    QString why;
    if (!deleteCfgFile(m_folder, name, &why))
        m_reporter.GUI_ShowMsgBoxError(systemFailureText(why));
    // The list is refreshed even when deletion failed, so it shows what is actually on disk.
    RefreshCfgList();
}

void CfgPage::InitCfgPage()
{
    for (QLabel *info : m_info)
        info->setText(kNotShown);
    RefreshCfgList();
    centreInParent(this);
}

void CfgPage::RefreshCfgList()
{
    // ListCfgFiles creates dati and dati/configs, sorts without regard to case
    // and yields once per file. The list is rebuilt only once the listing is
    // complete: a refresh (or a pick) run inside those yields would otherwise
    // be followed by this one adding its names a second time.
    CfgListing listing;
    // If listing fails, the error is shown and the list ends up holding only "(nessuna)".
    if (FileResult<CfgListing> listed = ListCfgFiles(m_folder, &m_pump); listed)
        listing = std::move(*listed);
    else
        m_reporter.GUI_ShowMsgBoxError(listed.error().boxText());

    // Read before clear(), which would lose the current entry.
    const QString remembered = currentName();
    m_list->blockSignals(true);
    m_list->clear();
    m_list->addItem(shownCfgName(kNoCfgName));
    m_list->addItems(listing.names);
    m_list->blockSignals(false);
    m_cfgFileNames = listing.fileNames;

    int index = 0;
    // The previous pick is kept only if its file is still listed, compared case-sensitively. For
    // example, "Forno" stays selected only while fileNames contains "Forno.cfg"; otherwise the
    // list falls back to entry 0.
    if (m_cfgFileNames.contains(remembered + QStringLiteral(".cfg"), Qt::CaseSensitive)) {
        const int found = indexOfName(remembered);
        if (found > 0)
            index = found;
    }
    // always = true reloads the entry even when its index did not change, since the file's
    // contents may have.
    selectEntry(index, true);
}

void CfgPage::ShowCfgInfo(const CfgInfo &cfg, bool selectInList)
{
    if (selectInList) {
        // A configuration whose file has gone is not in the list: the list then
        // falls back to "(nessuna)", as it does for a file that became invalid.
        const int found = indexOfName(cfg.Name);
        selectEntry(found >= 0 ? found : 0);
    }
    // shownCfgName displays the no-configuration name in the program's language.
    m_info[0]->setText(QStringLiteral(" ") + shownCfgName(cfg.Name));
    m_info[1]->setText(QStringLiteral(" ") + cfg.TcType);
    m_info[2]->setText(QStringLiteral(" ") + QString::number(cfg.TcCount));
}

// The list's first entry is "no configuration", shown in the program's
// language; the names after it are the files' own.
QString CfgPage::currentName() const
{
    // An empty list (index -1) also reads as no configuration.
    return m_list->currentIndex() <= 0 ? kNoCfgName : m_list->currentText();
}

// The search starts at 1 because entry 0 holds the translated "(nessuna)", not a file name.
// Returns -1 when the name is not listed.
int CfgPage::indexOfName(const QString &name) const
{
    if (name == kNoCfgName)
        return 0;
    for (int i = 1; i < m_list->count(); ++i)
        if (m_list->itemText(i) == name)
            return i;
    return -1;
}

void CfgPage::selectEntry(int index, bool always)
{
    if (index == m_list->currentIndex() && !always)
        return;
    // With signals blocked, the handler below is the only code that reacts to this change.
    m_list->blockSignals(true);
    m_list->setCurrentIndex(index);
    m_list->blockSignals(false);
    cboListCFG_Click();
}

void CfgPage::cboListCFG_Click()
{
    const QString name = currentName();
    // Cleared first, so that any successful load, including the fallback below, forgets an earlier
    // refusal.
    m_lastRefused.clear();
    FileResult<CfgInfo> loaded = LoadCfg(m_folder, name);
    if (loaded) {
        m_selectedCfg = std::move(*loaded);
        ShowCfgInfo(m_selectedCfg, false);
        return;
    }
    m_reporter.GUI_ShowMsgBoxError(loaded.error().boxText());
    if (name == kNoCfgName) {
        // Even when its folders cannot be created, "(nessuna)" needs no file:
        // the list and SelectedCfg must not disagree.
        m_selectedCfg = CfgInfo::nessuna();
        ShowCfgInfo(m_selectedCfg, false);
        return;
    }
    // The current entry was not entry 0 here, so this always runs the handler, which loads
    // "(nessuna)" and clears m_lastRefused.
    selectEntry(0);
    m_lastRefused = name; // after the fallback's own pick, which clears it
}

} // namespace calorvue
