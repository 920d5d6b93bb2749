/*
 * Interactive plot that owns a TrendScene and hands it to TrendRenderer on each paint; the series
 * is held by reference, owned by the caller, who must call seriesChanged after changing it. Every
 * user change of the view goes through changeView, which ends the automatic scale, refreshes the
 * accessible description, repaints and emits viewChanged; while the automatic scale holds, series,
 * visibility and reference changes refit instead. Mouse handling is a small state machine: a press
 * sets Pending or Pan, a move past the threshold turns Pending into Box, and the release either
 * places a cursor or zooms. Cursors are snapped to pass times, and readoutChanged announces every
 * cursor move.
 */
#include "trend/view/TrendChart.h"

#include "trend/TrendAxes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

namespace calorvue {

namespace {
constexpr double kDragThreshold = 4; // pixels before a press becomes a drag
constexpr double kWheelStep = 0.8;   // span kept per wheel notch
constexpr double kKeyPan = 0.1;      // of the span, per arrow key
} // namespace

TrendChart::TrendChart(const TrendSeries &series, QWidget *parent) : QWidget(parent), m_series(series)
{
    // The scene points at the caller's series; the renderer draws from it.
    m_scene.series = &m_series;
    m_scene.shown.fill(true);
    m_scene.colors.fill(Qt::white);
    m_scene.font = font();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Narrow enough that, in the reading page's tab, the readout beside it keeps
    // its columns whole, six of them in a comparison with a reference.
    setMinimumSize(200, 200);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QCoreApplication::translate("TrendChart", "Grafico dell'andamento"));
    // Fitting here needs no plot size, as fitViewport sets only the spans.
    refit();
}

void TrendChart::seriesChanged()
{
    // The cursors are dropped when the series empties, since no pass remains for them to sit on.
    if (m_series.isEmpty() && (m_scene.cursorMs || m_scene.cursorAMs || m_scene.cursorBMs)) {
        m_scene.cursorMs.reset();
        m_scene.cursorAMs.reset();
        m_scene.cursorBMs.reset();
        emit readoutChanged();
    }
    if (m_autoFit) {
        // Fits directly instead of calling refit(), so that describe() can be deferred.
        fitViewport(m_scene.view, m_series, m_scene.shown, m_scene.reference);
        // A replay hands passes over by the thousand between two paints: the
        // description for assistive technology follows once per turn of the
        // event loop instead of once per pass.
        if (!m_describePending) {
            m_describePending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_describePending = false;
                    describe();
                },
                Qt::QueuedConnection);
        }
        emit viewChanged();
    }
    update();
}

void TrendChart::setLook(int channel, const QColor &color, bool dashDot)
{
    m_scene.colors[std::size_t(channel - 1)] = color;
    m_scene.dashDot[std::size_t(channel - 1)] = dashDot;
    update();
}

void TrendChart::setShown(int channel, bool shown)
{
    m_scene.shown[std::size_t(channel - 1)] = shown;
    // Hiding a channel changes the fitted temperatures only while the automatic scale holds; a
    // manual view stays as it is.
    if (m_autoFit)
        refit();
    update();
}

void TrendChart::setBand(const TrendBand &band)
{
    m_scene.band = band;
    update();
}

void TrendChart::setMarks(TrendMarks marks)
{
    m_scene.marks = std::move(marks);
    update();
}

void TrendChart::setReference(const TrendReference &reference)
{
    m_scene.reference = reference;
    if (m_autoFit)
        refit();
    // Described even without a refit because the description names the reference's offset.
    describe();
    update();
}

void TrendChart::fit()
{
    m_autoFit = true;
    refit();
    update();
}

void TrendChart::refit()
{
    fitViewport(m_scene.view, m_series, m_scene.shown, m_scene.reference);
    describe();
    emit viewChanged();
}

TrendViewport TrendChart::viewport() const
{
    TrendViewport v = m_scene.view;
    // Recomputed from the current size and font rather than taken from the stored plot, so it is
    // right before the first resize and after a font change.
    v.plot = TrendRenderer::plotRect(size(), m_scene.font);
    return v;
}

