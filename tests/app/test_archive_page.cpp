// ARCHIVIO: the run table that fetches as it scrolls (pages, their order, the
// filters, runs that share a start and a name), the page's commands against a
// real SQLite archive (ESCLUDI and INCLUDI, ELIMINA keeping the file, NUOVA
// BASE DA QUI, DETTAGLI), the recording opened for a run (its file when
// unchanged, else the archive's copy), and the window's ARCHIVIO command.
#include "AppTestSupport.h"
#include "ArchiveFixture.h"
#include "PgServer.h"
#include "RecordingReporter.h"
#include "SqliteFileLock.h"
#include "TempProgramFolder.h"
#include "app/ArchivePage.h"
#include "app/ArchiveSettingBox.h"
#include "app/DriftChartWidget.h"
#include "app/MainWindowArchive.h"
#include "app/MainWindowReplay.h"
#include "app/MainWindowSession.h"
#include "app/frmMain.h"
#include "archive/ArchiveLocation.h"
#include "archive/ArchiveReader.h"
#include "archive/RecordingArchiver.h"
#include "archive/RunFile.h"
#include "archive/RunTableModel.h"
#include "files/UseLanguage.h"
#include "ui/Frame3D.h"
#include "views/RunDetailsPanel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <atomic>
#include <set>

using namespace calorvue;
using namespace calorvue::archive;
using namespace calorvue::archive::test;
using namespace calorvue::test;

namespace {

// A program folder whose default archive holds runs imported from its logfiles.
struct ArchiveRig
{
    TempProgramFolder tmp;
    std::unique_ptr<Archive> archive;
    QStringList paths;

    ArchiveRig()
    {
        QDir().mkpath(tmp.path(QStringLiteral("dati/logfiles")));
        QString why;
        const auto location = parseArchiveUrl(defaultArchiveUrl(tmp.folder), &why);
        archive = Archive::open(*location, &why);
        if (!archive)
            qFatal("%s", qPrintable(why));
    }

    // A run of equipment on day (dd MM yyyy) at time (hh.mm.ss), of range spread.
    QString add(const QByteArray &day, const QByteArray &time, const QByteArray &equipment, double spread,
                const QString &name = {}, const QByteArray &configuration = "FORNO_A")
    {
        const QString file = name.isEmpty() ? QStringLiteral("SY_%1_%2.csv")
                                                  .arg(QString::fromLatin1(day).remove(QLatin1Char(' ')),
                                                       QString::fromLatin1(time).remove(QLatin1Char('.')))
                                            : name;
        const QString path = tmp.path(QStringLiteral("dati/logfiles/") + file);
        if (!writeFile(path, recordingBytes(day, time, equipment, 100, spread, configuration)))
            return {};
        analysis::AnalysisOptions options;
        options.maxRange = 1.5; // spreads above fail
        const ImportOutcome o = importRecording(*archive, path, options, {});
        if (o.kind != ImportOutcome::Kind::Imported)
            return QStringLiteral("not imported: ") + o.reason;
        paths << path;
        return o.sha256;
    }

    // Twenty-four monthly runs of Forno 3 (range 1.0/1.2 alternating, then a
    // jump) and three of Forno 7.
    QStringList addMonthly()
    {
        QStringList shas;
        for (int m = 0; m < 24; ++m) {
            const QByteArray day = QByteArray("10 ") + QByteArray::number(m % 12 + 1).rightJustified(2, '0') +
                                   (m < 12 ? " 2025" : " 2026");
            shas << add(day, "09.00.00", "Forno 3", m >= 22 ? 2.0 : (m % 2 ? 1.2 : 1.0));
        }
        for (int m = 0; m < 3; ++m)
            add("15 0" + QByteArray::number(m + 1) + " 2025", "11.00.00", "Forno 7", 1.1);
        return shas;
    }
};

QStringList column(const RunTableModel &model, int col)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.data(model.index(r, col)).toString();
    return out;
}

// Waits until the page (or the model) has every answer it asked the archive
// for: the reads run on the reader's thread.
bool settled(const ArchivePage &page)
{
    return QTest::qWaitFor([&] { return !page.busy(); }, 20000);
}

bool settled(const RunTableModel &model)
{
    return QTest::qWaitFor([&] { return !model.fetching(); }, 20000);
}

bool selectRun(ArchivePage &page, const QString &sha256)
{
    // The run may be on a page not fetched yet.
    if (!settled(page))
        return false;
    while (page.model()->rowOf(sha256) < 0 && page.model()->canFetchMore({})) {
        page.model()->fetchMore({});
        if (!settled(page))
            return false;
    }
    const int row = page.model()->rowOf(sha256);
    if (row < 0)
        return false;
    page.tblProve()->selectRow(row);
    return page.selectedRuns().size() == 1 && page.selectedRuns().front().sha256 == sha256;
}

// The recording the page finds for its one selected run, once the reader has
// answered; empty when it found none.
QString recordingFor(ArchivePage &page)
{
    QString found;
    bool answered = false;
    page.recordingsFor(page.selectedRuns(), [&](const QStringList &paths) {
        found = paths.value(0);
        answered = true;
    });
    return QTest::qWaitFor([&] { return answered; }, 20000) ? found : QString();
}

// Another program holding a PostgreSQL table: a connection of its own, on a
// thread of its own, locks it in a transaction and lets go on release() or at
// holdMs (so that a window that waited for it is seen late, not for ever).
class TableLock
{
public:
    TableLock() = default;
    ~TableLock()
    {
        release();
        if (m_thread) {
            m_thread->wait();
            delete m_thread;
        }
    }
    TableLock(const TableLock &) = delete;
    TableLock &operator=(const TableLock &) = delete;

    bool take(const QString &url, const QString &table, int holdMs, QString *why)
    {
        m_thread = QThread::create([this, url, table, holdMs] {
            QString reason;
            const auto location = parseArchiveUrl(url, &reason);
            const auto a = location ? Archive::open(*location, &reason) : nullptr;
            if (a && a->begin(&reason)) {
                QSqlQuery q(a->db());
                if (q.exec(QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(table))) {
                    m_held = true;
                    m_taken.release();
                    m_release.tryAcquire(1, holdMs);
                    m_held = false;
                    q.finish();
                    a->rollback();
                    return;
                }
                reason = q.lastError().text();
            }
            m_why = reason;
            m_taken.release();
        });
        m_thread->start();
        if (!QTest::qWaitFor([&] { return m_taken.available() > 0; }, 20000) || !m_held) {
            *why = m_why.isEmpty() ? QStringLiteral("the lock was not taken in time") : m_why;
            return false;
        }
        return true;
    }
    bool held() const { return m_held; }
    void release() { m_release.release(); }

private:
    QThread *m_thread = nullptr;
    QSemaphore m_taken, m_release;
    std::atomic<bool> m_held{false};
    QString m_why;
};

