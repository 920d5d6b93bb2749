/*
 * Shows the qualification archive as a page: a row of filters, a run table fed by
 * archive::RunTableModel, a figure chooser and a drift chart under it. Every read or change of the
 * archive goes through m_reader->read(context, job, answer): the job runs on the reader's thread
 * against the archive, and the answer comes back to the page. The order is openArchive, then
 * showOpened once the reader answers, then fillEquipments, fillConfigurations and applyFilter,
 * which start updateCount and updateChart. m_filling mutes the filter handlers while a box is
 * refilled, and the m_chartAsked and m_countAsked counters drop answers that are out of date. Each
 * command needs an opened archive and exactly one selected run, and only changes the page from its
 * answer.
 */
#include "app/ArchivePage.h"

#include "app/DriftChartWidget.h"
#include "app/PanelParts.h"
#include "archive/Archive.h"
#include "archive/ArchiveLocation.h"
#include "archive/DriftChart.h"
#include "archive/RunFigures.h"
#include "archive/RunFile.h"
#include "core/AppVersion.h"
#include "core/CfgName.h"
#include "ui/Frame3D.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

namespace calorvue {

namespace {

// The page's width, used both for its geometry and for the header band.
constexpr int kPageWidthTwips = 9855;
// Passed as the second argument of archive::driftChart in showChart, together with the figure's
// values.
constexpr int kBaselinePoints = 20; // as calorvue-archive spc, by default
// currentFilter sets since or until only when a box's date is later than this one.
const QDate kNoDate(2000, 1, 1);    // a date box at its minimum means "any"

// A date box that starts at kNoDate. A QDateEdit at its minimum date shows the special value text,
// so an unset box shows a dash instead of 01/01/2000.
QDateEdit *dateBox(QWidget *parent, const QString &name, const QString &accessible)
{
    auto *box = new QDateEdit(parent);
    box->setObjectName(name);
    //: A date box's format (QDate::toString), as the run table's dates
    box->setDisplayFormat(QCoreApplication::translate("ArchivePage", "dd/MM/yyyy"));
    // The minimum is set before setDate, so that setting kNoDate is within range and the box opens
    // showing the dash.
    box->setMinimumDate(kNoDate);
    box->setSpecialValueText(QStringLiteral("\u2014"));
    box->setDate(kNoDate);
    box->setCalendarPopup(true);
    box->setAccessibleName(accessible);
    return box;
}

// With the label as buddy, the label's mnemonic moves focus to its box.
QLabel *label(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

} // namespace

// Looks the figure up in kNames and returns its translation. A "channel_offset:" name gets the
// channel number after the colon, and any other name comes back unchanged.
QString figureLabel(const QString &figure)
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction; translate is called on each lookup
    // with the same "ArchivePage" context, so the current language is used.
    static const std::pair<const char *, const char *> kNames[] = {
        {"three_sigma_max", QT_TRANSLATE_NOOP("ArchivePage", "3σ max")},
        {"range_max", QT_TRANSLATE_NOOP("ArchivePage", "Escursione max")},
        {"nonuniformity_pct_max", QT_TRANSLATE_NOOP("ArchivePage", "Non uniformità % max")},
        {"mean", QT_TRANSLATE_NOOP("ArchivePage", "Media di uniformità")},
        {"mean_offset", QT_TRANSLATE_NOOP("ArchivePage", "Scarto dal setpoint")},
        {"stable_from_s", QT_TRANSLATE_NOOP("ArchivePage", "Stabile da (s)")},
        {"overshoot", QT_TRANSLATE_NOOP("ArchivePage", "Sovraelongazione")},
        {"max_ramp_c_per_min", QT_TRANSLATE_NOOP("ArchivePage", "Rampa max (°C/min)")},
    };
    for (const auto &[name, text] : kNames)
        if (figure == QLatin1String(name))
            return QCoreApplication::translate("ArchivePage", text);
    // Example: "channel_offset:3" gives section(':', 1) = "3", shown as "Scarto del canale 3".
    if (figure.startsWith(QLatin1String("channel_offset:")))
        return QCoreApplication::translate("ArchivePage", "Scarto del canale %1")
            .arg(figure.section(QLatin1Char(':'), 1));
    // A name that is neither in the table nor a channel offset is shown as it is.
    return figure;
}

// Builds the widgets and their connections only. The archive is not opened here; openArchive does
// that.
ArchivePage::ArchivePage(const ProgramFolder &folder, QWidget *parent)
    : QWidget(parent), m_folder(folder), m_model(new archive::RunTableModel(this))
{
    setObjectName(QStringLiteral("picPanelArchivio"));
    setGeometry(twipsRect(60, 75, kPageWidthTwips, 7035));
    m_header =
        addPageHeader(this, QStringLiteral("fra3DArchivio"), tr("ARCHIVIO"), kPageWidthTwips, 0xB8C8E0);

    auto *body = new QWidget(this);
    // The body starts just under the header band (555 twips plus 2 pixels) and fills the rest of
    // the page's 7035 twips.
    body->setGeometry(0, twips(555) + 2, twips(kPageWidthTwips), twips(7035) - twips(555) - 2);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(3);

    // The filters, in one row.
    auto *filters = new QHBoxLayout;
    filters->setSpacing(4);
    m_equipment = new QComboBox(body);
    m_equipment->setObjectName(QStringLiteral("cboApparecchiatura"));
    m_equipment->setAccessibleName(tr("Apparecchiatura"));
    m_equipment->setMinimumContentsLength(10);
    m_configuration = new QComboBox(body);
    m_configuration->setObjectName(QStringLiteral("cboConfigurazione"));
    m_configuration->setAccessibleName(tr("Configurazione"));
    m_configuration->setMinimumContentsLength(8);
    m_since = dateBox(body, QStringLiteral("dtpDal"), tr("Dal giorno"));
    m_until = dateBox(body, QStringLiteral("dtpAl"), tr("Al giorno"));
    m_verdict = new QComboBox(body);
    m_verdict->setObjectName(QStringLiteral("cboEsito"));
    m_verdict->setAccessibleName(tr("Esito"));
    // Each verdict item carries its RunFilter::Verdict as an int, which currentFilter casts back.
    m_verdict->addItem(tr("tutti"), int(archive::RunFilter::Verdict::Any));
    m_verdict->addItem(tr("CONFORME"), int(archive::RunFilter::Verdict::Pass));
    m_verdict->addItem(tr("NON CONFORME"), int(archive::RunFilter::Verdict::Fail));
    m_verdict->addItem(tr("senza ricetta"), int(archive::RunFilter::Verdict::None));
    // Each box follows its label. The equipment and configuration boxes get stretch 2 and the
    // others 1, so the name lists take the spare width.
    filters->addWidget(label(tr("App.:"), m_equipment, body));
    filters->addWidget(m_equipment, 2);
    filters->addWidget(label(tr("Config.:"), m_configuration, body));
    filters->addWidget(m_configuration, 2);
    filters->addWidget(label(tr("Dal:"), m_since, body));
    filters->addWidget(m_since, 1);
    filters->addWidget(label(tr("Al:"), m_until, body));
    filters->addWidget(m_until, 1);
    filters->addWidget(label(tr("Esito:"), m_verdict, body));
    filters->addWidget(m_verdict, 1);
    column->addLayout(filters);

    m_table = new QTableView(body);
    m_table->setObjectName(QStringLiteral("tblProve"));
    m_table->setAccessibleName(tr("Prove dell'archivio"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    // Row height is the font's height plus 4 pixels, with no vertical header.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    // One width per model column, nine in all, so this list has to follow
    // RunTableModel::ColumnCount.
    const int widths[archive::RunTableModel::ColumnCount] = {96, 84, 74, 58, 36, 100, 48, 86, 150};
    // Never narrower than the header's own text (with its sort mark's room).
    const QFontMetrics headerMetrics(m_table->horizontalHeader()->font());
    // Example: a column given 96 whose header text measures 90 pixels gets max(96, 90 + 16) = 106.
    for (int c = 0; c < archive::RunTableModel::ColumnCount; ++c)
        m_table->setColumnWidth(
            c, std::max(widths[c],
                        headerMetrics.horizontalAdvance(m_model->headerData(c, Qt::Horizontal).toString()) +
                            16));
    column->addWidget(m_table, 6);

    auto *chartRow = new QHBoxLayout;
    m_figure = new QComboBox(body);
    m_figure->setObjectName(QStringLiteral("cboCifra"));
    m_figure->setAccessibleName(tr("Cifra della carta di controllo"));
    // The placeholder "channel_offset:N" is left out and replaced by channels 1 to 16 below. Each
    // item's data is the raw figure name that updateChart sends, while its text is the label.
    for (const QString &name : archive::figureNames())
        if (name != QLatin1String("channel_offset:N"))
            m_figure->addItem(figureLabel(name), name);
    for (int ch = 1; ch <= 16; ++ch)
        m_figure->addItem(figureLabel(QStringLiteral("channel_offset:%1").arg(ch)),
                          QStringLiteral("channel_offset:%1").arg(ch));
    m_count = new QLabel(body);
    m_count->setObjectName(QStringLiteral("lblConteggio"));
    chartRow->addWidget(label(tr("Carta di controllo:"), m_figure, body));
    chartRow->addWidget(m_figure);
    chartRow->addStretch(1);
    chartRow->addWidget(m_count);
    column->addLayout(chartRow);

    m_chart = new DriftChartWidget(body);
    column->addWidget(m_chart, 6);

    // A failure in the model's own paging reaches the message bar as an error.
    connect(m_model, &archive::RunTableModel::failed, this,
            [this](const QString &why) { emit message(why, true); });
    // A run read again (excluded, its details): the commands follow its state.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { emit selectionChanged(); });
    // refill clears and fills a box, which fires currentIndexChanged on every step; m_filling
    // keeps these from reapplying the filter. A change of equipment refills the configurations
    // first, since their list depends on the equipment.
    connect(m_equipment, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling)
            return;
        fillConfigurations();
        applyFilter();
    });
    for (QComboBox *box : {m_configuration, m_verdict})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_filling)
                applyFilter();
        });
    for (QDateEdit *box : {m_since, m_until})
        connect(box, &QDateEdit::dateChanged, this, [this] {
            if (!m_filling)
                applyFilter();
        });
    // Changing the figure only redraws the chart; the table and count stay as they are.
    connect(m_figure, &QComboBox::currentIndexChanged, this, [this] { updateChart(); });
    // The chart follows the selection as well: with no equipment in the filter it takes the
    // selected run's, and it highlights that run.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        updateChart();
        emit selectionChanged();
    });
    // A chart point maps back through m_chartShas to a table row. Indexes out of range are
    // ignored, and so is a negative row from rowOf.
    connect(m_chart, &DriftChartWidget::pointClicked, this, [this](int i) {
        if (i < 0 || i >= int(m_chartShas.size()))
            return;
        const int row = m_model->rowOf(m_chartShas[std::size_t(i)]);
        if (row >= 0)
            m_table->selectRow(row);
    });
}

