// The configuration page: the list, its refresh and reselection, picking.
#include "AppTestSupport.h"
#include "CountingPump.h"
#include "RecordingReporter.h"
#include "ShownResult.h"
#include "TempProgramFolder.h"
#include "app/CfgPage.h"
#include "files/CfgFile.h"
#include "files/UseLanguage.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <utility>

using namespace calorvue;
using namespace calorvue::test;

namespace {

// Builds one CfgPage over a fresh temporary program folder, with a recording reporter and a
// counting pump, so each test starts with an empty configs folder and no messages. Members are
// destroyed in reverse order, so area and the page it owns go before pump, reporter and tmp, which
// the page was given.
struct PageFixture
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    CountingPump pump;
    QWidget area;
    CfgPage *page = nullptr;

    PageFixture()
    {
        area.resize(669, 481);
        // Parented to area, which deletes the page with it; the page's geometry is later checked
        // against area's rect.
        page = new CfgPage(tmp.folder, reporter, pump, &area);
    }
    // Writes under dati/configs/ of the temporary folder, with fornoA() contents by default. It
    // returns the write's result, so callers wrap it in QVERIFY.
    bool addCfg(const QString &file, const QByteArray &bytes = fornoA())
    {
        return tmp.write(QStringLiteral("dati/configs/") + file, bytes);
    }
    // The three info labels in index order: name, thermocouple type and count, each shown with a
    // leading space, for example " FORNO_A", " K", " 12".
    QStringList labels() const
    {
        return {page->lblInfoCFG(0)->text(), page->lblInfoCFG(1)->text(), page->lblInfoCFG(2)->text()};
    }
};

} // namespace

class CfgPageTest : public QObject
{
    Q_OBJECT
private slots:
    void listIsSortedWithNessunaFirst_data();
    void listIsSortedWithNessunaFirst();
    void initCreatesFoldersAndSelectsNessuna();
    void refreshKeepsTheSelectedEntry();
    void refreshFallsBackWhenTheFileWasRemoved();
    void pickingShowsTheConfiguration();
    void pickingAnInvalidFileFallsBackToNessuna();
    void showCfgInfoSelectsInForceName();
    void refreshRunAgainDuringItsYieldsListsEachNameOnce();
    void noConfigurationReadsInEnglishAndStaysTheSameName();
};

// Each row gives the files to write and the combo entries expected. "(nessuna)" always comes
// first, then names without ".cfg", ordered with case ignored. In the "digits" row "10" sorts
// before "2", because names are compared by character and not by numeric value. "y.cfg.bak" and
// "x.txt" are left out, since only names ending in .cfg are listed.
void CfgPageTest::listIsSortedWithNessunaFirst_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty folder") << QStringList{} << QStringList{"(nessuna)"};
    QTest::newRow("a, B") << QStringList{"B.cfg", "a.cfg"} << QStringList{"(nessuna)", "a", "B"};
    QTest::newRow("case of names ignored") << QStringList{"forno_b.cfg", "FORNO_A.cfg", "Forno_C.cfg"}
                                           << QStringList{"(nessuna)", "FORNO_A", "forno_b", "Forno_C"};
    QTest::newRow("other extensions left out")
        << QStringList{"x.txt", "y.cfg.bak", "z.cfg"} << QStringList{"(nessuna)", "z"};
    QTest::newRow("digits") << QStringList{"2.cfg", "10.cfg", "b.cfg"}
                            << QStringList{"(nessuna)", "10", "2", "b"};
}

void CfgPageTest::listIsSortedWithNessunaFirst()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);
    PageFixture f;
    for (const QString &file : files)
        QVERIFY(f.addCfg(file));
    // A folder named sub.cfg is created in every row, and no expected list contains "sub", so a
    // directory with the extension must not be listed.
    QVERIFY(QDir().mkpath(f.tmp.path(QStringLiteral("dati/configs/sub.cfg"))));
    f.page->InitCfgPage();
    QCOMPARE(entries(f.page->cboListCFG()), expected);
    // CfgFileNames holds files only, one fewer than the combo's entries. For example, row "a, B"
    // gives 3 entries and 2 names.
    QCOMPARE(f.page->CfgFileNames().size(), expected.size() - 1);
    // The filter matches ".cfg" anywhere in a name, so in the "other extensions" row both
    // y.cfg.bak and z.cfg count and at least 2 yields are required.
    QVERIFY(f.pump.yields >= files.filter(QStringLiteral(".cfg")).size());
}

void CfgPageTest::initCreatesFoldersAndSelectsNessuna()
{
    PageFixture f;
    f.page->InitCfgPage();
    QVERIFY(QFileInfo(f.tmp.path(QStringLiteral("dati/configs"))).isDir());
    QCOMPARE(f.page->cboListCFG()->currentText(), QStringLiteral("(nessuna)"));
    QCOMPARE(f.page->SelectedCfg(), CfgInfo::nessuna());
    // A fresh page shows "(nessuna)" with an empty type and a count of 16.
    QCOMPARE(f.labels(), (QStringList{" (nessuna)", " ", " 16"}));
    // Centred in the page area.
    QCOMPARE(f.page->geometry().center(), f.area.rect().center());
    QVERIFY(f.reporter.texts.isEmpty());
}

