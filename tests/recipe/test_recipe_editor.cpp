/*
 * Tests the recipe editor widget against a recipe file in a temporary folder, with the default
 * locale set to Italian so figures show and are read with a decimal comma. Each test builds a
 * fresh Fixture whose editor points at that folder. Tests that need focus or key and mouse events
 * show and activate the window first. Tests cover loading and saving the file, refusing bad
 * figures, the status banner and its colours, and the names given to assistive tools.
 */
#include "TempProgramFolder.h"
#include "recipe/RecipeBox.h"
#include "recipe/RecipeEditor.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace calorvue;
using namespace calorvue::analysis;
using namespace calorvue::test;

// Lets QTest::addColumn and QFETCH store RecipeField values in the data-driven tests.
Q_DECLARE_METATYPE(calorvue::analysis::RecipeField)

namespace {

const QString kFileName = QString::fromLatin1(kRecipeFileName);
// The exact bytes the editor writes for 150, 1.5, 60 and 2 with no 3σ figure: CRLF line ends, dot
// decimals, and an empty value for the missing figure. It is used both as the input to load() and
// as the expected result of a save, so the two must agree byte for byte.
const QByteArray
    kSaved("SETPOINT=150\r\nBANDA=1.5\r\nMANTENIMENTO=60\r\nESCURSIONE_MAX=2\r\nTRE_SIGMA_MAX=\r\n");

// tmp is declared before editor so the folder exists when the editor is built with it. The editor
// is also destroyed first.
struct Fixture
{
    TempProgramFolder tmp;
    RecipeEditor editor{tmp.folder};

    // Returns false if the window is not activated within qWaitForWindowActive's timeout. Tests
    // that check focus or send keys depend on this.
    bool showActive()
    {
        editor.show();
        editor.activateWindow();
        return QTest::qWaitForWindowActive(&editor);
    }
};

} // namespace

class TestRecipeEditor : public QObject
{
    Q_OBJECT
private slots:
    // Setting the locale before any test makes the boxes show "1,5" and treat "." as a thousands
    // mark, which several test rows below rely on.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    // load() returns an empty note on success. The dot decimal in the file comes back as "1,5",
    // and the empty TRE_SIGMA_MAX value leaves its box empty and its setting nullopt.
    void loadFillsTheBoxesInItalianForm()
    {
        Fixture f;
        QVERIFY(f.tmp.write(kFileName, kSaved));
        QVERIFY(f.editor.load().isEmpty());
        QCOMPARE(f.editor.box(RecipeField::Setpoint)->text(), QStringLiteral("150"));
        QCOMPARE(f.editor.box(RecipeField::Band)->text(), QStringLiteral("1,5"));
        QCOMPARE(f.editor.box(RecipeField::Hold)->text(), QStringLiteral("60"));
        QCOMPARE(f.editor.box(RecipeField::MaxRange)->text(), QStringLiteral("2"));
        QCOMPARE(f.editor.box(RecipeField::Max3Sigma)->text(), QString());
        QCOMPARE(f.editor.settings(), (RecipeSettings{150, 1.5, 60, 2, std::nullopt}));
    }

    // Band is filled first so the test proves that a failed load clears boxes it did not read,
    // rather than leaving them as they were.
    void damagedFileGivesEmptyBoxesAndANote()
    {
        Fixture f;
        QVERIFY(f.tmp.write(kFileName, "SETPOINT=abc\r\n"));
        f.editor.box(RecipeField::Band)->setText(QStringLiteral("3"));
        // The note must name the file, and settings() must equal a default RecipeSettings.
        const QString note = f.editor.load();
        QVERIFY2(note.contains(kFileName), qPrintable(note));
        QCOMPARE(f.editor.box(RecipeField::Band)->text(), QString());
        QCOMPARE(f.editor.settings(), RecipeSettings{});
    }

