#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace calorvue::report {

// calorvue-report without its process: the arguments in, the JSON to out,
// messages to err; returns the exit status.
int runReport(const QStringList &args, const std::function<void(const QByteArray &)> &out,
              const std::function<void(const QString &)> &err);

} // namespace calorvue::report