// Whether a query of some connection waits for a lock on the server.
bool someoneWaits(const QString &url)
{
    QString why;
    const auto location = parseArchiveUrl(url, &why);
    const auto a = location ? Archive::open(*location, &why) : nullptr;
    QSqlQuery q(a ? a->db() : QSqlDatabase());
    return a && q.exec(QStringLiteral("SELECT count(*) FROM pg_locks WHERE NOT granted")) && q.next() &&
           q.value(0).toInt() > 0;
}

// A program folder whose archive is a fresh database of the server, holding
// five runs of Forno 3 (their recordings in the folder); empty without PostgreSQL.
struct PgRig
{
    PgServer pg;
    TempProgramFolder tmp;
    QString url;
    QStringList paths, shas;

    bool start(QString *why)
    {
        if (!pg.start(why))
            return false;
        url = pg.newDatabase(why);
        if (url.isEmpty())
            return false;
        auto ini =
            std::make_unique<QSettings>(tmp.path(QStringLiteral("calorvue.ini")), QSettings::IniFormat);
        ini->setValue(QStringLiteral("archive/url"), url);
        ini.reset();
        const auto other = Archive::open(*parseArchiveUrl(url, why), why);
        if (!other)
            return false;
        QDir().mkpath(tmp.path(QStringLiteral("dati/logfiles")));
        for (int i = 1; i <= 5; ++i) {
            const QString path = tmp.path(QStringLiteral("dati/logfiles/SY_2026020%1_100000.csv").arg(i));
            const QByteArray day = "0" + QByteArray::number(i) + " 02 2026";
            if (!writeFile(path, recordingBytes(day, "10.00.00", "Forno 3", 100, 1.0)))
                return false;
            const ImportOutcome o = importRecording(*other, path, {}, {});
            if (o.kind != ImportOutcome::Kind::Imported) {
                *why = o.reason;
                return false;
            }
            paths << path;
            shas << o.sha256;
        }
        return true;
    }
};

// The PDF's text as pdftotext lays it out; empty when it could not be read.
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Chooses a filter's entry on the page and waits for what it reads.
bool pick(QComboBox *box, const QString &text)
{
    const auto *page = qobject_cast<const ArchivePage *>(box->window()->findChild<ArchivePage *>());
    if (!page)
        page = qobject_cast<const ArchivePage *>(box->window());
    if (!page || !settled(*page))
        return false;
    const int i = box->findText(text);
    if (i < 0)
        return false;
    box->setCurrentIndex(i);
    return settled(*page);
}

} // namespace

class ArchivePageTest : public QObject
{
    Q_OBJECT
private slots:
    void tableFetchesPageByPageNewestFirstAndFilters()
    {
        ArchiveRig rig;
        // 130 runs over 130 days, two equipments.
        const QDate first(2025, 1, 1);
        std::set<QString> all;
        for (int i = 0; i < 130; ++i) {
            const QDate d = first.addDays(i);
            const QString sha = rig.add(d.toString(QStringLiteral("dd MM yyyy")).toLatin1(), "08.00.00",
                                        i % 3 == 0 ? "Forno 7" : "Forno 3", i % 5 == 0 ? 2.0 : 1.0);
            QVERIFY2(sha.size() == 64, qPrintable(sha));
            all.insert(sha);
        }
        // Two runs with the same start and name (different folders) straddle the
        // first page's end: 24 runs are newer.
        const QByteArray twinDay = first.addDays(105).toString(QStringLiteral("dd MM yyyy")).toLatin1();
        QCOMPARE(rig.add(twinDay, "12.00.00", "Forno 3", 1.0, QStringLiteral("a/SY_TWIN.csv")).size(), 64);
        QCOMPARE(rig.add(twinDay, "12.00.00", "Forno 3", 1.1, QStringLiteral("b/SY_TWIN.csv")).size(), 64);

        QString why;
        ArchiveReader reader(*parseArchiveUrl(defaultArchiveUrl(rig.tmp.folder), &why));
        RunTableModel model;
        model.setPageSize(25);
        model.setReader(&reader);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.canFetchMore({}));
        model.fetchMore({});
        // Asked, not read yet: nothing more is asked meanwhile, so that a
        // view scrolling on never gets a page twice.
        QVERIFY(model.fetching());
        QVERIFY(!model.canFetchMore({}));
        model.fetchMore({});
        QVERIFY(settled(model));
        QCOMPARE(model.rowCount(), 25);
        QCOMPARE(model.run(24)->file, QStringLiteral("SY_TWIN.csv"));
        // The newest first.
        QCOMPARE(model.data(model.index(0, RunTableModel::ColStart)).toString(),
                 first.addDays(129).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 08:00"));
        int fetches = 1;
        while (model.canFetchMore({})) {
            const int before = model.rowCount();
            model.fetchMore({});
            QVERIFY(settled(model));
            QVERIFY(model.rowCount() > before || !model.canFetchMore({}));
            ++fetches;
        }
        QCOMPARE(model.rowCount(), 132);
        QCOMPARE(fetches, 6); // 25 a page: 132 = 5 full pages and 7 rows
        // Every run once, in start order from the newest, the twins both there.
        std::set<QString> seen;
        QString previous = QStringLiteral("9999");
        for (int r = 0; r < model.rowCount(); ++r) {
            const RunSummary *run = model.run(r);
            QVERIFY(seen.insert(run->sha256).second);
            QVERIFY2(run->start <= previous, qPrintable(run->start));
            previous = run->start;
        }
        QCOMPARE(column(model, RunTableModel::ColFile).count(QStringLiteral("SY_TWIN.csv")), 2);

        // The filters, each against what the archive holds.
        struct Case
        {
            const char *name;
            RunFilter filter;
            int rows;
        };
        RunFilter f7;
        f7.equipment = QStringLiteral("Forno 7");
        RunFilter fail3;
        fail3.equipment = QStringLiteral("Forno 3");
        fail3.verdict = RunFilter::Verdict::Fail;
        RunFilter days;
        days.since = QStringLiteral("2025-01-10");
        days.until = QStringLiteral("2025-01-19");
        const Case cases[] = {{"Forno 7", f7, 44}, {"Forno 3 failing", fail3, 17}, {"ten days", days, 10}};
        for (const Case &c : cases) {
            model.setFilter(c.filter);
            while (model.canFetchMore({})) {
                model.fetchMore({});
                QVERIFY(settled(model));
            }
            const auto expected = listRuns(*rig.archive, c.filter, &why);
            QVERIFY2(expected, qPrintable(why));
            QCOMPARE(int(expected->size()), c.rows);
            QVERIFY2(model.rowCount() == c.rows, c.name);
            QCOMPARE(*countRuns(*rig.archive, c.filter, &why), qint64(c.rows));
            for (int r = 0; r < model.rowCount(); ++r)
                QCOMPARE(model.run(r)->sha256, (*expected)[std::size_t(c.rows - 1 - r)].sha256);
        }
        QCOMPARE(column(model, RunTableModel::ColStart).first(), QStringLiteral("19/01/2025 08:00"));

        // A filter changed while a page is being read: that page is dropped,
        // the table holds the new filter's runs only.
        model.setFilter({});
        model.fetchMore({});
        model.setFilter(f7);
        model.fetchMore({});
        QVERIFY(settled(model));
        QCOMPARE(model.rowCount(), 25);
        QCOMPARE(column(model, RunTableModel::ColEquipment).count(QStringLiteral("Forno 7")), 25);
    }