void CfgPageTest::refreshKeepsTheSelectedEntry()
{
    PageFixture f;
    // B starts as type J with 2 channels; the rewrite below changes it to T with 3, so the labels
    // show whether the refresh read the file again.
    QVERIFY(f.addCfg(QStringLiteral("B.cfg"), cfgBytes("J", 2, {1, 2})));
    f.page->InitCfgPage();
    QVERIFY(pickEntry(f.page->cboListCFG(), QStringLiteral("B")));
    QVERIFY(f.addCfg(QStringLiteral("A.cfg")));
    // The file changed on disk: the refresh reloads the reselected entry.
    QVERIFY(f.addCfg(QStringLiteral("B.cfg"), cfgBytes("T", 3, {1, 2, 3})));
    // A real mouse click goes through the button's signal, as the operator's would.
    QTest::mouseClick(f.page->cmdAggiornaLista(), Qt::LeftButton);
    QCOMPARE(entries(f.page->cboListCFG()), (QStringList{"(nessuna)", "A", "B"}));
    QCOMPARE(f.page->cboListCFG()->currentText(), QStringLiteral("B"));
    QCOMPARE(f.page->SelectedCfg().TcType, QStringLiteral("T"));
    QCOMPARE(f.labels(), (QStringList{" B", " T", " 3"}));
}

void CfgPageTest::refreshFallsBackWhenTheFileWasRemoved()
{
    PageFixture f;
    QVERIFY(f.addCfg(QStringLiteral("B.cfg")));
    f.page->InitCfgPage();
    QVERIFY(pickEntry(f.page->cboListCFG(), QStringLiteral("B")));
    QVERIFY(QFile::remove(f.tmp.path(QStringLiteral("dati/configs/B.cfg"))));
    // Called directly rather than through the button. A selected file that disappeared falls back
    // to "(nessuna)" without any report.
    f.page->RefreshCfgList();
    QCOMPARE(entries(f.page->cboListCFG()), QStringList{"(nessuna)"});
    QCOMPARE(f.page->SelectedCfg(), CfgInfo::nessuna());
    QCOMPARE(f.labels(), (QStringList{" (nessuna)", " ", " 16"}));
    QVERIFY(f.reporter.texts.isEmpty());
}

void CfgPageTest::pickingShowsTheConfiguration()
{
    PageFixture f;
    QVERIFY(f.addCfg(QStringLiteral("FORNO_A.cfg")));
    f.page->InitCfgPage();
    QVERIFY(pickEntry(f.page->cboListCFG(), QStringLiteral("FORNO_A")));
    QCOMPARE(f.labels(), (QStringList{" FORNO_A", " K", " 12"}));
    // Checked against the value that fornoA() carries in that slot.
    QCOMPARE(f.page->SelectedCfg().MapPos[7], qint16(12));
    // Picking the first entry again must restore the empty-configuration labels.
    QVERIFY(pickEntry(f.page->cboListCFG(), QStringLiteral("(nessuna)")));
    QCOMPARE(f.labels(), (QStringList{" (nessuna)", " ", " 16"}));
    QCOMPARE(f.page->SelectedCfg(), CfgInfo::nessuna());
}

void CfgPageTest::pickingAnInvalidFileFallsBackToNessuna()
{
    PageFixture f;
    QVERIFY(f.addCfg(QStringLiteral("FORNO_A.cfg")));
    QByteArray bad = fornoA();
    // BAD differs from FORNO_A only in that one key.
    bad.replace("05=7", "5=7");
    QVERIFY(f.addCfg(QStringLiteral("BAD.cfg"), bad));
    f.page->InitCfgPage();
    // FORNO_A is picked first so the check below shows that a refused file falls back to
    // "(nessuna)", not to the previous pick.
    QVERIFY(pickEntry(f.page->cboListCFG(), QStringLiteral("FORNO_A")));
    QVERIFY(pickEntry(f.page->cboListCFG(), QStringLiteral("BAD")));
    // Exactly one refusal is reported for the bad file.
    QCOMPARE(f.reporter.texts, QStringList{refusalText(kCfgInvalid)});
    QCOMPARE(f.page->cboListCFG()->currentText(), QStringLiteral("(nessuna)"));
    QCOMPARE(f.page->SelectedCfg(), CfgInfo::nessuna());
    QCOMPARE(f.labels(), (QStringList{" (nessuna)", " ", " 16"}));
}