// The model is detached before the reader is destroyed, so the model never holds a pointer to a
// reader that is gone.
ArchivePage::~ArchivePage()
{
    // The model goes before the reader it asks; a query still running ends
    // on the reader's thread, its answer dropped.
    m_model->setReader(nullptr);
    m_reader.reset();
}

// Drops the reader and both state flags, and clears the header, the chart and the count. idle is
// emitted since nothing can still be pending.
void ArchivePage::showUnavailable(const QString &why)
{
    m_model->setReader(nullptr);
    m_reader.reset();
    m_opening = false;
    m_opened = false;
    m_header->setCaption(tr("ARCHIVIO"));
    m_header->setAccessibleName(tr("ARCHIVIO"));
    m_chart->clear(tr("Archivio non disponibile"));
    m_count->clear();
    m_count->setAccessibleName(QString());
    emit message(why, true);
    emit idle();
}

// The settings' URL is parsed first. A URL that does not parse shows the page as unavailable, with
// the URL's password left out of the text.
void ArchivePage::openArchive()
{
    const QString url = archive::settingsArchiveUrl(m_folder);
    QString why;
    const std::optional<archive::ArchiveLocation> location = archive::parseArchiveUrl(url, &why);
    if (!location) {
        showUnavailable(archive::archiveText(archive::withoutPassword(url), why));
        return;
    }
    // Any earlier reader goes before the new one is made, and its late answers go with it.
    closeArchive();
    // The archive is opened by the reader's first job, on its thread, through
    // the connection every later read uses: a file another program holds
    // locked, or a server far away, never holds the window.
    m_reader = std::make_unique<archive::ArchiveReader>(*location);
    // idle is passed on only when busy() is false, meaning neither the reader has jobs pending nor
    // the model is fetching a page.
    connect(m_reader.get(), &archive::ArchiveReader::idle, this, [this] {
        if (!busy())
            emit idle();
    });
    // Nothing of an archive shown before stays on the page while this one
    // opens (a file held by another program can take seconds).
    m_chartShas.clear();
    m_count->clear();
    m_count->setAccessibleName(QString());
    m_header->setToolTip(QString());
    // Only a PostgreSQL location says "connessione…" while it opens; other engines show the plain
    // caption and an empty chart.
    if (location->engine == archive::ArchiveLocation::Engine::Postgres) {
        m_header->setCaption(tr("ARCHIVIO — connessione…"));
        m_header->setAccessibleName(tr("ARCHIVIO, connessione in corso"));
        m_chart->clear(tr("connessione…"));
    } else {
        m_header->setCaption(tr("ARCHIVIO"));
        m_header->setAccessibleName(tr("ARCHIVIO"));
        m_chart->clear(QString());
    }
    // Stays true until the first job's answer arrives, or until closeArchive or showUnavailable
    // run.
    m_opening = true;
    // The job does nothing itself and returns true; sending it makes the reader open the archive
    // first and report whether it could. The location is copied into the answer, since the
    // optional is local to this call.
    m_reader->read(
        this, [](archive::Archive &, QString *) { return true; },
        [this, location = *location](bool opened, const QString &failure) {
            m_opening = false;
            if (!opened)
                showUnavailable(failure);
            else
                showOpened(location);
        });
}

