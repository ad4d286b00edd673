#pragma once
// FlyItem: one coin (or other icon) flying along a curve into a target.
//
// The path is a quadratic Bezier from A to B whose control point lies past
// the middle, `curveOffset` units to the side: C = (A + B) / 2 - 10 u + r n
// (u along A->B, n across it). It is sampled at t = 0.1 .. 1.0, so the ten
// points end exactly on B.
//
// Life, one Advance per module tick:
//   waiting   the delay counts down; when it first drops below 0 the item
//             shows on the first point at its start scale and moves on in
//             the same tick
//   flying    moves at most 0.9 units/ms towards the next point, and never
//             passes more than one point per tick; within start scale x 100
//             of the end it shrinks towards scale 1
//   arrived   the first tick that finds every point reached runs the
//             callback and answers true; the manager then pools the item
// The item's view ("UtilsPkg" component "iconfly_Nolight") is made on its
// first flight and stays on the UI root, parked off screen while pooled.

#include "engine/core/Geometry.h"
#include "engine/ui/GObjectRef.h"
#include "game/core/IPoolable.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class FlyItem final : public IPoolable {
public:
    static constexpr int PathPoints = 10;
    static constexpr float Speed = 0.9f; // UI units per millisecond
    static constexpr const char* CoinIcon = "ui://PT/zhuans";
    using Path = std::array<engine::Vec2, PathPoints>;

    static Path BuildPath(engine::Vec2 from, engine::Vec2 to, float curveOffset);

    struct Flight {
        engine::Vec2 from;
        engine::Vec2 to;
        float curveOffset = 0.0f;
        int delayMs = 0;
        float startScale = 1.0f;
        std::string icon;             // "" flies a coin
        engine::GObjectRef target;
        std::function<void()> callback; // only on the last item of a group
    };
    void Start(Flight flight);

    // One tick of `ms` milliseconds; true on the tick the item arrives.
    bool Advance(int ms);

    bool Showing() const { return m_delay < 0; }
    int PointIndex() const { return m_pointIndex; }
    engine::GObject* View() const { return m_view.Get(); }
    engine::GObject* Target() const { return m_target.Get(); }

    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<FlyItem>(); }
    // Back to the first point, no path, scale 1, parked at (-5000, -5000).
    void Reset() override;
    void Destroy() override;

private:
    void Show();
    void MoveTowardsPoint(int ms);

    std::optional<Path> m_path;
    engine::GObjectRef m_view;
    std::function<void()> m_callback;
    int m_pointIndex = 0;
    int m_delay = 0;
    engine::GObjectRef m_target;
    float m_startScale = 1.0f;
    std::string m_icon;
};
