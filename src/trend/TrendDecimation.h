#pragma once
#include "trend/TrendSeries.h"
#include "trend/TrendViewport.h"

#include <QPoint>
#include <vector>

class QPainter;

namespace calorvue {

// The passes a viewport needs (those inside its time span and one beyond each
// edge, so that lines run to the border) and each one's pixel column.
struct TrendColumns
{
    int first = 0;           // pass index
    int last = -1;           // pass index, inclusive; last < first: none
    std::vector<int> column; // pixel x of pass first + k
    std::vector<int> starts; // k where each pixel column's passes begin, then column.size()
};
void trendColumns(const TrendSeries &series, const TrendViewport &view, TrendColumns &out);

// One channel's line as whole pixels: runs of points joined by segments, a
// gap (a pass without value) ending a run.
struct TrendPolyline
{
    std::vector<QPoint> points;
    std::vector<int> runEnds; // end (exclusive) of each run in points
    void clear()
    {
        points.clear();
        runEnds.clear();
    }
};

// Min/max decimation per pixel column. Within a run, the passes that fall in
// one pixel column are joined by vertical segments only, so together they
// cover exactly the pixels between their lowest and highest point; the
// segments into and out of the column start at its first pass and end at its
// last. Keeping, in their order, the first, the lowest, the highest and the
// last pass of each column therefore draws the very same pixels as every
// segment would, with at most four points a column whatever the number of
// passes.
void decimateChannel(const TrendSeries &series, int channel, const TrendViewport &view,
                     const TrendColumns &columns, TrendPolyline &out);
// Every pass as a point (the reference the decimation is measured against).
void everySegment(const TrendSeries &series, int channel, const TrendViewport &view,
                  const TrendColumns &columns, TrendPolyline &out);

// Draws the runs with the painter's pen, one pixel wide. On pixels, the
// points of a run that share a pixel column are drawn as one vertical line
// from the lowest to the highest, and consecutive columns are joined by a
// segment from the last point of one to the first of the next; a run of one
// point is a dot. In a vector file (SVG) each run is one polyline.
void drawTrendPolyline(QPainter &painter, const TrendPolyline &line);
// Every segment of every run drawn on its own (the reference for the above).
void drawEverySegment(QPainter &painter, const TrendPolyline &line);

} // namespace calorvue
