#pragma once
#include <QDir>
#include <QString>

namespace calorvue {

// Where calorvue.par, nomachine.txt, ports/ and dati/ live: the executable's
// folder in the program, a temporary folder in tests.
class ProgramFolder
{
public:
    explicit ProgramFolder(QString path) : m_path(QDir::cleanPath(std::move(path))) {}
    const QString &path() const { return m_path; }
    QString file(const QString &relative) const { return m_path + QLatin1Char('/') + relative; }
    QString dati() const { return file(QStringLiteral("dati")); }
    QString configs() const { return file(QStringLiteral("dati/configs")); }
    QString logfiles() const { return file(QStringLiteral("dati/logfiles")); }

private:
    QString m_path;
};

} // namespace calorvue