// The model gets the reader only once the opening has succeeded. The lists and the filter follow,
// and each sends its own read.
void ArchivePage::showOpened(const archive::ArchiveLocation &location)
{
    m_opened = true;
    m_model->setReader(m_reader.get());
    // The location in the header, shortened in the middle when long; whole
    // for a screen reader and in the tooltip.
    const QString head = tr("ARCHIVIO — ");
    const QFontMetrics metrics(m_header->font());
    // The caption is elided to the header's width less 24 pixels and less the width of the
    // "ARCHIVIO — " prefix.
    m_header->setCaption(head + metrics.elidedText(location.shown(), Qt::ElideMiddle,
                                                   m_header->width() - 24 - metrics.horizontalAdvance(head)));
    m_header->setAccessibleName(head + location.shown());
    m_header->setToolTip(location.shown());
    fillEquipments();
    fillConfigurations();
    applyFilter();
}

// m_opened goes false, so requireArchive refuses commands until the page is opened again.
void ArchivePage::closeArchive()
{
    // Returns at once: a query still running ends on the reader's own thread,
    // and whatever it answers is dropped with the reader.
    m_model->setReader(nullptr);
    m_reader.reset();
    m_opening = false;
    m_opened = false;
}

// Does nothing while no archive is open; otherwise it repeats the list and filter steps of
// showOpened.
void ArchivePage::reloadRuns()
{
    if (!m_opened)
        return;
    fillEquipments();
    fillConfigurations();
    applyFilter();
}

