// Every page of the window, laid out in each language at its 800 x 600 size:
// no text a person reads is wider than the label, button, box or tab that
// shows it (English texts are often longer than the Italian ones).
#include "../analysis/RecordingText.h"
#include "AppTestSupport.h"
#include "ArchiveFixture.h"
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "analysis/AlarmRule.h"
#include "app/AlarmRulesDialog.h"
#include "app/AlarmStrip.h"
#include "app/ArchivePage.h"
#include "app/CalibrationPage.h"
#include "app/CfgEditor.h"
#include "app/MainWindowAlarms.h"
#include "app/MainWindowArchive.h"
#include "app/MainWindowReplay.h"
#include "app/MainWindowSession.h"
#include "app/NoteBox.h"
#include "app/frmAboutExp.h"
#include "app/frmMain.h"
#include "archive/ArchiveLocation.h"
#include "archive/ArchiveRuns.h"
#include "files/CfgFile.h"
#include "files/OffsetFileWriter.h"
#include "files/UseLanguage.h"
#include "views/ReadingPage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::test;
using namespace calorvue::analysis::test;

namespace {

// A multi-line text needs only the width of its widest line. An empty text splits into one empty
// line and gives 0.
int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

QString describe(const QWidget *w, const QString &text, int needed, int has)
{
    // Reports the widget by object name and class, with the text and the needed and available
    // pixels.
    return QStringLiteral("%1 (%2) \"%3\": needs %4 px, has %5")
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), text)
        .arg(needed)
        .arg(has);
}

// The texts in view under `root` that do not fit their widget.
QStringList clipped(const QWidget *root)
{
    QStringList found;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        // Skipped: labels hidden under root, word-wrapped ones (which break lines instead of
        // clipping), empty texts, rich text (whose markup would be measured, not what is drawn),
        // and labels 1 px wide or less, which have not been laid out.
        if (!label->isVisibleTo(root) || label->wordWrap() || label->text().isEmpty() ||
            Qt::mightBeRichText(label->text()) || label->width() <= 1)
            continue;
        // Margin counts on both sides; a negative indent is counted as zero.
        const int needed =
            widestLine(label->fontMetrics(), label->text()) + 2 * label->margin() + qMax(0, label->indent());
        // contentsRect leaves out the frame, so this is the room the text actually has.
        const int has = label->contentsRect().width();
        if (needed > has)
            found << describe(label, label->text(), needed, has);
    }
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        // The '&' mnemonic markers are not drawn, so they are removed before measuring.
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        const int textWidth = widestLine(button->fontMetrics(), text);
        if (auto *box = qobject_cast<const QCheckBox *>(button)) {
            // A check box's text has the room right of its box.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = text;
            // The style's contents rectangle is the area right of the indicator, computed for this
            // very text.
            const int has = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
            if (textWidth > has)
                found << describe(button, text, textWidth, has);
            continue;
        }
        // A push or tool button: a few pixels of frame.
        const int needed = textWidth + 4;
        if (needed > button->width())
            found << describe(button, text, needed, button->width());
    }
    for (const QTabBar *bar : root->findChildren<QTabBar *>()) {
        if (!bar->isVisibleTo(root))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            const int needed = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
            // Each tab's text is measured against its own tab rectangle.
            if (needed > bar->tabRect(i).width())
                found << describe(bar, bar->tabText(i), needed, bar->tabRect(i).width());
        }
    }
    return found;
}

// A table's column captions that are wider than their columns.
QStringList clippedHeaders(const QTableWidget *table)
{
    QStringList found;
    const QHeaderView *header = table->horizontalHeader();
    for (int i = 0; i < table->columnCount(); ++i) {
        const QString text = table->horizontalHeaderItem(i)->text();
        // A few pixels of the section's frame and margin.
        const int needed = header->fontMetrics().horizontalAdvance(text) + 8;
        if (needed > header->sectionSize(i))
            found << describe(table, text, needed, header->sectionSize(i));
    }
    return found;
}

