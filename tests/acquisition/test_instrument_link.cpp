// The instrument protocol on a fake port, the port's opening and naming, and
// the per-field helpers of the cycle.
#include "CycleRig.h"
#include "acquisition/AnswerFields.h"
#include "acquisition/PortOpening.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace calorvue;
using namespace calorvue::test;

// Each slot builds its own CycleRig, so link, clock, pump, state and reporter start fresh for
// every case, and elapsed times are read from the rig's clock.
class TestInstrumentLink : public QObject
{
    Q_OBJECT
private slots:
    void commandIsWrittenAfterDiscardingInput()
    {
        CycleRig rig;
        // The reply is scheduled for now and one yield lets it arrive, so it is already pending
        // when the command goes out.
        rig.link.scheduleInput(rig.clock.monotonicMs(), "late answer\r");
        rig.pump.yieldOnce();
        rig.instrument.SendCommand("#", "01", "x", "a;b;");
        // The semicolons of the last argument do not reach the wire and a CR closes the command:
        // "#", "01", "x", "a;b;" gives "#01xab\r".
        QCOMPARE(rig.link.writes, QList<QByteArray>{"#01xab\r"});
        // The stale answer ends up as discarded input instead of being read back as the reply to
        // the new command.
        QCOMPARE(rig.link.discarded, QByteArray("late answer\r"));
    }

    void nothingIsWrittenWithoutMachineOrPort()
    {
        CycleRig rig;
        // With no machine, SendCommand leaves the port alone (no discard at all) and
        // FindInstrument still reports success.
        rig.state.Bench.NoMachine = true;
        rig.instrument.SendCommand("#", "01", "", "");
        QVERIFY(rig.instrument.FindInstrument(kSearchLimitMs));
        QCOMPARE(rig.link.discards, 0);
        rig.state.Bench.NoMachine = false;
        // With the machine back but the port closed, SendCommand must write nothing.
        rig.link.close();
        rig.instrument.SendCommand("#", "01", "", "");
        QVERIFY(rig.link.writes.isEmpty());
    }

