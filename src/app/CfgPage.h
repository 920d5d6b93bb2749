#pragma once
#include "core/ErrorReporter.h"
#include "core/EventPump.h"
#include "core/ProgramFolder.h"
#include "core/Records.h"

#include <QStringList>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace calorvue {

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

private:
    // Selects entry `index`; the click handler runs when the selection changes
    // or when `always` asks for it (a rebuilt list always reloads its entry).
    void selectEntry(int index, bool always = false);
    void cboListCFG_Click();

    const ProgramFolder &m_folder;
    ErrorReporter &m_reporter;
    EventPump &m_pump;
    CfgInfo m_selectedCfg;
    QStringList m_cfgFileNames;
    QComboBox *m_list;
    std::array<QLabel *, 3> m_info{};
    QPushButton *m_refresh;
};

} // namespace calorvue