void TrendChart::setView(double t0, double t1, double v0, double v1)
{
    changeView([&](TrendViewport &v) {
        v.t0 = t0;
        v.t1 = t1;
        v.v0 = v0;
        v.v1 = v1;
    });
}

void TrendChart::changeView(const std::function<void(TrendViewport &)> &change)
{
    // Starts from viewport() so pan and zoom convert pixels with the plot rectangle as drawn.
    TrendViewport v = viewport();
    change(v);
    m_scene.view = v;
    // Any manual change stops the automatic scale until fit() turns it back on.
    m_autoFit = false;
    describe();
    update();
    emit viewChanged();
}

std::optional<qint64> TrendChart::snap(std::optional<double> timeMs) const
{
    if (!timeMs || m_series.isEmpty())
        return std::nullopt;
    // Returns the nearest pass's own time, never the raw pointer time.
    return m_series.timeMs(m_series.nearestIndex(*timeMs));
}

void TrendChart::setCursorA(std::optional<double> timeMs)
{
    m_scene.cursorAMs = snap(timeMs);
    update();
    emit readoutChanged();
}

void TrendChart::setCursorB(std::optional<double> timeMs)
{
    m_scene.cursorBMs = snap(timeMs);
    update();
    emit readoutChanged();
}

void TrendChart::clearCursors()
{
    m_scene.cursorAMs.reset();
    m_scene.cursorBMs.reset();
    update();
    emit readoutChanged();
}

void TrendChart::placeCursorAt(QPointF pos)
{
    const double ms = viewport().timeAt(pos.x()) * 1000.0;
    // Cycle: with no A, or with A and B both set, the click sets a new A and clears B; with A
    // alone it sets B.
    if (!m_scene.cursorAMs || m_scene.cursorBMs) {
        m_scene.cursorBMs.reset();
        setCursorA(ms);
    } else {
        setCursorB(ms);
    }
}

void TrendChart::describe()
{
    const TrendViewport &v = m_scene.view;
    // Spans are in seconds; elapsedText takes rounded milliseconds.
    QString text = QCoreApplication::translate("TrendChart", "Tempo da %1 a %2, temperatura da %3 a %4 °C")
                       .arg(elapsedText(qint64(std::llround(v.t0 * 1000))),
                            elapsedText(qint64(std::llround(v.t1 * 1000))), temperatureText(v.v0),
                            temperatureText(v.v1));
    if (m_scene.reference.drawable())
        text += QCoreApplication::translate("TrendChart", "; riferimento tratteggiato, spostato di %1")
                    .arg(elapsedText(m_scene.reference.offsetMs));
    setAccessibleDescription(text);
}

void TrendChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Refreshed on every paint so the renderer lays out with the widget's current font.
    m_scene.font = font();
    m_renderer.paint(p, m_scene, size());
    // The dragged box outline is drawn over the rendered chart, from the press to the latest
    // pointer position.
    if (m_drag == Drag::Box) {
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        p.setBrush(QColor(255, 255, 255, 30));
        p.drawRect(QRectF(m_pressPos, m_lastPos).normalized());
    }
}

void TrendChart::resizeEvent(QResizeEvent *)
{
    m_scene.view.plot = TrendRenderer::plotRect(size(), m_scene.font);
}

void TrendChart::mousePressEvent(QMouseEvent *event)
{
    // Both positions restart at the press so the first pan delta is measured from there.
    m_pressPos = m_lastPos = event->position();
    if (event->button() == Qt::LeftButton)
        m_drag = Drag::Pending;
    else if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton)
        m_drag = Drag::Pan;
}