// A soak of channels 1..3 about 150 °C, as CALIBRAZIONE and the replay read it.
QByteArray soakRecording()
{
    QList<QByteArray> rows;
    // Twelve rows: channel 1 alternates 149.7 and 149.6, channels 2 and 3 read 150.4 and 150.0.
    // The rows are placed between the header and footer lines.
    for (int i = 0; i < 12; ++i)
        rows << rowLine(QByteArray::number(i), {i % 2 ? "+0149.6" : "+0149.7", "+0150.4", "+0150.0"});
    return joined(headerLines() + rows + footerLines());
}

void addFound(QStringList &found, const char *where, const QStringList &more)
{
    for (const QString &f : more)
        found << QLatin1String(where) + QStringLiteral(": ") + f;
}

// Twenty runs of two equipments in the folder's archive, as ARCHIVIO shows
// them: passed and failed, one left out of the control charts. Empty when
// done, else what failed.
QString fillArchive(const ProgramFolder &folder)
{
    QString why;
    const auto location = archive::parseArchiveUrl(archive::defaultArchiveUrl(folder), &why);
    // The archive is opened only if its location parsed. Otherwise, or if opening fails, the text
    // in why is returned.
    const std::unique_ptr<archive::Archive> a = location ? archive::Archive::open(*location, &why) : nullptr;
    if (!a)
        return why;
    analysis::AnalysisOptions options;
    options.maxRange = 1.5;
    QString excluded;
    for (int i = 0; i < 20; ++i) {
        // The day is the run number padded to two digits: i = 0 gives "01", i = 19 gives "20".
        const QByteArray day = QByteArray::number(i + 1).rightJustified(2, '0') + " 11 2026";
        const QString path = folder.file(QStringLiteral("dati/logfiles/SY_%1_100000.csv").arg(i + 1));
        // i = 4, 9, 14 and 19 are Forno 7, so that equipment has 4 runs and Forno 3 has 16.
        const QByteArray equipment = i % 5 == 4 ? "Forno 7" : "Forno 3";
        // The last value is 1.0 for even i and 1.2 for odd i, except i = 18, which gets 2.0, the
        // only value above maxRange's 1.5.
        if (!archive::test::writeFile(path,
                                      archive::test::recordingBytes(day, "10.00.00", equipment, 100,
                                                                    i == 18 ? 2.0 : 1.0 + (i % 2) * 0.2)))
            return QStringLiteral("not written: ") + path;
        const archive::ImportOutcome o = archive::importRecording(*a, path, options, {});
        // Any outcome other than Imported stops the fill and returns its reason.
        if (o.kind != archive::ImportOutcome::Kind::Imported)
            return o.reason;
        if (i == 7)
            excluded = o.sha256;
    }
    if (!archive::setExcluded(*a, excluded, QStringLiteral("termocoppia 5 staccata"), &why))
        return why;
    return {};
}

} // namespace

class LanguageLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void everyTextFitsItsWidget_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Italian") << int(Language::Italian);
        QTest::newRow("English") << int(Language::English);
    }
    void everyTextFitsItsWidget()
    {
        QFETCH(int, language);
        // The language stays installed after the test; each data row installs its own.
        QVERIFY(installLanguage(*QCoreApplication::instance(), Language(language)));
        TempProgramFolder tmp;
        QVERIFY(tmp.write(QStringLiteral("dati/configs/FORNO_A.cfg"), fornoA()));
        QVERIFY(
            tmp.write(QStringLiteral("calorvue.par"), paramBytes("FORNO_A", "Mario Rossi", "Forno 3", 2, 3)));
        RecordingReporter reporter;
        frmMain w(tmp.folder, &reporter);
        auto *session = new MainWindowSession(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The texts are measured at the window's fixed size.
        QCOMPARE(w.frameGeometry().size(), QSize(800, 600));

        QStringList found = clipped(&w);
        for (const auto &[name, button] : {std::pair{"CONFIGURAZIONE", w.cmdConfigurazione()},
                                           std::pair{"IMPOSTAZIONI", w.cmdImpostazioni()}}) {
            // Each page is opened, measured once its layout has run, and left with ANNULLA before
            // the next one.
            button->click();
            QCoreApplication::processEvents();
            for (const QString &f : clipped(&w))
                found << QLatin1String(name) + QStringLiteral(": ") + f;
            w.cmdAnnulla()->click();
        }
        w.showPage(frmMain::Page::LeggiTC);
        QTabWidget *tabs = session->readingPage()->tabLeggiTC();
        // Every tab of the reading page is measured in turn, with findings prefixed by the tab's
        // text.
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const QString &f : clipped(&w))
                found << tabs->tabText(i) + QStringLiteral(": ") + f;
        }
        // The run's details over the views.
        session->runDetailsButton()->click();
        QCoreApplication::processEvents();
        for (const QString &f : clipped(&w))
            found << QStringLiteral("Dettagli: ") + f;
        session->runDetailsButton()->click();

        // ARCHIVIO with twenty runs: the page, its commands with one run
        // selected (an excluded one, so ESCLUDI reads INCLUDI) and the chart.
        QString why = fillArchive(tmp.folder);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        MainWindowArchive *archivio = session->archivePages();
        archivio->cmdArchivio()->click();
        // The page reads on a thread of its own: the table, lists and chart arrive a moment later.
        const auto settled = [archivio] {
            // Waits up to 20000 ms for the page's background read to finish.
            return QTest::qWaitFor([archivio] { return !archivio->page()->busy(); }, 20000);
        };
        QVERIFY(settled());
        QCOMPARE(archivio->page()->model()->rowCount(), 20);
        // With 20 rows this selects row 12, which the next line requires to be the single excluded
        // run.
        archivio->page()->tblProve()->selectRow(archivio->page()->model()->rowCount() - 8);
        QVERIFY(archivio->page()->selectedRuns().size() == 1 && archivio->page()->selectedRuns()[0].excluded);
        // Selecting may start another read, so the test waits again before measuring.
        QVERIFY(settled());
        for (const QString &f : clipped(&w))
            found << QStringLiteral("ARCHIVIO: ") + f;
        // The same widget can be caught on several pages; each finding is kept once.
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Every command on a panel of its own place: none hidden under another.
    void commandButtonsApart()
    {
        TempProgramFolder tmp;
        QVERIFY(tmp.write(QStringLiteral("dati/configs/FORNO_A.cfg"), fornoA()));
        RecordingReporter reporter;
        frmMain w(tmp.folder, &reporter);
        new MainWindowSession(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList found;
        // Both panels are checked, including buttons not yet shown.
        for (const int panelIndex : {int(frmMain::PanelMain), int(frmMain::PanelReading)}) {
            // Shown or not yet (the replay's commands): each has its own place.
            QWidget *panel = w.commandPanel(panelIndex);
            const QList<QPushButton *> buttons = panel->findChildren<QPushButton *>();
            QVERIFY(buttons.size() >= 6);
            const auto place = [panel](const QPushButton *b) {
                // Each button's top-left is mapped into panel coordinates, so buttons inside
                // nested widgets are compared in one frame.
                return QRect(b->mapTo(panel, QPoint()), b->size());
            };
            // Each pair is compared once, with j always after i.
            for (qsizetype i = 0; i < buttons.size(); ++i)
                for (qsizetype j = i + 1; j < buttons.size(); ++j)
                    if (place(buttons[i]).intersects(place(buttons[j])))
                        found << buttons[i]->objectName() + QStringLiteral(" / ") + buttons[j]->objectName();
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The pages and dialogs opened from the window: CALIBRAZIONE, the
    // configuration editor, the replay, the about box, the alarm rules and
    // strip, NOTA.
    void dialogsFitTheirTexts_data() { everyTextFitsItsWidget_data(); }
    void dialogsFitTheirTexts()
    {
        QFETCH(int, language);
        QVERIFY(installLanguage(*QCoreApplication::instance(), Language(language)));
        TempProgramFolder tmp;
        QVERIFY(tmp.write(QStringLiteral("dati/configs/FORNO_A.cfg"), fornoA()));
        QVERIFY(
            tmp.write(QStringLiteral("calorvue.par"), paramBytes("FORNO_A", "Mario Rossi", "Forno 3", 2, 3)));
        const QString recording = QStringLiteral("dati/logfiles/SY_240305_143207.csv");
        QVERIFY(tmp.write(recording, soakRecording()));
        ChannelTable<double> offsets;
        // Every channel gets 0.5, so the calibration page has a full offset file to compare
        // against.
        offsets.fill(0.5);
        QVERIFY(tmp.write(QStringLiteral("dati/offset.tcr"), offsetFileText(offsets)));
        QStringList found;

        {
            CalibrationPage page(tmp.folder, tmp.path(recording), {});
            page.useOffsetFile(tmp.path(QStringLiteral("dati/offset.tcr")));
            // The reference matches the soak around 150, so the table fills.
            page.referenceBox()->setText(QStringLiteral("150"));
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            QVERIFY(page.calibration().has_value()); // the table is full: its widest cells are shown
            addFound(found, "CALIBRAZIONE", clipped(&page) + clippedHeaders(page.table()));
        }
        const FileResult<CfgInfo> fornoCfg = LoadCfg(tmp.folder, QStringLiteral("FORNO_A"));
        QVERIFY(fornoCfg);
        for (const CfgEditor::Mode mode :
             {CfgEditor::Mode::New, CfgEditor::Mode::Edit, CfgEditor::Mode::Duplicate}) {
            // New starts from a default CfgInfo; Edit and Duplicate start from the FORNO_A file.
            CfgEditor editor(tmp.folder, mode, mode == CfgEditor::Mode::New ? CfgInfo() : *fornoCfg, {});
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            addFound(found, "config editor", clipped(&editor));
        }
        {
            frmAboutExp about;
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            addFound(found, "about", clipped(&about));
        }
        {
            AlarmRulesDialog rules(tmp.folder, {}, [](const QString &) {});
            rules.show();
            QVERIFY(QTest::qWaitForWindowExposed(&rules));
            addFound(found, "alarm rules", clipped(&rules));
        }
        {
            NoteBox note;
            note.show();
            QVERIFY(QTest::qWaitForWindowExposed(&note));
            addFound(found, "NOTA", clipped(&note));
        }

        RecordingReporter reporter;
        frmMain w(tmp.folder, &reporter);
        auto *session = new MainWindowSession(w);
        session->replay()->setFileChooser(
            [&](const QString &, const QString &) { return tmp.path(recording); });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.cmdApriRegistrazione()->click();
        QVERIFY(session->replay()->replay());
        QTabWidget *tabs = session->readingPage()->tabLeggiTC();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            addFound(found, qPrintable(QStringLiteral("replay, ") + tabs->tabText(i)), clipped(&w));
        }
        // The alarm strip over the replay with twelve alarms, the first acknowledged
        // (its longest text): whole alarms as far as they fit, and how many more.
        QString why;
        const std::optional<analysis::AlarmRule> rule =
            analysis::parseAlarmRule(QStringLiteral("high:*:250"), &why);
        QVERIFY2(rule, qPrintable(why));
        std::vector<analysis::ActiveAlarm> alarms(12);
        for (int c = 1; c <= 12; ++c) {
            alarms[std::size_t(c - 1)].tc = c;
            alarms[std::size_t(c - 1)].value = 251.5;
        }
        alarms.front().state = analysis::AlarmState::Acknowledged;
        AlarmStrip *strip = session->alarms()->strip();
        strip->showAlarms(alarms, {*rule});
        QVERIFY(strip->isVisible());
        addFound(found, "alarm strip", clipped(strip));
        const QString more = QCoreApplication::translate("calorvue::AlarmStrip", "   e altri %1");
        // The suffix is translated into the current language. With twelve alarms, 10 more means
        // two were shown whole and 11 means one was.
        QVERIFY2(strip->text().endsWith(more.arg(10)) || strip->text().endsWith(more.arg(11)),
                 qPrintable(strip->text()));

        // A dialog and the replay can report the same text twice; each finding is kept once.
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(LanguageLayoutTest)
#include "test_language_layout.moc"
