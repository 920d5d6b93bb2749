#pragma once
#include "archive/Archive.h"
#include "archive/ArchiveLocation.h"
#include "archive/ArchiveReader.h"
#include "archive/RunTableModel.h"
#include "core/ProgramFolder.h"

#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QTableView;

namespace calorvue {

class DriftChartWidget;
class Frame3D;

// picPanelArchivio: the runs of the qualification archive in a table that
// fetches as it scrolls, its filters, and the drift chart of the chosen
// equipment and figure below. The commands (on the page's own command panel)
// act on the selected runs: leave a run out of the charts and take it back,
// remove its entry (never its file), start a new baseline at it, edit its
// details, and find its recording for the replay.
class ArchivePage : public QWidget
{
    Q_OBJECT
public:
    explicit ArchivePage(const ProgramFolder &folder, QWidget *parent = nullptr);
    ~ArchivePage() override;

    // Opens the archive of the settings and shows it. The opening (a file's
    // schema check, a PostgreSQL server reached, "connessione…" shown
    // meanwhile) runs on the reader's thread like every read: the page shows
    // the archive, or that it is not available and why (through message()),
    // when the answer comes; opening() until then. The connection is closed
    // again by closeArchive(), so that the file is not held while the page is
    // hidden; closing never waits for a query still running.
    void openArchive();
    bool opening() const { return m_opening; }
    bool opened() const { return m_opened; }
    void closeArchive();
    // Reading or changing the archive on the reader's thread (its opening,
    // the table's pages, the count, the lists, the chart, the commands): the
    // page shows what it has meanwhile, and says a command's outcome when it
    // is done.
    bool busy() const { return m_reader && (m_reader->pending() > 0 || m_model->fetching()); }
    // The runs entered since the table was read (an archiving ended).
    void reloadRuns();

    // The selected runs, in the table's order.
    std::vector<archive::RunSummary> selectedRuns() const;
    // The recordings to open for runs: each one's file when unchanged, else
    // the archive's copy in a temporary folder kept until the program ends,
    // found on the reader's thread. done gets them all in the runs' order, or
    // an empty list when one cannot be had (said through message()); never
    // when the page is closed first.
    void recordingsFor(const std::vector<archive::RunSummary> &runs,
                       std::function<void(const QStringList &paths)> done);

    // ESCLUDI (with a reason asked) or INCLUDI, after the selected run's state.
    void toggleExcluded();
    // ELIMINA, after a question; the recording file stays where it is.
    void deleteSelected();
    // NUOVA BASE DA QUI: the selected run starts the equipment's baseline.
    void newBaselineHere();
    // DETTAGLI: the selected run's wafer, station, lot and comment.
    void editDetails();

    // Seams for the questions (dialogs by default; tests answer them).
    using Confirmer = std::function<bool(const QString &question)>;
    using TextAsker = std::function<std::optional<QString>(const QString &label, const QString &initial)>;
    using DetailsAsker =
        std::function<std::optional<archive::RunDetails>(const archive::RunDetails &initial)>;
    void setConfirmer(Confirmer c) { m_confirm = std::move(c); }
    void setTextAsker(TextAsker a) { m_askText = std::move(a); }
    void setDetailsAsker(DetailsAsker a) { m_askDetails = std::move(a); }

    archive::RunTableModel *model() const { return m_model; }
    QTableView *tblProve() const { return m_table; }
    QComboBox *cboApparecchiatura() const { return m_equipment; }
    QComboBox *cboConfigurazione() const { return m_configuration; }
    QComboBox *cboEsito() const { return m_verdict; }
    QComboBox *cboCifra() const { return m_figure; }
    QDateEdit *dtpDal() const { return m_since; }
    QDateEdit *dtpAl() const { return m_until; }
    DriftChartWidget *chart() const { return m_chart; }
    QLabel *lblConteggio() const { return m_count; }
    // The filter the controls stand for.
    archive::RunFilter currentFilter() const;

signals:
    // Every read asked for has come in (tests and the benchmark wait on it).
    void idle();
    // What to put on the message bar (error: in the error look).
    void message(const QString &text, bool error);
    // The selection changed (the commands follow it).
    void selectionChanged();

private:
    bool refill(QComboBox *box, const QStringList &names,
                const std::function<QString(const QString &)> &shown);
    void fillEquipments();
    void fillConfigurations();
    void applyFilter();
    void updateChart();
    void showChart(const std::vector<archive::FigurePoint> *points, const std::optional<QString> &baseline,
                   const QString &equipment, const std::optional<QString> &configuration,
                   const QString &figure, const QString &why);
    void updateCount();
    bool requireArchive();
    void showOpened(const archive::ArchiveLocation &location);
    void showUnavailable(const QString &why);
    std::optional<archive::RunSummary> singleSelected();

    ProgramFolder m_folder;
    std::unique_ptr<archive::ArchiveReader> m_reader; // the opening, every read and command of the page
    std::unique_ptr<QTemporaryDir> m_scratch;
    archive::RunTableModel *m_model;
    Frame3D *m_header;
    QComboBox *m_equipment, *m_configuration, *m_verdict, *m_figure;
    QDateEdit *m_since, *m_until;
    QTableView *m_table;
    QLabel *m_count;
    DriftChartWidget *m_chart;
    std::vector<QString> m_chartShas; // the chart's points' runs
    bool m_filling = false;
    quint64 m_chartAsked = 0, m_countAsked = 0; // only the latest answer is shown
    bool m_opening = false;                     // asked, not answered yet
    bool m_opened = false;
    Confirmer m_confirm;
    TextAsker m_askText;
    DetailsAsker m_askDetails;
};

// The Italian name of a drift chart's figure ("three_sigma_max" "3σ max").
QString figureLabel(const QString &figure);

} // namespace calorvue