    void pageFiltersAndDrawsTheEquipmentsChart()
    {
        ArchiveRig rig;
        const QStringList shas = rig.addMonthly();
        ArchivePage page(rig.tmp.folder);
        QSignalSpy messages(&page, &ArchivePage::message);
        page.openArchive();
        QVERIFY(settled(page));
        QVERIFY(page.opened());
        QCOMPARE(page.model()->rowCount(), 27);
        QCOMPARE(page.lblConteggio()->text(), QStringLiteral("27 prove"));
        QCOMPARE(
            entries(page.cboApparecchiatura()),
            (QStringList{QStringLiteral("(tutte)"), QStringLiteral("Forno 3"), QStringLiteral("Forno 7")}));
        // Two equipments and nothing chosen: no chart until one is.
        QVERIFY(page.chart()->chart().points.empty());
        QVERIFY(pick(page.cboApparecchiatura(), QStringLiteral("Forno 3")));
        QCOMPARE(page.model()->rowCount(), 24);
        QCOMPARE(page.cboCifra()->currentData().toString(), QStringLiteral("three_sigma_max"));
        QVERIFY(pick(page.cboCifra(), QStringLiteral("Escursione max")));
        const DriftChart &c = page.chart()->chart();
        QCOMPARE(int(c.points.size()), 24);
        QCOMPARE(c.baselineUsed, 20);
        QVERIFY(qAbs(*c.center - 1.1) < 1e-9);
        // The jump at the end breaks rule 1 (beyond 1.1 + 3 * 0.2 / 1.128).
        QVERIFY(c.points[22].rules.size() >= 1 && c.points[22].rules.front() == 1);
        QVERIFY(c.points[21].rules.empty());
        QVERIFY(page.chart()->accessibleName().contains(QStringLiteral("Forno 3")));
        QVERIFY2(page.chart()->accessibleDescription().contains(QStringLiteral("24 prove, base di 20")),
                 qPrintable(page.chart()->accessibleDescription()));
        QVERIFY(page.chart()->accessibleDescription().contains(QStringLiteral("2 punti fuori regola")));

        // Dates and verdict narrow the table; the chart stays the equipment's.
        page.dtpDal()->setDate(QDate(2026, 1, 1));
        QVERIFY(settled(page));
        QCOMPARE(page.model()->rowCount(), 12);
        QVERIFY(pick(page.cboEsito(), QStringLiteral("NON CONFORME")));
        QCOMPARE(page.model()->rowCount(), 2);
        QCOMPARE(page.model()->run(0)->sha256, shas[23]);
        QCOMPARE(page.model()->data(page.model()->index(0, RunTableModel::ColVerdict)).toString(),
                 QStringLiteral("NON CONFORME"));
        QVERIFY(messages.isEmpty());
    }

    void escludiIncludiEliminaAndNuovaBase()
    {
        ArchiveRig rig;
        const QStringList shas = rig.addMonthly();
        ArchivePage page(rig.tmp.folder);
        QSignalSpy messages(&page, &ArchivePage::message);
        page.openArchive();
        QVERIFY(settled(page));
        QVERIFY(page.opened());
        QVERIFY(pick(page.cboApparecchiatura(), QStringLiteral("Forno 3")));
        QVERIFY(pick(page.cboCifra(), QStringLiteral("Escursione max")));
        QString why;

        // ESCLUDI: cancelled, then without a reason, then with one.
        QVERIFY(selectRun(page, shas[22]));
        QStringList asked;
        std::optional<QString> answer;
        page.setTextAsker([&](const QString &label, const QString &) {
            asked << label;
            return answer;
        });
        page.toggleExcluded();
        QVERIFY(settled(page));
        answer = QStringLiteral("  ");
        page.toggleExcluded();
        QVERIFY(settled(page));
        QCOMPARE(asked.size(), 2);
        QVERIFY(!findRun(*rig.archive, shas[22], &why)->excluded);
        QCOMPARE(messages.last()[0].toString(), QStringLiteral("Una prova si esclude con un motivo"));
        answer = QStringLiteral("termocoppia 5 staccata");
        page.toggleExcluded();
        QVERIFY(settled(page));
        QCOMPARE(findRun(*rig.archive, shas[22], &why)->excluded, std::optional<QString>(*answer));
        QCOMPARE(int(page.chart()->chart().points.size()), 23);
        QVERIFY(page.model()
                    ->data(page.model()->index(page.model()->rowOf(shas[22]), RunTableModel::ColVerdict))
                    .toString()
                    .endsWith(QStringLiteral("(esclusa)")));
        // INCLUDI asks nothing.
        QVERIFY(selectRun(page, shas[22]));
        page.toggleExcluded();
        QVERIFY(settled(page));
        QCOMPARE(asked.size(), 3);
        QVERIFY(!findRun(*rig.archive, shas[22], &why)->excluded);
        QCOMPARE(int(page.chart()->chart().points.size()), 24);

        // NUOVA BASE DA QUI: the chart starts at the run, and it is kept.
        QVERIFY(selectRun(page, shas[4]));
        page.newBaselineHere();
        QVERIFY(settled(page));
        QCOMPARE(baselineOf(*rig.archive, QStringLiteral("Forno 3"), &why), std::optional<QString>(shas[4]));
        QCOMPARE(int(page.chart()->chart().points.size()), 20);
        QCOMPARE(page.chart()->chart().baselineUsed, 20);

        // ELIMINA: "no" keeps the entry; "yes" removes it, never the file.
        const QString path = rig.paths[10];
        const QByteArray bytes = readFile(path);
        QVERIFY(selectRun(page, shas[10]));
        QStringList questions;
        bool yes = false;
        page.setConfirmer([&](const QString &q) {
            questions << q;
            return yes;
        });
        page.deleteSelected();
        QVERIFY(settled(page));
        QVERIFY(findRun(*rig.archive, shas[10], &why));
        yes = true;
        page.deleteSelected();
        QVERIFY(settled(page));
        QCOMPARE(questions.size(), 2);
        QVERIFY(questions[1].contains(QStringLiteral("resta dov'")));
        QVERIFY(!findRun(*rig.archive, shas[10], &why) && why.isEmpty());
        QCOMPARE(page.model()->rowOf(shas[10]), -1);
        QCOMPARE(page.lblConteggio()->text(), QStringLiteral("23 prove"));
        QCOMPARE(readFile(path), bytes);

        // DETTAGLI.
        QVERIFY(selectRun(page, shas[3]));
        const RunDetails details{QStringLiteral("W-9"), QStringLiteral("Camera 1"), QStringLiteral("L7"),
                                 QStringLiteral("dopo taratura")};
        page.setDetailsAsker([&](const RunDetails &initial) {
            return initial == RunDetails{} ? std::optional<RunDetails>(details) : std::nullopt;
        });
        page.editDetails();
        QVERIFY(settled(page));
        QCOMPARE(findRun(*rig.archive, shas[3], &why)->details, details);
    }

