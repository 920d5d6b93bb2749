#pragma once
#include "core/ReadingSink.h"
#include "core/Records.h"
#include "trend/view/TrendPanel.h"
#include "trend/view/TrendWindow.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace calorvue {

// The ANDAMENTO tab: every pass of the session or of the recording being
// replayed on the whole-session trend chart, with the commands to export
// what it shows ("ESPORTA PNG", "ESPORTA SVG") and, in a comparison, the
// reference recording drawn dashed with a line saying what it is and how it
// is aligned. A sink of the readings: live and in replay it is fed the same
// passes (app/ReadingTabs registers it); sessionStarted() (or a replay going
// back) empties it.
class TrendTab : public QWidget, public ReadingSink
{
    Q_OBJECT
public:
    explicit TrendTab(QWidget *parent = nullptr);

    // The channels in use are shown and have a box; the others are hidden.
    void setConfiguration(const CfgInfo &cfg);
    void setRecipeBand(std::optional<double> setpoint, std::optional<double> band);

    // Run at each session's start before the chart empties: whoever wires
    // the tab lays out there what the session is drawn with (configuration,
    // colours, recipe band).
    void setSessionSetup(std::function<void()> setup) { m_sessionSetup = std::move(setup); }

    // Empties the chart (a replay going back, FINE LETTURA).
    void startSession();
    // ReadingSink: the session setup, then an empty chart; every pass a point.
    void sessionStarted(qint32 periodMs) override;
    void passEnded(const PassRecord &pass) override;

    // The reference, its pass at t drawn at t + offsetMs; note says what it
    // is and how it is aligned.
    void setReference(TrendSeries reference, qint64 offsetMs, const QString &note);
    void clearReference();

    // Where the export dialogs open, the name they propose (without suffix)
    // and the picture's title (empty: "Andamento").
    void setExportPlace(const QString &folder, const QString &baseName, const QString &title = QString());
    // Asks where to save (a dialog by default; tests give their own). An
    // empty answer cancels.
    using PathChooser = std::function<QString(const QString &proposed, const QString &filter)>;
    void setPathChooser(PathChooser chooser) { m_choosePath = std::move(chooser); }
    // Writes the chart as shown, PNG or SVG by the file's suffix.
    bool exportTo(const QString &path, QString *error);

    // The chart in a window of its own (the same panel, fed as here), or back.
    void setDetached(bool detached);
    bool isDetached() const { return m_window != nullptr; }
    TrendWindow *detachedWindow() const { return m_window; }
    QPushButton *detachButton() const { return m_detach; }

    TrendPanel *panel() const { return m_panel; }
    QPushButton *exportPngButton() const { return m_exportPng; }
    QPushButton *exportSvgButton() const { return m_exportSvg; }
    QLabel *referenceLabel() const { return m_referenceNote; }
    QLabel *exportLabel() const { return m_exportNote; }

signals:
    // For the program's error box.
    void exportFailed(const QString &message);

private:
    void exportAs(const QString &suffix, const QString &filter);
    void takeBack();
    void showDetached();

    TrendPanel *m_panel = nullptr;
    QPushButton *m_exportPng = nullptr;
    QPushButton *m_exportSvg = nullptr;
    QLabel *m_referenceNote = nullptr;
    QLabel *m_exportNote = nullptr;
    QPushButton *m_detach = nullptr;
    QLabel *m_detachedNote = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QPointer<TrendWindow> m_window;
    QString m_exportFolder;
    QString m_exportBase = QStringLiteral("andamento");
    PathChooser m_choosePath;
    std::function<void()> m_sessionSetup;
};

} // namespace calorvue
