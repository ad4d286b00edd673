#pragma once
// ParticleEffect: the common life of the pooled particle effects (spray and
// the two confetti streams): taken from its class's pool, it loads its
// particle asset into a view on the UI root the first time it is used, keeps
// that view for every later use, plays it at the requested place and goes
// back to its pool after a fixed time. Concurrent plays take different
// pooled objects, so each has its own view.

#include "engine/core/Geometry.h"
#include "engine/ui/GObjectRef.h"
#include "game/core/IPoolable.h"

#include <string>

namespace engine {
class ParticleView;
}

class ParticleEffect : public IPoolable {
public:
    ~ParticleEffect() override;

    // The view of the loaded asset, or null before the first play (or after the UI root went).
    engine::ParticleView* View() const;

    // Removes the view from the UI root and deletes the effect.
    void Destroy() override;

protected:
    struct Setup {
        std::string assetPath;  // resource path without ".json"
        int renderLayer = 5;
        float secondsInUse = 2.0f;
    };

    // Places the view at `rootPoint` (UI root units) with `scale`, plays it
    // and starts the return to the pool. False when the run has no UI root or
    // the asset does not load; the effect is then back in its pool already.
    bool PlayAt(const Setup& setup, engine::Vec2 rootPoint, engine::Vec2 scale);

private:
    engine::ParticleView* MakeView(const Setup& setup);

    engine::GObjectRef m_view;
};
