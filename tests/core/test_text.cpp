#include "core/Text1252.h"
#include "core/TextHelpers.h"

#include <QTest>

using namespace calorvue;

class TestText : public QObject
{
    Q_OBJECT
private slots:
    void windows1252RoundTripsDegreeAndEuro()
    {
        const QString text = QStringLiteral("[TC01 \u00B0C] \u20AC");
        const QByteArray bytes = encode1252(text);
        QCOMPARE(bytes, QByteArray("[TC01 \xB0" "C] \x80"));
        QCOMPARE(decode1252(bytes), text);
    }
    void crLfSplitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("one empty line") << QStringLiteral("\r\n") << QStringList{QString()};
        QTest::newRow("two") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("no final end") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("LF alone does not split") << QStringLiteral("1\n0\n") << QStringList{"1\n0\n"};
    }
    void crLfSplitting()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(splitCrLfLines(text), lines);
    }
    void zeroPad_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::newRow("channel key") << qint64(7) << 2 << "07";
        QTest::newRow("already wide") << qint64(123) << 2 << "123";
        QTest::newRow("reading") << qint64(23) << 4 << "0023";
        QTest::newRow("zero") << qint64(0) << 4 << "0000";
    }
    void zeroPad()
    {
        QFETCH(qint64, value);
        QFETCH(int, width);
        QFETCH(QString, text);
        QCOMPARE(ZeroPad(value, width), text);
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "test_text.moc"
