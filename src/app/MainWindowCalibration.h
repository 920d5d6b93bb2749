#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QPushButton;

namespace calorvue {

class CalibrationPage;
class MainWindowReplay;
class ReadingTabs;
class frmMain;

// The window's side of CALIBRAZIONE: on the reading panel in replay it opens
// the page on the recording replayed (with ANDAMENTO's cursors), on the main
// panel it asks for a recording with the replay's own chooser and opens the
// page on it. Both judge the stable part by UNIFORMITÀ's recipe. A calibration
// that could not be kept in the archive is said on the message bar.
class MainWindowCalibration final : public QObject
{
    Q_OBJECT
public:
    MainWindowCalibration(frmMain &window, MainWindowReplay &replay, ReadingTabs &tabs,
                          QObject *parent = nullptr);

    // CALIBRAZIONE on the main panel.
    QPushButton *cmdCalibrazione() const { return m_open; }

    // Runs the page (modal by default); tests look at it instead.
    using PageRunner = std::function<void(CalibrationPage &page)>;
    void setPageRunner(PageRunner run) { m_run = std::move(run); }

    // The main panel's CALIBRAZIONE: a recording chosen, then the page.
    void calibrateChosen();
    // The reading panel's CALIBRAZIONE in replay.
    void calibrateReplayed();

private:
    void run(const QString &recording, double cursorFromS, double cursorToS, bool cursors);

    frmMain &m_window;
    MainWindowReplay &m_replay;
    ReadingTabs &m_tabs;
    QPushButton *m_open = nullptr;
    PageRunner m_run;
};

} // namespace calorvue
