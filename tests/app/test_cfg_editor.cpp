// The configuration editor and the page's NUOVA, MODIFICA, DUPLICA, ELIMINA:
// channels placed by clicks on the wafer, what SALVA refuses, the file the
// reader reads back, a damaged file opened and replaced only after a question,
// and the configuration in force never deleted.
#include "CountingPump.h"
#include "RecordingReporter.h"
#include "ShownResult.h"
#include "TempProgramFolder.h"
#include "app/CfgEditor.h"
#include "app/CfgPage.h"
#include "app/WaferPlacePicker.h"
#include "files/CfgFile.h"
#include "files/CfgFileWriter.h"
#include "heatmap/view/HeatMapView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {

CfgInfo blank()
{
    CfgInfo cfg;
    cfg.TcType = QStringLiteral("K");
    cfg.TcCount = 16;
    cfg.MapPos.fill(0);
    return cfg;
}

struct PageFixture
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    CountingPump pump;
    QWidget area;
    CfgPage *page = nullptr;
    QStringList questions;
    bool answer = true;

    PageFixture()
    {
        area.resize(669, 481);
        page = new CfgPage(tmp.folder, reporter, pump, &area);
        page->setConfirm([this](const QString &q) {
            questions << q;
            return answer;
        });
    }
    bool select(const QString &name)
    {
        page->RefreshCfgList();
        const int i = page->cboListCFG()->findText(name);
        if (i < 0)
            return false;
        page->cboListCFG()->setCurrentIndex(i);
        emit page->cboListCFG()->activated(i);
        return page->cboListCFG()->currentText() == name;
    }
};

} // namespace

class CfgEditorTest : public QObject
{
    Q_OBJECT
private slots:
    // Clicks on the drawing place channel after channel; a click on a place
    // already used picks the channel there instead of taking it.
    void clicksOnTheWaferPlaceTheChannels()
    {
        TempProgramFolder tmp;
        CfgEditor editor(tmp.folder, CfgEditor::Mode::New, blank(), {});
        editor.resize(editor.size());
        WaferPlacePicker *picker = editor.picker();
        editor.countBox()->setValue(3);
        for (int pos : {1, 21, 40}) {
            const QPoint at = picker->placeCentre(pos).toPoint();
            QCOMPARE(picker->placeAt(at), pos);
            QTest::mouseClick(picker, Qt::LeftButton, {}, at);
        }
        QCOMPARE(editor.configuration().MapPos[1], qint16(1));
        QCOMPARE(editor.configuration().MapPos[2], qint16(21));
        QCOMPARE(editor.configuration().MapPos[3], qint16(40));
        QCOMPARE(editor.placeBox(2)->text(), QStringLiteral("21"));
        // A click far from any place does nothing.
        QCOMPARE(picker->placeAt(QPointF(1, 1)), 0);

        editor.selectChannel(1);
        QTest::mouseClick(picker, Qt::LeftButton, {}, picker->placeCentre(21).toPoint());
        QCOMPARE(editor.selectedChannel(), 2);
        QCOMPARE(editor.configuration().MapPos[1], qint16(1));
        // OFF takes the selected channel off the map.
        QTest::mouseClick(editor.offButton(), Qt::LeftButton);
        QCOMPARE(editor.configuration().MapPos[2], qint16(0));
        QVERIFY(editor.placeBox(2)->text() == QStringLiteral("OFF"));
        QVERIFY(!editor.configuration().InUse[2]);
        // The heat map shows the channels in use at their places at once.
        QCOMPARE(editor.preview()->scene().markers.size(), std::size_t(2));
        QVERIFY(editor.picker()->accessibleDescription().contains(QStringLiteral("TC3 posizione 40")));
    }

