#pragma once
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
    QLabel *makeTitle(QWidget *parent, const QString &text);

    Frame3D *m_temp[2] = {};
    Frame3D *m_buttons[16] = {};
    QFont m_digitsFont;
};

} // namespace calorvue
