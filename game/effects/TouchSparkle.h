#pragma once
// TouchSparkle: the little burst under every touch ("UtilsPkg" component
// "fasan", its transition "show"), drawn on render layer 8 above the
// windows. Pooled: each play takes one and gives it back after 1 s, so two
// touches within a second show two sparkles.

#include "engine/core/Geometry.h"
#include "engine/ui/GObjectRef.h"
#include "game/core/IPoolable.h"

class TouchSparkle final : public IPoolable {
public:
    static constexpr int RenderLayer = 8;
    static constexpr float SecondsInUse = 1.0f;

    // At a point of the UI root (the touch position divided by the content
    // scale factor); z is unused in the UI tree.
    static void Play(float x, float y, float z);
    static void PlayAt(engine::Vec2 uiPoint) { Play(uiPoint.x, uiPoint.y, 0.0f); }

    engine::GObject* View() const { return m_view.Get(); }

    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<TouchSparkle>(); }
    void Reset() override {}
    void Destroy() override;

private:
    bool Show(engine::Vec2 at);

    engine::GObjectRef m_view;
};
