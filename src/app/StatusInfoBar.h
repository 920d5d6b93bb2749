#pragma once
#include <QFrame>
#include <array>

class QLabel;

namespace calorvue {

// stbInfo: the status bar's six sunken panels. Panels 1, 3 and 5 hold fixed
// labels, 2, 4 and 6 the settings in force. A double click on a panel is
// reported with its number (1..6).
class StatusInfoBar : public QFrame
{
    Q_OBJECT
public:
    explicit StatusInfoBar(QWidget *parent = nullptr);

    static constexpr int kPanels = 6;
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString &text);
    QLabel *panel(int panel) const;

signals:
    void panelDoubleClicked(int panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPanels();
    std::array<QLabel *, kPanels> m_panels{};
};

} // namespace calorvue
