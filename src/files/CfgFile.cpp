/*
 * Reads configuration files from dati/configs and lists the ones that can be loaded again. LoadCfg
 * makes sure dati and dati/configs exist, answers kNoCfgName without any file, and refuses unsafe
 * or missing names. Otherwise it parses the decoded text with parseCfgText into a scratch record,
 * which is returned only when every channel line gave a number. ListCfgFiles keeps only the names
 * that LoadCfg would accept and that a parameter file could hold, sorted without regard to case.
 */
#include "files/CfgFile.h"

#include "core/Text1252.h"
#include "core/TextHelpers.h"
#include "files/FileSupport.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace calorvue {

namespace {

const QString kCfgSuffix = QStringLiteral(".cfg");
constexpr int kUsedLines = 2 + kChannelCount;

// dati is made before dati/configs; the first that fails stops the pair, and its error text
// becomes the system failure.
FileStatus ensureCfgFolders(const ProgramFolder &folder)
{
    QString error;
    if (ensureFolder(folder.dati(), &error) && ensureFolder(folder.configs(), &error))
        return {};
    return FileProblem::systemFailure(error);
}

// A name that a CONFERMA would write into the parameter file and read back
// unchanged: Windows-1252 holds it, and no line break splits the file's line.
bool survives1252(const QString &name)
{
    return decode1252(encode1252(name)) == name && !name.contains(QLatin1Char('\r')) &&
           !name.contains(QLatin1Char('\n'));
}

} // namespace

bool parseCfgText(const QString &name, const QString &text, CfgInfo &record)
{
    QStringList lines = splitTextLines(text);
    if (lines.isEmpty())
        return false;
    // Only the type line, the count line and one line per channel are read; any lines after them
    // are dropped.
    if (lines.size() > kUsedLines)
        lines.resize(kUsedLines);

    record.Name = name;
    // remove drops every occurrence of the key, so "TC_TYPE=K" gives "K", and a line without the
    // key is taken whole as the type.
    record.TcType = QString(lines.at(0)).remove(QStringLiteral("TC_TYPE="));
    double value = 0;
    if (lines.size() >= 2) {
        const QString count = QString(lines.at(1)).remove(QStringLiteral("TC_COUNT="));
        // The range is checked before rounding, so 0.7 is refused; a count that is not a number or
        // is out of range leaves TcCount as the record had it.
        if (parseNumber(count, &value, false) && value >= 1 && value <= kChannelCount)
            record.TcCount = static_cast<qint16>(roundHalfEvenInt(value));
    }

    int good = 0;
    for (int n = 1; n <= kChannelCount; ++n) {
        // Channel n is on file line n+2 (list index n+1); a file that ends early stops the loop,
        // so good stays below kChannelCount and the result is false.
        const int index = n + 1;
        if (index >= lines.size())
            break;
        const QString key = ZeroPad(n, 2) + QLatin1Char('=');
        if (!parseNumber(QString(lines.at(index)).remove(key), &value, false))
            continue;
        ++good;
        // A number outside 1..40 still counts as good but sets no map position.
        if (value >= 1 && value <= 40)
            record.MapPos[n] = static_cast<qint16>(roundHalfEvenInt(value));
    }
    // A channel is in use only with a map position, a positive TcCount and a number no higher than
    // it; with TcCount 4, channel 5 at position 12 is not in use.
    for (int n = 1; n <= kChannelCount; ++n)
        record.InUse[n] = record.MapPos[n] >= 1 && record.TcCount > 0 && n <= record.TcCount;
    return good == kChannelCount;
}

FileResult<CfgInfo> LoadCfg(const ProgramFolder &folder, const QString &name)
{
    if (FileStatus folders = ensureCfgFolders(folder); !folders)
        return folders.error();
    if (name == kNoCfgName)
        return CfgInfo::nessuna();
    // A name from the parameter file must not reach outside dati/configs.
    const QString path = folder.configs() + QLatin1Char('/') + name + kCfgSuffix;
    if (!isSafeCfgName(name) || !QFileInfo(path).isFile())
        return FileProblem::refusal(cfgNotFoundText());
    QByteArray bytes;
    QString error;
    if (!readFileBytes(path, &bytes, &error))
        return FileProblem::systemFailure(error);
    CfgInfo scratch;
    // The scratch record is dropped on failure, so a partly read file never reaches the caller.
    if (!parseCfgText(name, decode1252(bytes), scratch))
        return FileProblem::refusal(cfgInvalidText());
    return scratch;
}

FileResult<CfgListing> ListCfgFiles(const ProgramFolder &folder, EventPump *pump)
{
    if (FileStatus folders = ensureCfgFolders(folder); !folders)
        return folders.error();

    struct Entry
    {
        QString name;
        QString fileName;
    };
    std::vector<Entry> entries;
    const QStringList files = QDir(folder.configs()).entryList(QDir::Files, QDir::Unsorted);
    for (const QString &fileName : files) {
        // One yield per directory entry, checked ones or not.
        if (pump)
            pump->yieldOnce();
        // LoadCfg appends ".cfg" to the list name, so only a file ending in exactly
        // ".cfg" can be loaded again under the name it is listed with.
        if (!fileName.endsWith(kCfgSuffix))
            continue;
        const QString name = fileName.chopped(kCfgSuffix.size());
        if (!isSafeCfgName(name) || name == kNoCfgName || !survives1252(name))
            continue;
        entries.push_back({name, fileName});
    }
    // Ties under the case-insensitive compare are broken by exact order, so "a" and "A" always
    // sort the same way.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.name < b.name;
    });
    // Both lists are filled in one pass, so entry i of names belongs to entry i of fileNames.
    CfgListing listing;
    for (const Entry &e : entries) {
        listing.names << e.name;
        listing.fileNames << e.fileName;
    }
    return listing;
}

} // namespace calorvue
