#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>

class QPushButton;

namespace calorvue {

class ArchivePage;
class MainWindowReplay;
class frmMain;
namespace archive {
class RecordingArchiver;
}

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
    // The one selected run opened in replay (the page closed); false, and the
    // page back, when there is none or it cannot be opened.
    bool replaySelectedRun();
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
};

} // namespace calorvue
