#pragma once
#include "analysis/RecipeSettings.h"
#include "core/Records.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QDialog;

namespace calorvue {

class ComparePanel;
class ReadingPage;
class ReadingTabs;
class ReplayBar;
class ReplaySession;
class TrendTab;
class frmMain;

// The window's side of the recordings: "APRI REGISTRAZIONE" opening a
// recording in the reading page (whose tabs ReadingTabs registers with the
// replay) with the replay's bar where the page's header stands, the recording
// commands off and nothing written, "CONFRONTA" opening a reference shown
// dashed on ANDAMENTO and in the comparison window, ANDAMENTO's exports, and
// FINE LETTURA leaving the replay for the main panel.
class MainWindowReplay final : public QObject
{
    Q_OBJECT
public:
    MainWindowReplay(frmMain &window, ReadingPage &page, ReadingTabs &tabs, QObject *parent = nullptr);
    ~MainWindowReplay() override;

    // Asks for a recording in the folder given (a file dialog by default;
    // tests give their own). An empty answer cancels.
    using FileChooser = std::function<QString(const QString &folder, const QString &title)>;
    void setFileChooser(FileChooser chooser) { m_choose = std::move(chooser); }
    // Asks where to save the report, from the name suggested (a save dialog by
    // default); an empty answer cancels.
    using SaveChooser = std::function<QString(const QString &suggested, const QString &title)>;
    void setSaveChooser(SaveChooser chooser) { m_chooseSave = std::move(chooser); }
    // Asks the operator a yes/no question (the program's question box by default).
    using Confirmer = std::function<bool(const QString &question)>;
    void setConfirmer(Confirmer confirm) { m_confirm = std::move(confirm); }

    // APRI REGISTRAZIONE.
    void openRecording();
    // Opens the recording at path (ARCHIVIO's APRI); false when it did not open.
    bool openRecordingAt(const QString &path);
    // CONFRONTA.
    void compareWithReference();
    // Compares the recording in replay with the one at path.
    bool compareWith(const QString &path);
    // RAPPORTO: the whole recording's report as PDF and JSON, by the recipe
    // UNIFORMITÀ judges with and against the reference CONFRONTA opened.
    void writeReport();
    // Asks for a recording in dati/logfiles (APRI REGISTRAZIONE's, CONFRONTA's
    // and CALIBRAZIONE's chooser); empty when the operator cancels.
    QString choose(const QString &title);
    // FINE LETTURA in replay.
    void finish();
    bool active() const { return m_replay != nullptr; }

    ReplaySession *replay() const { return m_replay.get(); }
    ReplayBar *bar() const { return m_bar; }
    TrendTab *trendTab() const;
    ComparePanel *comparePanel() const { return m_compare; }
    QDialog *compareWindow() const { return m_compareWindow; }

signals:
    // A recording has been opened for replay.
    void recordingOpened(const QString &path);

private:
    void recipeChanged(const analysis::RecipeSettings &recipe);
    QString chooseSave(const QString &suggested, const QString &title);
    bool confirm(const QString &question);

    frmMain &m_window;
    ReadingPage &m_page;
    ReadingTabs &m_tabs;
    ReplayBar *m_bar = nullptr;
    QDialog *m_compareWindow = nullptr;
    ComparePanel *m_compare = nullptr;
    std::unique_ptr<ReplaySession> m_replay;
    CfgInfo m_liveCfg; // the configuration in force before the replay, given back after it
    FileChooser m_choose;
    SaveChooser m_chooseSave;
    Confirmer m_confirm;
};

} // namespace calorvue
