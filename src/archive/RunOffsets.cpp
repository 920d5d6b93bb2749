/*
 * Reads and writes the archive's per-channel offsets: the offsets a run was recorded with in
 * run_offsets, and each applied calibration as a calibrations row plus before and after rows in
 * calibration_offsets, matched by applied_at and sha256. Failures come back as false or
 * std::nullopt with *why passed through archive.message, except in insertRunOffsets, which leaves
 * *why as archive.run set it for the caller that owns the transaction.
 */
#include "archive/RunOffsets.h"

#include <QVariant>

namespace calorvue::archive {

bool insertRunOffsets(Archive &archive, QSqlQuery &query, const QString &sha256,
                      const ChannelTable<double> &offsets, QString *why)
{
    // One row per channel, all through the caller's query and transaction; the first failure stops
    // the loop and leaves any rows already inserted to that transaction.
    for (int c = 1; c <= kChannelCount; ++c) {
        if (!archive.run(
                query, QStringLiteral("INSERT INTO run_offsets (sha256, channel, offset_c) VALUES (?, ?, ?)"),
                {sha256, c, offsets[c]}, why))
            return false;
    }
    return true;
}

RunOffsetsRead runOffsets(Archive &archive, const QString &sha256)
{
    RunOffsetsRead read;
    QSqlQuery q(archive.db());
    if (!archive.run(q, QStringLiteral("SELECT channel, offset_c FROM run_offsets WHERE sha256 = ?"),
                     {sha256}, &read.why)) {
        // A failed query still returns a RunOffsetsRead, with no offsets and a non-empty why,
        // which is how a caller tells an archive error from a run with no offsets kept.
        read.why = archive.message(read.why);
        return read;
    }
    ChannelTable<double> offsets;
    int found = 0;
    while (q.next()) {
        const int c = q.value(0).toInt();
        // Rows for a channel outside 1 to kChannelCount are neither used nor counted.
        if (c >= 1 && c <= kChannelCount) {
            offsets[c] = q.value(1).toDouble();
            ++found;
        }
    }
    // All sixteen or none: the rows are written together.
    if (found == kChannelCount)
        read.offsets = offsets;
    return read;
}

bool recordCalibration(Archive &archive, const CalibrationRecord &r, QString *why)
{
    if (!archive.begin(why)) {
        *why = archive.message(*why);
        return false;
    }
    QSqlQuery q(archive.db());
    // Each failing step finishes the query before rolling back, so no active statement is left
    // open on the connection, and formats *why once here.
    auto failed = [&] {
        q.finish();
        archive.rollback();
        *why = archive.message(*why);
        return false;
    };
    if (!archive.run(q,
                     QStringLiteral("INSERT INTO calibrations (applied_at, sha256, file, reference_c, "
                                    "offset_file) VALUES (?, ?, ?, ?, ?)"),
                     {r.appliedAt, r.sha256, r.file, r.referenceC, r.offsetFile}, why))
        return failed();
    for (int c = 1; c <= kChannelCount; ++c) {
        if (!archive.run(q,
                         QStringLiteral("INSERT INTO calibration_offsets (applied_at, sha256, channel, "
                                        "before_c, after_c) VALUES (?, ?, ?, ?, ?)"),
                         {r.appliedAt, r.sha256, c, r.before[c], r.after[c]}, why))
            return failed();
    }
    // The statement is finished before commit for the same reason, so the commit does not meet an
    // open query.
    q.finish();
    if (!archive.commit(why)) {
        *why = archive.message(*why);
        return false;
    }
    return true;
}

std::optional<std::vector<CalibrationRecord>> calibrationsOf(Archive &archive, QString *why)
{
    std::vector<CalibrationRecord> out;
    QSqlQuery q(archive.db());
    if (!archive.run(
            q,
            QStringLiteral("SELECT applied_at, sha256, file, reference_c, offset_file FROM calibrations "
                           "ORDER BY applied_at, sha256"),
            {}, why)) {
        *why = archive.message(*why);
        return std::nullopt;
    }
    while (q.next()) {
        CalibrationRecord r;
        r.appliedAt = q.value(0).toString();
        r.sha256 = q.value(1).toString();
        r.file = q.value(2).toString();
        r.referenceC = q.value(3).toDouble();
        r.offsetFile = q.value(4).toString();
        out.push_back(r);
    }
    // Offsets are read in a second pass, once the calibrations' result set has been fully read,
    // reusing the same query for each calibration.
    for (CalibrationRecord &r : out) {
        if (!archive.run(q,
                         QStringLiteral("SELECT channel, before_c, after_c FROM calibration_offsets "
                                        "WHERE applied_at = ? AND sha256 = ?"),
                         {r.appliedAt, r.sha256}, why)) {
            *why = archive.message(*why);
            return std::nullopt;
        }
        // A channel with no row in calibration_offsets keeps the ChannelTable's default before and
        // after values.
        while (q.next()) {
            const int c = q.value(0).toInt();
            if (c >= 1 && c <= kChannelCount) {
                r.before[c] = q.value(1).toDouble();
                r.after[c] = q.value(2).toDouble();
            }
        }
    }
    return out;
}

} // namespace calorvue::archive
