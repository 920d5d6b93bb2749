// The JSON writer's strings read back as the same text: escapes, control
// characters, accented letters and characters beyond the 16-bit range (a
// surrogate pair, which must not be split in two).
#include "report/JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using calorvue::report::JsonWriter;

class TestJsonWriter : public QObject
{
    Q_OBJECT
private slots:
    void stringsReadBackTheSame_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain") << QStringLiteral("SY_261101_100000.csv");
        QTest::newRow("quotes and backslash") << QStringLiteral("a \"b\" c:\\d\\");
        QTest::newRow("line breaks and tab") << QStringLiteral("uno\ndue\r\ntre\tquattro");
        QTest::newRow("control characters") << QString::fromUtf16(u"\u0001x\u001f");
        QTest::newRow("accented") << QStringLiteral("dopo la manutenzione: temperatura è più alta (°C)");
        QTest::newRow("beyond 16 bits") << QString::fromUtf16(u"forno \U0001F525 ok \U0001D11E");
        QTest::newRow("escape between pairs") << QString::fromUtf16(u"\U0001F525\"\U0001F525\n");
    }
    void stringsReadBackTheSame()
    {
        QFETCH(QString, text);
        JsonWriter w;
        w.beginObject()
            .key("s")
            .value(text)
            .key("a")
            .beginArray()
            .value(text)
            .value(1.5)
            .endArray()
            .endObject();
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(w.text(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, w.text().constData());
        QCOMPARE(doc.object()[QLatin1String("s")].toString(), text);
        QCOMPARE(doc.object()[QLatin1String("a")].toArray()[0].toString(), text);
        QCOMPARE(doc.object()[QLatin1String("a")].toArray()[1].toDouble(), 1.5);
        // Valid UTF-8 throughout: no replacement character from a split pair.
        QVERIFY(!QString::fromUtf8(w.text()).contains(QChar::ReplacementCharacter));
    }
};

QTEST_GUILESS_MAIN(TestJsonWriter)
#include "test_json_writer.moc"
