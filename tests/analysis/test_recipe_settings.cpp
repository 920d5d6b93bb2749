/*
 * Tests the checks that stand between the recipe editor's boxes and the analysis. readFieldText
 * reads one box's text under a given QLocale into a FieldText, which holds ok, an optional value
 * and a problem message; an empty box is accepted with no value. fieldText writes a value back in
 * that locale's format. settingsProblem judges a whole RecipeSettings and reports which field to
 * send the operator back to. options() turns the settings into AnalysisOptions. Most rows use a
 * fixed Italian locale, where "," is the decimal mark and "." groups thousands, so the results
 * never depend on the machine's regional format.
 */
#include "analysis/RecipeSettings.h"

#include <QTest>

using namespace calorvue::analysis;

// Both types are registered so they can serve as QTest data columns.
Q_DECLARE_METATYPE(calorvue::analysis::RecipeField)
Q_DECLARE_METATYPE(calorvue::analysis::RecipeSettings)

namespace {

// The Italian locale is passed to each call rather than set with QLocale::setDefault, so no global
// state changes between slots.
const QLocale kItalian(QLocale::Italian, QLocale::Italy);

// The arguments are in RecipeSettings field order: setpoint, band, hold, maxRange, max3Sigma.
RecipeSettings settingsOf(std::optional<double> setpoint, std::optional<double> band,
                          std::optional<double> hold, std::optional<double> maxRange,
                          std::optional<double> max3Sigma)
{
    return RecipeSettings{setpoint, band, hold, maxRange, max3Sigma};
}

} // namespace

class TestRecipeSettings : public QObject
{
    Q_OBJECT
private slots:
    // One box's text in the Italian regional format: what is taken, what is
    // refused and why.
    void boxText_data()
    {
        QTest::addColumn<RecipeField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value"); // NaN: left blank
        QTest::addColumn<QString>("problemPart");
        // A QTest double column cannot hold nullopt, so NaN marks the rows where no value may come
        // out.
        const double blank = qQNaN();
        using F = RecipeField;
        QTest::newRow("comma") << F::Setpoint << "150,5" << true << 150.5 << "";
        QTest::newRow("blanks around") << F::Band << "  1,5 " << true << 1.5 << "";
        // An empty box is accepted (ok is true) but gives no value: the field counts as not given,
        // which is not the same as refused.
        QTest::newRow("empty is not given") << F::Band << "" << true << blank << "";
        QTest::newRow("blank is not given") << F::MaxRange << "   " << true << blank << "";
        // Both ends of the setpoint range, -270 and 1372, are accepted. Just past either end is
        // refused.
        QTest::newRow("setpoint low end") << F::Setpoint << "-270" << true << -270.0 << "";
        QTest::newRow("setpoint high end") << F::Setpoint << "1372" << true << 1372.0 << "";
        // The refusal quotes the range, so the operator sees the allowed limits.
        QTest::newRow("setpoint below") << F::Setpoint << "-270,1" << false << blank << "tra -270 e 1372";
        QTest::newRow("setpoint above") << F::Setpoint << "1372,1" << false << blank << "tra -270 e 1372";
        QTest::newRow("band zero") << F::Band << "0" << false << blank << "maggiore di 0";
        QTest::newRow("band negative") << F::Band << "-1" << false << blank << "maggiore di 0";
        // Any band above 0 is accepted, however small.
        QTest::newRow("band tiny") << F::Band << "0,1" << true << 0.1 << "";
        QTest::newRow("hold zero") << F::Hold << "0" << true << 0.0 << "";
        // "-0" passes because a hold is refused only below zero. It compares equal to 0.0.
        QTest::newRow("hold minus zero") << F::Hold << "-0" << true << 0.0 << "";
        QTest::newRow("hold negative") << F::Hold << "-0,5" << false << blank << "negativo";
        // The escursione and 3σ limits must be above 0, unlike the hold, where 0 is allowed.
        QTest::newRow("range zero") << F::MaxRange << "0" << false << blank << "escursione";
        QTest::newRow("3 sigma zero") << F::Max3Sigma << "0,0" << false << blank << "3σ";
        QTest::newRow("letters") << F::Setpoint << "abc" << false << blank << "non è un numero";
        // Trailing characters make the whole text refused; the number in front is not kept.
        QTest::newRow("number then letters") << F::Band << "1,5x" << false << blank << "non è un numero";
        QTest::newRow("unit typed") << F::Setpoint << "150 °C" << false << blank << "non è un numero";
        // "." groups thousands in Italian: refused rather than read as 15 or 1500.
        QTest::newRow("dot") << F::Band << "1.5" << false << blank << "non è un numero";
        // With "." as the thousands separator, "1.000" could mean 1000. It is refused rather than
        // read.
        QTest::newRow("thousands") << F::Setpoint << "1.000" << false << blank << "non è un numero";
        // Infinity, NaN and a value that overflows a double are all reported as not a number.
        QTest::newRow("infinity") << F::Hold << "inf" << false << blank << "non è un numero";
        QTest::newRow("not a number") << F::MaxRange << "nan" << false << blank << "non è un numero";
        QTest::newRow("too large for a double")
            << F::Hold << QString(400, QLatin1Char('9')) << false << blank << "non è un numero";
    }
    void boxText()
    {
        QFETCH(RecipeField, field);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        QFETCH(QString, problemPart);
        // Every row reads its text through the Italian locale.
        const FieldText got = readFieldText(field, text, kItalian);
        QCOMPARE(got.ok, ok);
        // A NaN expectation means the optional must be empty. Comparing it with NaN would never
        // succeed.
        if (qIsNaN(value))
            QVERIFY(!got.value);
        else
            QCOMPARE(got.value.value_or(qQNaN()), value);
        // The problem text is present exactly when a fragment is expected. With an empty fragment,
        // the contains check below passes on its own.
        QCOMPARE(got.problem.isEmpty(), problemPart.isEmpty());
        QVERIFY2(got.problem.contains(problemPart), qPrintable(got.problem));
    }