// Under English the first entry reads "(none)", but what the page selects
// and hands on (to calorvue.par, the recordings) is still "(nessuna)".
void CfgPageTest::noConfigurationReadsInEnglishAndStaysTheSameName()
{
    QVERIFY(installLanguage(*QCoreApplication::instance(), Language::English));
    // The guard reinstalls Italian on any way out of this test, including an early return from a
    // failed QCOMPARE, so later tests in the same run still see Italian texts.
    const auto italianAgain =
        qScopeGuard([] { installLanguage(*QCoreApplication::instance(), Language::Italian); });
    PageFixture f;
    QVERIFY(f.addCfg(QStringLiteral("FORNO_A.cfg")));
    f.page->InitCfgPage();
    QCOMPARE(entries(f.page->cboListCFG()), (QStringList{"(none)", "FORNO_A"}));
    QCOMPARE(f.page->SelectedCfg(), CfgInfo::nessuna());
    QCOMPARE(f.labels(), (QStringList{" (none)", " ", " 16"}));
    QVERIFY(pickEntry(f.page->cboListCFG(), QStringLiteral("FORNO_A")));
    QCOMPARE(f.page->SelectedCfg().Name, QStringLiteral("FORNO_A"));
    QVERIFY(pickEntry(f.page->cboListCFG(), QStringLiteral("(none)")));
    QCOMPARE(f.page->SelectedCfg(), CfgInfo::nessuna());
    QCOMPARE(f.page->SelectedCfg().Name, QStringLiteral("(nessuna)"));
    // A refresh keeps "no configuration" selected, not a file of that name.
    f.page->RefreshCfgList();
    // The index is checked rather than the text, because the text is translated while the entry
    // must stay the first one.
    QCOMPARE(f.page->cboListCFG()->currentIndex(), 0);
    QVERIFY(f.reporter.texts.isEmpty());
}

void CfgPageTest::showCfgInfoSelectsInForceName()
{
    PageFixture f;
    QVERIFY(f.addCfg(QStringLiteral("A.cfg"), cfgBytes("J", 2, {1, 2})));
    QVERIFY(f.addCfg(QStringLiteral("FORNO_A.cfg")));
    f.page->InitCfgPage();
    CfgInfo inForce;
    // The configuration in force is loaded the way the program loads it; shown must succeed and
    // fill inForce.
    QVERIFY(shown(LoadCfg(f.tmp.folder, QStringLiteral("FORNO_A")), inForce, f.reporter));
    // With true, the page selects the list entry whose name matches the configuration's Name.
    f.page->ShowCfgInfo(inForce, true);
    QCOMPARE(f.page->cboListCFG()->currentText(), QStringLiteral("FORNO_A"));
    QCOMPARE(f.page->SelectedCfg(), inForce);

    // A configuration in force whose file has gone: the list shows "(nessuna)",
    // the labels the configuration in force.
    CfgInfo gone = inForce;
    // Only the name changes, to one that no file in the folder has.
    gone.Name = QStringLiteral("GONE");
    f.page->ShowCfgInfo(gone, true);
    QCOMPARE(f.page->cboListCFG()->currentText(), QStringLiteral("(nessuna)"));
    QCOMPARE(f.page->SelectedCfg(), CfgInfo::nessuna());
    QCOMPARE(f.labels(), (QStringList{" GONE", " K", " 12"}));
    QVERIFY(f.reporter.texts.isEmpty());
}

// A second AGGIORNA LISTA click runs inside the first refresh's yields: the
// list must still hold each configuration once, with the pick kept.
void CfgPageTest::refreshRunAgainDuringItsYieldsListsEachNameOnce()
{
    // Runs onFirstYield on the first yield only. std::exchange empties the member before calling
    // it, so the nested refresh's own yields find nothing to run and the nesting stops at one
    // level.
    struct ReentrantPump final : EventPump
    {
        std::function<void()> onFirstYield;
        void yieldOnce(std::optional<qint64>) override
        {
            if (auto act = std::exchange(onFirstYield, nullptr))
                act();
        }
    };
    // Built by hand instead of with PageFixture because the page needs this pump; members are
    // declared in the same order, so the page is destroyed before the pump.
    TempProgramFolder tmp;
    RecordingReporter reporter;
    ReentrantPump pump;
    QWidget area;
    area.resize(669, 481);
    auto *page = new CfgPage(tmp.folder, reporter, pump, &area);
    QVERIFY(tmp.write(QStringLiteral("dati/configs/A.cfg"), cfgBytes("J", 2, {1, 2})));
    QVERIFY(tmp.write(QStringLiteral("dati/configs/B.cfg"), fornoA()));
    page->InitCfgPage();
    QVERIFY(pickEntry(page->cboListCFG(), QStringLiteral("B")));

    // The second click happens inside the first refresh, at its first yield.
    pump.onFirstYield = [page] { page->cmdAggiornaLista()->click(); };
    page->cmdAggiornaLista()->click();
    // Proves the nested click really ran.
    QVERIFY(!pump.onFirstYield);
    QCOMPARE(entries(page->cboListCFG()), (QStringList{"(nessuna)", "A", "B"}));
    // Neither list is doubled by the two overlapping refreshes.
    QCOMPARE(page->CfgFileNames(), (QStringList{"A.cfg", "B.cfg"}));
    QCOMPARE(page->cboListCFG()->currentText(), QStringLiteral("B"));
    // B holds the fornoA() contents, so 12 shows that B is still selected and loaded.
    QCOMPARE(page->SelectedCfg().TcCount, qint16(12));
    QVERIFY(reporter.texts.isEmpty());
}

QTEST_MAIN(CfgPageTest)
#include "test_cfgpage.moc"