    void runIsOpenedFromItsFileOrFromTheArchivesCopy()
    {
        ArchiveRig rig;
        const QString sha = rig.add("01 02 2026", "10.00.00", "Forno 3", 1.0);
        const QString path = rig.paths.first();
        const QByteArray bytes = readFile(path);
        ArchivePage page(rig.tmp.folder);
        page.openArchive();
        QVERIFY(settled(page));
        QVERIFY(page.opened());
        QVERIFY(selectRun(page, sha));
        // Unchanged: the file itself.
        QCOMPARE(recordingFor(page), path);
        // Changed: the archive's bytes, elsewhere; the changed file is left alone.
        QVERIFY(writeFile(path, bytes + "altro\r\n"));
        const QString copy = recordingFor(page);
        QVERIFY(!copy.isEmpty() && copy != path);
        QCOMPARE(QFileInfo(copy).fileName(), QFileInfo(path).fileName());
        QCOMPARE(readFile(copy), bytes);
        QCOMPARE(readFile(path), bytes + "altro\r\n");
        // Gone: the table says so, and the copy is opened.
        QVERIFY(QFile::remove(path));
        page.reloadRuns();
        QVERIFY(settled(page));
        QVERIFY(selectRun(page, sha));
        QVERIFY(page.model()
                    ->data(page.model()->index(0, RunTableModel::ColFile))
                    .toString()
                    .endsWith(QStringLiteral("(solo in archivio)")));
        QCOMPARE(readFile(recordingFor(page)), bytes);
    }

