/*
 * Edits the alarm rules list. Each button builds a changed copy of the rules and hands it to
 * commit, which saves it to the program folder first and adopts it only when the save succeeds. It
 * then refills the list and emits rulesChanged. Parse and save failures go to the refuse callback,
 * and the box keeps the text for another try.
 */
#include "app/AlarmRulesDialog.h"

#include "analysis/AlarmRulesFile.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace calorvue {

// m_folder holds a reference, so the caller's ProgramFolder must outlive the dialog.
AlarmRulesDialog::AlarmRulesDialog(const ProgramFolder &folder, std::vector<analysis::AlarmRule> rules,
                                   std::function<void(const QString &)> refuse, QWidget *parent)
    : QDialog(parent), m_folder(folder), m_rules(std::move(rules)), m_refuse(std::move(refuse))
{
    setObjectName(QStringLiteral("frmAllarmi"));
    setWindowTitle(tr("ALLARMI"));
    auto *grid = new QGridLayout(this);
    auto *help = new QLabel(tr("Regola: TIPO:CANALE:LIMITE[:ISTERESI[:RITARDO s]]\n"
                               "TIPO high, low, deviation, ramp (°C/min) o range (solo *); "
                               "CANALE 1..16 o * (ogni canale)."),
                            this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstRegole"));
    m_list->setAccessibleName(tr("Regole di allarme"));
    m_box = new QLineEdit(this);
    m_box->setObjectName(QStringLiteral("txtRegola"));
    m_box->setAccessibleName(tr("Regola"));
    m_box->setPlaceholderText(QStringLiteral("high:*:250"));
    m_add = new QPushButton(tr("AGGIUNGI"), this);
    m_change = new QPushButton(tr("MODIFICA"), this);
    m_remove = new QPushButton(tr("RIMUOVI"), this);
    auto *close = new QPushButton(tr("CHIUDI"), this);
    // No button takes Enter by default; Return in the box is tied to AGGIUNGI explicitly below.
    for (QPushButton *b : {m_add, m_change, m_remove, close})
        b->setAutoDefault(false);
    grid->addWidget(help, 0, 0, 1, 4);
    grid->addWidget(m_list, 1, 0, 1, 4);
    grid->addWidget(m_box, 2, 0, 1, 4);
    grid->addWidget(m_add, 3, 0);
    grid->addWidget(m_change, 3, 1);
    grid->addWidget(m_remove, 3, 2);
    grid->addWidget(close, 3, 3);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Choosing a rule copies its text into the box for editing; the -1 sent while the list is
    // cleared is ignored.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < int(m_rules.size()))
            m_box->setText(m_rules[std::size_t(row)].text);
    });
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (const auto r = ruleInBox()) {
            // Works on a copy, so m_rules stays as it was if the save in commit fails.
            auto next = m_rules;
            next.push_back(*r);
            commit(std::move(next));
        }
    });
    connect(m_box, &QLineEdit::returnPressed, m_add, &QPushButton::click);
    connect(m_change, &QPushButton::clicked, this, [this] {
        const int row = m_list->currentRow();
        // With no rule chosen there is nothing to replace, and the box text is not even parsed.
        if (row < 0 || row >= int(m_rules.size()))
            return;
        if (const auto r = ruleInBox()) {
            auto next = m_rules;
            next[std::size_t(row)] = *r;
            commit(std::move(next));
        }
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        const int row = m_list->currentRow();
        if (row < 0 || row >= int(m_rules.size()))
            return;
        auto next = m_rules;
        next.erase(next.begin() + row);
        commit(std::move(next));
    });
    refill();
    m_box->setFocus();
    resize(460, 320);
}

// On refusal it passes the parser's reason to the callback and selects the box text so it can be
// retyped at once; the result is then empty.
std::optional<analysis::AlarmRule> AlarmRulesDialog::ruleInBox()
{
    QString why;
    auto r = analysis::parseAlarmRule(m_box->text(), &why);
    if (!r) {
        m_refuse(why);
        m_box->setFocus();
        m_box->selectAll();
    }
    return r;
}

void AlarmRulesDialog::commit(std::vector<analysis::AlarmRule> rules)
{
    QString error;
    // Saving comes first: on failure the rules, the list, the box and the signal all stay as they
    // were.
    if (!analysis::saveAlarmRules(m_folder, rules, &error)) {
        m_refuse(tr("Regole di allarme non salvate in %1: %2")
                     .arg(QLatin1String(analysis::kAlarmRulesFileName), error));
        return;
    }
    m_rules = std::move(rules);
    // The box is emptied only once the new rules are saved and adopted.
    m_box->clear();
    refill();
    emit rulesChanged(m_rules);
}

void AlarmRulesDialog::refill()
{
    // Clearing the list also clears the current selection, so MODIFICA and RIMUOVI need a new
    // choice after each change.
    m_list->clear();
    for (const analysis::AlarmRule &r : m_rules)
        m_list->addItem(r.text + QStringLiteral("   \u2014 ") + analysis::alarmRuleWords(r));
}

} // namespace calorvue
