#pragma once
#include "CountingPump.h"
#include "TempProgramFolder.h"
#include "core/Records.h"
#include "core/TextHelpers.h"
#include "views/ReadingPage.h"

#include <QLocale>
#include <memory>

namespace calorvue::test {

// A reading page on its own state, prepared as a session start prepares it.
struct ViewsFixture
{
    AppState state;
    CountingPump pump;
    TempProgramFolder folder; // no recipe file: the uniformity tab starts without one
    std::unique_ptr<ReadingPage> page;

    explicit ViewsFixture(const CfgInfo &cfg = CfgInfo::nessuna(), qint16 samplingIndex = 2)
    {
        state.Settings.Cfg = cfg;
        state.Settings.SamplingIndex = samplingIndex;
        state.Session.SamplingPeriodMs = samplingIndex == 1 ? 500 : 1000;
        page = std::make_unique<ReadingPage>(state, pump);
        page->sessionStarted(state.Session.SamplingPeriodMs);
        page->GUI_PrepareTables(true, false);
        page->GUI_PrepareTables(false, true);
        page->GUI_PrepareSingleView();
        page->GUI_PrepareGraph();
        page->selectFirstTab();
    }

    // Hands the channel's outcome over as the cycle does: a number is a good
    // reading, "OFF" a channel not in use, anything else an error code.
    void feed(int ch, const QString &cur)
    {
        ChannelOutcome o;
        o.Channel = ch;
        o.Text = cur;
        double v = 0;
        if (cur == QLatin1String("OFF")) {
            o.Kind = ChannelOutcome::State::Off;
        } else if (parseNumber(cur, &v, false)) {
            o.Kind = ChannelOutcome::State::Good;
            o.Value = v;
        } else {
            o.Kind = ChannelOutcome::State::Error;
        }
        page->channelRead(o);
    }
    // An earlier good reading last (when it differs), then cur.
    void feed(int ch, const QString &cur, const QString &last)
    {
        if (last != cur)
            feed(ch, last);
        feed(ch, cur);
    }

    void setTab(int tab) { page->setActiveViewTab(tab); }
};

// A configuration with the first count channels in use, channel ch at map
// position mapPos[ch - 1].
inline CfgInfo cfgWith(int count, const QList<int> &mapPos = {})
{
    CfgInfo c;
    c.Name = QStringLiteral("WAFER12");
    c.TcType = QStringLiteral("K");
    c.TcCount = qint16(count);
    for (int ch = 1; ch <= 16; ++ch) {
        c.InUse[ch] = ch <= count;
        c.MapPos[ch] = qint16(ch <= count ? (ch - 1 < mapPos.size() ? mapPos[ch - 1] : ch) : 0);
    }
    return c;
}

} // namespace calorvue::test