    void answersAreCollectedUntilCr_data()
    {
        // Each row gives the timed pieces of the reply, the limit passed to ReceiveAnswer, whether
        // an answer comes, the text collected and the milliseconds the call takes.
        QTest::addColumn<FakeSerialLink::Reply>("reply");
        QTest::addColumn<float>("limit");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("elapsed");
        QTest::newRow("pieces") << FakeSerialLink::Reply{{10, ">+0020.0+00"}, {700, "21.0"}, {3900, "\r"}}
                                << 0.0f << true << ">+0020.0+0021.0\r" << qint64(3900);
        // Text after the CR in the same read stays in the answer, but the piece at 20 ms is never
        // read because the wait ends at 10 ms.
        QTest::newRow("after CR in the same read kept")
            << FakeSerialLink::Reply{{10, ">+0020.0\rXY"}, {20, "later"}} << 0.0f << true << ">+0020.0\rXY"
            << qint64(10);
        // A CR arriving at exactly 4000 ms, the default limit, still counts as an answer.
        QTest::newRow("CR in the last turn counts")
            << FakeSerialLink::Reply{{4000, "\r"}} << 0.0f << true << "\r" << qint64(4000);
        // Without a CR the text read so far is still returned, timedOut is set, and the call lasts
        // the full 4000 ms that a zero limit stands for.
        QTest::newRow("no CR: 4000 ms by default")
            << FakeSerialLink::Reply{{10, ">+0020.0"}} << 0.0f << false << ">+0020.0" << qint64(4000);
        // A negative limit gets the same 4000 ms as zero; the CR at 4001 misses it and nothing is
        // collected.
        QTest::newRow("negative limit: 4000 ms")
            << FakeSerialLink::Reply{{4001, "\r"}} << -5.0f << false << "" << qint64(4000);
        // A positive limit replaces the default: with 1000 ms, a CR at 1001 misses.
        QTest::newRow("given limit") << FakeSerialLink::Reply{{1001, "\r"}} << 1000.0f << false << ""
                                     << qint64(1000);
        // A first piece held for the rest's wire time, with the CR close to
        // the limit (an adapter that delivers in bursts).
        const QByteArray answer = boardAnswer(eightFields("+0020.0"));
        // After the first piece the read is held for the rest's wire time but never past the
        // limit, so the rest is picked up at 4000 and the answer still counts.
        QTest::newRow("'>' at 3975, CR at 3990")
            << FakeSerialLink::Reply{{3975, answer.left(1)}, {3990, answer.mid(1)}} << 0.0f << true
            << QString::fromLatin1(answer) << qint64(4000);
        QTest::newRow("half at 3990, CR at 3995")
            << FakeSerialLink::Reply{{3990, answer.left(29)}, {3995, answer.mid(29)}} << 0.0f << true
            << QString::fromLatin1(answer) << qint64(4000);
        // Far enough from the limit the hold runs its full length: read at 3960, held 30 ms, so
        // the call ends at 3990 with the whole answer.
        QTest::newRow("'>' at 3960, CR at 3975")
            << FakeSerialLink::Reply{{3960, answer.left(1)}, {3975, answer.mid(1)}} << 0.0f << true
            << QString::fromLatin1(answer) << qint64(3990); // held for its wire time
        // The same cap applies to the 1000 ms search limit: '>' at 985, the rest read at 1000.
        QTest::newRow("search: '>' at 985, CR at 995")
            << FakeSerialLink::Reply{{985, ">"}, {995, "FF\r"}} << 1000.0f << true << ">FF\r" << qint64(1000);
        // When the rest comes after the limit, only the first piece is returned and the call times
        // out at 4000.
        QTest::newRow("'>' at 3990, CR after the limit")
            << FakeSerialLink::Reply{{3990, answer.left(1)}, {4001, answer.mid(1)}} << 0.0f << false << ">"
            << qint64(4000);
    }
    void answersAreCollectedUntilCr()
    {
        QFETCH(FakeSerialLink::Reply, reply);
        QFETCH(float, limit);
        QFETCH(bool, answered);
        QFETCH(QString, text);
        QFETCH(qint64, elapsed);
        CycleRig rig;
        // A standing reply answers every "#01\r" write with the row's timed pieces.
        rig.link.setStandingReply("#01\r", reply);
        const qint64 start = rig.clock.monotonicMs();
        rig.instrument.SendCommand("#", "01", "", "");
        QString got;
        bool timedOut = false;
        QCOMPARE(rig.instrument.ReceiveAnswer(limit, got, timedOut), answered);
        QCOMPARE(timedOut, !answered);
        QCOMPARE(got, text);
        QCOMPARE(rig.clock.monotonicMs() - start, elapsed);
        // Fewer than ten yields shows that each turn blocks until input or the deadline instead of
        // polling.
        QVERIFY(rig.pump.yields < 10); // each turn waits for input or the limit
        // This is the deadline as ReceiveAnswer sees it: a zero or negative limit means
        // kBoardAnswerLimitMs.
        const qint64 deadline = start + qint64(limit > 0 ? limit : kBoardAnswerLimitMs);
        // Every wire-time hold must end by the deadline, so a burst near the limit never pushes
        // the call past it.
        for (const FakeSerialLink::Hold &h : rig.link.holds)
            QVERIFY2(h.atMs + h.ms <= deadline,
                     qPrintable(QStringLiteral("hold of %1 ms at %2").arg(h.ms).arg(h.atMs - start)));
    }

    // A flood without CR keeps bounded memory; a CR after it still answers.
    void floodIsBounded()
    {
        CycleRig rig;
        const QByteArray flood(100000, 'x');
        // Two 100000-byte pieces carry no CR; the CR arrives only in the third piece.
        rig.link.setStandingReply("#01\r", {{10, flood}, {20, flood}, {30, "yy\rzz"}});
        rig.instrument.SendCommand("#", "01", "", "");
        QString got;
        bool timedOut = false;
        QVERIFY(rig.instrument.ReceiveAnswer(0, got, timedOut));
        // The answer is capped at kMaxAnswerChars plus the closing CR, and it still ends with that
        // CR.
        QVERIFY(got.size() <= kMaxAnswerChars + 1);
        QVERIFY(got.endsWith(QLatin1Char('\r')));
        CleanAnswer(got);
        // The kept text starts with flood characters.
        QCOMPARE(got.left(7), QStringLiteral("xxxxxxx"));
    }

    void portDroppingEndsTheWait()
    {
        CycleRig rig;
        rig.link.clearStandingReply("#01\r");
        // There is no reply to the command, and the port closes 100 ms in.
        rig.link.scheduleClose(rig.clock.monotonicMs() + 100);
        const qint64 start = rig.clock.monotonicMs();
        rig.instrument.SendCommand("#", "01", "", "");
        QString got;
        bool timedOut = false;
        QVERIFY(!rig.instrument.ReceiveAnswer(0, got, timedOut));
        // The wait stops when the port drops at 100 ms instead of running to the 4000 ms default.
        QCOMPARE(rig.clock.monotonicMs() - start, qint64(100));
    }

