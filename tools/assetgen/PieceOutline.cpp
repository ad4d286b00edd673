/*
 * Traces a piece's border side by side into one closed path and leaves painting to the caller.
 * TraceOutline walks the corners clockwise, and TraceSide continues from wherever the previous
 * side ended, so the four calls must keep their order.
 */
#include "tools/assetgen/PieceOutline.h"

#include <cmath>

namespace assetgen {
namespace {

struct Point {
    double x, y;
};

// One side from `from` to `to`; `outX`, `outY` is the outward normal.
void TraceSide(cairo_t* cr, Point from, Point to, double outX, double outY, Side side, double s)
{
    // This comes before the division by length below, so only a side with a knob needs a length
    // above zero.
    if (side == Side::Flat) {
        cairo_line_to(cr, to.x, to.y);
        return;
    }
    // The neighbour walks the shared side the other way with the opposite normal and the opposite
    // sign. Normal times sign is therefore the same for both, and the two curves coincide.
    const double sign = side == Side::Tab ? 1.0 : -1.0;
    const double length = std::abs(to.x - from.x) + std::abs(to.y - from.y); // sides are axis-aligned
    const double alongX = (to.x - from.x) / length;
    const double alongY = (to.y - from.y) / length;
    const Point mid { (from.x + to.x) / 2, (from.y + to.y) / 2 };
    // (u, v): u along the side from its middle, v outwards, in units of s.
    auto at = [&](double u, double v) {
        return Point { mid.x + alongX * u * s + outX * sign * v * s, mid.y + alongY * u * s + outY * sign * v * s };
    };
    auto curve = [&](double u1, double v1, double u2, double v2, double u3, double v3) {
        const Point a = at(u1, v1), b = at(u2, v2), c = at(u3, v3);
        cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y);
    };
    // With a knob of 20 on a 100 pixel side, the curve leaves the side 9 pixels before the middle,
    // narrows to 4.4 either way at the neck, widens to 8 at the head and peaks at 20. The side
    // must be longer than 0.9 knobs for this to fit. The factor 0.552 makes a Bezier curve follow
    // a quarter circle.
    const double flare = 0.45, neck = 0.22, head = 0.40, centre = 0.60, k = 0.552 * head;
    const Point start = at(-flare, 0);
    cairo_line_to(cr, start.x, start.y);
    // Control points on both sides of each joint lie on one line, so the curves meet without a
    // corner.
    curve(-flare * 0.55, 0, -neck, 0.08, -neck, 0.25);
    curve(-neck, 0.38, -head, centre - 0.25, -head, centre);
    curve(-head, centre + k, -k, 1.0, 0, 1.0);
    curve(k, 1.0, head, centre + k, head, centre);
    curve(head, centre - 0.25, neck, 0.38, neck, 0.25);
    curve(neck, 0.08, flare * 0.55, 0, flare, 0);
    cairo_line_to(cr, to.x, to.y);
}

} // namespace

void TraceOutline(cairo_t* cr, const PieceModel& piece, int knob, double originX, double originY)
{
    const double x0 = piece.body.x - originX;
    const double y0 = piece.body.y - originY;
    const double x1 = x0 + piece.body.w;
    const double y1 = y0 + piece.body.h;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0, y0);
    TraceSide(cr, { x0, y0 }, { x1, y0 }, 0, -1, piece.sides[kTop], knob);
    TraceSide(cr, { x1, y0 }, { x1, y1 }, 1, 0, piece.sides[kRight], knob);
    TraceSide(cr, { x1, y1 }, { x0, y1 }, 0, 1, piece.sides[kBottom], knob);
    TraceSide(cr, { x0, y1 }, { x0, y0 }, -1, 0, piece.sides[kLeft], knob);
    cairo_close_path(cr);
}

} // namespace assetgen
