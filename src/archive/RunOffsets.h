#pragma once
#include "archive/Archive.h"
#include "core/OneBased.h"

#include <QSqlQuery>
#include <QString>
#include <optional>
#include <vector>

namespace calorvue::archive {

// The offsets in force when a run was recorded: its values went through them,
// so a calibration from the run starts from these. Written with the run, in
// the import's transaction (query on it); a run imported from a file has none.
bool insertRunOffsets(Archive &archive, QSqlQuery &query, const QString &sha256,
                      const ChannelTable<double> &offsets, QString *why);

// The run's offsets in force, if the archive has them.
struct RunOffsetsRead
{
    std::optional<ChannelTable<double>> offsets; // none: not kept (or no such run)
    QString why;                                 // the archive's failure, when it failed
};
RunOffsetsRead runOffsets(Archive &archive, const QString &sha256);

// A calibration applied to an offset file.
struct CalibrationRecord
{
    QString appliedAt; // ISO 8601 local time, with milliseconds
    QString sha256;    // of the soak's recording
    QString file;      // the recording's name
    double referenceC = 0;
    QString offsetFile; // the file written
    ChannelTable<double> before, after;
};

// Keeps a calibration, in one transaction. False with *why.
bool recordCalibration(Archive &archive, const CalibrationRecord &record, QString *why);
// The calibrations kept, oldest first. std::nullopt with *why on an archive error.
std::optional<std::vector<CalibrationRecord>> calibrationsOf(Archive &archive, QString *why);

} // namespace calorvue::archive
