#pragma once
#include <QtGlobal>

namespace calorvue {

// One step of the map's refresh sequence for channel k (1..8) of a board that
// is in use. S is MapViewState, P the sampling period in ms. Returns whether
// the channel's label is rewritten, and moves S on. Only periods of 500 ms and
// of 1000 ms or more ever refresh.
bool MapRefreshStep(qint16 &S, int board, int k, qint32 P, bool otherBoardInUse);

} // namespace calorvue
