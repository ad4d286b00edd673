/*
 * Holds stateless helpers that set layers and controller pages on UI objects and draw random
 * orders.
 */
#include "game/ui/UIUtils.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"

void UIUtils::SetRenderLayer(engine::GObject* uiObject, int layer)
{
    if (!uiObject)
        return;
    // Children added later are not covered, so the layer has to be set again after adding them.
    uiObject->SetRenderLayer(layer);
    if (engine::GComponent* component = uiObject->AsComponent()) {
        for (const auto& child : component->Children())
            SetRenderLayer(child.get(), layer);
    }
}

void UIUtils::SetPage(engine::GComponent& owner, const char* controller, int page)
{
    if (engine::Controller* found = owner.GetController(controller))
        found->SetSelectedIndex(page);
}

std::vector<int> UIUtils::RandomOrder(int n, bool derange)
{
    // Without a run a local generator stands in, so the call still gives an order.
    if (engine::Runtime* run = engine::Runtime::Current())
        return RandomOrder(n, derange, run->GetRandom());
    engine::Random fallback;
    return RandomOrder(n, derange, fallback);
}

std::vector<int> UIUtils::RandomOrder(int n, bool derange, engine::Random& random)
{
    // A single element can only sit on its own index: the draw below would
    // start over for ever.
    if (n == 1)
        return { 0 };
    std::vector<int> result;
    std::vector<int> pool;
    auto refill = [&] {
        result.clear();
        pool.clear();
        for (int i = 0; i < n; ++i)
            pool.push_back(i);
    };
    refill();
    while (!pool.empty()) {
        const int pick = random.Range(0, static_cast<int>(pool.size()));
        const int value = pool[pick];
        // A value equal to the next free index is refused under derange and stays in the pool for
        // another draw. With n = 3 and {1, 0} placed, only 2 is left for index 2; no draw could
        // succeed, so the whole order starts over. For n = 0 the pool is empty and so is the
        // result.
        if (!derange || value != static_cast<int>(result.size())) {
            result.push_back(value);
            pool.erase(pool.begin() + pick);
        } else if (pool.size() == 1) {
            // The last value left would land on its own index.
            refill();
        }
    }
    return result;
}
