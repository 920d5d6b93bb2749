#pragma once
#include "CountingPump.h"
#include "core/Records.h"
#include "views/ReadingPage.h"

#include <QLocale>
#include <memory>

namespace calorvue::test {

// A reading page on its own state, prepared as a session start prepares it.
struct ViewsFixture
{
    AppState state;
    CountingPump pump;
    std::unique_ptr<ReadingPage> page;

    explicit ViewsFixture(const CfgInfo &cfg = CfgInfo::nessuna(), qint16 samplingIndex = 2)
    {
        state.Settings.Cfg = cfg;
        state.Settings.SamplingIndex = samplingIndex;
        state.Session.SamplingPeriodMs = samplingIndex == 1 ? 500 : 1000;
        state.Channels.Board1.reset();
        state.Channels.Board2.reset();
        page = std::make_unique<ReadingPage>(state, pump);
        page->GUI_PrepareTables(true, false);
        page->GUI_PrepareTables(false, true);
        page->GUI_PrepareSingleView();
        page->GUI_PrepareGraph();
        page->selectFirstTab();
    }

    // Sets the channel's texts as the cycle leaves them, then hands it over.
    void feed(int ch, const QString &cur, const QString &last)
    {
        const int board = ch <= 8 ? 1 : 2;
        const int k = ch <= 8 ? ch : ch - 8;
        state.Channels.board(board).ReadingText[k] = cur;
        state.Channels.board(board).LastGoodText[k] = last;
        if (board == 1)
            page->ShowReadingBoard1(k);
        else
            page->ShowReadingBoard2(k);
    }
    void feed(int ch, const QString &cur) { feed(ch, cur, cur); }

    void setTab(int tab) { state.Session.ActiveViewTab = tab; }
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