// A filter's box filled anew: "(tutte)" first, then each name as people read
// it, the choice kept when its name is still there. True when "(tutte)" was
// the choice.
bool ArchivePage::refill(QComboBox *box, const QStringList &names,
                         const std::function<QString(const QString &)> &shown)
{
    // Index -1, an empty box, counts as "(tutte)" just as index 0 does.
    const QString kept = box->currentData().toString();
    const bool wasAll = box->currentIndex() <= 0;
    // Set around clear and addItem so the connected handlers ignore the index changes that these
    // calls fire.
    m_filling = true;
    box->clear();
    box->addItem(tr("(tutte)"));
    for (const QString &name : names)
        box->addItem(shown(name), name);
    // Example: the kept name "F1" is no longer listed, so findData gives -1 and max(0, -1) = 0
    // selects "(tutte)". The handlers are muted here, so this change starts no filter by itself.
    const int at = wasAll ? 0 : box->findData(kept);
    box->setCurrentIndex(std::max(0, at));
    m_filling = false;
    return wasAll;
}

// Lists the archive's equipment names on the reader's thread and refills the equipment box with
// the answer. A failure only shows a message.
void ArchivePage::fillEquipments()
{
    if (!m_reader)
        return;
    m_reader->read(
        this, [](archive::Archive &a, QString *why) { return archive::equipmentsOf(a, why); },
        [this](const std::optional<QStringList> &names, const QString &why) {
            if (!names) {
                emit message(why, true);
                return;
            }
            // An empty name is shown as "(senza nome)", while its item data stays the empty string
            // used in the filter.
            const bool wasAll = refill(m_equipment, *names, [](const QString &name) {
                return name.isEmpty() ? tr("(senza nome)") : name;
            });
            // With one equipment its chart is drawn without a choice.
            if (wasAll && m_equipment->count() == 2)
                updateChart();
        });
}

