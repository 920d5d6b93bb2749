/*
 * Writes, checks, reads for editing and deletes the configuration files in dati/configs.
 * cfgFileText builds the layout parseCfgText reads: the type line, the count line and one
 * ZeroPad-keyed map position per channel, each ending in CR LF and encoded as Windows-1252.
 * saveCfgFile runs cfgContentProblem and a name check, then replaces the file whole through
 * saveWholeFile. cfgNameProblem is the stricter check for a new name. readCfgForEditing fills the
 * record as loading does, then repeats the reader's rules to name each faulty line.
 */
#include "files/CfgFileWriter.h"

#include "core/Text1252.h"
#include "core/TextHelpers.h"
#include "core/WholeFileSave.h"
#include "files/CfgFile.h"
#include "files/FileSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace calorvue {

namespace {

const QString kTypeKey = QStringLiteral("TC_TYPE=");
const QString kCountKey = QStringLiteral("TC_COUNT=");

QString cfgPath(const ProgramFolder &folder, const QString &name)
{
    return folder.configs() + QLatin1Char('/') + name + QStringLiteral(".cfg");
}

// encode1252 writes "?" for any character it cannot hold, so the round trip differs from the text
// exactly when such a character is present.
bool holds1252(const QString &text)
{
    return decode1252(encode1252(text)) == text;
}

} // namespace

QByteArray cfgFileText(const CfgInfo &cfg)
{
    QString text = kTypeKey + cfg.TcType + QStringLiteral("\r\n");
    text += kCountKey + QString::number(cfg.TcCount) + QStringLiteral("\r\n");
    // A MapPos of 0 (OFF) is written as "0", which the reader counts as a good line without
    // setting a position.
    for (int n = 1; n <= kChannelCount; ++n)
        text += ZeroPad(n, 2) + QLatin1Char('=') + QString::number(cfg.MapPos[n]) + QStringLiteral("\r\n");
    return encode1252(text);
}

QString cfgContentProblem(const CfgInfo &cfg)
{
    // A line break would split the type line and shift every following line by one.
    if (cfg.TcType.contains(QLatin1Char('\r')) || cfg.TcType.contains(QLatin1Char('\n')))
        return QCoreApplication::translate("CfgFileWriter", "Il tipo di termocoppia non può andare a capo");
    if (!holds1252(cfg.TcType))
        return QCoreApplication::translate(
            "CfgFileWriter", "Il tipo di termocoppia contiene caratteri che il file non può contenere");
    // The reader removes every "TC_TYPE=" from the first line, so a type containing it would read
    // back shorter.
    if (cfg.TcType.contains(kTypeKey))
        return QCoreApplication::translate("CfgFileWriter",
                                           "Il tipo di termocoppia non può contenere \"TC_TYPE=\"");
    if (cfg.TcCount < 1 || cfg.TcCount > kChannelCount)
        return QCoreApplication::translate("CfgFileWriter", "Il numero di termocoppie va da 1 a 16");
    for (int n = 1; n <= kChannelCount; ++n) {
        // 0 is allowed and means OFF.
        if (cfg.MapPos[n] < 0 || cfg.MapPos[n] > 40)
            return QCoreApplication::translate("CfgFileWriter",
                                               "TC%1: la posizione va da 1 a 40 (OFF: nessuna)")
                .arg(n);
        // Each non-zero position is compared with every earlier channel, so the message names the
        // lower channel first: TC3 and TC7 both at 12 give "TC3 e TC7 sono nella stessa posizione
        // 12".
        for (int m = 1; m < n; ++m)
            if (cfg.MapPos[n] != 0 && cfg.MapPos[m] == cfg.MapPos[n])
                return QCoreApplication::translate("CfgFileWriter",
                                                   "TC%1 e TC%2 sono nella stessa posizione %3")
                    .arg(m)
                    .arg(n)
                    .arg(cfg.MapPos[n]);
    }
    return QString();
}

