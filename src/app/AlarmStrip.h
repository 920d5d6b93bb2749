#pragma once
#include "analysis/AlarmEngine.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace calorvue {

// ALLARMI: the strip over the reading page's tabs while an alarm is on, red
// while one waits for the operator, amber once all are acknowledged; each
// alarm's rule in words, its channel and its value, and TACITA (Ctrl+T).
class AlarmStrip : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmStrip(QWidget *parent = nullptr);

    // The alarms on now (hidden when there are none).
    void showAlarms(const std::vector<analysis::ActiveAlarm> &alarms,
                    const std::vector<analysis::AlarmRule> &rules);
    QString text() const;
    bool waiting() const { return m_waiting; }
    QPushButton *tacita() const { return m_tacita; }

    // "ALLARME TC03: Temperatura oltre 95,0 °C — 106,2"
    static QString alarmText(const analysis::ActiveAlarm &a, const std::vector<analysis::AlarmRule> &rules);

signals:
    void acknowledgeRequested();

private:
    int textRoom() const;

    QLabel *m_caption = nullptr;
    QLabel *m_text = nullptr;
    QPushButton *m_tacita = nullptr;
    bool m_waiting = false;
};

} // namespace calorvue