// The equipment is read from the box now and copied into the job. It is nullopt for "(tutte)", and
// then configurationsOf is given no equipment.
void ArchivePage::fillConfigurations()
{
    if (!m_reader)
        return;
    std::optional<QString> equipment;
    if (m_equipment->currentIndex() > 0)
        equipment = m_equipment->currentData().toString();
    m_reader->read(
        this,
        [equipment](archive::Archive &a, QString *why) {
            return archive::configurationsOf(a, equipment, why);
        },
        [this](const std::optional<QStringList> &names, const QString &why) {
            if (!names) {
                emit message(why, true);
                return;
            }
            refill(m_configuration, *names, shownCfgName);
        });
}

// Index 0 of a box means no condition. Dates are sent as yyyy-MM-dd, and only when the box is past
// kNoDate.
archive::RunFilter ArchivePage::currentFilter() const
{
    archive::RunFilter f;
    if (m_equipment->currentIndex() > 0)
        f.equipment = m_equipment->currentData().toString();
    if (m_configuration->currentIndex() > 0)
        f.configuration = m_configuration->currentData().toString();
    if (m_since->date() > kNoDate)
        f.since = m_since->date().toString(QStringLiteral("yyyy-MM-dd"));
    if (m_until->date() > kNoDate)
        f.until = m_until->date().toString(QStringLiteral("yyyy-MM-dd"));
    // The verdict has no "all" index: its item data holds the enum value, Any included.
    f.verdict = archive::RunFilter::Verdict(m_verdict->currentData().toInt());
    return f;
}

// The model takes the new filter, then the count, the chart and the commands' state follow.
void ArchivePage::applyFilter()
{
    if (!m_reader)
        return;
    m_model->setFilter(currentFilter());
    // The first page at once, the next ones as the table scrolls.
    if (m_model->canFetchMore({}))
        m_model->fetchMore({});
    updateCount();
    updateChart();
    emit selectionChanged();
}

// Each call numbers its request. Example: two quick calls take numbers 1 and 2, so when the answer
// to 1 arrives after m_countAsked is already 2, it is dropped.
void ArchivePage::updateCount()
{
    if (!m_reader)
        return;
    const quint64 asked = ++m_countAsked;
    m_reader->read(
        this,
        [filter = m_model->filter()](archive::Archive &a, QString *why) {
            return archive::countRuns(a, filter, why);
        },
        [this, asked](std::optional<qint64> n, const QString &) {
            if (asked != m_countAsked)
                return;
            // A failed count blanks the label and its reason is not shown. %n picks the plural
            // form from the count.
            m_count->setText(n ? tr("%n prove", nullptr, int(*n)) : QString());
            m_count->setAccessibleName(m_count->text());
        });
}

