#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QPushButton;

namespace calorvue {

class ArchivePage;
class MainWindowReplay;
class frmMain;
namespace archive {
class RecordingArchiver;
struct RunSummary;
} // namespace archive

// The window's side of the archive: "ARCHIVIO" on the main panel opens the
// page with its own command panel (APRI, CONFRONTA, RAPPORTO, ESCLUDI or
// INCLUDI, ELIMINA, NUOVA BASE DA QUI, DETTAGLI, CHIUDI) where the main
// panel stands; the runs the archiver enters show up while the page is open.
class MainWindowArchive final : public QObject
{
    Q_OBJECT
public:
    MainWindowArchive(frmMain &window, MainWindowReplay &replay, archive::RecordingArchiver &archiver,
                      QObject *parent = nullptr);

    QPushButton *cmdArchivio() const { return m_open; }
    ArchivePage *page() const { return m_page; }
    QWidget *commandPanel() const { return m_panel; }

    enum Cmd {
        CmdApri,
        CmdConfronta,
        CmdRapporto,
        CmdEscludi,
        CmdElimina,
        CmdNuovaBase,
        CmdDettagli,
        CmdChiudi,
        CmdCount
    };
    QPushButton *command(Cmd cmd) const { return m_cmd[std::size_t(cmd)]; }

    // ARCHIVIO and CHIUDI.
    void show();
    void close();
    bool shown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The runs' recordings found on the archive reader's thread (a copy read
    // from the archive when a file moved), then then(paths) here; APRI,
    // CONFRONTA and RAPPORTO wait meanwhile.
    void withRecordings(const std::vector<archive::RunSummary> &runs,
                        std::function<void(const QStringList &)> then);
    // The run opened in replay (the page closed), then then(); the page back
    // when it cannot be opened.
    void replay(const archive::RunSummary &run, const QString &path, const std::function<void()> &then);
    void openSelected();
    void compareSelected();
    void reportSelected();
    void updateCommands();

    frmMain &m_window;
    MainWindowReplay &m_replay;
    QPushButton *m_open = nullptr;
    ArchivePage *m_page = nullptr;
    QPointer<QWidget> m_panel;
    QPointer<QWidget> m_mainPanel;
    std::array<QPushButton *, CmdCount> m_cmd{};
    bool m_fetching = false; // a run's recording being read
    quint64 m_asked = 0;     // only the latest ask is answered
};

} // namespace calorvue
