#pragma once
// HitText: a floating text that pops up, drifts and fades ("UtilsPkg"
// component "HitTxt" with the text children "title1" .. "title4", one look
// per style).
//
//   time (s)   0     0.1 ---- 0.32        0.75 ------------ 1.7    +hold
//   scale      0     grows to 1 (ease out)
//   y          moves 70 up (or down) ----------------------> done
//   alpha      1                          fades to 0 ------> done  back to the pool

#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"
#include "engine/ui/GObjectRef.h"
#include "game/core/IPoolable.h"

#include <memory>
#include <string>
#include <string_view>

class HitText final : public IPoolable {
public:
    static constexpr float Drift = 70.0f;
    static constexpr float GrowDelay = 0.1f, GrowSeconds = 0.22f;
    static constexpr float MoveSeconds = 1.7f;
    static constexpr float FadeDelay = 0.75f, FadeSeconds = 0.95f;

    // Shows `text` at `position` in `parent` (borrowed). Style 1, 2 or 3 picks
    // "title1" .. "title3"; any other style picks "title4".
    static HitText* Show(engine::Vec2 position, std::string_view text, float holdSeconds, int style,
                         engine::GComponent* parent, bool moveUp);
    // The child a style writes into.
    static const char* TitleFor(int style);

    engine::GComponent* View() const;
    engine::GTextField* Title(int index) const; // 1 .. 4

    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<HitText>(); }
    // Off its parent, parked at (-5000, -5000), all four texts empty.
    void Reset() override;

private:
    bool Prepare();
    void Animate(engine::Vec2 position, float holdSeconds, bool moveUp);

    std::unique_ptr<engine::GComponent> m_parked; // the view while it has no parent
    engine::GObjectRef m_view;
    engine::GObjectRef m_titles[4];
};