// selectedRows comes in the order rows were selected, so it is sorted by row to give the table's
// order. Rows that run() cannot supply are skipped.
std::vector<archive::RunSummary> ArchivePage::selectedRuns() const
{
    std::vector<archive::RunSummary> runs;
    QModelIndexList rows = m_table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &i : rows)
        if (const archive::RunSummary *r = m_model->run(i.row()))
            runs.push_back(*r);
    return runs;
}

// Anything other than exactly one run, none or several, shows "Selezionare una prova" and gives
// nullopt.
std::optional<archive::RunSummary> ArchivePage::singleSelected()
{
    const std::vector<archive::RunSummary> runs = selectedRuns();
    if (runs.size() != 1) {
        emit message(tr("Selezionare una prova"), true);
        return std::nullopt;
    }
    return runs.front();
}

// Commands need both the opened flag and a reader, because showUnavailable and closeArchive reset
// the two together.
bool ArchivePage::requireArchive()
{
    if (m_opened && m_reader)
        return true;
    emit message(tr("Archivio non disponibile"), true);
    return false;
}

// The counter goes up before the reader check, so that clearing the chart also voids any chart
// answer still on its way.
void ArchivePage::updateChart()
{
    const quint64 asked = ++m_chartAsked;
    if (!m_reader) {
        m_chartShas.clear();
        m_chart->clear(tr("Archivio non disponibile"));
        return;
    }
    // The equipment of the filter, else the selected run's: a drift chart is
    // of one equipment.
    const archive::RunFilter f = m_model->filter();
    QString equipment;
    // The equipment is taken from the filter first, then from the first selected run, then from
    // the only equipment listed; with none of these there is no chart.
    if (f.equipment)
        equipment = *f.equipment;
    else if (const std::vector<archive::RunSummary> sel = selectedRuns(); !sel.empty())
        equipment = sel.front().equipment;
    else if (m_equipment->count() == 2)
        equipment = m_equipment->itemData(1).toString();
    else {
        m_chartShas.clear();
        m_chart->clear(tr("Scegliere un'apparecchiatura o una prova per la carta di controllo"));
        return;
    }
    const QString figure = m_figure->currentData().toString();
    // Carries both results of one job, the figure's points and the optional baseline, back in a
    // single answer.
    struct Series
    {
        std::vector<archive::FigurePoint> points;
        std::optional<QString> baseline;
    };
    m_reader->read(
        this,
        [equipment, configuration = f.configuration, figure](archive::Archive &a,
                                                             QString *why) -> std::optional<Series> {
            auto points = archive::figureSeries(a, equipment, configuration, figure, std::nullopt, why);
            // Only a failed series fails the whole job; the baseline is optional and comes with
            // the points when it is found.
            if (!points)
                return std::nullopt;
            std::optional<QString> baseline = archive::baselineOf(a, equipment, why);
            return Series{std::move(*points), std::move(baseline)};
        },
        [this, asked, equipment, configuration = f.configuration, figure](std::optional<Series> series,
                                                                          const QString &why) {
            // The answer is also dropped when the archive was closed, since updateChart bumps the
            // counter before it returns.
            if (asked != m_chartAsked)
                return; // the choice changed meanwhile
            showChart(series ? &series->points : nullptr, series ? series->baseline : std::nullopt, equipment,
                      configuration, figure, why);
        });
}

// Fills values, labels and m_chartShas in one loop, so that index i is the same point in all
// three. pointClicked relies on this.
void ArchivePage::showChart(const std::vector<archive::FigurePoint> *points,
                            const std::optional<QString> &baseline, const QString &equipment,
                            const std::optional<QString> &configuration, const QString &figure,
                            const QString &why)
{
    m_chartShas.clear();
    if (!points) {
        m_chart->clear(tr("Carta di controllo non disponibile"));
        emit message(why, true);
        return;
    }
    std::vector<double> values;
    QStringList labels;
    for (const archive::FigurePoint &pt : *points) {
        values.push_back(pt.value);
        // A point's label is the first 10 characters of its shown start.
        labels << archive::shownStart(pt.start).left(10);
        m_chartShas.push_back(pt.sha256);
    }
    int highlighted = -1;
    // The highlight is set only for a single selected run that is among the chart's points;
    // otherwise it stays -1.
    if (const std::vector<archive::RunSummary> sel = selectedRuns(); sel.size() == 1) {
        const auto at = std::find(m_chartShas.begin(), m_chartShas.end(), sel.front().sha256);
        if (at != m_chartShas.end())
            highlighted = int(at - m_chartShas.begin());
    }
    QString what = equipment;
    if (configuration)
        what += QStringLiteral(", ") + *configuration;
    // When the equipment has a baseline, the chart's text names the label of its first point.
    if (baseline)
        what += tr(", nuova base dal %1").arg(labels.isEmpty() ? QString() : labels.first());
    m_chart->setChart(archive::driftChart(values, kBaselinePoints), labels, figureLabel(figure), what,
                      highlighted);
}

