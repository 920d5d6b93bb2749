#pragma once
#include <QWidget>

class QPushButton;

namespace calorvue {

class HeatMapView;

// The UNIFORMITÀ map in a window of its own, for a big screen: resizable,
// full-screen with its command (or F11; Esc leaves full screen), and always
// showing what the tab's map shows (configuration, latest pass, colour
// scale), whatever feeds the tab.
class MapWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MapWindow(const HeatMapView *source, QWidget *parent = nullptr);

    HeatMapView *map() const { return m_map; }
    QPushButton *fullScreenButton() const { return m_fullScreen; }
    void toggleFullScreen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void follow();
    void showFullScreenText();

    const HeatMapView *m_source;
    HeatMapView *m_map = nullptr;
    QPushButton *m_fullScreen = nullptr;
};

} // namespace calorvue
