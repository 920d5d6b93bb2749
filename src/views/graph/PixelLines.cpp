/*
 * Draws one-pixel lines straight into the bits of a 32-bit image. A segment with an end outside
 * the image is first cut to the image by Liang-Barsky, then the rounded segment is stepped by
 * Bresenham.
 */
#include "views/graph/PixelLines.h"

#include <cmath>
#include <cstdlib>

namespace calorvue {

namespace {

// Liang-Barsky: cuts the segment to the rectangle [0, w-1] x [0, h-1]; false
// when nothing of it is inside.
bool clipSegment(double &x0, double &y0, double &x1, double &y1, double w, double h)
{
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    double t0 = 0.0;
    double t1 = 1.0;
    // Each p, q pair tests one edge (left, right, top, bottom): the point at t is on the inner
    // side while p × t ≤ q.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0, (w - 1) - x0, y0, (h - 1) - y0};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: wholly outside if q is negative, otherwise the edge sets no
        // limit.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // Negative p: the segment enters here, so t can only raise t0. Positive p: it leaves here,
        // so t can only lower t1. Crossing limits leave nothing inside.
        if (p[i] < 0.0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    // The new start is held aside because x1 and y1 are worked out from the uncut x0 and y0.
    const double nx0 = x0 + t0 * dx;
    const double ny0 = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = nx0;
    y0 = ny0;
    return true;
}

} // namespace

void drawPixelLine(QImage &image, double x0, double y0, double x1, double y1, QRgb color)
{
    const int w = image.width();
    const int h = image.height();
    if (w <= 0 || h <= 0 || image.depth() != 32)
        return;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    auto inside = [&](double x, double y) { return x >= 0 && y >= 0 && x <= w - 1 && y <= h - 1; };
    if (!inside(x0, y0) || !inside(x1, y1)) {
        if (!clipSegment(x0, y0, x1, y1, w, h))
            return;
    }
    int ax = int(std::lround(x0));
    int ay = int(std::lround(y0));
    const int bx = int(std::lround(x1));
    const int by = int(std::lround(y1));

    // Bresenham, both ends included.
    const int dx = std::abs(bx - ax);
    const int dy = -std::abs(by - ay);
    const int sx = ax < bx ? 1 : -1;
    const int sy = ay < by ? 1 : -1;
    // err mixes dx with a negative dy, so one loop serves every direction. e2 decides a step in x,
    // in y or in both.
    int err = dx + dy;
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (;;) {
        if (ax >= 0 && ay >= 0 && ax < w && ay < h)
            reinterpret_cast<QRgb *>(bits + ay * stride)[ax] = color;
        if (ax == bx && ay == by)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            ax += sx;
        }
        if (e2 <= dx) {
            err += dx;
            ay += sy;
        }
    }
}

} // namespace calorvue