// Without an open archive, done is called at once with an empty list. The scratch folder is made
// on first use and kept as long as the page.
void ArchivePage::recordingsFor(const std::vector<archive::RunSummary> &runs,
                                std::function<void(const QStringList &)> done)
{
    if (!requireArchive()) {
        done({});
        return;
    }
    if (!m_scratch)
        m_scratch = std::make_unique<QTemporaryDir>();
    // Hashing a file on a slow share, or the archive's copy read and written
    // out, on the reader's thread.
    m_reader->read(
        this,
        [runs, scratch = m_scratch->path()](archive::Archive &a, QString *why) -> std::optional<QStringList> {
            // All or nothing: the first run whose recording cannot be had ends the job with
            // nullopt, and no partial list is returned.
            QStringList paths;
            for (const archive::RunSummary &run : runs) {
                const QString path = archive::recordingForOpening(a, run, scratch, why);
                if (path.isEmpty())
                    return std::nullopt;
                paths << path;
            }
            return paths;
        },
        [this, done = std::move(done)](const std::optional<QStringList> &paths, const QString &why) {
            if (!paths)
                emit message(why, true);
            // done is called in every answer, with an empty list after a failure.
            done(paths.value_or(QStringList()));
        });
}

// An excluded run is taken back with no question, and reason stays nullopt. A run still included
// needs a reason that is not blank.
void ArchivePage::toggleExcluded()
{
    if (!requireArchive())
        return;
    const std::optional<archive::RunSummary> run = singleSelected();
    if (!run)
        return;
    std::optional<QString> reason;
    if (!run->excluded) {
        const QString prompt = tr("Perché la prova %1 resta fuori dalle carte di controllo?").arg(run->file);
        // The tests' asker is used when set; otherwise an input dialog is shown. Cancel gives
        // nullopt in both cases and ends the command silently.
        reason = m_askText ? m_askText(prompt, QString()) : [&]() -> std::optional<QString> {
            bool ok = false;
            const QString text =
                QInputDialog::getText(this, AppTitle(), prompt, QLineEdit::Normal, QString(), &ok);
            return ok ? std::optional<QString>(text) : std::nullopt;
        }();
        if (!reason)
            return;
        if (reason->trimmed().isEmpty()) {
            emit message(tr("Una prova si esclude con un motivo"), true);
            return;
        }
        // The reason is stored trimmed. A reason of only spaces was already refused above.
        reason = reason->trimmed();
    }
    // setExcluded gets the reason as it is: a reason excludes the run, and nullopt includes it
    // again.
    m_reader->read(
        this,
        [sha256 = run->sha256, reason](archive::Archive &a, QString *why) {
            return archive::setExcluded(a, sha256, reason, why);
        },
        [this, sha256 = run->sha256, file = run->file, reason](bool done, const QString &why) {
            if (!done) {
                emit message(why, true);
                return;
            }
            // Only this run's row is read again. The chart is redrawn, since exclusion changes
            // which runs the charts use.
            m_model->refreshRun(sha256);
            updateChart();
            emit selectionChanged();
            emit message(reason ? tr("Prova %1 esclusa dalle carte di controllo").arg(file)
                                : tr("Prova %1 di nuovo nelle carte di controllo").arg(file),
                         false);
        });
}