    // The boxes are typed in their displayed form. " 60 " must be trimmed, and "2,0" must be
    // written as "2", so the saved file matches kSaved exactly.
    void savesWhatTheBoxesHold()
    {
        Fixture f;
        QSignalSpy saved(&f.editor, &RecipeEditor::recipeSaved);
        f.editor.box(RecipeField::Setpoint)->setText(QStringLiteral("150"));
        f.editor.box(RecipeField::Band)->setText(QStringLiteral("1,5"));
        f.editor.box(RecipeField::Hold)->setText(QStringLiteral(" 60 "));
        f.editor.box(RecipeField::MaxRange)->setText(QStringLiteral("2,0"));
        // The window must be shown and active for the mouse click to reach the button.
        QVERIFY(f.showActive());
        QTest::mouseClick(f.editor.saveButton(), Qt::LeftButton);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(f.tmp.read(kFileName), kSaved);
        QCOMPARE(f.editor.settings(), (RecipeSettings{150, 1.5, 60, 2, std::nullopt}));
        QVERIFY(f.editor.problemLabel()->isHidden());
        // The save is said where a problem would be; it goes once a box is edited.
        QVERIFY(f.editor.savedLabel()->isVisible());
        QVERIFY2(f.editor.savedLabel()->text().startsWith(QStringLiteral("Ricetta salvata (")),
                 qPrintable(f.editor.savedLabel()->text()));
        // The accessible name mirrors the visible text, so a screen reader announces the same
        // message.
        QCOMPARE(f.editor.savedLabel()->accessibleName(), f.editor.savedLabel()->text());
        f.editor.box(RecipeField::Band)->setFocus();
        QTRY_VERIFY(f.editor.box(RecipeField::Band)->hasFocus());
        // A real key event, not setText, is what must hide the saved message.
        QTest::keyClick(f.editor.box(RecipeField::Band), Qt::Key_5);
        QVERIFY(f.editor.savedLabel()->isHidden());
    }

