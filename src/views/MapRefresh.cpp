#include "views/MapRefresh.h"

namespace calorvue {

bool MapRefreshStep(qint16 &S, int board, int k, qint32 P, bool otherBoardInUse)
{
    // Board 2 runs the same states as board 1, moved on by two.
    const qint16 first = board == 1 ? 1 : 3;  // P = 500: first half of the board
    const qint16 second = board == 1 ? 2 : 4; // second half, and P >= 1000 throughout
    const qint16 after = board == 1 ? 3 : 1;  // the board is done
    const bool halfSecond = P == 500;
    const bool slow = P >= 1000;

    if (S == 0) {
        if (halfSecond)
            S = first;
        else if (slow)
            S = second;
    }

    bool refresh = false;
    if (k <= 4) {
        refresh = (halfSecond && S == first) || (slow && S == second);
        if (k == 4)
            S = second;
    } else {
        refresh = S == second && (halfSecond || slow);
        if (k == 8)
            S = after;
    }

    if (otherBoardInUse) {
        if (S == after && slow)
            S = board == 1 ? 4 : 2;
    } else if (S == after) {
        S = 0;
    }
    return refresh;
}

} // namespace calorvue
