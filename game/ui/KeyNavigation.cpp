/*
 * Turns arrow keys into unit steps and picks the place such a step leads to. It keeps no state;
 * callers pass in the places and get an index back.
 */
#include "game/ui/KeyNavigation.h"

#include <cmath>

engine::Vec2 KeyNavigation::Direction(engine::Key key)
{
    switch (key) {
    case engine::Key::Up: return { 0.0f, -1.0f };
    case engine::Key::Down: return { 0.0f, 1.0f };
    case engine::Key::Left: return { -1.0f, 0.0f };
    case engine::Key::Right: return { 1.0f, 0.0f };
    default: return {};
    }
}

// Relies on Direction giving zero for every key but the arrows.
bool KeyNavigation::IsArrow(engine::Key key)
{
    const engine::Vec2 step = Direction(key);
    return step.x != 0.0f || step.y != 0.0f;
}

int KeyNavigation::NearestAhead(engine::Vec2 from, engine::Vec2 direction, const std::vector<engine::Vec2>& places)
{
    int best = -1;
    float bestScore = 0.0f;
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        const engine::Vec2 to = places[i] - from;
        const float ahead = to.x * direction.x + to.y * direction.y;
        if (ahead <= 1.0f)
            continue;
        // Going right from (0, 0), a place at (100, 0) scores 100 and one at (60, 30) scores 60 +
        // 2 * 30 = 120, so the straight one wins. On equal scores the earlier index stays.
        const float score = ahead + SidewaysWeight * std::fabs(to.x * direction.y - to.y * direction.x);
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}