    void searchNeedsOnlyACr_data()
    {
        // Any reply ending in CR finds the instrument 5 ms after the probe; without a CR the
        // search runs its whole 1000 ms.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("found");
        QTest::addColumn<qint64>("elapsed");
        QTest::newRow("lone CR") << QByteArray("\r") << true << qint64(5);
        QTest::newRow("any text") << QByteArray("?\x01\r") << true << qint64(5);
        QTest::newRow("no CR") << QByteArray(">TERMODISCO") << false << qint64(1000);
    }
    void searchNeedsOnlyACr()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, found);
        QFETCH(qint64, elapsed);
        CycleRig rig;
        rig.link.setStandingReply("#FF\r", {{5, reply}});
        const qint64 start = rig.clock.monotonicMs();
        QCOMPARE(rig.instrument.FindInstrument(kSearchLimitMs), found);
        // The search writes the "#FF\r" probe exactly once, whatever the reply.
        QCOMPARE(rig.link.writes, QList<QByteArray>{"#FF\r"});
        QCOMPARE(rig.clock.monotonicMs() - start, elapsed);
    }

    void cleanAnswerRemovesMarksAndCrs()
    {
        // Every '>' and CR is removed wherever it sits, not only at the ends.
        QString s = QStringLiteral(">+0020.0>\r+1\r");
        CleanAnswer(s);
        QCOMPARE(s, QStringLiteral("+0020.0+1"));
    }

    void portNaming()
    {
        TempProgramFolder tmp;
#ifndef Q_OS_WIN
        // Without a ports/COMn entry, port n maps to /dev/ttyS(n-1): 1 gives ttyS0 and 16 gives
        // ttyS15.
        QCOMPARE(SerialPortPath(tmp.folder, 1), QStringLiteral("/dev/ttyS0"));
        QCOMPARE(SerialPortPath(tmp.folder, 16), QStringLiteral("/dev/ttyS15"));
        QVERIFY(tmp.write("ports/target", ""));
        // A ports/COM3 link is returned as the link's own path, not as its target.
        QVERIFY(QFile::link(tmp.path("ports/target"), tmp.path("ports/COM3")));
        QCOMPARE(SerialPortPath(tmp.folder, 3), tmp.path("ports/COM3"));
        // A link to a device that is gone stays the operator's port: never some other line.
        QVERIFY(QFile::link(tmp.path("ports/gone"), tmp.path("ports/COM4")));
        QCOMPARE(SerialPortPath(tmp.folder, 4), tmp.path("ports/COM4"));
#endif
    }

    void openPortReportsTheReason()
    {
        CycleRig rig;
        rig.link.failOpen = true;
        rig.link.openError = QStringLiteral("Nessun dispositivo");
        // When COM16 cannot be opened, OpenPort returns false and reports the port number and the
        // link's error text, followed by a space and CRLF.
        QVERIFY(!OpenPort(rig.link, rig.folder.folder, 16, kInstrumentBaud, rig.reporter));
        QCOMPARE(
            rig.reporter.texts,
            QStringList{"Impossibile aprire la porta di comunicazione COM16\r\n\r\nNessun dispositivo \r\n"});
        // A failed open leaves the port closed.
        QVERIFY(!rig.link.isOpen());
        rig.link.failOpen = false;
        QVERIFY(OpenPort(rig.link, rig.folder.folder, 2, kInstrumentBaud, rig.reporter));
        // kInstrumentBaud opens the link at 19200.
        QCOMPARE(rig.link.openedBauds.last(), 19200);
        QVERIFY(!ClosePort(rig.link));
    }

    void openPortNamesTheDeviceBehindALink()
    {
#ifndef Q_OS_WIN
        CycleRig rig;
        rig.link.failOpen = true;
        rig.link.openError = QStringLiteral("No such file or directory");
        const QString device = rig.folder.path(QStringLiteral("ttyUSB9"));
        QVERIFY(rig.folder.write("ports/placeholder", ""));
        QVERIFY(QFile::link(device, rig.folder.path("ports/COM5")));
        QVERIFY(!OpenPort(rig.link, rig.folder.folder, 5, kInstrumentBaud, rig.reporter));
        // When COMn is a link, the target device is named in parentheses after the error text.
        QCOMPARE(rig.reporter.texts, QStringList{"Impossibile aprire la porta di comunicazione COM5\r\n\r\n"
                                                 "No such file or directory (" +
                                                 device + ") \r\n"});
#endif
    }

    void fieldsAreCutAtSevenCharacters_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        // Eight fields of seven characters each: field k is characters 7(k-1) to 7k-1, 56 in all.
        const QString full = QStringLiteral("+0001.0+0002.0+0003.0+0004.0+0005.0+0006.0+0007.0+0008.0");
        QTest::newRow("first") << full << 1 << true << "+0001.0";
        QTest::newRow("last") << full << 8 << true << "+0008.0";
        // 55 characters leave field 8 one short, so it is not extracted and its text becomes
        // COMMERR0.
        QTest::newRow("too short") << full.left(55) << 8 << false << "COMMERR0";
        QTest::newRow("empty") << QString() << 1 << false << "COMMERR0";
    }
    void fieldsAreCutAtSevenCharacters()
    {
        QFETCH(QString, answer);
        QFETCH(int, k);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        BoardTables t;
        t.reset();
        QCOMPARE(ExtractChannel(t, answer, k), ok);
        QCOMPARE(t.ReadingText[k], text);
    }

    void fieldsAreClassified_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<int>("code");
        // Codes: 0 for a number within -270.0..1372.0 inclusive, 1 for a number outside that
        // range, 2 for text that is not a number.
        QTest::newRow("good") << "+0023.4" << true << 0;
        // A decimal comma and surrounding blanks are accepted.
        QTest::newRow("comma") << "+0023,4" << true << 0;
        QTest::newRow("blanks") << " 23.4  " << true << 0;
        QTest::newRow("lowest") << "-0270.0" << true << 0;
        QTest::newRow("highest") << "+1372.0" << true << 0;
        QTest::newRow("below") << "-0270.1" << true << 1;
        QTest::newRow("above") << "+1372.1" << true << 1;
        QTest::newRow("letter") << "+00A3.4" << true << 2;
        QTest::newRow("blank") << "       " << true << 2;
        QTest::newRow("NULs") << QString(7, QChar(0)) << true << 2;
        QTest::newRow("exponent") << "+1e3000" << true << 2;
        // A channel that is not in use gives 0 whatever its text.
        QTest::newRow("unused garbage") << "garbage" << false << 0;
    }
    void fieldsAreClassified()
    {
        QFETCH(QString, field);
        QFETCH(bool, inUse);
        QFETCH(int, code);
        CfgInfo cfg = CfgInfo::nessuna();
        // Field 3 of board 2 is channel 8 + 3 = 11, so InUse[11] decides whether it is judged.
        cfg.InUse[11] = inUse;
        BoardTables board2;
        board2.reset();
        board2.ReadingText[3] = field;
        QCOMPARE(ClassifyChannel(2, 3, cfg, board2), code);
    }

    void boardsInUse_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("onlyChannel"); // 0: all in use
        QTest::addColumn<bool>("board1");
        QTest::addColumn<bool>("board2");
        // TcCount 16 uses both boards, 8 uses only board 1 (channels 1..8), and 0 uses neither.
        QTest::newRow("16") << 16 << 0 << true << true;
        QTest::newRow("8") << 8 << 0 << true << false;
        QTest::newRow("0") << 0 << 0 << false << false;
        // With only channel 12 in use, board 1 is idle, and board 2 counts only when TcCount
        // reaches past 8.
        QTest::newRow("only 12") << 16 << 12 << false << true;
        QTest::newRow("only 12, count 8") << 8 << 12 << false << false;
    }
    void boardsInUse()
    {
        QFETCH(int, count);
        QFETCH(int, onlyChannel);
        QFETCH(bool, board1);
        QFETCH(bool, board2);
        CfgInfo cfg = CfgInfo::nessuna();
        cfg.TcCount = qint16(count);
        if (onlyChannel)
            for (int c = 1; c <= 16; ++c)
                cfg.InUse[c] = c == onlyChannel;
        QCOMPARE(Board1InUse(cfg), board1);
        QCOMPARE(Board2InUse(cfg), board2);
    }

    void fakeAnswerHasEightPlausibleFields()
    {
        // A fixed seed makes the 200 answers the same on every run.
        QRandomGenerator random(7);
        // The form is a '>' followed by eight fields from +0020.0 to +0039.0, with no CR.
        static const QRegularExpression form(QStringLiteral("^>(\\+00(2\\d|3\\d)\\.0){8}$"));
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString a = MakeFakeAnswer(random);
            QVERIFY2(form.match(a).hasMatch(), qPrintable(a));
            // Only the first field is collected; its spread shows that the values are drawn rather
            // than fixed.
            seen.insert(a.mid(1, 7));
        }
        QCOMPARE(seen.size(), 20); // 20 .. 39, all drawn
    }
};

QTEST_GUILESS_MAIN(TestInstrumentLink)
#include "test_instrument_link.moc"
