// Every page of the window, laid out in each language at its 800 x 600 size:
// no text a person reads is wider than the label, button, box or tab that
// shows it (English texts are often longer than the Italian ones).
#include "AppTestSupport.h"
#include "ArchiveFixture.h"
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "app/ArchivePage.h"
#include "app/MainWindowArchive.h"
#include "app/MainWindowSession.h"
#include "app/frmMain.h"
#include "archive/ArchiveLocation.h"
#include "archive/ArchiveRuns.h"
#include "files/UseLanguage.h"
#include "views/ReadingPage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

QString describe(const QWidget *w, const QString &text, int needed, int has)
{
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
        if (!label->isVisibleTo(root) || label->wordWrap() || label->text().isEmpty() ||
            Qt::mightBeRichText(label->text()) || label->width() <= 1)
            continue;
        const int needed =
            widestLine(label->fontMetrics(), label->text()) + 2 * label->margin() + qMax(0, label->indent());
        const int has = label->contentsRect().width();
        if (needed > has)
            found << describe(label, label->text(), needed, has);
    }
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        const int textWidth = widestLine(button->fontMetrics(), text);
        if (auto *box = qobject_cast<const QCheckBox *>(button)) {
            // A check box's text has the room right of its box.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = text;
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
            if (needed > bar->tabRect(i).width())
                found << describe(bar, bar->tabText(i), needed, bar->tabRect(i).width());
        }
    }
    return found;
}

// Twenty runs of two equipments in the folder's archive, as ARCHIVIO shows
// them: passed and failed, one left out of the control charts. Empty when
// done, else what failed.
QString fillArchive(const ProgramFolder &folder)
{
    QString why;
    const auto location = archive::parseArchiveUrl(archive::defaultArchiveUrl(folder), &why);
    const std::unique_ptr<archive::Archive> a = location ? archive::Archive::open(*location, &why) : nullptr;
    if (!a)
        return why;
    analysis::AnalysisOptions options;
    options.maxRange = 1.5;
    QString excluded;
    for (int i = 0; i < 20; ++i) {
        const QByteArray day = QByteArray::number(i + 1).rightJustified(2, '0') + " 11 2026";
        const QString path = folder.file(QStringLiteral("dati/logfiles/SY_%1_100000.csv").arg(i + 1));
        const QByteArray equipment = i % 5 == 4 ? "Forno 7" : "Forno 3";
        if (!archive::test::writeFile(path,
                                      archive::test::recordingBytes(day, "10.00.00", equipment, 100,
                                                                    i == 18 ? 2.0 : 1.0 + (i % 2) * 0.2)))
            return QStringLiteral("not written: ") + path;
        const archive::ImportOutcome o = archive::importRecording(*a, path, options, {});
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
        QCOMPARE(w.frameGeometry().size(), QSize(800, 600));

        QStringList found = clipped(&w);
        for (const auto &[name, button] : {std::pair{"CONFIGURAZIONE", w.cmdConfigurazione()},
                                           std::pair{"IMPOSTAZIONI", w.cmdImpostazioni()}}) {
            button->click();
            QCoreApplication::processEvents();
            for (const QString &f : clipped(&w))
                found << QLatin1String(name) + QStringLiteral(": ") + f;
            w.cmdAnnulla()->click();
        }
        w.showPage(frmMain::Page::LeggiTC);
        QTabWidget *tabs = session->readingPage()->tabLeggiTC();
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
        QCoreApplication::processEvents();
        QCOMPARE(archivio->page()->model()->rowCount(), 20);
        archivio->page()->tblProve()->selectRow(archivio->page()->model()->rowCount() - 8);
        QVERIFY(archivio->page()->selectedRuns().size() == 1 && archivio->page()->selectedRuns()[0].excluded);
        QCoreApplication::processEvents();
        for (const QString &f : clipped(&w))
            found << QStringLiteral("ARCHIVIO: ") + f;
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(LanguageLayoutTest)
#include "test_language_layout.moc"
