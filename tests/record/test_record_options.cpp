// calorvue-record's command line: paths made absolute, unknown options, --version.
#include "RecordOptions.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace calorvue;

// All tests run with a temporary folder as the current folder, so relative arguments resolve under
// it.
class TestRecordOptions : public QObject
{
    Q_OBJECT
    QTemporaryDir m_cwd;
    QString m_base; // the current folder while the tests run

private slots:
    void initTestCase()
    {
        // The tests stop here if the folder cannot be made current, since every expected path
        // depends on it.
        QVERIFY(QDir::setCurrent(m_cwd.path()));
        m_base = QDir::currentPath();
    }

    // A path that is not absolute is taken from the current folder, never as a
    // device under /dev.
    void pathsBecomeAbsolute_data()
    {
        // args is the command line; dir and portPath are the expected results before being made
        // absolute.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("dir");      // relative to the current folder unless absolute
        QTest::addColumn<QString>("portPath"); // same; empty: none
        // With no --dir, the default passed to the parser ("default") is relative, so it is made
        // absolute too.
        QTest::newRow("default folder") << QStringList{} << "default"
                                        << "";
        QTest::newRow("bare --dir") << QStringList{"--dir", "t1"} << "t1"
                                    << "";
        QTest::newRow("bare --port path") << QStringList{"--port", "t1/ports/COM1"} << "default"
                                          << "t1/ports/COM1";
        // "./a/../t2" cleans to the current folder's t2, and "../up/tty" resolves to a sibling of
        // the current folder.
        QTest::newRow("dotted") << QStringList{"--dir", "./a/../t2", "--port", "../up/tty"} << "t2"
                                << "../up/tty";
        QTest::newRow("absolute") << QStringList{"--dir", "/srv/cv", "--port", "/dev/ttyUSB0"} << "/srv/cv"
                                  << "/dev/ttyUSB0";
    }
    // helpOnly starts true so the test proves the parser sets it to false on an ordinary run.
    void pathsBecomeAbsolute()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, dir);
        QFETCH(QString, portPath);
        // Absolute paths are kept as they are. Others are joined to m_base and cleaned, for
        // example "./a/../t2" gives m_base + "/t2".
        const auto expected = [this](const QString &p) {
            return p.startsWith(QLatin1Char('/')) ? p : QDir::cleanPath(m_base + QLatin1Char('/') + p);
        };
        RecordOptions o;
        QString message;
        bool helpOnly = true;
        QVERIFY2(parseRecordOptions(args, QStringLiteral("default"), o, &message, &helpOnly),
                 qPrintable(message));
        QVERIFY(!helpOnly);
        QCOMPARE(o.dir, expected(dir));
        QCOMPARE(o.portPath, portPath.isEmpty() ? QString() : expected(portPath));
        // A port given as a path leaves the port number unset.
        QVERIFY(!o.portNumber.has_value());
    }

    void reconnectTakesSeconds()
    {
        RecordOptions o;
        QString message;
        bool helpOnly = false;
        QVERIFY(parseRecordOptions({}, "/x", o, &message, &helpOnly));
        QCOMPARE(o.reconnectSeconds, 0); // off unless asked for
        // The same RecordOptions is parsed again, and --reconnect 120 sets the value to 120.
        QVERIFY(parseRecordOptions({"--reconnect", "120"}, "/x", o, &message, &helpOnly));
        QCOMPARE(o.reconnectSeconds, 120);
    }

    void portNumberIsNotAPath()
    {
        RecordOptions o;
        QString message;
        bool helpOnly = false;
        // A bare number is taken as a port number, not as a relative path.
        QVERIFY(parseRecordOptions({"--port", "3"}, "/x", o, &message, &helpOnly));
        QCOMPARE(o.portNumber, std::optional<int>(3));
        QVERIFY(o.portPath.isEmpty());
    }

    void alarmsRepeatable()
    {
        RecordOptions o;
        QString message;
        bool helpOnly = false;
        // --alarm may repeat, with other options in between; the rules are kept in the order
        // given.
        QVERIFY2(parseRecordOptions({"--alarm", "high:*:250", "--cycles", "2", "--alarm", "range:*:3,5"},
                                    "/x", o, &message, &helpOnly),
                 qPrintable(message));
        QCOMPARE(o.alarms, (QStringList{"high:*:250", "range:*:3,5"}));
    }

    // What the program prints and how it ends, for the lines it refuses or answers at once.
    void refusalsAndAnswers_data()
    {
        QTest::addColumn<QStringList>("args");
        // True rows are answers, namely --version and --help, rather than refusals.
        QTest::addColumn<bool>("helpOnly"); // printed on standard output, exit 0
        QTest::addColumn<QStringList>("says");
        // Fragment of the usage text that unknown options and --help must show.
        const QString usage = QStringLiteral("Uso: calorvue-record [--dir CARTELLA]");
        QTest::newRow("unknown option last")
            << QStringList{"--bogus"} << false << QStringList{"opzione sconosciuta: --bogus", usage};
        QTest::newRow("unknown option with a word after")
            << QStringList{"--bogus", "x"} << false << QStringList{"opzione sconosciuta: --bogus", usage};
        QTest::newRow("unknown option after good ones")
            << QStringList{"--cycles", "3", "-x"} << false << QStringList{"opzione sconosciuta: -x", usage};
        QTest::newRow("known option without its value")
            << QStringList{"--cycles"} << false << QStringList{"manca il valore di --cycles"};
        QTest::newRow("empty --dir") << QStringList{"--dir", ""} << false
                                     << QStringList{"valore non valido per --dir"};
        QTest::newRow("reconnect for no time") << QStringList{"--reconnect", "0"} << false
                                               << QStringList{"valore non valido per --reconnect: 0"};
        QTest::newRow("reconnect not a number") << QStringList{"--reconnect", "2m"} << false
                                                << QStringList{"valore non valido per --reconnect: 2m"};
        // The first rule is accepted. The message must quote the second rule between « and » and
        // give the allowed range.
        QTest::newRow("bad alarm rule named")
            << QStringList{"--alarm", "high:*:250", "--alarm", "high:17:250"} << false
            << QStringList{"\u00ABhigh:17:250\u00BB", "fuori da 1..16"};
        QTest::newRow("alarm without its rule")
            << QStringList{"--alarm"} << false << QStringList{"manca il valore di --alarm"};
        QTest::newRow("version") << QStringList{"--version"} << true << QStringList{"Calorvue 1.0.0\n"};
        QTest::newRow("help") << QStringList{"--help"} << true
                              << QStringList{usage, "--version", "--dir CARTELLA", "--reconnect SECONDI"};
    }
    void refusalsAndAnswers()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, helpOnly);
        QFETCH(QStringList, says);
        RecordOptions o;
        QString message;
        // Starts opposite to the expected value, so the comparison proves the parser wrote it.
        bool gotHelpOnly = !helpOnly;
        // parseRecordOptions returns false both for refusals and for answers such as --help.
        QVERIFY(!parseRecordOptions(args, "/x", o, &message, &gotHelpOnly));
        QCOMPARE(gotHelpOnly, helpOnly);
        for (const QString &text : says)
            QVERIFY2(message.contains(text), qPrintable(message));
        // --version must give exactly the version line and nothing more.
        if (args == QStringList{"--version"})
            QCOMPARE(message, QStringLiteral("Calorvue 1.0.0\n"));
    }
};

// No GUI application is needed to parse options.
QTEST_GUILESS_MAIN(TestRecordOptions)
#include "test_record_options.moc"
