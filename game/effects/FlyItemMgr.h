#pragma once
// FlyItemMgr: flies items (coins by default) from a point into a UI object.
// Its messages, both answering IntResult 1:
//   FlyItem       Count + 1 items, item i showing after i x 120 ms, all on
//                    the same curve; Done runs when the last one lands
//   FlyItemBurst  21 items with random delays (0..499 ms) and curves
//                    (-200..199), start scale 1; Done goes with item 20
// Every landing pops the target (1.8 and back in 0.2 s, then a short
// vibration, Vibrate) and plays "通用-金币" (PlaySound).
// It also registers the touch sparkle with the window manager's hook.

#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"
#include "game/core/IModule.h"
#include "game/core/ITickable.h"
#include "game/core/MessageModule.h"

#include <vector>

class FlyItem;
#include "game/core/Messages.h"

class FlyItemMgr final : public MessageModule, public IModule, public ITickable {
public:
    static constexpr int ItemGapMs = 120;
    static constexpr int BurstItems = 21;
    static constexpr const char* LandingSound = "通用-金币";

    FlyItemMgr();
    ~FlyItemMgr() override;

    void Init() override;
    void Release() override;
    bool Tick(int ms) override;

    const std::vector<FlyItem*>& Items() const { return m_items; }

    // Scales `target` to 1.8 and back, then asks for a 15 ms vibration.
    static void Pop(engine::GObject* target);

private:
    void FlyGroup(const FlyItemMessage& message);
    void FlyBurst(const FlyItemMessage& message);

    std::vector<FlyItem*> m_items; // taken from the pool; returned when they land
};
