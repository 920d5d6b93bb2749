#include "archive/ArchiveSchema.h"

namespace calorvue::archive {

const std::vector<QStringList> &migrations()
{
    // Version 1. Dates are ISO 8601 text (local time, as the recording's
    // header gives it), which sorts in time order on both engines. Flags are
    // 0/1 integers. A run's figures are one row each in run_figures, so that
    // a drift chart is one indexed lookup however many figures there are.
    static const std::vector<QStringList> steps{
        {QStringLiteral("CREATE TABLE runs ("
                        " sha256 TEXT PRIMARY KEY,"
                        " file TEXT NOT NULL,"
                        " path TEXT NOT NULL,"
                        " start TEXT NOT NULL,"
                        " rec_date TEXT NOT NULL,"
                        " rec_start TEXT NOT NULL,"
                        " rec_end TEXT,"
                        " operator_name TEXT NOT NULL,"
                        " equipment TEXT NOT NULL,"
                        " configuration TEXT NOT NULL,"
                        " period_ms BIGINT,"
                        " row_count BIGINT NOT NULL,"
                        " duration_s DOUBLE PRECISION,"
                        " complete INTEGER NOT NULL,"
                        " recipe_setpoint DOUBLE PRECISION,"
                        " recipe_band DOUBLE PRECISION,"
                        " recipe_hold DOUBLE PRECISION,"
                        " limit_range DOUBLE PRECISION,"
                        " limit_three_sigma DOUBLE PRECISION,"
                        " verdict_pass INTEGER,"
                        " three_sigma_max DOUBLE PRECISION,"
                        " range_max DOUBLE PRECISION,"
                        " report TEXT NOT NULL,"
                        " wafer TEXT NOT NULL,"
                        " station TEXT NOT NULL,"
                        " lot TEXT NOT NULL,"
                        " comment_text TEXT NOT NULL,"
                        " excluded_reason TEXT,"
                        " imported_at TEXT NOT NULL)"),
         QStringLiteral("CREATE INDEX runs_by_equipment ON runs (equipment, configuration, start, file)"),
         QStringLiteral("CREATE INDEX runs_by_start ON runs (start, file)"),
         QStringLiteral("CREATE TABLE run_figures ("
                        " sha256 TEXT NOT NULL,"
                        " figure TEXT NOT NULL,"
                        " value DOUBLE PRECISION NOT NULL,"
                        " PRIMARY KEY (sha256, figure))"),
         QStringLiteral("CREATE TABLE run_files ("
                        " sha256 TEXT NOT NULL,"
                        " kind TEXT NOT NULL,"
                        " name TEXT NOT NULL,"
                        " size BIGINT NOT NULL,"
                        " data %BLOB% NOT NULL,"
                        " PRIMARY KEY (sha256, kind))"),
         QStringLiteral("CREATE TABLE baselines ("
                        " equipment TEXT PRIMARY KEY,"
                        " sha256 TEXT NOT NULL)")},
        // Version 2. The offsets in force when a run was recorded (its values
        // went through them; none for a file imported from elsewhere), one row
        // per channel; and each calibration applied to an offset file: when,
        // against which run and reference, the offsets before and after.
        {QStringLiteral("CREATE TABLE run_offsets ("
                        " sha256 TEXT NOT NULL,"
                        " channel INTEGER NOT NULL,"
                        " offset_c DOUBLE PRECISION NOT NULL,"
                        " PRIMARY KEY (sha256, channel))"),
         QStringLiteral("CREATE TABLE calibrations ("
                        " applied_at TEXT NOT NULL,"
                        " sha256 TEXT NOT NULL,"
                        " file TEXT NOT NULL,"
                        " reference_c DOUBLE PRECISION NOT NULL,"
                        " offset_file TEXT NOT NULL,"
                        " PRIMARY KEY (applied_at, sha256))"),
         QStringLiteral("CREATE TABLE calibration_offsets ("
                        " applied_at TEXT NOT NULL,"
                        " sha256 TEXT NOT NULL,"
                        " channel INTEGER NOT NULL,"
                        " before_c DOUBLE PRECISION NOT NULL,"
                        " after_c DOUBLE PRECISION NOT NULL,"
                        " PRIMARY KEY (applied_at, sha256, channel))")},
        // Version 3. The drift chart reads the runs' side from this index
        // alone, already in time order: never the run's row, whose report
        // text spans several pages in SQLite and would be walked through for
        // every run to reach the columns after it.
        {QStringLiteral("CREATE INDEX runs_for_charts ON runs"
                        " (equipment, start, file, configuration, excluded_reason, sha256)")},
        // Version 4. A drift chart is one range of one index: each figure row
        // carries the few columns of its run a chart selects and sorts on
        // (copied at import, the exclusion kept in step by ESCLUDI/INCLUDI),
        // so a chart of ten thousand runs no longer looks each run's figure up
        // in a second tree. The runs' chart index of version 3 goes with it.
        {QStringLiteral("ALTER TABLE run_figures ADD COLUMN equipment TEXT"),
         QStringLiteral("ALTER TABLE run_figures ADD COLUMN configuration TEXT"),
         QStringLiteral("ALTER TABLE run_figures ADD COLUMN start TEXT"),
         QStringLiteral("ALTER TABLE run_figures ADD COLUMN file TEXT"),
         QStringLiteral("ALTER TABLE run_figures ADD COLUMN excluded_reason TEXT"),
         QStringLiteral("UPDATE run_figures SET equipment = r.equipment, configuration = r.configuration,"
                        " start = r.start, file = r.file, excluded_reason = r.excluded_reason"
                        " FROM runs r WHERE r.sha256 = run_figures.sha256"),
         QStringLiteral("CREATE INDEX run_figures_for_charts ON run_figures"
                        " (equipment, figure, start, file, configuration, excluded_reason, value)"),
         QStringLiteral("DROP INDEX runs_for_charts")},
    };
    return steps;
}

} // namespace calorvue::archive