    void archiveThatCannotBeOpenedIsSaid()
    {
        TempProgramFolder tmp;
        auto ini =
            std::make_unique<QSettings>(tmp.path(QStringLiteral("calorvue.ini")), QSettings::IniFormat);
        ini->setValue(QStringLiteral("archive/url"),
                      QStringLiteral("sqlite:") + tmp.path(QStringLiteral("manca/a.sqlite")));
        ini.reset();
        ArchivePage page(tmp.folder);
        QSignalSpy messages(&page, &ArchivePage::message);
        page.openArchive();
        QVERIFY(settled(page));
        QVERIFY(!page.opened());
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0][0].toString().startsWith(QStringLiteral("archivio sqlite:")));
        QVERIFY(messages[0][1].toBool());
        QCOMPARE(page.model()->rowCount(), 0);
        page.toggleExcluded(); // nothing to act on, and said
        QCOMPARE(messages.last()[0].toString(), QStringLiteral("Archivio non disponibile"));
    }

    // A PostgreSQL server is reached off the window's thread: one that never
    // answers leaves the event loop turning ("connessione…" shown) until the
    // connect time is up and it is said; one that answers opens the page.
    void serverIsReachedWithoutHoldingTheWindow()
    {
        SilentServer silent;
        QVERIFY(silent.listen());
        PgServer pg;
        QString why;
        QString upUrl;
        if (!PgServer::binDir().isEmpty()) {
            QVERIFY2(pg.start(&why), qPrintable(why));
            upUrl = pg.newDatabase(&why);
            QVERIFY2(!upUrl.isEmpty(), qPrintable(why));
        }
        const QString silentUrl =
            QStringLiteral("postgresql://calorvue@127.0.0.1:%1/archivio").arg(silent.port());
        for (const QString &url : {silentUrl, upUrl}) {
            if (url.isEmpty())
                continue; // PostgreSQL is not installed: the server that answers is not tried
            TempProgramFolder tmp;
            auto ini =
                std::make_unique<QSettings>(tmp.path(QStringLiteral("calorvue.ini")), QSettings::IniFormat);
            ini->setValue(QStringLiteral("archive/url"), url);
            ini.reset();
            ArchivePage page(tmp.folder);
            page.show();
            QSignalSpy messages(&page, &ArchivePage::message);
            int ticksWhileConnecting = 0;
            QTimer tick;
            tick.setInterval(20);
            connect(&tick, &QTimer::timeout, &page, [&] { ticksWhileConnecting += page.opening() ? 1 : 0; });
            tick.start();
            page.openArchive();
            QVERIFY(page.opening()); // not yet: the answer comes later
            auto *header = page.findChild<Frame3D *>(QStringLiteral("fra3DArchivio"));
            QVERIFY(header->caption().contains(QStringLiteral("connessione")));
            if (url == silentUrl) {
                QVERIFY(silent.waitForConnection(10000));
                QTRY_VERIFY_WITH_TIMEOUT(ticksWhileConnecting >= 10, 4000);
            }
            QTRY_VERIFY_WITH_TIMEOUT(!page.opening(), 20000);
            if (url == silentUrl) {
                QCOMPARE(messages.size(), 1);
                QVERIFY2(messages[0][0].toString().startsWith(QStringLiteral("archivio ") + silentUrl + ": "),
                         qPrintable(messages[0][0].toString()));
                QVERIFY(messages[0][1].toBool());
                QVERIFY(!page.opened());
                QCOMPARE(header->caption(), QStringLiteral("ARCHIVIO"));
            } else {
                QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0).value(0).toString()));
                QVERIFY(page.opened());
                QVERIFY(header->caption().startsWith(QStringLiteral("ARCHIVIO \u2014 postgresql://")));
                QTRY_COMPARE_WITH_TIMEOUT(page.lblConteggio()->text(), QStringLiteral("0 prove"), 20000);
            }
        }
    }

    // Every read runs on the reader's thread: with another program holding
    // the runs table, a filter's reads wait for it while the page's event
    // loop turns and takes more choices; the answers come once it lets go.
    void pageStaysUsableWhileTheArchiveIsBusy()
    {
        if (PgServer::binDir().isEmpty())
            QSKIP("PostgreSQL is not installed");
        PgRig rig;
        QString why;
        QVERIFY2(rig.start(&why), qPrintable(why));
        // Another program's connection, which holds the runs table below.
        const auto other = Archive::open(*parseArchiveUrl(rig.url, &why), &why);
        QVERIFY2(other, qPrintable(why));
        ArchivePage page(rig.tmp.folder);
        page.show();
        QSignalSpy messages(&page, &ArchivePage::message);
        page.openArchive();
        QVERIFY(settled(page));
        QVERIFY(page.opened());
        QCOMPARE(page.model()->rowCount(), 5);

        QSqlQuery lock(other->db());
        QVERIFY(other->begin(&why));
        QVERIFY(lock.exec(QStringLiteral("LOCK TABLE runs IN ACCESS EXCLUSIVE MODE")));
        page.cboEsito()->setCurrentIndex(page.cboEsito()->findText(QStringLiteral("CONFORME")));
        QVERIFY(page.busy());
        QCOMPARE(page.model()->rowCount(), 0); // the old rows are gone, the new not read yet
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, &page, [&] { ++ticks; });
        tick.start(10);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 20, 20000);
        QVERIFY(page.busy()); // still held
        page.cboCifra()->setCurrentIndex(1);
        page.cboEsito()->setCurrentIndex(page.cboEsito()->findText(QStringLiteral("senza ricetta")));
        QVERIFY(page.busy());
        lock.finish();
        other->rollback();
        QVERIFY(settled(page));
        QCOMPARE(page.model()->rowCount(), 5);
        QCOMPARE(page.lblConteggio()->text(), QStringLiteral("5 prove"));
        QCOMPARE(int(page.chart()->chart().points.size()), 5);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0).value(0).toString()));
    }

    // Closing the page while a server is being reached drops its answer.
    void pageClosedWhileConnecting()
    {
        SilentServer silent;
        QVERIFY(silent.listen());
        TempProgramFolder tmp;
        auto ini =
            std::make_unique<QSettings>(tmp.path(QStringLiteral("calorvue.ini")), QSettings::IniFormat);
        ini->setValue(QStringLiteral("archive/url"),
                      QStringLiteral("postgresql://calorvue@127.0.0.1:%1/archivio").arg(silent.port()));
        ini.reset();
        ArchivePage page(tmp.folder);
        QSignalSpy messages(&page, &ArchivePage::message);
        page.openArchive();
        QVERIFY(silent.waitForConnection(10000));
        page.closeArchive();
        QVERIFY(!page.opening());
        // The reader's thread gives up on the server at its connect time, after
        // the page let it go: what it found is not said.
        QTRY_VERIFY_WITH_TIMEOUT(ArchiveReader::waitForGoneReaders(0), 20000);
        QTest::qWait(50);
        QVERIFY(messages.isEmpty()); // nothing said of a page no longer shown
        QVERIFY(!page.opened());
    }

    // The archive is opened on the reader's thread: a file another program
    // holds locked leaves the page's event loop turning (nothing shown yet),
    // and the page shows the archive once the file is let go.
    void openingWaitsForALockedFileOffTheWindow()
    {
        ArchiveRig rig;
        rig.addMonthly();
        QString why;
        const QString file = parseArchiveUrl(defaultArchiveUrl(rig.tmp.folder), &why)->path;
        rig.archive.reset(); // a connection already open would keep the lock from being taken
        SqliteFileLock lock(file);
        QVERIFY(lock.held());
        ArchivePage page(rig.tmp.folder);
        page.show();
        QSignalSpy messages(&page, &ArchivePage::message);
        int ticksWhileOpening = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, &page, [&] { ticksWhileOpening += page.opening() ? 1 : 0; });
        tick.start(10);
        page.openArchive();
        QVERIFY(page.opening());
        QVERIFY(page.busy());
        QTRY_VERIFY_WITH_TIMEOUT(ticksWhileOpening >= 20, 4000);
        QVERIFY(page.opening()); // still held: nothing read
        QCOMPARE(page.model()->rowCount(), 0);
        auto *header = page.findChild<Frame3D *>(QStringLiteral("fra3DArchivio"));
        QCOMPARE(header->caption(), QStringLiteral("ARCHIVIO"));
        QCOMPARE(page.lblConteggio()->text(), QString());
        lock.release();
        QVERIFY(settled(page));
        QVERIFY(page.opened());
        QCOMPARE(page.model()->rowCount(), 27);
        QCOMPARE(page.lblConteggio()->text(), QStringLiteral("27 prove"));
        QVERIFY(header->caption().startsWith(QStringLiteral("ARCHIVIO \u2014 sqlite:")));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0).value(0).toString()));

        // Opened again (ARCHIVIO after CHIUDI) while the file is held: what
        // was shown the first time does not stay meanwhile.
        QVERIFY(pick(page.cboApparecchiatura(), QStringLiteral("Forno 3")));
        QCOMPARE(int(page.chart()->chart().points.size()), 24);
        page.closeArchive();
        QTRY_VERIFY_WITH_TIMEOUT(ArchiveReader::waitForGoneReaders(0), 20000); // the file let go
        SqliteFileLock again(file);
        QVERIFY(again.held());
        page.openArchive();
        QCOMPARE(header->caption(), QStringLiteral("ARCHIVIO"));
        QCOMPARE(page.lblConteggio()->text(), QString());
        QVERIFY(page.chart()->chart().points.empty());
        again.release();
        QVERIFY(settled(page));
        QCOMPARE(page.lblConteggio()->text(), QStringLiteral("24 prove")); // the choice kept
        QCOMPARE(int(page.chart()->chart().points.size()), 24);
    }

    // Closing the page, or its going, never waits for a read another program
    // holds up: the read ends on the reader's thread once let go, and what it
    // found is said nowhere.
    void closingNeverWaitsForAHeldRead()
    {
        if (PgServer::binDir().isEmpty())
            QSKIP("PostgreSQL is not installed");
        PgRig rig;
        QString why;
        QVERIFY2(rig.start(&why), qPrintable(why));
        enum class Leaving { Closed, Deleted };
        for (const Leaving leaving : {Leaving::Closed, Leaving::Deleted}) {
            auto page = std::make_unique<ArchivePage>(rig.tmp.folder);
            QSignalSpy messages(page.get(), &ArchivePage::message);
            QSignalSpy idle(page.get(), &ArchivePage::idle);
            page->openArchive();
            QVERIFY(settled(*page));
            QCOMPARE(page->model()->rowCount(), 5);
            TableLock lock;
            QVERIFY2(lock.take(rig.url, QStringLiteral("runs"), 15000, &why), qPrintable(why));
            page->cboEsito()->setCurrentIndex(page->cboEsito()->findText(QStringLiteral("CONFORME")));
            QVERIFY(page->busy());
            QTRY_VERIFY_WITH_TIMEOUT(someoneWaits(rig.url), 10000); // the read has started, and waits
            idle.clear();
            if (leaving == Leaving::Closed) {
                page->closeArchive();
                QVERIFY(!page->busy());
            } else {
                page.reset();
            }
            // Back while the read is still held: the lock is let go only below.
            QVERIFY(lock.held());
            lock.release();
            QTRY_VERIFY_WITH_TIMEOUT(ArchiveReader::waitForGoneReaders(0), 20000);
            QTest::qWait(50);
            if (page) {
                QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0).value(0).toString()));
                QCOMPARE(idle.size(), 0);
                QCOMPARE(page->model()->rowCount(), 0);
            }
        }
    }

    // APRI of a run whose file was moved: the archive's copy is read on the
    // reader's thread (the window turning meanwhile, APRI not usable twice,
    // the wait said), then opened in replay.
    void apriReadsTheKeptCopyOffTheWindow()
    {
        if (PgServer::binDir().isEmpty())
            QSKIP("PostgreSQL is not installed");
        PgRig rig;
        QString why;
        QVERIFY2(rig.start(&why), qPrintable(why));
        const QByteArray bytes = readFile(rig.paths[2]);
        QVERIFY(QFile::rename(rig.paths[2], rig.tmp.path(QStringLiteral("altrove.csv"))));
        RecordingReporter reporter;
        frmMain w(rig.tmp.folder, &reporter);
        auto *session = new MainWindowSession(w);
        w.show();
        MainWindowArchive *a = session->archivePages();
        a->show();
        QVERIFY(selectRun(*a->page(), rig.shas[2]));
        QSignalSpy opened(session->replay(), &MainWindowReplay::recordingOpened);
        TableLock lock;
        QVERIFY2(lock.take(rig.url, QStringLiteral("run_files"), 15000, &why), qPrintable(why));
        QPushButton *apri = a->command(MainWindowArchive::CmdApri);
        QTest::mouseClick(apri, Qt::LeftButton);
        QVERIFY(!apri->isEnabled());
        QVERIFY(!a->command(MainWindowArchive::CmdRapporto)->isEnabled());
        QTest::mouseClick(apri, Qt::LeftButton); // a second click does nothing
        QTRY_VERIFY_WITH_TIMEOUT(someoneWaits(rig.url), 10000);
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, &w, [&] { ++ticks; });
        tick.start(10);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 20, 4000);
        QTRY_VERIFY_WITH_TIMEOUT(w.messageBar()->caption().contains(QStringLiteral("archivio")), 4000);
        QVERIFY(lock.held()); // still held: nothing opened yet
        QCOMPARE(opened.size(), 0);
        QVERIFY(a->shown());
        lock.release();
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 20000);
        const QString copy = opened[0][0].toString();
        QVERIFY(copy != rig.paths[2]);
        QCOMPARE(QFileInfo(copy).fileName(), QFileInfo(rig.paths[2]).fileName());
        QCOMPARE(readFile(copy), bytes);
        QVERIFY(!a->shown());
        QCOMPARE(w.currentPage(), frmMain::Page::LeggiTC);
        QTest::qWait(50);
        QCOMPARE(opened.size(), 1);
        QVERIFY2(reporter.texts.isEmpty(), qPrintable(reporter.texts.join(QLatin1Char('\n'))));
    }

    void archivioCommandOpensThePageAndChiudiGoesBack()
    {
        ArchiveRig rig;
        rig.addMonthly();
        RecordingReporter reporter;
        frmMain w(rig.tmp.folder, &reporter);
        auto *session = new MainWindowSession(w);
        w.show();
        MainWindowArchive *a = session->archivePages();
        QVERIFY(a->cmdArchivio()->isVisible());
        QTest::mouseClick(a->cmdArchivio(), Qt::LeftButton);
        QVERIFY(a->page()->isVisible());
        QVERIFY(a->commandPanel()->isVisible());
        QVERIFY(!w.commandPanel(frmMain::PanelMain)->isVisible());
        QCOMPARE(a->commandPanel()->geometry(), w.commandPanel(frmMain::PanelMain)->geometry());
        QVERIFY(settled(*a->page()));
        QVERIFY(a->page()->model()->rowCount() > 0);
        // Every caption fits, the header's location shortened when long.
        auto *header = a->page()->findChild<Frame3D *>(QStringLiteral("fra3DArchivio"));
        QVERIFY(header && header->caption().startsWith(QStringLiteral("ARCHIVIO \u2014 sqlite:")));
        QVERIFY(QFontMetrics(header->font()).horizontalAdvance(header->caption()) + 8 <= header->width());
        for (QPushButton *b : a->commandPanel()->findChildren<QPushButton *>())
            for (const QString &line : b->text().split(QLatin1Char('\n')))
                QVERIFY2(b->fontMetrics().horizontalAdvance(line) + 8 <= b->width(),
                         qPrintable(b->objectName()));
        // Every column's header reads whole in its column; the full word in
        // its tooltip and for a screen reader.
        const QHeaderView *head = a->page()->tblProve()->horizontalHeader();
        const RunTableModel *model = a->page()->model();
        for (int c = 0; c < head->count(); ++c) {
            const QString text = model->headerData(c, Qt::Horizontal).toString();
            QVERIFY2(head->fontMetrics().horizontalAdvance(text) + 8 <= head->sectionSize(c),
                     qPrintable(text));
        }
        for (const auto &[col, word] : {std::pair{RunTableModel::ColEquipment, "Apparecchiatura"},
                                        std::pair{RunTableModel::ColConfiguration, "Configurazione"}}) {
            QCOMPARE(model->headerData(col, Qt::Horizontal, Qt::ToolTipRole).toString(),
                     QString::fromUtf8(word));
            QCOMPARE(model->headerData(col, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
                     QString::fromUtf8(word));
        }
        // The commands follow the selection; ESCLUDI reads INCLUDI on an excluded run.
        QVERIFY(!a->command(MainWindowArchive::CmdApri)->isEnabled());
        QVERIFY(selectRun(*a->page(), a->page()->model()->run(0)->sha256));
        QVERIFY(a->command(MainWindowArchive::CmdApri)->isEnabled());
        QVERIFY(!a->command(MainWindowArchive::CmdConfronta)->isEnabled());
        a->page()->setTextAsker(
            [](const QString &, const QString &) { return std::optional<QString>(QStringLiteral("prova")); });
        QTest::mouseClick(a->command(MainWindowArchive::CmdEscludi), Qt::LeftButton);
        QVERIFY(settled(*a->page()));
        QCOMPARE(a->command(MainWindowArchive::CmdEscludi)->text(), QStringLiteral("INCLUDI"));
        QTest::mouseClick(a->command(MainWindowArchive::CmdChiudi), Qt::LeftButton);
        QVERIFY(!a->page()->isVisible());
        QVERIFY(!a->commandPanel()->isVisible());
        QVERIFY(w.commandPanel(frmMain::PanelMain)->isVisible());
        QVERIFY(!a->page()->opened()); // the file is not held while the page is closed
        QVERIFY(reporter.texts.isEmpty());
    }

    void settingsProvaSaysWhatItFound();
    void runDetailsGoWithTheClosedRecordingAndAreKept();
    void rapportoPrintsTheArchivedRunsDetails();
    void passwordIsNeverKeptNorShown();

    void apriOpensTheRunInReplay()
    {
        ArchiveRig rig;
        const QString sha = rig.add("01 02 2026", "10.00.00", "Forno 3", 1.0);
        RecordingReporter reporter;
        frmMain w(rig.tmp.folder, &reporter);
        auto *session = new MainWindowSession(w);
        w.show();
        MainWindowArchive *a = session->archivePages();
        a->show();
        QVERIFY(selectRun(*a->page(), sha));
        QSignalSpy opened(session->replay(), &MainWindowReplay::recordingOpened);
        QTest::mouseClick(a->command(MainWindowArchive::CmdApri), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 20000);
        QCOMPARE(opened[0][0].toString(), rig.paths.first());
        QVERIFY(!a->shown());
        QCOMPARE(w.currentPage(), frmMain::Page::LeggiTC);
        QVERIFY(reporter.texts.isEmpty());
    }

    // In English: the page's words, the table's cells with their decimal
    // point, the chart's description and the questions ESCLUDI and ELIMINA ask.
    void pageInEnglish()
    {
        QVERIFY(installLanguage(*QCoreApplication::instance(), Language::English));
        const auto italianAgain =
            qScopeGuard([] { installLanguage(*QCoreApplication::instance(), Language::Italian); });
        ArchiveRig rig;
        const QStringList shas = rig.addMonthly();
        ArchivePage page(rig.tmp.folder);
        QSignalSpy messages(&page, &ArchivePage::message);
        page.openArchive();
        QVERIFY(settled(page));
        QVERIFY(page.opened());
        QCOMPARE(page.lblConteggio()->text(), QStringLiteral("27 runs"));
        QCOMPARE(entries(page.cboEsito()),
                 (QStringList{QStringLiteral("all"), QStringLiteral("PASS"), QStringLiteral("FAIL"),
                              QStringLiteral("no recipe")}));
        QVERIFY(pick(page.cboApparecchiatura(), QStringLiteral("Forno 3")));
        QVERIFY(pick(page.cboCifra(), QStringLiteral("Max range")));
        const RunTableModel &model = *page.model();
        QCOMPARE(model.headerData(RunTableModel::ColEquipment, Qt::Horizontal).toString(),
                 QStringLiteral("Equipment"));
        const int last = model.rowOf(shas[23]);
        QCOMPARE(model.data(model.index(last, RunTableModel::ColStart)).toString(),
                 QStringLiteral("2026-12-10 09:00"));
        QCOMPARE(model.data(model.index(last, RunTableModel::ColRange)).toString(), QStringLiteral("2.00"));
        QCOMPARE(model.data(model.index(last, RunTableModel::ColVerdict)).toString(), QStringLiteral("FAIL"));
        const QString description = page.chart()->accessibleDescription();
        QVERIFY2(
            description.startsWith(QStringLiteral("24 runs, baseline of 20; centre line 1.1, ")) &&
                description.contains(QStringLiteral("2 points break a rule: 2026-11-10 value 2 rules 1")),
            qPrintable(description));
        page.dtpDal()->setDate(QDate(2026, 12, 1));
        QVERIFY(settled(page));
        QCOMPARE(page.lblConteggio()->text(), QStringLiteral("1 run"));
        QCOMPARE(page.dtpDal()->text(), QStringLiteral("2026-12-01"));

        QVERIFY(selectRun(page, shas[23]));
        QStringList asked;
        page.setTextAsker([&](const QString &label, const QString &) {
            asked << label;
            return std::optional<QString>(QStringLiteral(" "));
        });
        page.toggleExcluded();
        QCOMPARE(asked, QStringList{QStringLiteral("Why is run %1 left out of the control charts?")
                                        .arg(QFileInfo(rig.paths[23]).fileName())});
        QCOMPARE(messages.last()[0].toString(), QStringLiteral("Excluding a run needs a reason"));
        QStringList questions;
        page.setConfirmer([&](const QString &q) {
            questions << q;
            return false;
        });
        page.deleteSelected();
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions[0].endsWith(QStringLiteral("\nThe recording file stays where it is.")),
                 qPrintable(questions[0]));
    }
};

