#pragma once
#include "core/Clock.h"
#include "replay/RecordingSource.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

namespace calorvue {

// How fast a recording is replayed: as it was recorded, 10 or 60 times
// faster, or as fast as the sinks take the rows.
enum class ReplaySpeed { Real, Ten, Sixty, Fastest };
double replayFactor(ReplaySpeed speed); // 1, 10, 60; 0 for Fastest

// Plays a recording into sinks, driven by the event loop: a single-shot
// timer wakes the controller when the next row is due (a row is due when its
// recorded time, scaled by the speed, has passed since play), so nothing
// waits in a loop. As fast as possible hands out a batch of rows per turn of
// the event loop (at most kFastRowsPerTurn, and no more than kTurnBudgetMs of
// work), so the window keeps answering.
//
// The position is the number of rows handed out; the current row is the last
// of them. Moving the position (play, seek) feeds each sink what it needs to
// show the current row: a sink that needs every row (the trend chart, the
// uniformity figures) gets the rows it has not had, or, when the position
// goes back, a reset and every row again up to the current one; a sink that
// shows the last few rows (the table, the map: 1; a short chart: its points)
// gets only those, so a jump across a long recording costs it nothing.
class ReplayController : public QObject
{
    Q_OBJECT
public:
    static constexpr int kEveryRow = 0;
    static constexpr int kFastRowsPerTurn = 2000;
    static constexpr qint64 kTurnBudgetMs = 30;
    static constexpr int kMaxRowsPerTurn = 5000; // at the timed speeds, after a stall

    ReplayController(const RecordingSource &source, const Clock &clock, QObject *parent = nullptr);

    // history: kEveryRow, or how many of the last rows the sink needs (>= 1).
    // reset: called before the sink is fed again from an earlier row.
    void addSink(ReadingSink *sink, int history, std::function<void()> reset = {});
    void removeSink(ReadingSink *sink);

    int rowCount() const { return m_source.rowCount(); }
    int position() const { return m_position; }
    int currentRow() const { return m_position - 1; } // -1: none yet
    bool isPlaying() const { return m_playing; }
    bool atEnd() const { return m_position >= rowCount(); }
    ReplaySpeed speed() const { return m_speed; }

    // The current row's time since the start ("0:02:03,5") and, when the
    // header gives the start, its time of day ("14.34.10").
    QString timeText() const;
    QString clockText() const;
    // "Riga 124 di 3600"
    QString rowText() const;

    // Makes row the current one (clamped to the recording).
    void seek(int row);
    // The first row at or after t seconds of the recording's time (the last
    // row when t is past the end; -1 when there are no rows): where an event
    // written with that row's time is shown.
    int rowAtTime(double t) const;
    void play(); // at the end, starts again from the first row
    void pause();
    void togglePlay();
    void setSpeed(ReplaySpeed speed);

    // One turn: hands out the rows due now and arms the timer for the next.
    // The timer calls it; tests call it on a clock of their own.
    void turn();
    // Milliseconds until the next turn; -1 when none is armed.
    int nextTurnMs() const { return m_timer.isActive() ? m_timer.interval() : -1; }

signals:
    void positionChanged(int currentRow);
    void playingChanged(bool playing);
    void speedChanged(ReplaySpeed speed);
    void finished(); // the last row was handed out while playing

private:
    struct Entry
    {
        ReadingSink *sink;
        int history;
        std::function<void()> reset;
        int fed = 0; // rows it has had: rows [first, fed) of the recording
    };
    void moveTo(int position);
    void anchor();
    double dueTimeS() const;
    void arm();

    const RecordingSource &m_source;
    const Clock &m_clock;
    std::vector<Entry> m_sinks;
    QTimer m_timer;
    int m_position = 0;
    bool m_playing = false;
    ReplaySpeed m_speed = ReplaySpeed::Real;
    qint64 m_anchorMs = 0; // clock time when play (re)started
    double m_anchorT = 0;  // recording time of the current row then
};

} // namespace calorvue
