/*
 * Reads and writes the recipe settings file. loadRecipe checks that the file exists, is a regular
 * file and fits under the size cap, then passes the bytes to parseRecipe. parseRecipe matches each
 * line against the fixed key table and fills the fields through fieldOf. Any line fault rejects
 * the whole file, and settingsProblem judges the finished settings last. formatRecipe writes the
 * same table back in its order. saveRecipe refuses settings with a problem before writing through
 * QSaveFile.
 */
#include "analysis/RecipeFile.h"

#include "core/Text1252.h"
#include "core/TextHelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>

namespace calorvue::analysis {

namespace {

// The file holds five short lines; anything much larger is not ours.
constexpr qint64 kMaxFileBytes = 4096;

// Ties a settings field to its name in the file. The order of kKeys is both the order in which
// lines are written and the index into the parser's seen flags.
struct Key
{
    RecipeField field;
    const char *name;
};
constexpr std::array<Key, 5> kKeys{{{RecipeField::Setpoint, "SETPOINT"},
                                    {RecipeField::Band, "BANDA"},
                                    {RecipeField::Hold, "MANTENIMENTO"},
                                    {RecipeField::MaxRange, "ESCURSIONE_MAX"},
                                    {RecipeField::Max3Sigma, "TRE_SIGMA_MAX"}}};

// Any fault yields empty settings and a reason, so no field from a half-read file is ever kept.
RecipeLoad damaged(const QString &why)
{
    return {RecipeSettings{}, why};
}

QString lineProblem(int line, const QString &why)
{
    return QCoreApplication::translate("RecipeFile", "riga %1: %2").arg(line).arg(why);
}

// Wraps a cause with the file name for the message bar.
QString fileNote(const QString &why)
{
    return QCoreApplication::translate("RecipeFile",
                                       "Ricetta non letta da %1 (%2): nessun criterio in uso. "
                                       "Il file resta com'è finché la ricetta non viene salvata.")
        .arg(QLatin1String(kRecipeFileName), why);
}

} // namespace

RecipeLoad parseRecipe(const QByteArray &bytes)
{
    RecipeSettings s;
    // One flag per key, so a key given twice is rejected even when its first value was blank.
    std::array<bool, kKeys.size()> seen{};
    const QStringList lines = decode1252(bytes).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Lines are split on LF, so a CR LF line keeps a trailing CR that must be dropped.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const int lineNo = i + 1;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            return damaged(lineProblem(lineNo, QCoreApplication::translate("RecipeFile", "manca \"=\"")));
        const QString name = line.left(eq).trimmed();
        std::size_t k = 0;
        // Names are matched without regard to case and after trimming, so "banda = 1,5" is
        // accepted as BANDA.
        while (k < kKeys.size() && name.compare(QLatin1String(kKeys[k].name), Qt::CaseInsensitive) != 0)
            ++k;
        if (k == kKeys.size())
            return damaged(
                lineProblem(lineNo, QCoreApplication::translate("RecipeFile", "voce sconosciuta")));
        if (seen[k])
            return damaged(lineProblem(
                lineNo,
                QCoreApplication::translate("RecipeFile", "%1 ripetuto").arg(QLatin1String(kKeys[k].name))));
        seen[k] = true;
        const QString value = line.mid(eq + 1).trimmed();
        // A blank value marks the key as seen but leaves the field unset, which means the figure
        // is not given.
        if (value.isEmpty())
            continue;
        double v = 0;
        if (!parseNumber(value, &v, true))
            return damaged(lineProblem(lineNo, QCoreApplication::translate("RecipeFile", "%1 non è un numero")
                                                   .arg(QLatin1String(kKeys[k].name))));
        // Adding zero stores -0 as 0.
        fieldOf(s, kKeys[k].field) = v + 0.0;
    }
    QString problem = settingsProblem(s);
    if (!problem.isEmpty()) {
        // The settings texts end in a full stop; it is dropped because fileNote puts the reason
        // inside parentheses.
        if (problem.endsWith(QLatin1Char('.')))
            problem.chop(1);
        return damaged(problem);
    }
    return {s, {}};
}

QByteArray formatRecipe(const RecipeSettings &settings)
{
    QString text;
    for (const Key &key : kKeys) {
        text += QLatin1String(key.name) + QLatin1Char('=');
        // An unset field is written as "KEY=" with nothing after it. The C locale always gives "."
        // as the decimal mark.
        if (const auto v = fieldOf(settings, key.field))
            text += fieldText(*v, QLocale::c());
        text += QStringLiteral("\r\n");
    }
    return encode1252(text);
}

RecipeLoad loadRecipe(const ProgramFolder &folder)
{
    const QString path = folder.file(QLatin1String(kRecipeFileName));
    const QFileInfo info(path);
    // A missing file is not a fault: the result is empty settings with no note.
    if (!info.exists())
        return {};
    if (!info.isFile())
        return damaged(fileNote(QCoreApplication::translate("RecipeFile", "non è un file")));
    if (info.size() > kMaxFileBytes)
        return damaged(fileNote(QCoreApplication::translate("RecipeFile", "file troppo grande")));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return damaged(fileNote(f.errorString()));
    // Reading one byte past the cap catches a file that has grown since the size check.
    const QByteArray bytes = f.read(kMaxFileBytes + 1);
    if (f.error() != QFileDevice::NoError)
        return damaged(fileNote(f.errorString()));
    if (bytes.size() > kMaxFileBytes)
        return damaged(fileNote(QCoreApplication::translate("RecipeFile", "file troppo grande")));
    RecipeLoad load = parseRecipe(bytes);
    // The parser's reason comes without the file name, so it is wrapped here.
    if (!load.note.isEmpty())
        load.note = fileNote(load.note);
    return load;
}

bool saveRecipe(const ProgramFolder &folder, const RecipeSettings &settings, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString problem = settingsProblem(settings);
    if (!problem.isEmpty())
        return fail(problem);
    // Written beside the old file and renamed over it: a failure leaves the old one.
    QSaveFile f(folder.file(QLatin1String(kRecipeFileName)));
    if (!f.open(QIODevice::WriteOnly))
        return fail(f.errorString());
    const QByteArray bytes = formatRecipe(settings);
    // On a short write, the error text is taken first and then the partial temporary file is
    // discarded, so the old file stays in place.
    if (f.write(bytes) != bytes.size()) {
        const QString why = f.errorString();
        f.cancelWriting();
        return fail(why);
    }
    // commit is what puts the new file in place of the old one; if it fails, the old file remains.
    if (!f.commit())
        return fail(f.errorString());
    return true;
}

} // namespace calorvue::analysis
