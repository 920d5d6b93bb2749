#pragma once
#include "core/ChannelAlarm.h"

#include <QWidget>

class QLabel;

namespace calorvue {

class Frame3D;

// SINGOLO view (picPanelSingolo): one channel in large type, and sixteen
// channel buttons to choose it.
class SinglePanel : public QWidget
{
    Q_OBJECT
public:
    explicit SinglePanel(QWidget *parent = nullptr);

    void GUI_SingleButton_Disabled(int channel);
    void GUI_SingleButton_Normal(int channel);
    void GUI_SingleButton_Selected(int channel);

    // Channels in alarm: their buttons red (waiting) or amber (acknowledged),
    // the display's digits in that colour while its channel is one of them,
    // and "in allarme" in the buttons' and the display's descriptions.
    void setAlarmMarks(const ChannelAlarms &alarms);
    const ChannelAlarms &alarmMarks() const { return m_alarms; }

    // Sign and digits of the temperature display; both "" blanks it.
    void setTemperature(const QString &sign, const QString &digits);

    // fra3DTCSingolaTemp(0) holds the digits, (1) the sign.
    Frame3D *fra3DTCSingolaTemp(int index) const { return m_temp[index]; }
    // Button of channel i + 1.
    Frame3D *fra3DTCSingolaID(int index) const { return m_buttons[index]; }

signals:
    // Button i (0..15) was clicked.
    void channelButtonClicked(int index);

private:
    void setButtonLook(int channel, bool enabled, quint32 fore, quint32 back, int border);
    void showAlarmMark(int channel);
    void showDisplayAlarm();
    QLabel *makeTitle(QWidget *parent, const QString &text);

    Frame3D *m_temp[2] = {};
    Frame3D *m_buttons[16] = {};
    QFont m_digitsFont;
    ChannelAlarms m_alarms{};
    // Each button's own colours, the alarm's mark aside.
    quint32 m_fore[16] = {};
    quint32 m_back[16] = {};
    int m_selected = 0; // the channel the display shows (0: none)
};

} // namespace calorvue