// Asks first, with No as the default button. Only the archive's entry is removed, and the
// recording file stays where it is.
void ArchivePage::deleteSelected()
{
    if (!requireArchive())
        return;
    const std::optional<archive::RunSummary> run = singleSelected();
    if (!run)
        return;
    const QString question = tr("Eliminare dall'archivio la prova %1?\n"
                                "Il file della registrazione resta dov'è.")
                                 .arg(run->file);
    const bool yes = m_confirm ? m_confirm(question) : [&] {
        QMessageBox box(QMessageBox::Question, AppTitle(), question, QMessageBox::Yes | QMessageBox::No,
                        this);
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }();
    if (!yes)
        return;
    m_reader->read(
        this,
        [sha256 = run->sha256](archive::Archive &a, QString *why) {
            return archive::deleteRun(a, sha256, why);
        },
        [this, sha256 = run->sha256, file = run->file](bool done, const QString &why) {
            if (!done) {
                emit message(why, true);
                return;
            }
            // The row leaves the model without a new query, and the count and chart are asked for
            // again.
            m_model->removeRun(sha256);
            updateCount();
            updateChart();
            emit selectionChanged();
            emit message(tr("Prova %1 eliminata dall'archivio").arg(file), false);
        });
}

// No question is asked. The selected run's equipment and hash go to setBaseline, and the chart is
// redrawn from the answer.
void ArchivePage::newBaselineHere()
{
    if (!requireArchive())
        return;
    const std::optional<archive::RunSummary> run = singleSelected();
    if (!run)
        return;
    m_reader->read(
        this,
        [equipment = run->equipment, sha256 = run->sha256](archive::Archive &a, QString *why) {
            return archive::setBaseline(a, equipment, sha256, why);
        },
        [this, equipment = run->equipment, start = run->start](bool done, const QString &why) {
            if (!done) {
                emit message(why, true);
                return;
            }
            updateChart();
            emit message(
                tr("Le carte di %1 ripartono dalla prova del %2").arg(equipment, archive::shownStart(start)),
                false);
        });
}

// Edits the four detail fields either through the tests' asker or through a modal dialog built on
// the stack.
void ArchivePage::editDetails()
{
    if (!requireArchive())
        return;
    const std::optional<archive::RunSummary> run = singleSelected();
    if (!run)
        return;
    std::optional<archive::RunDetails> details;
    if (m_askDetails) {
        details = m_askDetails(run->details);
    } else {
        QDialog dialog(this);
        dialog.setWindowTitle(tr("Dettagli della prova"));
        auto *form = new QFormLayout(&dialog);
        // The line edits are children of the dialog, so their pointers stay valid until the
        // function returns, after exec.
        QLineEdit *edits[4];
        const QString labels[4] = {tr("Wafer:"), tr("Stazione:"), tr("Lotto:"), tr("Commento:")};
        const QString values[4] = {run->details.wafer, run->details.station, run->details.lot,
                                   run->details.comment};
        for (int i = 0; i < 4; ++i) {
            edits[i] = new QLineEdit(values[i], &dialog);
            // chopped(1) removes the label's trailing colon to form the accessible name.
            edits[i]->setAccessibleName(labels[i].chopped(1));
            form->addRow(labels[i], edits[i]);
        }
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        form->addRow(buttons);
        // Cancel leaves details empty. In the dialog path every field is trimmed.
        if (dialog.exec() == QDialog::Accepted)
            details = archive::RunDetails{edits[0]->text().trimmed(), edits[1]->text().trimmed(),
                                          edits[2]->text().trimmed(), edits[3]->text().trimmed()};
    }
    // Nothing is written when the edit is cancelled or gives the same details as before.
    if (!details || *details == run->details)
        return;
    m_reader->read(
        this,
        [sha256 = run->sha256, details = *details](archive::Archive &a, QString *why) {
            return archive::setDetails(a, sha256, details, why);
        },
        [this, sha256 = run->sha256](bool done, const QString &why) {
            if (!done) {
                emit message(why, true);
                return;
            }
            // Only the run's row is read again; the details do not affect the chart or the count.
            m_model->refreshRun(sha256);
        });
}

} // namespace calorvue
