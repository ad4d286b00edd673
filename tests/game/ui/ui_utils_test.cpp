/*
 * Checks two UIUtils helpers: RandomOrder, which returns the numbers 0 to n-1 shuffled, and
 * SetRenderLayer, which walks a tree of UI objects. The random generators start from fixed seeds,
 * so a failure repeats on the next run.
 */
#include "engine/core/Random.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GGraph.h"
#include "game/ui/UIUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace {

TEST(RandomOrder, TwoDerangedIsAlwaysOneThenZero)
{
    // Two values have one arrangement with neither in its own place, so every draw must give the
    // swap.
    engine::Random random(3);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(UIUtils::RandomOrder(2, true, random), (std::vector<int> { 1, 0 }));
}

TEST(RandomOrder, OneElementComesBackAsItIs)
{
    engine::Random random(3);
    // A single value cannot leave its place, so asking for a derangement must still return {0} and
    // not loop looking for one.
    EXPECT_EQ(UIUtils::RandomOrder(1, true, random), std::vector<int> { 0 });
    EXPECT_EQ(UIUtils::RandomOrder(1, false, random), std::vector<int> { 0 });
    EXPECT_TRUE(UIUtils::RandomOrder(0, true, random).empty());
}

TEST(RandomOrder, GivesPermutationsAndDerangementsLeaveNoValueInPlace)
{
    engine::Random random(11);
    std::vector<int> sorted(7);
    std::iota(sorted.begin(), sorted.end(), 0);
    int fixedPointsWithoutDerange = 0;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> deranged = UIUtils::RandomOrder(7, true, random);
        std::vector<int> plain = UIUtils::RandomOrder(7, false, random);
        for (int k = 0; k < 7; ++k) {
            EXPECT_NE(deranged[k], k);
            // The comparison adds 1 for a value in its own place. This has to be counted before
            // the sorts below, which destroy the positions.
            fixedPointsWithoutDerange += plain[k] == k;
        }
        std::sort(deranged.begin(), deranged.end());
        std::sort(plain.begin(), plain.end());
        EXPECT_EQ(deranged, sorted);
        EXPECT_EQ(plain, sorted);
    }
    // A plain shuffle keeps about one value in place per list.
    EXPECT_GT(fixedPointsWithoutDerange, 100);
}

TEST(RandomOrder, EveryOrderOfThreeTurnsUp)
{
    engine::Random random(5);
    std::vector<std::vector<int>> seen;
    // Three values have six orders. With 200 draws the chance of missing a given one is about
    // (5/6)^200, so a missing order points to a biased shuffle.
    for (int i = 0; i < 200; ++i) {
        std::vector<int> order = UIUtils::RandomOrder(3, false, random);
        if (std::find(seen.begin(), seen.end(), order) == seen.end())
            seen.push_back(order);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(SetRenderLayer, ReachesEveryDescendant)
{
    engine::GComponent top;
    auto* middle = static_cast<engine::GComponent*>(top.AddChild(std::make_unique<engine::GComponent>()));
    engine::GObject* leaf = middle->AddChild(std::make_unique<engine::GGraph>());
    engine::GObject* sibling = top.AddChild(std::make_unique<engine::GGraph>());
    UIUtils::SetRenderLayer(&top, 8);
    for (engine::GObject* object : { static_cast<engine::GObject*>(&top), static_cast<engine::GObject*>(middle), leaf, sibling })
        EXPECT_EQ(object->RenderLayer(), 8);
    // A null root has to be accepted as nothing to do.
    UIUtils::SetRenderLayer(nullptr, 8);
}

} // namespace
