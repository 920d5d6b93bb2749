// Replay benchmark on a 10-hour recording at 0,5 s (72,000 rows, 16 channels)
// written in the program's format:
//  - reference: the recording reader alone reading the whole file;
//  - open: the file read into a replay source (reader + compact rows);
//  - seek: from the first row to the last, every row handed to the ANDAMENTO
//    tab and to the uniformity figures (what dragging the slider to the end
//    costs after going back to the start);
//  - fastest: the whole recording replayed as fast as possible, turn by turn
//    as the event loop runs it.
// Each figure is the median of several runs; the targets keep the slider and
// the window responsive on the longest recordings the program makes.
#include "analysis/RecordingReader.h"
#include "analysis/UniformityAnalysis.h"
#include "core/Clock.h"
#include "replay/RecordingSource.h"
#include "replay/ReplayController.h"
#include "views/TrendTab.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using namespace calorvue;

namespace {
constexpr int kRows = 72000;
constexpr int kRuns = 5;

bool writeRecording(const QString &path)
{
    QByteArray out =
        "DATA,[12 12 2026]\r\nORA INIZIO,[08.00.00]\r\nOPERATORE,[BENCH]\r\nAPPARECCHIATURA,[Forno]\r\n"
        "CONFIGURAZIONE,[FORNO_A]\r\nCAMPIONAMENTO,[500 msec.]\r\n\r\nTIME [sec],,";
    for (int c = 1; c <= 16; ++c)
        out += "[TC" + QByteArray::number(c).rightJustified(2, '0') +
               " \xB0"
               "C],";
    out += "\r\n";
    for (int i = 0; i < kRows; ++i) {
        out += "+" + QByteArray::number(i / 2.0) + ",,";
        for (int c = 1; c <= 16; ++c) {
            const double v = 25 + 125 * (1 - std::exp(-i / 3600.0)) + 0.1 * std::sin(i * 0.37 + c);
            const int tenths = int(std::lround(v * 10));
            out += "+" + QByteArray::number(tenths / 10).rightJustified(4, '0') + "." +
                   QByteArray::number(tenths % 10) + ",";
        }
        out += "\r\n";
    }
    out += "\r\nORA FINE,[18.00.00]\r\n";
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

// The uniformity figures as the UNIFORMITÀ tab keeps them.
class FiguresSink : public ReadingSink
{
public:
    void passEnded(const PassRecord &pass) override { m_analysis.add(analysis::rowFromPass(pass)); }
    void reset() { m_analysis = analysis::UniformityAnalysis(); }
    qint64 rows() const { return m_analysis.rows(); }

private:
    analysis::UniformityAnalysis m_analysis;
};

template <typename F> double medianMs(F &&work)
{
    std::vector<double> ms;
    for (int r = 0; r < kRuns; ++r) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void line(const char *what, double ms, double referenceMs, double targetMs)
{
    std::printf("| %-44s | %9.1f | %7.2f | %8.0f | %-6s |\n", what, ms, ms / referenceMs, targetMs,
                ms <= targetMs ? "met" : "missed");
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SY_261212_080000.csv"));
    if (!writeRecording(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }

    QString why;
    const double reader = medianMs([&] {
        const auto rec = analysis::readRecordingFile(path);
        if (!rec || rec->rows.size() != std::size_t(kRows))
            std::abort();
    });
    RecordingSource source;
    const double open = medianMs([&] {
        RecordingSource s;
        if (!s.open(path, &why) || s.rowCount() != kRows)
            std::abort();
    });
    if (!source.open(path, &why))
        return 1;

    SystemClock clock;
    TrendTab tab;
    tab.resize(1200, 700);
    FiguresSink figures;
    ReplayController replay(source, clock);
    replay.addSink(&tab, ReplayController::kEveryRow, [&] { tab.startSession(); });
    replay.addSink(&figures, ReplayController::kEveryRow, [&] { figures.reset(); });
    const double seek = medianMs([&] {
        replay.seek(0);
        replay.seek(kRows - 1);
        if (tab.panel()->series().size() != kRows || figures.rows() != kRows)
            std::abort();
    });
    // Where the seek's time goes: making the passes, and each sink alone.
    const double passes = medianMs([&] {
        qint64 sum = 0;
        for (int i = 0; i < kRows; ++i)
            sum += source.pass(i).Outcomes[16].Text.size();
        if (sum == 0)
            std::abort();
    });
    auto alone = [&](ReadingSink &sink, const std::function<void()> &reset) {
        ReplayController r(source, clock);
        r.addSink(&sink, ReplayController::kEveryRow, reset);
        return medianMs([&] {
            r.seek(0);
            r.seek(kRows - 1);
        });
    };
    TrendTab lone;
    lone.resize(1200, 700);
    const double trendOnly = alone(lone, [&] { lone.startSession(); });
    FiguresSink loneFigures;
    const double figuresOnly = alone(loneFigures, [&] { loneFigures.reset(); });

    replay.setSpeed(ReplaySpeed::Fastest);
    int turns = 0;
    const double fastest = medianMs([&] {
        replay.seek(0);
        replay.play();
        turns = 0;
        while (replay.isPlaying()) {
            replay.turn();
            ++turns;
        }
        if (figures.rows() != kRows)
            std::abort();
    });

    std::printf("Replay of a 10-hour recording (%d rows x 16 channels), median of %d runs\n\n", kRows, kRuns);
    std::printf("| %-44s | %9s | %7s | %8s | %-6s |\n", "measure", "ms", "x ref", "target", "");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(11, '-').c_str(),
                std::string(9, '-').c_str(), std::string(10, '-').c_str(), std::string(8, '-').c_str());
    std::printf("| %-44s | %9.1f | %7.2f | %8s | %-6s |\n", "reference: recording reader alone", reader, 1.0,
                "-", "");
    line("open for replay (target: 1.5 x reference)", open, reader, 1.5 * reader);
    line("seek first -> last row (trend + figures)", seek, reader, 250);
    line("fastest replay, whole recording", fastest, reader, 2000);
    std::printf("\nwhere a seek's time goes: rows made into passes %.1f ms; trend tab alone %.1f ms; "
                "figures alone %.1f ms\n",
                passes, trendOnly, figuresOnly);
    std::printf("\nfastest replay: %d turns of the event loop, %.1f ms a turn\n", turns, fastest / turns);
    return 0;
}
