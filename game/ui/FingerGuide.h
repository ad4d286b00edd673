#pragma once
// FingerGuide: the tutorial's animated hand, drawn above every window. The
// play window asks it to show a drag (OnTouchMove) or a tap (OnTouch); the
// window manager and the game module stop it (HideHand).
//
// One cycle of OnTouchMove(start, end, 2 s, count, ...):
//   0 .. 0.3 s   the hand glides to `start`
//   then         "play1" (a press), the ring at `start`
//   then         the hand slides to `end` over the duration
//   then         the next cycle, until `count` runs out or HideHand
// Every queued step remembers the generation it began in; HideHand starts a
// new generation, so the completions of an interrupted animation stop quietly.
//
// Static-style API; the hand, the ring and the counters belong to the run in
// progress. Points are in UI root units. Main thread only.

#include "engine/core/Geometry.h"
#include "engine/core/ScopedCurrent.h"
#include "engine/ui/Forward.h"
#include "engine/ui/GObjectRef.h"

#include <functional>

class FingerGuide : public engine::ScopedCurrent<FingerGuide> {
public:
    using Callback = std::function<void()>;

    // Above the raised pieces (9) and the flying gift (8).
    static constexpr int RenderLayer = 10;
    static constexpr float GlideSeconds = 0.3f;
    static constexpr float RingPauseSeconds = 0.2f;
    static constexpr engine::Vec2 RingPark { -1000.0f, -1000.0f };
    static constexpr engine::Vec2 HandPark { -5000.0f, -5000.0f };

    // A tap at `start`, `_PlayCount` times; `callback` runs after each tap.
    // `_DianjiType` picks the press: 1 "play1", 2 "play2", else "play3".
    static void OnTouch(engine::Vec2 start, Callback callback, int _PlayCount, int _DianjiType);
    // A drag from `start` to `end` over `duration` seconds, `count` times;
    // after HideHand only a `force`d call starts again.
    static void OnTouchMove(engine::Vec2 start, engine::Vec2 end, float duration, int count, bool force,
                            int dianji_type);
    // The tap ring at `p`.
    static void ShowRing(engine::Vec2 p);
    // Stops everything and parks the hand off screen.
    static void HideHand();

    // For the tests and the window manager.
    static engine::GComponent* _Hand();
    static engine::GComponent* _Ring();
    static int _Generation();
    static bool _Stopped();

    // The run's guide (owned by the game module), current while it lives;
    // use the static API.
    FingerGuide() = default;

private:
    void EnsureParts();
    static bool IsCurrent(int generation);
    static void PressAt(engine::Vec2 start, Callback callback, int playCount, int dianjiType, int generation);
    static void AfterPress(engine::Vec2 start, Callback callback, int playCount, int dianjiType, int generation);
    static void NextTap(engine::Vec2 start, const Callback& callback, int playCount, int generation);

    engine::GObjectRef m_hand; // owned by the UI root
    engine::GObjectRef m_ring; // owned by the UI root
    int m_generation = 0;
    bool m_stopped = false;
};
