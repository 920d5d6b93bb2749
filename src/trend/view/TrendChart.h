#pragma once
#include "trend/TrendRenderer.h"
#include "trend/TrendScene.h"

#include <QWidget>
#include <optional>

namespace calorvue {

// The plot of the trend chart. Mouse: the wheel zooms around the pointer
// (Shift: time only, Ctrl: temperature only); a left drag zooms onto the
// box; a right or middle drag pans; a left click places cursor A, the next
// one cursor B, the one after starts again from A. Keys: arrows pan, + and -
// zoom, Home fits, Esc removes the cursors. Until the view is zoomed or panned
// it follows the data (automatic scale); fit() goes back to that.
class TrendChart : public QWidget
{
    Q_OBJECT
public:
    explicit TrendChart(const TrendSeries &series, QWidget *parent = nullptr);

    // To call after the series changed (passes appended, cleared).
    void seriesChanged();

    void setLook(int channel, const QColor &color, bool dashDot);
    QColor color(int channel) const { return m_scene.colors[std::size_t(channel - 1)]; }
    bool isDashDot(int channel) const { return m_scene.dashDot[std::size_t(channel - 1)]; }
    void setShown(int channel, bool shown);
    bool isShown(int channel) const { return m_scene.shown[std::size_t(channel - 1)]; }
    void setBand(const TrendBand &band);
    // A reference drawn dashed (none: series null); the caller keeps it alive.
    void setReference(const TrendReference &reference);

    // Events marked on the time axis and alarm spans shaded; the pointer
    // resting on a mark shows its text.
    void setMarks(TrendMarks marks);
    const TrendMarks &marks() const { return m_scene.marks; }

    // "ADATTA": the automatic scale again.
    void fit();
    bool isAutoFit() const { return m_autoFit; }
    // The view as drawn now (its plot rectangle for the widget's size).
    TrendViewport viewport() const;
    // Shows that span (the automatic scale stops).
    void setView(double t0, double t1, double v0, double v1);

    // Cursors sit on passes: a time is taken to the nearest pass.
    std::optional<qint64> cursorMs() const { return m_scene.cursorMs; }
    std::optional<qint64> cursorAMs() const { return m_scene.cursorAMs; }
    std::optional<qint64> cursorBMs() const { return m_scene.cursorBMs; }
    void setCursorA(std::optional<double> timeMs);
    void setCursorB(std::optional<double> timeMs);
    void clearCursors();

    // What an export draws: the chart as it is on screen.
    const TrendScene &scene() const { return m_scene; }

signals:
    void readoutChanged(); // the reading cursor or cursor A or B moved
    void viewChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum class Drag { None, Pending, Box, Pan };
    std::optional<qint64> snap(std::optional<double> timeMs) const;
    void placeCursorAt(QPointF pos);
    void changeView(const std::function<void(TrendViewport &)> &change);
    void refit();
    void describe();

    const TrendSeries &m_series;
    TrendScene m_scene;
    TrendRenderer m_renderer;
    bool m_autoFit = true;
    bool m_describePending = false;
    Drag m_drag = Drag::None;
    QPointF m_pressPos;
    QPointF m_lastPos;
};

} // namespace calorvue
