#pragma once
#include "analysis/RecipeStatus.h"
#include "core/ProgramFolder.h"
#include "core/ReadingSink.h"
#include "core/Records.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;

namespace calorvue {

class ChannelStatsTable;
class HeatMapView;
class MapScaleControls;
class MapWindow;
class PassFiguresPanel;
class RecipeEditor;

// The UNIFORMITÀ tab of the reading page: the interpolated heat map with its
// colour scale, the figures of the latest pass in large type, per channel the
// min/max/mean since the session started, the qualification recipe with its
// live status and, once the wafer is stable, the uniformity of the window so
// far. It takes the readings as a sink: each pass updates the figures
// incrementally (O(16)), so a session of hours costs the same per pass as its
// first minute. A channel in error in a pass drops out of that pass's map and
// figures and comes back with its next valid reading.
class UniformityTab : public QWidget, public ReadingSink
{
    Q_OBJECT
public:
    // Reads the recipe from the program folder's recipe file; a damaged file
    // gives the empty recipe and a note (recipeNote()).
    explicit UniformityTab(ProgramFolder folder, QWidget *parent = nullptr);
    ~UniformityTab() override;

    void setConfiguration(const CfgInfo &cfg);
    // A new session: figures, channel table and map start empty; the recipe
    // and the colour scale stay. periodMs: the sampling period, shown beside
    // the pass.
    void startSession(qint64 periodMs);
    // No session: as a new one, without a period.
    void reset();

    // Run at each session's start before the figures start again: whoever
    // wires the tab gives it there the configuration the session lays out.
    void setSessionSetup(std::function<void()> setup) { m_sessionSetup = std::move(setup); }

    // ReadingSink: the session setup, then startSession(periodMs).
    void sessionStarted(qint32 periodMs) override;
    void passEnded(const PassRecord &pass) override;

    // Reads the recipe file again; returns the note for the message bar
    // (empty when the file was read or is not there), also emitted as
    // recipeNoteChanged when not empty.
    QString loadRecipe();
    const QString &recipeNote() const { return m_recipeNote; }

    const analysis::RecipeMonitor &monitor() const { return m_monitor; }
    const analysis::RowFigures &lastFigures() const { return m_lastFigures; }

    HeatMapView *heatMap() const { return m_map; }
    MapScaleControls *scaleControls() const { return m_scale; }
    PassFiguresPanel *figures() const { return m_figures; }
    ChannelStatsTable *channelStats() const { return m_channels; }
    RecipeEditor *recipeEditor() const { return m_recipe; }
    QTabWidget *detailTabs() const { return m_details; }
    QPushButton *openMapButton() const { return m_openMap; }
    // The map in a window of its own (made on first use, then raised).
    MapWindow *openMapWindow();
    MapWindow *mapWindow() const; // null while none is open

signals:
    // A note for the message bar: the recipe file could not be read.
    void recipeNoteChanged(const QString &note);

private:
    void recipeSaved(const analysis::RecipeSettings &settings);
    void showStatus();

    analysis::RecipeMonitor m_monitor;
    analysis::RowFigures m_lastFigures;
    qint64 m_firstMs = -1; // DueOffsetMs of the session's first pass; -1 before it
    QString m_recipeNote;

    HeatMapView *m_map = nullptr;
    MapScaleControls *m_scale = nullptr;
    PassFiguresPanel *m_figures = nullptr;
    ChannelStatsTable *m_channels = nullptr;
    RecipeEditor *m_recipe = nullptr;
    QTabWidget *m_details = nullptr;
    QPushButton *m_openMap = nullptr;
    QLabel *m_windowNote = nullptr; // on the FINESTRA page while there is no window
    QPointer<MapWindow> m_mapWindow;
    std::function<void()> m_sessionSetup;
};

} // namespace calorvue