void ArchivePageTest::settingsProvaSaysWhatItFound()
{
    ArchiveRig rig;
    rig.addMonthly();
    ArchiveSettingBox box;
    box.load(rig.tmp.folder);
    QCOMPARE(box.txtArchivio()->text(), QString()); // the program folder's own archive
    struct Case
    {
        const char *name;
        QString url;
        bool ok;
        QString says;
    };
    const Case cases[] = {
        {"the default", QString(), true, QStringLiteral(": 27 prove")},
        {"missing folder", QStringLiteral("sqlite:") + rig.tmp.path(QStringLiteral("manca/a.sqlite")), false,
         QStringLiteral("non esiste")},
        {"new file", QStringLiteral("sqlite:") + rig.tmp.path(QStringLiteral("nuovo.sqlite")), true,
         QStringLiteral("sar\u00E0 creato")},
        {"not a location", QStringLiteral("ftp://x"), false, QStringLiteral("archivio ftp://x: ")},
        // Nothing listens on port 1: refused at once, within the limit in any case.
        {"server down", QStringLiteral("postgresql://calorvue@127.0.0.1:1/archivio"), false,
         QStringLiteral("archivio postgresql://calorvue@127.0.0.1:1/archivio: ")},
    };
    for (const Case &c : cases) {
        box.txtArchivio()->setText(c.url);
        QSignalSpy answers(&box, &ArchiveSettingBox::probed);
        QTest::mouseClick(box.cmdProva(), Qt::LeftButton);
        QVERIFY(!box.cmdProva()->isEnabled() || answers.size() == 1);
        QTRY_VERIFY_WITH_TIMEOUT(answers.size() == 1, 6000);
        QVERIFY2(answers[0][0].toBool() == c.ok, c.name);
        QVERIFY2(answers[0][1].toString().contains(c.says), qPrintable(answers[0][1].toString()));
        QVERIFY(box.cmdProva()->isEnabled());
    }
    QVERIFY(!QFileInfo::exists(rig.tmp.path(QStringLiteral("nuovo.sqlite")))); // looking made nothing
}