    // A place typed that another channel holds is refused in place.
    void typedPlaceOfAnotherChannelRefused()
    {
        TempProgramFolder tmp;
        CfgEditor editor(tmp.folder, CfgEditor::Mode::New, blank(), {});
        editor.placeBox(1)->setValue(7);
        editor.placeBox(2)->setValue(8);
        editor.placeBox(2)->setValue(7);
        QCOMPARE(editor.configuration().MapPos[2], qint16(8));
        QCOMPARE(editor.placeBox(2)->value(), 8);
        QVERIFY(editor.problemLabel()->text().contains(QStringLiteral("TC1")));
        // Typing is bounded by the box: 41 and letters do not get in.
        QTest::keyClicks(editor.placeBox(3), QStringLiteral("x41"));
        QVERIFY(editor.placeBox(3)->value() <= 40);
    }

    // SALVA stays off, with the reason beside it, until the reader would take the file.
    void saveRefusedWithTheReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no name") << ""
                                 << "K" << true << "Manca il nome";
        QTest::newRow("leaves the folder") << "../x"
                                           << "K" << true << "/";
        QTest::newRow("clashes") << "esistente"
                                 << "K" << true << "Esiste gi\u00E0";
        QTest::newRow("type with the key") << "nuova"
                                           << "TC_TYPE=K" << true << "TC_TYPE=";
        QTest::newRow("nothing placed") << "nuova"
                                        << "K" << false << "Nessun canale";
        QTest::newRow("fine") << "nuova"
                              << "K" << true << "";
    }

    void saveRefusedWithTheReason()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(bool, placed);
        QFETCH(QString, problem);
        TempProgramFolder tmp;
        QVERIFY(tmp.write("dati/configs/esistente.cfg", cfgFileText(blank())));
        CfgEditor editor(tmp.folder, CfgEditor::Mode::New, blank(), {});
        editor.nameBox()->setText(name);
        editor.typeBox()->setCurrentText(type);
        if (placed)
            editor.pickPlace(12);
        QCOMPARE(editor.saveButton()->isEnabled(), problem.isEmpty());
        QVERIFY2(problem.isEmpty() ? editor.problemLabel()->text().isEmpty()
                                   : editor.problemLabel()->text().contains(problem),
                 qPrintable(editor.problemLabel()->text()));
        QCOMPARE(editor.save(), problem.isEmpty());
        QCOMPARE(QFileInfo::exists(tmp.path("dati/configs/nuova.cfg")), problem.isEmpty());
    }

    // NUOVA through the page: the file the reader reads back, then selected.
    void newThroughThePage()
    {
        PageFixture f;
        f.page->InitCfgPage();
        f.page->setRunEditor([](CfgEditor &editor) {
            editor.nameBox()->setText(QStringLiteral("FORNO_B"));
            editor.typeBox()->setCurrentText(QStringLiteral("J"));
            editor.countBox()->setValue(2);
            editor.pickPlace(5);
            editor.pickPlace(9);
            return editor.save();
        });
        f.page->newCfg();
        CfgInfo read;
        QVERIFY(shown(LoadCfg(f.tmp.folder, QStringLiteral("FORNO_B")), read, f.reporter));
        QCOMPARE(read.TcType, QStringLiteral("J"));
        QCOMPARE(read.TcCount, qint16(2));
        QCOMPARE(read.MapPos[1], qint16(5));
        QCOMPARE(read.MapPos[2], qint16(9));
        QVERIFY(read.InUse[2] && !read.InUse[3]);
        QCOMPARE(f.page->cboListCFG()->currentText(), QStringLiteral("FORNO_B"));
        QCOMPARE(f.page->SelectedCfg(), read);
    }

    // MODIFICA opens a damaged file with what could be read and what is
    // wrong, and replaces it only when the question is answered yes.
    void damagedFileEditedAfterAQuestion()
    {
        PageFixture f;
        const QByteArray damaged = "TC_TYPE=K\r\nTC_COUNT=2\r\n01=4\r\n02=x\r\n";
        QVERIFY(f.tmp.write("dati/configs/rotto.cfg", damaged));
        QVERIFY(f.tmp.write("dati/configs/buono.cfg", cfgFileText(blank())));
        f.page->InitCfgPage();
        // Picking it is refused (the list falls back to "(nessuna)"); MODIFICA
        // right after opens it with what could be read and what is wrong.
        QStringList notes;
        QList<qint16> firstPlaces;
        QList<bool> readOnly;
        f.page->setRunEditor([&](CfgEditor &editor) {
            notes << editor.noteLabel()->text();
            firstPlaces << editor.configuration().MapPos[1];
            readOnly << editor.nameBox()->isReadOnly();
            editor.selectChannel(2);
            editor.pickPlace(6);
            return editor.save();
        });
        QVERIFY(!f.select(QStringLiteral("rotto")));
        QCOMPARE(f.page->cboListCFG()->currentText(), kNoCfgName);
        f.answer = false;
        f.page->editCfg();
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes.front().contains(QStringLiteral("danneggiato")) && notes.front().contains("riga 4"),
                 qPrintable(notes.front()));
        QCOMPARE(firstPlaces, QList<qint16>{4});
        QCOMPARE(readOnly, QList<bool>{true});
        QCOMPARE(f.questions.size(), 1);
        QCOMPARE(f.tmp.read("dati/configs/rotto.cfg"), damaged);
        f.answer = true;
        QVERIFY(!f.select(QStringLiteral("rotto")));
        f.page->editCfg();
        QCOMPARE(f.questions.size(), 2);
        CfgInfo read;
        QVERIFY(shown(LoadCfg(f.tmp.folder, QStringLiteral("rotto")), read, f.reporter));
        QCOMPARE(read.MapPos[1], qint16(4));
        QCOMPARE(read.MapPos[2], qint16(6));
    }

    void duplicateKeepsTheOriginal()
    {
        PageFixture f;
        CfgInfo a = blank();
        a.MapPos[1] = 3;
        QVERIFY(f.tmp.write("dati/configs/A.cfg", cfgFileText(a)));
        QVERIFY(f.select(QStringLiteral("A")));
        f.page->setRunEditor([](CfgEditor &editor) {
            // The copy starts with the original's places under a new name.
            if (editor.configuration().MapPos[1] != 3 || editor.nameBox()->text() == QStringLiteral("A"))
                return false;
            editor.nameBox()->setText(QStringLiteral("a")); // A.cfg in another case: refused
            if (editor.save())
                return false;
            editor.nameBox()->setText(QStringLiteral("B"));
            return editor.save();
        });
        f.page->duplicateCfg();
        QCOMPARE(f.tmp.read("dati/configs/B.cfg"), cfgFileText(a));
        QCOMPARE(f.tmp.read("dati/configs/A.cfg"), cfgFileText(a));
        QCOMPARE(f.page->cboListCFG()->currentText(), QStringLiteral("B"));
    }

    // ELIMINA asks first and never deletes the configuration in force.
    void deleteAsksAndSparesTheOneInForce()
    {
        PageFixture f;
        QVERIFY(f.tmp.write("dati/configs/A.cfg", cfgFileText(blank())));
        QVERIFY(f.tmp.write("dati/configs/B.cfg", cfgFileText(blank())));
        f.page->setNameInForce([] { return QStringLiteral("A"); });
        QVERIFY(f.select(QStringLiteral("A")));
        f.page->deleteCfg();
        QVERIFY(f.questions.isEmpty());
        QVERIFY(f.reporter.texts.last().contains(QStringLiteral("in uso")));
        QVERIFY(QFileInfo::exists(f.tmp.path("dati/configs/A.cfg")));

        QVERIFY(f.select(QStringLiteral("B")));
        f.answer = false;
        f.page->deleteCfg();
        QCOMPARE(f.questions.size(), 1);
        QVERIFY(QFileInfo::exists(f.tmp.path("dati/configs/B.cfg")));
        f.answer = true;
        f.page->deleteCfg();
        QVERIFY(!QFileInfo::exists(f.tmp.path("dati/configs/B.cfg")));
        QCOMPARE(f.page->cboListCFG()->currentText(), kNoCfgName);
    }
};

QTEST_MAIN(CfgEditorTest)
#include "test_cfg_editor.moc"
