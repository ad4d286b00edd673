#pragma once
// UIUtils: small helpers on UI objects and orders.

#include "engine/ui/Forward.h"

#include <vector>

namespace engine {
class Random;
} // namespace engine

class UIUtils {
public:
    // Sets the render layer of `uiObject` and of every descendant.
    static void SetRenderLayer(engine::GObject* uiObject, int layer);
    // Selects page `page` of `owner`'s controller `controller`; nothing when it has none.
    static void SetPage(engine::GComponent& owner, const char* controller, int page);

    // A random permutation of 0 .. n - 1, drawn from the run's random source.
    // With `derange` no value lands on its own index; n = 1 cannot be
    // deranged and gives {0}.
    static std::vector<int> RandomOrder(int n, bool derange);
    static std::vector<int> RandomOrder(int n, bool derange, engine::Random& random);
};