void ArchivePageTest::passwordIsNeverKeptNorShown()
{
    TempProgramFolder tmp;
    ArchiveSettingBox box;
    box.load(tmp.folder);
    box.txtArchivio()->setText(QStringLiteral("postgresql://calorvue:segreta@db.example:5432/archivio"));
    emit box.txtArchivio()->editingFinished();
    QCOMPARE(box.txtArchivio()->text(), QStringLiteral("postgresql://calorvue@db.example:5432/archivio"));
    QVERIFY(box.lblEsito()->toolTip().contains(QStringLiteral(".pgpass")));
    // Saved without it even when it is put back and saved at once.
    box.txtArchivio()->setText(QStringLiteral("postgresql://calorvue:segreta@db.example:5432/archivio"));
    QString error;
    QVERIFY(box.save(tmp.folder, &error));
    QVERIFY(!tmp.read(QStringLiteral("calorvue.ini")).contains("segreta"));
    QCOMPARE(settingsArchiveUrl(tmp.folder),
             QStringLiteral("postgresql://calorvue@db.example:5432/archivio"));
    box.load(tmp.folder);
    QCOMPARE(box.txtArchivio()->text(), QStringLiteral("postgresql://calorvue@db.example:5432/archivio"));
    // An empty line goes back to the program folder's archive.
    box.txtArchivio()->clear();
    QVERIFY(box.save(tmp.folder, &error));
    QCOMPARE(settingsArchiveUrl(tmp.folder), defaultArchiveUrl(tmp.folder));
}