    // Under a regional format with "." as decimal mark the boxes follow it,
    // as the chart's scale boxes do.
    void boxTextFollowsRegionalFormat()
    {
        // Under US English, "." is the decimal mark and "1,5" is refused. fieldText writes "1.5"
        // with the same locale.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(readFieldText(RecipeField::Band, QStringLiteral("1.5"), english).value, 1.5);
        QVERIFY(!readFieldText(RecipeField::Band, QStringLiteral("1,5"), english).ok);
        QCOMPARE(fieldText(1.5, english), QStringLiteral("1.5"));
    }

    void valueWrittenBackReadsTheSame_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 150.0 << "150";
        QTest::newRow("one decimal") << 0.1 << "0,1";
        QTest::newRow("many decimals") << 0.123456789 << "0,123456789";
        // Neither an exponent nor thousands grouping is used, even for large values.
        QTest::newRow("large, no exponent, no grouping") << 100000.0 << "100000";
        // -0.0 is written as "0", with no sign.
        QTest::newRow("minus zero") << -0.0 << "0";
        QTest::newRow("negative") << -270.0 << "-270";
    }
    void valueWrittenBackReadsTheSame()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(fieldText(value, kItalian), text);
        // Read back as a setpoint when negative, as a hold time otherwise.
        const RecipeField field = value < 0 ? RecipeField::Setpoint : RecipeField::Hold;
        // Adding 0.0 turns -0.0 into +0.0, matching what reading "0" gives.
        QCOMPARE(readFieldText(field, text, kItalian).value.value_or(qQNaN()), value + 0.0);
    }

    // The settings together: which combinations stand, and which field the
    // operator is sent back to.
    void settingsTogether_data()
    {
        QTest::addColumn<RecipeSettings>("settings");
        // This column is used together with the field the operator is sent back to.
        QTest::addColumn<QString>("problemPart"); // empty: accepted
        QTest::addColumn<RecipeField>("where");
        const auto none = std::nullopt;
        using F = RecipeField;
        // For accepted rows, where stays Setpoint only because got starts out as Setpoint. Whether
        // settingsProblem writes it on success is not checked.
        QTest::newRow("nothing") << RecipeSettings{} << "" << F::Setpoint;
        QTest::newRow("full") << settingsOf(150, 1, 60, 2, 1.5) << "" << F::Setpoint;
        QTest::newRow("setpoint and band") << settingsOf(150, 1, none, none, none) << "" << F::Setpoint;
        QTest::newRow("limits alone") << settingsOf(none, none, none, 2, 1) << "" << F::Setpoint;
        // A band with no setpoint sends the operator to the setpoint. A setpoint with no band
        // sends them to the band.
        QTest::newRow("band without setpoint")
            << settingsOf(none, 1, none, none, none) << "banda vale solo con un setpoint" << F::Setpoint;
        QTest::newRow("setpoint without band")
            << settingsOf(150, none, none, none, none) << "setpoint vale solo con una banda" << F::Band;
        // A hold with no setpoint is reported against the setpoint.
        QTest::newRow("hold alone") << settingsOf(none, none, 60, none, none) << "mantenimento vale solo"
                                    << F::Setpoint;
        // A setpoint with a hold but no band: the missing band is reported.
        QTest::newRow("hold with setpoint only")
            << settingsOf(150, none, 60, none, none) << "setpoint vale solo con una banda" << F::Band;
        // Each value's own check comes before the pairing checks. Band 0 with no setpoint reports
        // the band's value, not the missing setpoint.
        QTest::newRow("bad value first")
            << settingsOf(none, 0, none, none, none) << "maggiore di 0" << F::Band;
        // A hold of 0 is fine, so the first problem is the negative escursione limit.
        QTest::newRow("bad limit") << settingsOf(150, 1, 0, -2, none) << "escursione" << F::MaxRange;
        // Infinite and NaN values that come from code rather than from text are refused as well,
        // pointing at their own field.
        QTest::newRow("infinite setpoint")
            << settingsOf(qInf(), 1, none, none, none) << "numero" << F::Setpoint;
        QTest::newRow("NaN 3 sigma") << settingsOf(none, none, none, none, qQNaN()) << "numero"
                                     << F::Max3Sigma;
    }
    void settingsTogether()
    {
        QFETCH(RecipeSettings, settings);
        QFETCH(QString, problemPart);
        QFETCH(RecipeField, where);
        // Preset to Setpoint so that rows with no problem can expect Setpoint.
        RecipeField got = RecipeField::Setpoint;
        const QString problem = settingsProblem(settings, &got);
        QVERIFY2(problemPart.isEmpty() ? problem.isEmpty() : problem.contains(problemPart),
                 qPrintable(problem));
        QCOMPARE(got, where);
    }

    void optionsForTheAnalysis()
    {
        // With a setpoint and band, options() fills recipe from setpoint, band and hold, and
        // copies both limits.
        const AnalysisOptions full = settingsOf(150, 1.5, 60, 2, 0.9).options();
        QVERIFY(full.recipe);
        QCOMPARE(full.recipe->setpoint, 150.0);
        QCOMPARE(full.recipe->band, 1.5);
        QCOMPARE(full.recipe->hold, 60.0);
        QCOMPARE(full.maxRange, 2.0);
        QCOMPARE(full.max3Sigma, 0.9);
        // The hold defaults to 0 when not given.
        QCOMPARE(settingsOf(150, 1, std::nullopt, std::nullopt, std::nullopt).options().recipe->hold, 0.0);
        const AnalysisOptions limits =
            settingsOf(std::nullopt, std::nullopt, std::nullopt, 2, std::nullopt).options();
        // Limits with no setpoint give no recipe part. maxRange is copied, and the 3σ limit that
        // is not given stays empty.
        QVERIFY(!limits.recipe);
        QCOMPARE(limits.maxRange, 2.0);
        QVERIFY(!limits.max3Sigma);
    }
};

QTEST_GUILESS_MAIN(TestRecipeSettings)
#include "test_recipe_settings.moc"
