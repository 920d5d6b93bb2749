/*
 * Each entry writes the fuzz bytes as one reader's file in a scratch program folder, runs that
 * reader on it and checks the promises it keeps, returning an empty string when they all hold and
 * a short description of what broke otherwise. The scratch folder is made once and shared by every
 * entry, and each entry overwrites only its own file, so earlier inputs leave nothing behind for
 * later ones. The offset entry hands the reader a counting pump so the yields it makes can be
 * checked against the lines of the text.
 */
#include "FuzzEntries.h"

#include "core/EventPump.h"
#include "core/Text1252.h"
#include "files/BenchFlagsFile.h"
#include "files/CfgFile.h"
#include "files/FileSupport.h"
#include "files/OffsetFile.h"
#include "files/ParamFile.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace calorvue::fuzz {

namespace {

class Pump final : public EventPump
{
public:
    // Only the number of calls is kept; the argument is ignored.
    void yieldOnce(std::optional<qint64>) override { ++yields; }
    int yields = 0;
};

// One scratch program folder for the whole run: the readers only read it.
const ProgramFolder &scratch()
{
    // Both statics are built on the first call and live until the process exits, so every entry
    // and every run uses the same folder.
    static QTemporaryDir dir;
    static const ProgramFolder folder(dir.path());
    return folder;
}

bool put(const QString &relative, const QByteArray &bytes)
{
    QString error;
    const QString path = scratch().file(relative);
    // The configs folder is made before every write, and a failure there counts as a failed write.
    if (!ensureFolder(scratch().configs(), &error))
        return false;
    QFile f(path);
    // Truncate keeps a short input from leaving the tail of an earlier, longer one; flush puts the
    // bytes in the file before the reader opens it.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

bool hasLineBreakOrNul(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

} // namespace

QString paramFileEntry(const QByteArray &bytes)
{
    if (!put(QStringLiteral("calorvue.par"), bytes))
        return QStringLiteral("cannot write the scratch file");
    AppSettings s;
    // Seven is a marker: loading must not change the count, and the check two steps below catches
    // any load that does.
    s.Cfg.TcCount = 7; // not the file's to change
    if (!LoadAppParams(scratch(), s))
        return QStringLiteral("loading a readable file failed");
    // Any accepted file must leave the sampling index within 1..9 and the port within 1..16.
    if (s.SamplingIndex < 1 || s.SamplingIndex > 9 || s.CommPort < 1 || s.CommPort > 16)
        return QStringLiteral("index or port out of range");
    if (s.Cfg.TcCount != 7)
        return QStringLiteral("loading touched more than the name of the configuration");
    if (hasLineBreakOrNul(s.Cfg.Name) || hasLineBreakOrNul(s.Operator) || hasLineBreakOrNul(s.Equipment))
        return QStringLiteral("a field holds a line break or NUL");
    // What was loaded survives a save and a load unchanged.
    if (!SaveAppParams(scratch(), s))
        return QStringLiteral("saving failed");
    AppSettings back;
    // The second load starts from the same marker, so the equality compares only what the file
    // loaded.
    back.Cfg.TcCount = 7;
    if (!LoadAppParams(scratch(), back) || !(back == s))
        return QStringLiteral("save and load changed the settings");
    return {};
}

QString cfgFileEntry(const QByteArray &bytes)
{
    if (!put(QStringLiteral("dati/configs/F.cfg"), bytes))
        return QStringLiteral("cannot write the scratch file");
    const FileResult<CfgInfo> loaded = LoadCfg(scratch(), QStringLiteral("F"));
    // A refused file passes only when the report is the text for kCfgInvalid.
    if (!loaded) {
        if (loaded.error().boxText() != refusalText(kCfgInvalid))
            return QStringLiteral("a refused file gave another report: ") + loaded.error().boxText();
        return {};
    }
    const CfgInfo &target = *loaded;
    if (target.Name != QLatin1String("F") || target.TcCount < 0 || target.TcCount > 16)
        return QStringLiteral("name or count wrong");
    for (int n = 1; n <= kChannelCount; ++n) {
        if (target.MapPos[n] < 0 || target.MapPos[n] > 40)
            return QStringLiteral("map position out of range");
        // A channel is in use exactly when it has a map position and its number is within the
        // count; with TcCount 12, channel 13 at position 5 must not be in use.
        if (target.InUse[n] != (target.MapPos[n] > 0 && n <= target.TcCount))
            return QStringLiteral("in-use rule broken");
    }
    return {};
}

QString offsetFileEntry(const QByteArray &bytes)
{
    if (!put(QStringLiteral("dati/offset.tcr"), bytes))
        return QStringLiteral("cannot write the scratch file");
    Pump pump;
    ChannelTable<float> offsets;
    // Filling with 42 shows whether a refusal really resets every offset: any entry still at 42
    // fails the zero check below.
    offsets.fill(42.0f);
    const FileStatus loaded = LoadOffsets(scratch(), offsets, pump);
    if (loaded) {
        for (float v : offsets) {
            if (!(v >= -99.9f && v <= 99.9f))
                return QStringLiteral("an accepted offset lies outside -99.9..99.9");
        }
        // The reader must yield once for each line of the text decoded from Windows-1252 and split
        // as splitTextLines does.
        if (pump.yields != splitTextLines(decode1252(bytes)).size())
            return QStringLiteral("not one yield per line");
        return {};
    }
    const QString text = loaded.error().boxText();
    if (text == refusalText(kOffsetsInvalid)) {
        for (float v : offsets) {
            if (v != 0.0f)
                return QStringLiteral("an invalid file left a non-zero offset");
        }
        return {};
    }
    // The only other accepted outcome is the failure report for kOffsetsOverflow.
    if (text != systemFailureText(kOffsetsOverflow))
        return QStringLiteral("unexpected report: ") + text;
    return {};
}

QString benchFlagsEntry(const QByteArray &bytes)
{
    if (!put(QStringLiteral("nomachine.txt"), bytes))
        return QStringLiteral("cannot write the scratch file");
    const BenchFlags flags = ReadBenchFlags(scratch());
    // Reading the file and parsing the same bytes directly must give equal flags.
    if (!(flags == parseBenchFlags(bytes)))
        return QStringLiteral("the file and its bytes give different flags");
    const bool laterLineFlag =
        flags.SkipBoard1Reply || flags.SkipBoard2Reply || flags.Board2AsAddress01 || flags.Board1AsAddress02;
    // Only "\r\n" counts as a line break here, so bytes without it are a single line and must
    // leave these four flags unset.
    if (!bytes.contains("\r\n") && laterLineFlag)
        return QStringLiteral("a one-line file set a flag of a later line");
    return {};
}

} // namespace calorvue::fuzz