void ArchivePageTest::runDetailsGoWithTheClosedRecordingAndAreKept()
{
    TempProgramFolder tmp;
    const QString path = tmp.path(QStringLiteral("dati/logfiles/SY_20260201_100000.csv"));
    const QByteArray bytes = recordingBytes("01 02 2026", "10.00.00", "Forno 3", 100, 1.0);
    QVERIFY(writeFile(path, bytes));
    RecordingReporter reporter;
    {
        frmMain w(tmp.folder, &reporter);
        auto *session = new MainWindowSession(w);
        w.show();
        RunDetailsPanel *panel = session->runDetails();
        QVERIFY(panel->txtWafer()->text().isEmpty());
        w.showPage(frmMain::Page::LeggiTC);
        QToolButton *button = session->runDetailsButton();
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width());
        button->click();
        QVERIFY(panel->isVisible());
        panel->txtWafer()->setText(QStringLiteral("W-17"));
        panel->txtStazione()->setText(QStringLiteral("Camera 2"));
        panel->txtLotto()->setText(QStringLiteral("L42"));
        panel->txtCommento()->setText(QStringLiteral("dopo\nmanutenzione")); // a pasted line break
        QSignalSpy archived(&session->archiver(), &RecordingArchiver::archived);
        session->recordingClosed(path);
        QTRY_COMPARE_WITH_TIMEOUT(archived.size(), 1, 10000);
        QCOMPARE(archived[0][1].toString(), QString());
        // A report of the recording just made, in this window, says what the panel said.
        const QString pdf = tmp.path(QStringLiteral("appena-fatta.pdf"));
        session->replay()->setSaveChooser([&](const QString &, const QString &) { return pdf; });
        QVERIFY(session->replay()->openRecordingAt(path));
        session->replay()->writeReport();
        const QString text = pdfText(pdf);
        QVERIFY2(QRegularExpression(QStringLiteral("Wafer\\s+W-17")).match(text).hasMatch(),
                 qPrintable(text));
        QVERIFY2(QRegularExpression(QStringLiteral("Lotto\\s+L42")).match(text).hasMatch(), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Commento: dopo manutenzione")), qPrintable(text));
        session->replay()->finish();
    }
    QString why;
    const auto location = parseArchiveUrl(defaultArchiveUrl(tmp.folder), &why);
    const auto archive = Archive::open(*location, &why);
    QVERIFY2(archive, qPrintable(why));
    const auto runs = listRuns(*archive, {}, &why);
    QCOMPARE(runs->size(), std::size_t(1));
    QCOMPARE(runs->front().details, (RunDetails{QStringLiteral("W-17"), QStringLiteral("Camera 2"),
                                                QStringLiteral("L42"), QStringLiteral("dopo manutenzione")}));
    QCOMPARE(readFile(path), bytes); // the CSV does not change by a byte
    // The next run starts from these.
    frmMain w(tmp.folder, &reporter);
    auto *session = new MainWindowSession(w);
    QCOMPARE(session->runDetails()->txtLotto()->text(), QStringLiteral("L42"));
    QVERIFY(reporter.texts.isEmpty());
}

void ArchivePageTest::rapportoPrintsTheArchivedRunsDetails()
{
    // Two runs: one with its details edited in the archive since, one without any.
    ArchiveRig rig;
    const QString withDetails = rig.add("01 02 2026", "10.00.00", "Forno 3", 1.0);
    const QString without = rig.add("02 02 2026", "10.00.00", "Forno 3", 1.0);
    QString why;
    QVERIFY2(setDetails(*rig.archive, withDetails,
                        {QStringLiteral("W-5"), QStringLiteral("Camera 1"), QStringLiteral("L3"),
                         QStringLiteral("dopo la taratura")},
                        &why),
             qPrintable(why));
    RecordingReporter reporter;
    frmMain w(rig.tmp.folder, &reporter);
    auto *session = new MainWindowSession(w);
    w.show();
    MainWindowArchive *a = session->archivePages();
    QString pdf;
    session->replay()->setSaveChooser([&](const QString &, const QString &) { return pdf; });
    struct Case
    {
        QString sha256, pdf;
        QStringList shown, absent;
    };
    const Case cases[] = {
        {withDetails,
         rig.tmp.path(QStringLiteral("con-dettagli.pdf")),
         {QStringLiteral("Wafer\\s+W-5"), QStringLiteral("Stazione\\s+Camera 1"),
          QStringLiteral("Lotto\\s+L3"), QStringLiteral("Commento: dopo la taratura")},
         {}},
        // The details of the run reported before do not stick to the next one.
        {without,
         rig.tmp.path(QStringLiteral("senza-dettagli.pdf")),
         {},
         {QStringLiteral("Wafer"), QStringLiteral("Stazione"), QStringLiteral("Lotto"),
          QStringLiteral("Commento")}},
    };
    for (const Case &c : cases) {
        a->show();
        QVERIFY(selectRun(*a->page(), c.sha256));
        pdf = c.pdf;
        QSignalSpy opened(session->replay(), &MainWindowReplay::recordingOpened);
        QTest::mouseClick(a->command(MainWindowArchive::CmdRapporto), Qt::LeftButton);
        // The report is written as soon as the run is open in replay.
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 20000);
        const QString text = pdfText(c.pdf);
        QVERIFY2(text.contains(QStringLiteral("Forno 3")), qPrintable(c.pdf));
        for (const QString &pattern : c.shown)
            QVERIFY2(QRegularExpression(pattern).match(text).hasMatch(),
                     qPrintable(pattern + QLatin1Char('\n') + text));
        for (const QString &label : c.absent)
            QVERIFY2(!text.contains(label), qPrintable(label + QLatin1Char('\n') + text));
        session->replay()->finish();
    }
    QVERIFY2(reporter.texts.isEmpty(), qPrintable(reporter.texts.join(QLatin1Char('\n'))));
}

QTEST_MAIN(ArchivePageTest)
#include "test_archive_page.moc"
