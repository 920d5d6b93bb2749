// ARCHIVIO with 10,000 runs, on SQLite and on PostgreSQL (a server of the
// benchmark's own, started in a temporary folder and stopped at the end; left
// out when PostgreSQL is not installed): how long the window's thread is
// held, and how soon the rows are shown, for the first page (the archive's
// opening included), a filter change and a scroll to the end of the table.
// - paged: the page as built (RunTableModel: keyset pages read by the
//   archive reader on its own thread, fetched as the table scrolls);
// - reference: a naive table in the same run (QSqlQueryModel on the window's
//   thread, every row fetched, as a table that shows the whole list does).
// A "visible pause" is the window's thread held over 100 ms: measured as the
// longest gap between the ticks of a 5 ms timer on that thread.
#include "PgServer.h"
#include "app/ArchivePage.h"
#include "archive/Archive.h"
#include "archive/ArchiveLocation.h"
#include "archive/RunTableModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace calorvue;

namespace {

constexpr int kRuns = 10000;
constexpr double kPauseMs = 100;
const char *const kEquipments[] = {"Forno 1", "Forno 2", "Forno 3", "Forno 4"};

// The longest time the window's thread went without turning its event loop.
class PauseMeter : public QObject
{
public:
    PauseMeter()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    // Ends the measure; a call that held the thread up to now counts too.
    double stop()
    {
        tick();
        m_timer.stop();
        return m_longest;
    }

private:
    void tick()
    {
        const double now = double(m_clock.nsecsElapsed()) / 1e6;
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0, m_longest = 0;
};

bool waitFor(const std::function<bool()> &done, int ms = 120000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

bool fillRuns(archive::Archive &a)
{
    QString why;
    if (!a.begin(&why))
        return false;
    QSqlQuery q(a.db());
    const QString report(2500, QLatin1Char('x')); // a run's row holds its report text
    const QDate day0(2020, 1, 1);
    for (int i = 0; i < kRuns; ++i) {
        const QString sha = QStringLiteral("%1").arg(i, 64, 10, QLatin1Char('0'));
        const QString start = day0.addDays(i / 4).toString(Qt::ISODate) +
                              QStringLiteral("T%1:00:00").arg(8 + (i % 4) * 3, 2, 10, QLatin1Char('0'));
        const double range = 1.0 + 0.05 * std::sin(i * 0.7);
        if (!a.run(q,
                   QStringLiteral(
                       "INSERT INTO runs (sha256, file, path, start, rec_date, rec_start, operator_name, "
                       "equipment, configuration, row_count, complete, verdict_pass, three_sigma_max, "
                       "range_max, "
                       "report, wafer, station, lot, comment_text, imported_at) VALUES (?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {sha,
                    QStringLiteral("SY_%1.csv").arg(i),
                    QStringLiteral("/x/SY_%1.csv").arg(i),
                    start,
                    QStringLiteral("-"),
                    QStringLiteral("-"),
                    QStringLiteral("OPER1"),
                    QString::fromLatin1(kEquipments[i % 4]),
                    QStringLiteral("FORNO_A"),
                    7200,
                    1,
                    int(i % 7 != 0),
                    range / 2,
                    range,
                    report,
                    QStringLiteral("-"),
                    QStringLiteral("-"),
                    QStringLiteral("-"),
                    QStringLiteral("-"),
                    start},
                   &why) ||
            !a.run(q, QStringLiteral("INSERT INTO run_figures (sha256, figure, value) VALUES (?, ?, ?)"),
                   {sha, QStringLiteral("three_sigma_max"), range / 2}, &why)) {
            std::printf("fill: %s\n", qPrintable(why));
            a.rollback();
            return false;
        }
    }
    q.finish();
    return a.commit(&why);
}

struct Step
{
    double shownMs = -1; // until the rows are in the table
    double pauseMs = -1; // the window's thread held at most
};

struct Steps
{
    Step first, filter, end;
    int rows = 0;
};

// The page as built, on the archive of the folder's settings.
bool measurePage(const ProgramFolder &folder, PauseMeter &meter, Steps *out)
{
    QElapsedTimer clock;
    ArchivePage page(folder);
    page.resize(800, 560);
    page.show();
    waitFor([] { return true; });
    // One step: what the user does, the time until `shown`, and the longest
    // the window's thread was held until the page had nothing left to read.
    auto step = [&](Step *into, const std::function<void()> &act, const std::function<bool()> &shown) {
        meter.start();
        clock.start();
        act();
        if (!waitFor(shown))
            return false;
        into->shownMs = double(clock.nsecsElapsed()) / 1e6;
        waitFor([&] { return !page.busy(); });
        into->pauseMs = meter.stop();
        return true;
    };
    const auto hasRows = [&] { return page.model()->rowCount() > 0; };
    const auto chooseForno3 = [&] {
        page.cboApparecchiatura()->setCurrentIndex(
            page.cboApparecchiatura()->findText(QStringLiteral("Forno 3")));
    };
    // As a user dragging the scroll bar to its end again and again.
    const auto scrolledToTheEnd = [&] {
        page.tblProve()->scrollToBottom();
        return !page.busy() && !page.model()->canFetchMore({});
    };
    const auto openIt = [&] { page.openArchive(); };
    const auto nothing = [] {};
    if (!step(&out->first, openIt, hasRows) || !step(&out->filter, chooseForno3, hasRows) ||
        !step(&out->end, nothing, scrolledToTheEnd))
        return false;
    out->rows = page.model()->rowCount();
    return true;
}

// The reference: every row on the window's thread (the archive opened before the clock starts).
bool measureReference(const archive::ArchiveLocation &location, PauseMeter &meter, Steps *out)
{
    QElapsedTimer clock;
    QSqlQueryModel model;
    QTableView table;
    table.resize(800, 400);
    table.setModel(&model);
    table.show();
    waitFor([] { return true; });
    const QString select = QStringLiteral("SELECT start, equipment, configuration, operator_name, "
                                          "row_count, verdict_pass, three_sigma_max, "
                                          "range_max, file, path FROM runs");
    auto fetchAll = [&] {
        while (model.canFetchMore())
            model.fetchMore();
    };
    QString why;
    const auto a = archive::Archive::open(location, &why);
    if (!a) {
        std::printf("%s\n", qPrintable(why));
        return false;
    }
    meter.start();
    clock.start();
    model.setQuery(QSqlQuery(select + QStringLiteral(" ORDER BY start DESC, file DESC"), a->db()));
    fetchAll();
    waitFor([] { return true; });
    out->first.shownMs = double(clock.nsecsElapsed()) / 1e6;
    out->first.pauseMs = meter.stop();

    meter.start();
    clock.start();
    QSqlQuery q(a->db());
    q.prepare(select + QStringLiteral(" WHERE equipment = ? ORDER BY start DESC, file DESC"));
    q.addBindValue(QStringLiteral("Forno 3"));
    q.exec();
    model.setQuery(std::move(q));
    fetchAll();
    waitFor([] { return true; });
    out->filter.shownMs = double(clock.nsecsElapsed()) / 1e6;
    out->filter.pauseMs = meter.stop();

    meter.start();
    clock.start();
    table.scrollToBottom();
    waitFor([] { return true; });
    out->end.shownMs = double(clock.nsecsElapsed()) / 1e6;
    out->end.pauseMs = meter.stop();
    out->rows = model.rowCount();
    model.clear(); // before the connection goes
    return true;
}

// Both, on one archive filled with the runs; false when the run failed.
bool measure(const char *engine, const ProgramFolder &folder, PauseMeter &meter, bool *met)
{
    QString why;
    const auto location = archive::parseArchiveUrl(archive::settingsArchiveUrl(folder), &why);
    if (!location) {
        std::printf("%s\n", qPrintable(why));
        return false;
    }
    {
        const auto a = archive::Archive::open(*location, &why);
        if (!a || !fillRuns(*a)) {
            std::printf("%s\n", qPrintable(why));
            return false;
        }
    }
    Steps paged, naive;
    if (!measurePage(folder, meter, &paged) || !measureReference(*location, meter, &naive))
        return false;
    const struct
    {
        const char *name;
        Step paged, naive;
    } rows[] = {{"first page shown", paged.first, naive.first},
                {"filter change", paged.filter, naive.filter},
                {"scroll to the end", paged.end, naive.end}};
    for (const auto &r : rows) {
        const bool ok = r.paged.pauseMs <= kPauseMs;
        *met = *met && ok;
        std::printf("| %-10s | %-20s | %17.1f | %25.1f | %21.1f | %29.1f | %11.2f | %-15s |\n", engine,
                    r.name, r.paged.shownMs, r.paged.pauseMs, r.naive.shownMs, r.naive.pauseMs,
                    r.paged.pauseMs / r.naive.pauseMs, ok ? "met" : "MISSED");
    }
    if (paged.rows != naive.rows) {
        std::printf("| %-10s | the tables differ: %d rows paged, %d in the reference |\n", engine, paged.rows,
                    naive.rows);
        *met = false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PauseMeter meter;
    std::printf("ARCHIVIO with %d runs (4 equipments; the filter keeps a quarter of them)\n\n", kRuns);
    std::printf(
        "| archive    | step                 | paged: shown (ms) | paged: longest pause (ms) | reference: "
        "shown (ms) | reference: longest pause (ms) | pause ratio | pause <= %.0f ms |\n",
        kPauseMs);
    std::printf(
        "|------------|----------------------|------------------:|--------------------------:|-----------"
        "-----------:|------------------------------:|------------:|-----------------|\n");
    bool met = true;

    QTemporaryDir dir;
    const ProgramFolder folder(dir.path());
    QDir().mkpath(folder.file(QStringLiteral("dati")));
    if (!measure("SQLite", folder, meter, &met))
        return 1;

    // A server of the benchmark's own, as the tests start one.
    calorvue::test::PgServer pg;
    QString why;
    if (calorvue::test::PgServer::binDir().isEmpty()) {
        std::printf("| PostgreSQL | not installed: left out |\n");
    } else {
        QString url;
        if (!pg.start(&why) || (url = pg.newDatabase(&why)).isEmpty()) {
            std::printf("PostgreSQL: %s\n", qPrintable(why));
            return 1;
        }
        QTemporaryDir pgDir;
        const ProgramFolder pgFolder(pgDir.path());
        QDir().mkpath(pgFolder.file(QStringLiteral("dati")));
        {
            QSettings ini(pgFolder.file(QStringLiteral("calorvue.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("archive/url"), url);
        }
        if (!measure("PostgreSQL", pgFolder, meter, &met))
            return 1;
    }
    std::printf(
        "\n(the reference fetches the whole list at once on the window's thread, so its scroll to the end "
        "costs "
        "nothing more; the page's first step includes opening the archive, on the reader's thread)\n");
    std::printf("all targets %s\n", met ? "met" : "NOT met");
    return met ? 0 : 1;
}
