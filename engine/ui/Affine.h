#pragma once
// Affine: a 2-D transform (rotation, scale, translation) from an object's
// local space to its parent's or the root's. y grows downwards, angles turn clockwise.

#include "engine/core/Geometry.h"

#include <cmath>

namespace engine {

struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    Vec2 Apply(Vec2 p) const { return { a * p.x + c * p.y + tx, b * p.x + d * p.y + ty }; }

    // this * other: first `other`, then this.
    Affine Then(const Affine& inner) const
    {
        return { a * inner.a + c * inner.b, b * inner.a + d * inner.b,
                 a * inner.c + c * inner.d, b * inner.c + d * inner.d,
                 a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty };
    }

    float Determinant() const { return a * d - b * c; }

    // False when the transform squashes everything onto a line (a scale of 0).
    bool Invert(Affine& out) const
    {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f)
            return false;
        const float inv = 1.0f / det;
        out.a = d * inv;
        out.b = -b * inv;
        out.c = -c * inv;
        out.d = a * inv;
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }
};

} // namespace engine
