#pragma once
#include "core/ErrorReporter.h"
#include "core/EventPump.h"
#include "core/ProgramFolder.h"
#include "core/Records.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace calorvue {

class CfgEditor;

// picPanelConfigurazione: lists the configuration files, loads the picked one
// into SelectedCfg and shows its name, type and count. AppSettings.Cfg is never
// touched here: CONFERMA and start-up copy SelectedCfg into it.
class CfgPage : public QWidget
{
    Q_OBJECT
public:
    CfgPage(const ProgramFolder &folder, ErrorReporter &reporter, EventPump &pump, QWidget *parent = nullptr);

    void InitCfgPage();
    void RefreshCfgList();
    void ShowCfgInfo(const CfgInfo &cfg, bool selectInList);

    CfgInfo &SelectedCfg() { return m_selectedCfg; }
    const CfgInfo &SelectedCfg() const { return m_selectedCfg; }
    const QStringList &CfgFileNames() const { return m_cfgFileNames; }

    QComboBox *cboListCFG() const { return m_list; }
    QLabel *lblInfoCFG(int i) const { return m_info[size_t(i)]; }
    QPushButton *cmdAggiornaLista() const { return m_refresh; }
    QPushButton *cmdNuova() const { return m_new; }
    QPushButton *cmdModifica() const { return m_edit; }
    QPushButton *cmdDuplica() const { return m_duplicate; }
    QPushButton *cmdElimina() const { return m_delete; }

    // The configuration in force, which ELIMINA never deletes.
    void setNameInForce(std::function<QString()> nameInForce) { m_nameInForce = std::move(nameInForce); }
    // Runs an editor and says whether it saved (tests drive it instead of a
    // modal window); and answers questions instead of a box.
    void setRunEditor(std::function<bool(CfgEditor &)> run) { m_runEditor = std::move(run); }
    void setConfirm(std::function<bool(const QString &)> confirm) { m_confirm = std::move(confirm); }

    // NUOVA, MODIFICA, DUPLICA, ELIMINA.
    void newCfg();
    void editCfg();
    void duplicateCfg();
    void deleteCfg();

private:
    // Selects entry `index`; the click handler runs when the selection changes
    // or when `always` asks for it (a rebuilt list always reloads its entry).
    QString currentName() const;
    int indexOfName(const QString &name) const;
    void selectEntry(int index, bool always = false);
    void cboListCFG_Click();
    // Opens the editor on start; after a save the list shows the saved configuration.
    void runEditor(int mode, const CfgInfo &start, const QStringList &problems);
    bool confirm(const QString &question);

    const ProgramFolder &m_folder;
    ErrorReporter &m_reporter;
    EventPump &m_pump;
    CfgInfo m_selectedCfg;
    QStringList m_cfgFileNames;
    QComboBox *m_list;
    std::array<QLabel *, 3> m_info{};
    QPushButton *m_refresh;
    QPushButton *m_new = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_duplicate = nullptr;
    QPushButton *m_delete = nullptr;
    QString m_lastRefused; // the configuration the last pick refused, for MODIFICA
    std::function<QString()> m_nameInForce;
    std::function<bool(CfgEditor &)> m_runEditor;
    std::function<bool(const QString &)> m_confirm;
};

} // namespace calorvue
