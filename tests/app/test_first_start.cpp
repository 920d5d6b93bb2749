// The first start of a program folder: what is missing offered once, an
// offset file of zeros written only on a yes, the configuration editor opened
// on a yes, nothing asked again on the next start, and a damaged offset file
// never replaced.
#include "AppTestSupport.h"
#include "CountingPump.h"
#include "RecordingReporter.h"
#include "ShownResult.h"
#include "TempProgramFolder.h"
#include "app/CfgEditor.h"
#include "app/CfgPage.h"
#include "app/FirstStart.h"
#include "app/frmMain.h"
#include "files/CfgFile.h"
#include "files/OffsetFile.h"
#include "files/ProgramIni.h"
#include "ui/Frame3D.h"

#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::test;

class FirstStartTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives what is present, the answer given to every question, and the questions
    // expected in order: offsets first, then configuration. An existing file, valid or damaged,
    // suppresses its question.
    void offeredOnce_data()
    {
        QTest::addColumn<bool>("hasCfg");
        QTest::addColumn<QByteArray>("offsetFile"); // "-": none
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("asked");
        const QStringList both{FirstStart::offsetsQuestion(), FirstStart::configurationQuestion()};
        QTest::newRow("nothing there, yes") << false << QByteArray("-") << true << both;
        QTest::newRow("nothing there, no") << false << QByteArray("-") << false << both;
        QTest::newRow("configuration there")
            << true << QByteArray("-") << true << QStringList{FirstStart::offsetsQuestion()};
        QTest::newRow("offsets there")
            << false << QByteArray("01=0.5\r\n") << true << QStringList{FirstStart::configurationQuestion()};
        // A damaged file is the operator's to mend: never offered for replacing.
        QTest::newRow("damaged offsets") << true << QByteArray("01=cento\r\n") << true << QStringList{};
    }
    void offeredOnce()
    {
        QFETCH(bool, hasCfg);
        QFETCH(QByteArray, offsetFile);
        QFETCH(bool, answer);
        QFETCH(QStringList, asked);
        TempProgramFolder tmp;
        if (hasCfg)
            QVERIFY(tmp.write(QStringLiteral("dati/configs/FORNO_A.cfg"), fornoA()));
        if (offsetFile != "-")
            QVERIFY(tmp.write(QStringLiteral("dati/offset.tcr"), offsetFile));
        // The configs folder exists in every row, so only the presence of a .cfg file differs
        // between rows.
        QVERIFY(QDir().mkpath(tmp.path(QStringLiteral("dati/configs"))));
        RecordingReporter reporter;
        const bool editorOffered = asked.contains(FirstStart::configurationQuestion());
        {
            frmMain w(tmp.folder, &reporter);
            w.show();
            QStringList editors;
            // Replaces showing the editor. It records the name the editor opened with and returns
            // as if the operator had closed it.
            w.cfgPage()->setRunEditor([&](CfgEditor &editor) {
                editors << editor.nameBox()->text();
                return false; // the operator closes it
            });
            QStringList questions;
            // Each question is recorded and answered with the row's answer.
            FirstStart first(w, [&](const QString &q) {
                questions << q;
                return answer;
            });
            QVERIFY(first.offer());
            QCOMPARE(questions, asked);
            // The flag is written whatever the answer, which is what makes the second start below
            // ask nothing.
            QVERIFY(openProgramIni(tmp.folder)->value(QStringLiteral("firststart/offered")).toBool());

            const bool offsetsOffered = asked.contains(FirstStart::offsetsQuestion());
            if (offsetFile != "-") {
                // An offset file that was already there, valid or damaged, is left byte for byte.
                QCOMPARE(tmp.read(QStringLiteral("dati/offset.tcr")), offsetFile);
            } else if (offsetsOffered && answer) {
                ChannelTable<float> read;
                // Filled with 1 first, so a match with the default table below can only come from
                // values the load wrote.
                read.fill(1);
                CountingPump pump;
                QVERIFY(shown(LoadOffsets(tmp.folder, read, pump), reporter));
                ChannelTable<float> zeros;
                QCOMPARE(read, zeros);
                QVERIFY2(w.messageBar()->caption().contains(QStringLiteral("calibrazione")),
                         qPrintable(w.messageBar()->caption()));
            } else {
                QVERIFY(!QFileInfo::exists(tmp.path(QStringLiteral("dati/offset.tcr"))));
            }
            // The editor opens once, and the window switches to Configurazione, only when the
            // configuration question was asked and answered yes.
            QCOMPARE(editors.size(), editorOffered && answer ? 1 : 0);
            QCOMPARE(w.currentPage(),
                     editorOffered && answer ? frmMain::Page::Configurazione : frmMain::Page::None);

        } // one window of a folder at a time
        // The next start asks nothing, whatever is still missing.
        frmMain again(tmp.folder, &reporter);
        QStringList later;
        FirstStart second(again, [&](const QString &q) {
            later << q;
            return true;
        });
        // Returns false and asks nothing, even in the "no" rows where both files are still
        // missing.
        QVERIFY(!second.offer());
        QVERIFY(later.isEmpty());
    }
};

QTEST_MAIN(FirstStartTest)
#include "test_first_start.moc"