    // A refused figure keeps the focus in its box with its text selected; the
    // click on "SALVA RICETTA" is dropped and the file is left as it was.
    void refusedBoxKeepsFocusAndSavesNothing_data()
    {
        // Each row gives the box to edit, the text typed into it, and a fragment the problem label
        // must contain.
        QTest::addColumn<RecipeField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problemPart");
        QTest::newRow("letters") << RecipeField::Setpoint << "abc"
                                 << "non è un numero";
        QTest::newRow("band 0") << RecipeField::Band << "0"
                                << "maggiore di 0";
        QTest::newRow("setpoint beyond") << RecipeField::Setpoint << "1400"
                                         << "1372";
        QTest::newRow("negative hold") << RecipeField::Hold << "-5"
                                       << "negativo";
        // With the Italian locale the dot is a thousands mark, so "1.5" is refused as not a number
        // rather than read as one and a half.
        QTest::newRow("dot groups thousands") << RecipeField::Band << "1.5"
                                              << "non è un numero";
        // Zero is refused for the 3σ box, although leaving it empty is allowed.
        QTest::newRow("3 sigma 0") << RecipeField::Max3Sigma << "0"
                                   << "3σ";
    }
    void refusedBoxKeepsFocusAndSavesNothing()
    {
        QFETCH(RecipeField, field);
        QFETCH(QString, text);
        QFETCH(QString, problemPart);
        Fixture f;
        QVERIFY(f.tmp.write(kFileName, kSaved));
        // Starting from a loaded, valid file means only the typed box can be the cause of the
        // refusal.
        QVERIFY(f.editor.load().isEmpty());
        QVERIFY(f.showActive());
        RecipeBox *box = f.editor.box(field);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->clear();
        // keyClicks types through key events, as a user would, so the box's own checks run on the
        // text.
        QTest::keyClicks(box, text);

        // The spy on clicked must stay at zero, which shows the mouse press never becomes a click
        // while the box is refused.
        QSignalSpy clicks(f.editor.saveButton(), &QPushButton::clicked);
        QSignalSpy saved(&f.editor, &RecipeEditor::recipeSaved);
        QTest::mouseClick(f.editor.saveButton(), Qt::LeftButton);
        // Lets deferred focus and selection changes settle before the checks.
        QCoreApplication::processEvents();
        QCOMPARE(clicks.count(), 0);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), text);
        QVERIFY2(f.editor.problemLabel()->text().contains(problemPart),
                 qPrintable(f.editor.problemLabel()->text()));
        QVERIFY(f.editor.problemLabel()->isVisible());

        // Nor can the Tab key or a click on another box take the focus away.
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(box->hasFocus());
        // Picks a box other than the one under test; Band when Setpoint is the one refused.
        RecipeBox *other =
            f.editor.box(field == RecipeField::Setpoint ? RecipeField::Band : RecipeField::Setpoint);
        QTest::mouseClick(other, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(box->hasFocus());
        // A press that bypasses the mouse (keyboard, accessibility) saves nothing either.
        f.editor.saveButton()->click();
        QCOMPARE(saved.count(), 0);
        // The file on disk must still equal kSaved.
        QCOMPARE(f.tmp.read(kFileName), kSaved);

        // Once cleared (the figure not given, a valid choice here) the focus moves on.
        box->clear();
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
        QVERIFY(f.editor.problemLabel()->isHidden());
    }

    // Figures that do not hold together: the reason, the focus on the box to
    // fill in, nothing saved.
    void figuresThatDoNotHoldTogether_data()
    {
        QTest::addColumn<QString>("setpoint");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("hold");
        QTest::addColumn<RecipeField>("where");
        QTest::addColumn<QString>("problemPart");
        // Each row fills Setpoint, Band and Hold. It names the box that should get focus and a
        // fragment of the reason.
        QTest::newRow("band without setpoint") << ""
                                               << "1"
                                               << "" << RecipeField::Setpoint << "scrivere anche il setpoint";
        QTest::newRow("setpoint without band") << "150"
                                               << ""
                                               << "" << RecipeField::Band << "scrivere anche la banda";
        // Hold on its own is refused, and focus goes to Setpoint.
        QTest::newRow("hold alone") << ""
                                    << ""
                                    << "30" << RecipeField::Setpoint << "mantenimento";
    }
    void figuresThatDoNotHoldTogether()
    {
        QFETCH(QString, setpoint);
        QFETCH(QString, band);
        QFETCH(QString, hold);
        QFETCH(RecipeField, where);
        QFETCH(QString, problemPart);
        Fixture f;
        QVERIFY(f.tmp.write(kFileName, kSaved));
        QVERIFY(f.showActive());
        // setText fills the boxes without typing, so the refusal here comes at the click, from the
        // figures taken together.
        f.editor.box(RecipeField::Setpoint)->setText(setpoint);
        f.editor.box(RecipeField::Band)->setText(band);
        f.editor.box(RecipeField::Hold)->setText(hold);
        QSignalSpy saved(&f.editor, &RecipeEditor::recipeSaved);
        QTest::mouseClick(f.editor.saveButton(), Qt::LeftButton);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(f.tmp.read(kFileName), kSaved);
        QVERIFY2(f.editor.problemLabel()->text().contains(problemPart),
                 qPrintable(f.editor.problemLabel()->text()));
        // QTRY_VERIFY retries until its timeout, since focus can move after the click has been
        // handled.
        QTRY_VERIFY(f.editor.box(where)->hasFocus());
    }

    // The banner: the headline large, the rest under it, the state's
    // colours, the whole line for a screen reader; the window's summary.
    void statusShowsTextColoursAndSummary()
    {
        Fixture f;
        QVERIFY(f.showActive());
        StatusBanner *banner = f.editor.statusBanner();
        QVERIFY(banner->isHidden());
        // Height taken before any status is set. It must stay the same for both statuses below, so
        // the banner never resizes with its text.
        const int height = banner->height();
        const RecipeStatus fail{
            RecipeState::Fail, QStringLiteral("NON CONFORME: escursione finestra 2,4\u00A0°C > 2,0\u00A0°C"),
            QStringLiteral("Finestra stabile 01:00–02:00 (letture: 121)"), QStringLiteral("NON CONFORME")};
        // Per the expected values, the headline shows "NON CONFORME" and the detail label the rest
        // of the text after it.
        f.editor.setStatus(fail);
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->text(), fail.text);
        QCOMPARE(banner->headlineLabel()->text(), QStringLiteral("NON CONFORME"));
        QCOMPARE(banner->detailLabel()->text(),
                 QStringLiteral("escursione finestra 2,4\u00A0°C > 2,0\u00A0°C"));
        // The whole line, headline and detail together, goes to assistive tools.
        QCOMPARE(banner->accessibleDescription(), fail.text);
        QCOMPARE(banner->palette().color(QPalette::Window), statusColours(RecipeState::Fail).background);
        QCOMPARE(banner->headlineLabel()->palette().color(QPalette::WindowText),
                 statusColours(RecipeState::Fail).text);
        QCOMPARE(f.editor.summaryLabel()->text(), fail.summary);
        QVERIFY(f.editor.summaryLabel()->isVisible());
        QVERIFY(f.editor.summaryLabel()->accessibleName().contains(fail.summary));
        QCOMPARE(banner->height(), height);

        // With an empty summary the summary label hides. Text with no detail leaves the detail
        // label empty.
        f.editor.setStatus({RecipeState::Heating, QStringLiteral("RISCALDAMENTO"), {}, {}});
        QVERIFY(f.editor.summaryLabel()->isHidden());
        QCOMPARE(banner->headlineLabel()->text(), QStringLiteral("RISCALDAMENTO"));
        QCOMPARE(banner->detailLabel()->text(), QString());
        QCOMPARE(banner->palette().color(QPalette::Window), statusColours(RecipeState::Heating).background);
        QCOMPARE(banner->height(), height);
    }

    // A long list of channels out takes a smaller type, never a third line
    // nor a taller banner.
    void longDetailFitsTwoLines()
    {
        // The banner as wide as the UNIFORMITÀ tab.
        Fixture f;
        // 640 pixels wide, so the long channel list below cannot fit at the full detail size.
        f.editor.resize(640, 400);
        QVERIFY(f.showActive());
        StatusBanner *banner = f.editor.statusBanner();
        f.editor.setStatus({RecipeState::OutOfBand,
                            QStringLiteral("FUORI BANDA: ↑ TC 01, 03, 05, 07, 09, 11, 13, 15 · "
                                           "↓ TC 02, 04, 06, 08, 10, 12, 14, 16"),
                            {},
                            QStringLiteral("FUORI BANDA")});
        // Lets the layout and the font shrink take effect before the sizes are read.
        QCoreApplication::processEvents();
        QLabel *detail = banner->detailLabel();
        // The detail font must fall between kDetailMinPixels and kDetailPixels.
        QVERIFY(detail->font().pixelSize() < StatusBanner::kDetailPixels);
        QVERIFY(detail->font().pixelSize() >= StatusBanner::kDetailMinPixels);
        // The label must be at least as tall as its wrapped text needs at its width, so nothing is
        // cut off.
        QVERIFY2(detail->height() >= detail->heightForWidth(detail->width()),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(detail->height())
                                .arg(detail->heightForWidth(detail->width()))));
        f.editor.setStatus({RecipeState::OutOfBand,
                            QStringLiteral("FUORI BANDA: TC 03 ↑"),
                            {},
                            QStringLiteral("FUORI BANDA")});
        // A short detail goes back to the full kDetailPixels size.
        QCOMPARE(detail->font().pixelSize(), StatusBanner::kDetailPixels);
    }

    // Each state has its own background, and its text stands out from it.
    void statusColoursAreDistinctAndReadable()
    {
        // All ten states. Each must have its own background and readable text.
        const RecipeState states[] = {RecipeState::None,      RecipeState::Heating,   RecipeState::Cooling,
                                      RecipeState::AboveBand, RecipeState::BelowBand, RecipeState::OutOfBand,
                                      RecipeState::InBand,    RecipeState::Stable,    RecipeState::Pass,
                                      RecipeState::Fail};
        QSet<QRgb> backgrounds;
        for (RecipeState s : states) {
            const StatusColours c = statusColours(s);
            backgrounds.insert(c.background.rgb());
            // Relative luminance: each channel is linearised, then weighted, with green weighing
            // most.
            const auto luminance = [](const QColor &q) {
                const auto lin = [](double v) {
                    // Small channel values scale linearly; larger ones follow the 2.4 power curve.
                    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
                };
                return 0.2126 * lin(q.redF()) + 0.7152 * lin(q.greenF()) + 0.0722 * lin(q.blueF());
            };
            const double a = luminance(c.background), b = luminance(c.text);
            // For example, black text on white gives luminances 0 and 1, so (1 + 0.05) / (0 +
            // 0.05) = 21. Every pair must reach at least 4.5.
            const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
            QVERIFY2(contrast >= 4.5,
                     qPrintable(QStringLiteral("state %1: contrast %2").arg(int(s)).arg(contrast)));
        }
        // A set of ten entries means no two states share a background.
        QCOMPARE(backgrounds.size(), int(std::size(states)));
    }

    // Every recipe box needs an accessible name and a label whose buddy is that box. The banner
    // and the summary must be named too.
    void everyBoxIsNamedForAssistiveTools()
    {
        Fixture f;
        for (RecipeField field : kRecipeFields) {
            RecipeBox *box = f.editor.box(field);
            QVERIFY(!box->accessibleName().isEmpty());
            bool hasBuddy = false;
            for (QLabel *label : f.editor.findChildren<QLabel *>())
                hasBuddy = hasBuddy || label->buddy() == box;
            QVERIFY(hasBuddy);
        }
        QVERIFY(!f.editor.statusBanner()->accessibleName().isEmpty());
        QVERIFY(!f.editor.summaryLabel()->accessibleName().isEmpty());
    }
};

// QTEST_MAIN creates a QApplication, which the widgets here need.
QTEST_MAIN(TestRecipeEditor)
#include "test_recipe_editor.moc"
