/*
 * Adds ARCHIVIO to the main panel and builds the archive page with a command panel of its own.
 * That panel takes the main panel's place while the page is shown. show() and close() swap the two
 * and bump m_asked. Selection changes rerun updateCommands. APRI, CONFRONTA and RAPPORTO ask the
 * page for the recording files through withRecordings, which runs one fetch at a time and ignores
 * answers whose m_asked token is outdated. They then pass the path to replay(), which closes the
 * archive and opens the recording in MainWindowReplay. The other commands call the page directly.
 */
#include "app/MainWindowArchive.h"

#include "app/ArchivePage.h"
#include "app/MainWindowReplay.h"
#include "app/PanelParts.h"
#include "app/frmMain.h"
#include "archive/RecordingArchiver.h"
#include "ui/WindowHelpers.h"

#include <QEvent>
#include <QPushButton>
#include <QTimer>

namespace calorvue {

namespace {
constexpr quint32 kArchiveRgb = 0xB8C8E0;
constexpr int kSayReadingMs = 400; // a wait shorter than this goes unsaid
} // namespace

MainWindowArchive::MainWindowArchive(frmMain &window, MainWindowReplay &replay,
                                     archive::RecordingArchiver &archiver, QObject *parent)
    : QObject(parent), m_window(window), m_replay(replay)
{
    QWidget *mainPanel = window.commandPanel(frmMain::PanelMain);
    // ARCHIVIO stands at 3300 twips on the main panel, the place MainWindowAlarms leaves above
    // CALIBRAZIONE and ALLARMI.
    m_open = addFramedButton(mainPanel, QStringLiteral("cmdArchivio"), tr("ARCHIVIO"), 60, 3300, kArchiveRgb);
    m_open->setAccessibleDescription(
        tr("Le prove registrate, con le carte di controllo di ogni apparecchiatura"));
    connect(m_open, &QPushButton::clicked, this, &MainWindowArchive::show);

    // The page shares the LEGGI TC panel's parent, so it covers the same area as the other pages;
    // it stays hidden until show().
    m_page = new ArchivePage(window.folder(), window.picPanelLeggiTC()->parentWidget());
    m_page->hide();

    // The page's commands stand where the main panel stands, in its look.
    m_panel = new QWidget(&window);
    m_panel->setObjectName(QStringLiteral("picPanelCommandsArchivio"));
    m_panel->setAutoFillBackground(true);
    m_panel->setPalette(mainPanel->palette());
    m_panel->setGeometry(mainPanel->geometry());
    m_panel->hide();
    m_mainPanel = mainPanel;
    // Watches the main panel so the archive's panel follows it on every move and resize.
    mainPanel->installEventFilter(this);
    struct Row
    {
        Cmd cmd;
        const char *name, *caption, *description;
        int top;
        quint32 rgb;
    };
    // Each row gives the command, object name, caption, description, top in twips and colour.
    // Captions and descriptions are only marked by QT_TR_NOOP; tr translates them when the buttons
    // are built.
    static const Row kRows[] = {
        {CmdApri, "cmdArchivioApri", QT_TR_NOOP("APRI"),
         QT_TR_NOOP("Apre la prova selezionata in riproduzione"), 60, 0xE7BCA0},
        {CmdConfronta, "cmdArchivioConfronta", QT_TR_NOOP("CONFRONTA"),
         QT_TR_NOOP("Confronta le due prove selezionate"), 780, 0xE7BCA0},
        {CmdRapporto, "cmdArchivioRapporto", QT_TR_NOOP("RAPPORTO"),
         QT_TR_NOOP("Salva il rapporto della prova selezionata"), 1500, 0xE7BCA0},
        {CmdEscludi, "cmdArchivioEscludi", QT_TR_NOOP("ESCLUDI"),
         QT_TR_NOOP("Esclude la prova dalle carte di controllo, con un motivo"), 2220, 0xF4D07B},
        {CmdNuovaBase, "cmdArchivioNuovaBase", QT_TR_NOOP("NUOVA BASE DA QUI"),
         QT_TR_NOOP("Le carte di controllo dell'apparecchiatura ripartono da questa prova"), 2940, 0xF4D07B},
        {CmdDettagli, "cmdArchivioDettagli", QT_TR_NOOP("DETTAGLI"),
         QT_TR_NOOP("Wafer, stazione, lotto e commento della prova"), 3660, 0xF4D07B},
        {CmdElimina, "cmdArchivioElimina", QT_TR_NOOP("ELIMINA"),
         QT_TR_NOOP("Elimina la prova dall'archivio; il file della registrazione resta"), 4500, 0xC00000},
        {CmdChiudi, "cmdArchivioChiudi", QT_TR_NOOP("CHIUDI"), QT_TR_NOOP("Torna al pannello principale"),
         6540, 0xA4C0DB},
    };
    for (const Row &row : kRows) {
        QPushButton *b =
            addFramedButton(m_panel, QString::fromLatin1(row.name), tr(row.caption), 60, row.top, row.rgb);
        b->setAccessibleDescription(tr(row.description));
        // m_cmd is indexed by Cmd, which command() reads back.
        m_cmd[std::size_t(row.cmd)] = b;
    }
    connect(command(CmdApri), &QPushButton::clicked, this, &MainWindowArchive::openSelected);
    connect(command(CmdConfronta), &QPushButton::clicked, this, &MainWindowArchive::compareSelected);
    connect(command(CmdRapporto), &QPushButton::clicked, this, &MainWindowArchive::reportSelected);
    connect(command(CmdEscludi), &QPushButton::clicked, m_page, &ArchivePage::toggleExcluded);
    connect(command(CmdElimina), &QPushButton::clicked, m_page, &ArchivePage::deleteSelected);
    connect(command(CmdNuovaBase), &QPushButton::clicked, m_page, &ArchivePage::newBaselineHere);
    connect(command(CmdDettagli), &QPushButton::clicked, m_page, &ArchivePage::editDetails);
    connect(command(CmdChiudi), &QPushButton::clicked, this, &MainWindowArchive::close);

    connect(m_page, &ArchivePage::message, this, [this](const QString &text, bool error) {
        if (error)
            m_window.GUI_ShowMessage_Error(text);
        else
            m_window.GUI_ShowMessage_Normal(text);
    });
    connect(m_page, &ArchivePage::selectionChanged, this, &MainWindowArchive::updateCommands);
    // A run that enters while the page is open appears in it.
    connect(&archiver, &archive::RecordingArchiver::archived, this,
            [this](const QString &, const QString &note) {
                // Only a run archived with an empty note reloads the list, and only while the page
                // is shown.
                if (note.isEmpty() && shown())
                    m_page->reloadRuns();
            });
    // The initial state, before any run is selected. CHIUDI is never disabled here.
    updateCommands();
}

bool MainWindowArchive::eventFilter(QObject *watched, QEvent *event)
{
    // Only widgets are asked: this also runs while the window is being destroyed.
    if (watched == m_mainPanel && m_panel &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        m_panel->setGeometry(m_mainPanel->geometry());
    // The event is always passed on; the filter never swallows it.
    return QObject::eventFilter(watched, event);
}

bool MainWindowArchive::shown() const
{
    // Visible relative to the window, so this holds even while the window itself is hidden.
    return m_page->isVisibleTo(&m_window);
}

void MainWindowArchive::show()
{
    // Hides the other pages and command panels (-1) and clears the message bar before the archive
    // and its panel appear.
    m_window.showPage(frmMain::Page::None);
    m_window.GUI_CleanMessageBar();
    m_page->show();
    m_page->raise();
    m_window.showCommandPanel(-1);
    m_panel->show();
    m_panel->raise();
    ++m_asked; // a recording asked of the page's previous reader is no longer answered
    m_fetching = false;
    // The archive is opened afresh on every show, so commands are then set for the new selection.
    m_page->openArchive();
    updateCommands();
}

void MainWindowArchive::close()
{
    ++m_asked; // a recording still being read is no longer wanted
    m_fetching = false;
    m_page->hide();
    // The page is hidden before closeArchive.
    m_page->closeArchive();
    m_panel->hide();
    m_window.showCommandPanel(frmMain::PanelMain);
    m_window.GUI_CleanMessageBar();
}

void MainWindowArchive::updateCommands()
{
    const std::vector<archive::RunSummary> runs = m_page->selectedRuns();
    // Most commands need exactly one selected run, CONFRONTA two. APRI, CONFRONTA and RAPPORTO
    // also stay off while a fetch is pending.
    const bool one = runs.size() == 1;
    // Not twice while a recording is being read for one of them.
    command(CmdApri)->setEnabled(one && !m_fetching);
    command(CmdConfronta)->setEnabled(runs.size() == 2 && !m_fetching);
    command(CmdRapporto)->setEnabled(one && !m_fetching);
    command(CmdNuovaBase)->setEnabled(one);
    command(CmdDettagli)->setEnabled(one);
    command(CmdElimina)->setEnabled(one);
    command(CmdEscludi)->setEnabled(one);
    // excluded holds the reason when the run is out of the charts. The command then reads INCLUDI
    // and its description quotes that reason.
    const bool excluded = one && runs.front().excluded;
    const QString caption = excluded ? tr("INCLUDI") : tr("ESCLUDI");
    command(CmdEscludi)->setText(caption);
    command(CmdEscludi)->setAccessibleName(caption);
    command(CmdEscludi)
        ->setAccessibleDescription(
            excluded
                ? tr("Riporta la prova nelle carte di controllo (esclusa: %1)").arg(*runs.front().excluded)
                : tr("Esclude la prova dalle carte di controllo, con un motivo"));
}

void MainWindowArchive::withRecordings(const std::vector<archive::RunSummary> &runs,
                                       std::function<void(const QStringList &)> then)
{
    if (m_fetching)
        return; // a second click while the first one is being read
    m_fetching = true;
    // Each fetch takes a token. For example, a fetch with token 5 whose page is then closed,
    // making m_asked 6, has its answer ignored.
    const quint64 asked = ++m_asked;
    updateCommands();
    // A copy read from an archive far away can take a while: said when it does.
    QTimer::singleShot(kSayReadingMs, this, [this, asked] {
        if (m_fetching && asked == m_asked)
            m_window.GUI_ShowMessage_Normal(tr("Lettura della prova dall'archivio..."));
    });
    // The QPointer copy makes an answer arriving after this object is deleted do nothing.
    m_page->recordingsFor(runs, [self = QPointer<MainWindowArchive>(this), asked,
                                 then = std::move(then)](const QStringList &paths) {
        if (!self || asked != self->m_asked)
            return; // the page was closed meanwhile
        self->m_fetching = false;
        self->updateCommands();
        // The commands are enabled again either way; an empty list runs nothing more.
        if (!paths.isEmpty())
            then(paths);
    });
}

void MainWindowArchive::replay(const archive::RunSummary &run, const QString &path,
                               const std::function<void()> &then)
{
    // Its report prints the details the archive keeps for it.
    m_replay.setRunDetails(path, run.details);
    // The archive is closed before opening, so the replay shows with the main panel. If opening
    // fails, show() brings the archive back.
    close();
    if (!m_replay.openRecordingAt(path)) {
        show();
        return;
    }
    // The follow-up runs only after a successful open.
    if (then)
        then();
}

void MainWindowArchive::openSelected()
{
    const std::vector<archive::RunSummary> runs = m_page->selectedRuns();
    if (runs.size() != 1)
        return;
    // Exactly one run was passed, so paths[0] is its recording.
    withRecordings(runs, [this, run = runs.front()](const QStringList &paths) { replay(run, paths[0], {}); });
}

void MainWindowArchive::compareSelected()
{
    std::vector<archive::RunSummary> runs = m_page->selectedRuns();
    if (runs.size() != 2)
        return;
    // The later run in replay, the earlier as its reference: "what changed since".
    std::sort(runs.begin(), runs.end(), [](const auto &a, const auto &b) { return a.start > b.start; });
    // runs[0] is the later start. Its path, paths[0], is replayed, and paths[1] becomes
    // compareWith's reference.
    withRecordings(runs, [this, later = runs[0]](const QStringList &paths) {
        replay(later, paths[0], [this, earlier = paths[1]] { m_replay.compareWith(earlier); });
    });
}

void MainWindowArchive::reportSelected()
{
    const std::vector<archive::RunSummary> runs = m_page->selectedRuns();
    if (runs.size() != 1)
        return;
    withRecordings(runs, [this, run = runs.front()](const QStringList &paths) {
        // The report is written only after the run is open in replay, so it carries the details
        // set in replay().
        replay(run, paths[0], [this] { m_replay.writeReport(); });
    });
}

} // namespace calorvue
