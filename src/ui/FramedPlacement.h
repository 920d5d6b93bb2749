#pragma once
#include <QDeadlineTimer>
#include <QMargins>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <functional>

class QWidget;

namespace calorvue {

// Gives a top-level window its outer size (frame and caption included) and its
// place on the screen by that outer size. Under a window manager the frame is
// known only some time after the first show (the frame extents arrive after
// the window is mapped, sometimes after a first, empty report), so the window
// is sized and placed at once with what is known, then again each time the
// frame it sees changes, for a while after every show. Moving the window by
// hand is never undone: only a change of the frame triggers a correction.
class FramedPlacement : public QObject
{
    Q_OBJECT
public:
    // outer: the outer size to keep; an invalid size keeps the client size the
    // window has and only places it. across/down as placementOnScreen.
    FramedPlacement(QWidget *window, QSize outer, double across, double down);

    // How long after a show a late frame is still waited for.
    void setWatchMs(int ms) { m_watchMs = ms; }
    // Where the frame comes from: the window's own frame geometry, unless a
    // test stands in for the window system.
    void setFrameSource(std::function<QMargins()> source) { m_source = std::move(source); }

    // Sizes and places the window for the frame known now.
    void apply();
    // The frame the last apply() used.
    QMargins appliedFrame() const { return m_applied; }
    bool watching() const { return m_tick.isActive(); }

    // The client size for an outer size and a frame (never below 1 x 1).
    static QSize clientSize(QSize outer, const QMargins &frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void check();

    QWidget *m_window;
    QSize m_outer;
    double m_across;
    double m_down;
    int m_watchMs = 3000;
    std::function<QMargins()> m_source;
    QMargins m_applied;
    bool m_everApplied = false;
    QTimer m_tick;
    QDeadlineTimer m_until;
};

} // namespace calorvue
