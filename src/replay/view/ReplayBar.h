#pragma once
#include "replay/ReplayController.h"
#include "trend/TrendMarks.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace calorvue {

// The commands of a replay, under the reading page's tabs: the time slider
// (one step a row), "RIPRODUCI" / "PAUSA", the speed (1×, 10×, 60×, as fast
// as possible), the current row's time since the start, its time of day and
// its number, and EVENTI: the recording's events and alarm spans in time
// order, each with its time and text, where choosing one (a click, or the
// arrows and Enter) moves the replay to its row. Space plays and pauses; the
// slider takes the arrows, Page Up/Down, Home and End.
class ReplayBar : public QWidget
{
    Q_OBJECT
public:
    explicit ReplayBar(QWidget *parent = nullptr);

    // The replay the bar drives and shows (none: the bar is disabled).
    void setController(ReplayController *controller);

    QSlider *slider() const { return m_slider; }
    QPushButton *playButton() const { return m_play; }
    QComboBox *speedBox() const { return m_speed; }
    QLabel *timeLabel() const { return m_time; }
    QComboBox *eventsBox() const { return m_events; }

    // EVENTI's entries (time in seconds of the recording, kind and text as
    // the chart's marks have them); none hides the list.
    void setEvents(std::vector<TrendMark> events);
    const std::vector<TrendMark> &events() const { return m_eventList; }
    // Moves the replay to entry i's row, as choosing it does.
    void jumpToEvent(int index);

    static QString speedText(ReplaySpeed speed);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPosition();
    void showPlaying(bool playing);

    QPointer<ReplayController> m_controller;
    QSlider *m_slider = nullptr;
    QPushButton *m_play = nullptr;
    QComboBox *m_speed = nullptr;
    QLabel *m_time = nullptr;
    QComboBox *m_events = nullptr;
    std::vector<TrendMark> m_eventList;
    bool m_showing = false; // the slider is being set from the replay, not by the operator
};

} // namespace calorvue