void TrendChart::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    // Manhattan distance: 3 px right and 2 px down is 5, more than 4, so that press becomes a box.
    if (m_drag == Drag::Pending && (pos - m_pressPos).manhattanLength() > kDragThreshold)
        m_drag = Drag::Box;
    if (m_drag == Drag::Pan) {
        const QPointF delta = pos - m_lastPos;
        // The delta is from the previous move, not the press, so each move pans only the newest
        // step.
        changeView([&](TrendViewport &v) { v.pan(delta); });
    }
    m_lastPos = pos;
    if (m_drag == Drag::Box)
        update();
    // A copy with the current-size viewport, so marks are hit-tested with the same pixel mapping
    // they were drawn with.
    TrendScene hover = m_scene;
    hover.view = viewport();
    const QString markText = trendMarkTextAt(hover, pos.x());
    if (markText.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), markText, this);
    // The reading cursor follows the pointer snapped to a pass; the signal is emitted only when it
    // lands on a different pass.
    const auto at = snap(viewport().timeAt(pos.x()) * 1000.0);
    if (at != m_scene.cursorMs) {
        m_scene.cursorMs = at;
        update();
        emit readoutChanged();
    }
}

void TrendChart::mouseReleaseEvent(QMouseEvent *event)
{
    const Drag drag = m_drag;
    m_drag = Drag::None;
    // A left release still Pending moved no more than the threshold and counts as a click.
    if (drag == Drag::Pending && event->button() == Qt::LeftButton) {
        placeCursorAt(event->position());
    } else if (drag == Drag::Box && event->button() == Qt::LeftButton) {
        const QRectF box = QRectF(m_pressPos, event->position()).normalized();
        // A thin box is a slip of the hand, not a zoom.
        if (box.width() >= 3 && box.height() >= 3)
            changeView([&](TrendViewport &v) { v.zoomToBox(box); });
        else
            update();
    }
}

void TrendChart::wheelEvent(QWheelEvent *event)
{
    // 120 angle units make one notch, so a finer wheel gives fractions; a purely horizontal scroll
    // has y 0 and is ignored.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0)
        return;
    // Two notches forward keep 0.8^2 = 0.64 of the span; one notch back gives 1/0.8 = 1.25.
    const double factor = std::pow(kWheelStep, notches);
    // Ctrl excludes time and Shift excludes temperature; with both held both factors are 1,
    // nothing zooms, yet changeView still ends the automatic scale.
    const bool time = !(event->modifiers() & Qt::ControlModifier);
    const bool value = !(event->modifiers() & Qt::ShiftModifier);
    const QPointF at = event->position();
    changeView([&](TrendViewport &v) { v.zoom(at, time ? factor : 1, value ? factor : 1); });
    event->accept();
}

void TrendChart::keyPressEvent(QKeyEvent *event)
{
    const TrendViewport v = viewport();
    const QPointF centre = QRectF(v.plot).center();
    // A tenth of the plot in pixels, which pan converts back to a tenth of the span. Left pushes
    // the content right, showing earlier times.
    const double dx = (v.plot.width() - 1) * kKeyPan;
    const double dy = (v.plot.height() - 1) * kKeyPan;
    switch (event->key()) {
    case Qt::Key_Left:
        changeView([&](TrendViewport &w) { w.pan({dx, 0}); });
        break;
    case Qt::Key_Right:
        changeView([&](TrendViewport &w) { w.pan({-dx, 0}); });
        break;
    case Qt::Key_Up:
        // A positive y delta raises both value ends, showing higher temperatures.
        changeView([&](TrendViewport &w) { w.pan({0, dy}); });
        break;
    case Qt::Key_Down:
        changeView([&](TrendViewport &w) { w.pan({0, -dy}); });
        break;
    case Qt::Key_Plus:
        changeView([&](TrendViewport &w) { w.zoom(centre, kWheelStep, kWheelStep); });
        break;
    case Qt::Key_Minus:
        changeView([&](TrendViewport &w) { w.zoom(centre, 1 / kWheelStep, 1 / kWheelStep); });
        break;
    case Qt::Key_Home:
        fit();
        break;
    case Qt::Key_Escape:
        clearCursors();
        break;
    default:
        // Unhandled keys go to the base class and are not accepted here.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TrendChart::leaveEvent(QEvent *)
{
    // During a drag the reading cursor stays, as the pointer may leave the widget while dragging.
    if (m_drag != Drag::None || !m_scene.cursorMs)
        return;
    m_scene.cursorMs.reset();
    update();
    emit readoutChanged();
}

} // namespace calorvue
