#pragma once
#include "analysis/AlarmRule.h"
#include "core/ProgramFolder.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace calorvue {

// ALLARMI: the alarm rules, one a line as calorvue-record --alarm takes them.
// AGGIUNGI adds the rule written in the box, MODIFICA puts it in place of the
// one chosen, RIMUOVI takes the chosen one away; each change is saved to
// allarmi.par at once. A refused rule is said on the message bar, naming
// the rule and what is wrong, and the box keeps it for mending.
class AlarmRulesDialog : public QDialog
{
    Q_OBJECT
public:
    AlarmRulesDialog(const ProgramFolder &folder, std::vector<analysis::AlarmRule> rules,
                     std::function<void(const QString &)> refuse, QWidget *parent = nullptr);

    const std::vector<analysis::AlarmRule> &rules() const { return m_rules; }
    QLineEdit *ruleBox() const { return m_box; }
    QListWidget *list() const { return m_list; }
    QPushButton *cmdAggiungi() const { return m_add; }
    QPushButton *cmdModifica() const { return m_change; }
    QPushButton *cmdRimuovi() const { return m_remove; }

signals:
    void rulesChanged(const std::vector<analysis::AlarmRule> &rules);

private:
    std::optional<analysis::AlarmRule> ruleInBox();
    void commit(std::vector<analysis::AlarmRule> rules);
    void refill();

    const ProgramFolder &m_folder;
    std::vector<analysis::AlarmRule> m_rules;
    std::function<void(const QString &)> m_refuse;
    QListWidget *m_list = nullptr;
    QLineEdit *m_box = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_remove = nullptr;
};

} // namespace calorvue
