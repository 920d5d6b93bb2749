#pragma once
#include "analysis/AnalysisResult.h"

#include <QString>

namespace calorvue::analysis {

// The analysis window in words, for whoever shows figures of a window (the
// PDF, CONFRONTA): "da 0:00:20 a 0:00:59, 40 righe (da quando la ricetta è
// stabile)"; "nessuna riga (…)" when it holds none.
QString windowSpanText(const WindowInfo &window);
// Where a window comes from: "indicata con --from/--to" style words for the
// options, "da quando la ricetta è stabile", "tutta la registrazione".
QString windowSourceText(WindowInfo::Source source);

// A comparison judges the recording's window against the reference's. When
// the two windows come from different sources (say, a recording judged on its
// stable window against a reference that never became stable, ramp included)
// the differences compare unlike stretches: this says so plainly. Empty when
// both windows have the same source.
QString windowsDifferText(const WindowInfo &recording, const WindowInfo &reference);

} // namespace calorvue::analysis
