#pragma once
#include "core/OneBased.h"

#include <QString>

namespace calorvue {

inline const QString kNoCfgName = QStringLiteral("(nessuna)");

// One configuration: thermocouple type and count, and where each channel is
// drawn on the map. "(nessuna)" is the record used without a configuration file.
struct CfgInfo
{
    QString Name;
    QString TcType;
    qint16 TcCount = 0;
    ChannelTable<qint16> MapPos; // 1..40: label of the MAPPA view; 0: not placed
    ChannelTable<bool> InUse;

    static CfgInfo nessuna();
    bool operator==(const CfgInfo &) const = default;
};

// Whether a measuring board has a channel in use in the configuration: board 1
// holds channels 1..8, board 2 channels 9..16 (and only when TcCount reaches it).
bool Board1InUse(const CfgInfo &cfg);
bool Board2InUse(const CfgInfo &cfg);

// The operator's choices kept in the parameter file.
struct AppSettings
{
    CfgInfo Cfg = CfgInfo::nessuna();
    QString Operator;
    QString Equipment;
    qint16 SamplingIndex = 2;
    qint16 CommPort = 1;
    bool operator==(const AppSettings &) const = default;
};

// Bench-test switches read once from nomachine.txt.
struct BenchFlags
{
    bool NoMachine = false;
    bool SkipBoard1Reply = false;
    bool SkipBoard2Reply = false;
    bool Board2AsAddress01 = false;
    bool Board1AsAddress02 = false;
    bool operator==(const BenchFlags &) const = default;
};

// Flags and timing of the reading session. Times are milliseconds of the
// monotonic clock; counts and offsets are 64-bit so that a session of months
// neither wraps at midnight nor overflows.
struct SessionState
{
    bool AcquisitionIdle = false;
    bool StopRequested = false;
    bool SessionInterrupted = false;
    bool IsRecording = false;
    qint32 SamplingPeriodMs = 0;
    qint64 CycleStartMs = 0;
    qint64 CycleCount = 0;
    qint64 CycleLagMs = 0;
};

// The per-channel corrections of the offset file, added to each reading.
struct ChannelTables
{
    ChannelTable<float> ChannelOffsets;
};

// Everything the program shares, owned by one object and passed by reference.
struct AppState
{
    AppSettings Settings;
    BenchFlags Bench;
    SessionState Session;
    ChannelTables Channels;

    // The values the main window's load step leaves behind.
    void resetAfterLoad();
};

} // namespace calorvue