QString cfgNameProblem(const ProgramFolder &folder, const QString &name)
{
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("CfgFileWriter", "Manca il nome della configurazione");
    // A name such as " Prova" is refused here, not trimmed.
    if (name != name.trimmed())
        return QCoreApplication::translate("CfgFileWriter",
                                           "Il nome non può iniziare o finire con uno spazio");
    if (name == kNoCfgName)
        return QCoreApplication::translate("CfgFileWriter",
                                           "\"(nessuna)\" indica che non si usa una configurazione");
    // Folder separators and ".." would leave dati/configs; the rest are what a
    // Windows file name cannot hold, so the folder can be copied there.
    static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : name)
        if (kForbidden.contains(c) || c.unicode() < 0x20)
            return QCoreApplication::translate("CfgFileWriter", "Il nome non può contenere %1")
                .arg(c.unicode() < 0x20
                         ? QCoreApplication::translate("CfgFileWriter", "caratteri di controllo")
                         : QString(c));
    // A name ending in "." is refused here as well, since Windows drops trailing dots from file
    // names.
    if (!isSafeCfgName(name) || name.endsWith(QLatin1Char('.')))
        return QCoreApplication::translate("CfgFileWriter",
                                           "Il nome porterebbe fuori dalla cartella delle configurazioni");
    if (!holds1252(name))
        return QCoreApplication::translate(
            "CfgFileWriter", "Il nome contiene caratteri che il file dei parametri non può contenere");
    // Folders count too, and case is ignored, so "Prova" is refused when "PROVA.cfg" exists; the
    // message shows the name as found.
    const QStringList files =
        QDir(folder.configs()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &file : files)
        if (QString::compare(file, name + QStringLiteral(".cfg"), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("CfgFileWriter",
                                               "Esiste già una configurazione con questo nome (%1)")
                .arg(file);
    return QString();
}

bool saveCfgFile(const ProgramFolder &folder, const CfgInfo &cfg, QString *why)
{
    if (const QString problem = cfgContentProblem(cfg); !problem.isEmpty()) {
        *why = problem;
        return false;
    }
    // cfg.Name does not go through cfgNameProblem here, so an existing file of that name is
    // replaced; only names that leave the folder, and kNoCfgName, are refused.
    if (!isSafeCfgName(cfg.Name) || cfg.Name == kNoCfgName) {
        *why = QCoreApplication::translate("CfgFileWriter",
                                           "Il nome porterebbe fuori dalla cartella delle configurazioni");
        return false;
    }
    // Only dati/configs is made here; the failure's reason goes to *why.
    if (!ensureFolder(folder.configs(), why))
        return false;
    return saveWholeFile(cfgPath(folder, cfg.Name), cfgFileText(cfg), why);
}

CfgForEditing readCfgForEditing(const ProgramFolder &folder, const QString &name)
{
    CfgForEditing read;
    // Name is set before any check, so it is filled in even when the file is missing.
    read.cfg.Name = name;
    const QString path = cfgPath(folder, name);
    if (!isSafeCfgName(name) || !QFileInfo(path).isFile()) {
        read.problems << cfgNotFoundText();
        return read;
    }
    // exists stays true from here on, even when reading or parsing fails.
    read.exists = true;
    QByteArray bytes;
    QString error;
    if (!readFileBytes(path, &bytes, &error)) {
        read.problems << error;
        return read;
    }
    const QString text = decode1252(bytes);
    // The result is not used: the problems come from the line checks below, and read.cfg keeps
    // whatever parsing set.
    parseCfgText(name, text, read.cfg);
    // Set again, since parsing also writes Name.
    read.cfg.Name = name;
    // The reader's rules again, line by line, to say which line is wrong.
    const QStringList lines = splitTextLines(text);
    if (lines.isEmpty()) {
        read.problems << QCoreApplication::translate("CfgFileWriter", "Il file è vuoto");
        return read;
    }
    double value = 0;
    if (lines.size() < 2 || !parseNumber(QString(lines.at(1)).remove(kCountKey), &value, false) ||
        value < 1 || value > kChannelCount)
        read.problems << QCoreApplication::translate(
                             "CfgFileWriter", "riga 2: il numero di termocoppie non è da 1 a 16 (\"%1\")")
                             .arg(lines.size() < 2 ? QString() : lines.at(1));
    for (int n = 1; n <= kChannelCount; ++n) {
        const int index = n + 1;
        if (index >= lines.size()) {
            read.problems << QCoreApplication::translate("CfgFileWriter",
                                                         "riga %1: manca la riga del canale %2")
                                 .arg(index + 1)
                                 .arg(ZeroPad(n, 2));
            continue;
        }
        const QString key = ZeroPad(n, 2) + QLatin1Char('=');
        if (!parseNumber(QString(lines.at(index)).remove(key), &value, false))
            read.problems << QCoreApplication::translate("CfgFileWriter",
                                                         "riga %1: \"%2\" non è \"%3\" seguito da un numero")
                                 .arg(index + 1)
                                 .arg(lines.at(index), key);
    }
    return read;
}

bool deleteCfgFile(const ProgramFolder &folder, const QString &name, QString *why)
{
    // A name that could leave the folder, or kNoCfgName, is answered as not found rather than
    // removed.
    if (!isSafeCfgName(name) || name == kNoCfgName) {
        *why = cfgNotFoundText();
        return false;
    }
    QFile file(cfgPath(folder, name));
    // A file that is already missing also fails here, with QFile's own message.
    if (!file.remove()) {
        *why = file.errorString();
        return false;
    }
    return true;
}

} // namespace calorvue
