#include "files/ParamFile.h"

#include "core/Text1252.h"
#include "core/TextHelpers.h"
#include "files/FileSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace calorvue {

namespace {

const QString kParamFileName = QStringLiteral("calorvue.par");
constexpr qint16 kDefaultSamplingIndex = 2;
constexpr qint16 kDefaultCommPort = 1;

qint16 numberInRange(const QString &piece, int low, int high, qint16 fallback)
{
    double value = 0;
    if (!parseNumber(piece, &value, false) || value < low || value > high)
        return fallback;
    return static_cast<qint16>(roundHalfEvenInt(value));
}

// The file's first line, without decoding the rest of a possibly large file.
QString firstLine(const QByteArray &bytes)
{
    qsizetype end = bytes.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\r' || bytes.at(i) == '\n') {
            end = i;
            break;
        }
    }
    return decode1252(bytes.left(end));
}

} // namespace

void parseAppParamsLine(const QString &line, AppSettings &settings)
{
    const QStringList pieces = line.split(QChar(0));
    if (pieces.size() != 6) {
        settings.Cfg.Name = kNoCfgName;
        settings.Operator.clear();
        settings.Equipment.clear();
        settings.SamplingIndex = kDefaultSamplingIndex;
        settings.CommPort = kDefaultCommPort;
        return;
    }
    settings.Cfg.Name = pieces.at(0);
    settings.Operator = pieces.at(1);
    settings.Equipment = pieces.at(2);
    settings.SamplingIndex = numberInRange(pieces.at(3), 1, 9, kDefaultSamplingIndex);
    settings.CommPort = numberInRange(pieces.at(4), 1, 16, kDefaultCommPort);
}

QByteArray formatAppParams(const AppSettings &settings)
{
    const QChar nul(0);
    // A NUL, CR or LF inside a text (pasted into a field) would split the one
    // line into a wrong number of pieces, and the next start would reset all
    // five settings: such characters are written as blanks.
    const auto field = [](QString text) {
        for (QChar &c : text)
            if (c == QChar(0) || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                c = QLatin1Char(' ');
        return text;
    };
    const QString line = field(settings.Cfg.Name) + nul + field(settings.Operator) + nul +
                         field(settings.Equipment) + nul + QString::number(settings.SamplingIndex) + nul +
                         QString::number(settings.CommPort) + nul + QStringLiteral("\r\n");
    return encode1252(line);
}

FileStatus LoadAppParams(const ProgramFolder &folder, AppSettings &settings)
{
    const QString path = folder.file(kParamFileName);
    if (!QFileInfo::exists(path)) {
        // First start: leave a file holding one empty line.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return FileProblem::systemFailure(f.errorString());
        if (f.write("\r\n", 2) != 2 || !f.flush())
            return FileProblem::systemFailure(f.errorString());
        f.close();
    }
    QByteArray bytes;
    QString error;
    if (!readFileBytes(path, &bytes, &error))
        return FileProblem::systemFailure(error);
    parseAppParamsLine(firstLine(bytes), settings);
    return {};
}

FileStatus SaveAppParams(const ProgramFolder &folder, const AppSettings &settings)
{
    // Written beside the old file and renamed over it: a failure leaves the old one.
    QSaveFile f(folder.file(kParamFileName));
    if (!f.open(QIODevice::WriteOnly))
        return FileProblem::systemFailure(f.errorString());
    const QByteArray bytes = formatAppParams(settings);
    if (f.write(bytes) != bytes.size()) {
        const QString error = f.errorString();
        f.cancelWriting();
        return FileProblem::systemFailure(error);
    }
    if (!f.commit())
        return FileProblem::systemFailure(f.errorString());
    return {};
}

} // namespace calorvue
