/*
 * Checks that prefetching a UI package on a worker changes when its files are parsed but not what
 * Add returns, logs or reads. The fixture writes a small package in two files and gives the
 * runtime a one-worker pool, with a gate that can hold that worker. Tests prefetch, then add, drop
 * or compare, and use load counts to see how often a file was read. One test runs on the game's
 * real assets and compares whole object trees as text.
 */
#include "support/UiFixture.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskPool.h"
#include "engine/kv/MemoryStore.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/ObjectBuilder.h"
#include "engine/ui/PackageItem.h"
#include "engine/ui/PackageRegistry.h"
#include "engine/ui/UIContext.h"
#include "engine/ui/UIPackage.h"
#include "engine/core/support/WorkerGate.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <typeinfo>

using namespace engine;

namespace {

// One line per object of a tree: what a reader of the screen would compare.
void Describe(const GObject& object, int depth, std::string& out)
{
    // typeid gives the dynamic type here, so two trees also differ when a child was built as
    // another class.
    out += std::string(depth * 2, ' ') + typeid(object).name() + " " + object.Name() + " "
         + object.ResourceName() + " " + std::to_string(object.Position().x) + "," + std::to_string(object.Position().y)
         + " " + std::to_string(object.Size().x) + "x" + std::to_string(object.Size().y) + " "
         + std::to_string(object.Alpha()) + (object.Visible() ? "" : " hidden") + "\n";
    if (const auto* component = dynamic_cast<const GComponent*>(&object)) {
        for (const auto& child : component->Children())
            Describe(*child, depth + 1, out);
    }
}

// Parses run on a pool of one worker; a gate task in front of them holds
// them back, so a test knows a parse is still in flight.
class PrefetchTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        // The main file defines Panel and the "@more" part defines Row, so a full merge has
        // exactly two components.
        WriteFile("UI/PT.json", R"({ "name": "PT", "items": { "brick": "art/brick.png" },
                                     "components": { "Panel": { "size": [100, 50] } } })");
        WriteFile("UI/PT@more.json", R"({ "components": { "Row": { "size": [600, 80] } } })");
        m_runtime.SetWorkers(&m_pool);
    }
    PackageRegistry& Registry() { return m_root->Context().Packages(); }

    // The order matters: the runtime is built from the clock, the random source and the store, so
    // they come before it and are destroyed after it.
    SteppedClock m_clock;
    Random m_random { 1 };
    MemoryStore m_store;
    Runtime m_runtime { m_clock, m_random, m_store, m_resources };
    TaskPool m_pool { 1 };
    WorkerGate m_gate { m_pool }; // after the pool: opened before the pool joins
};

TEST(PackagePrefetch, APrefetchedPackageIsTheSameAsOneAddedPlainly)
{
    // The real package the game prefetches, with its generated parts.
    Resources resources({ PUZZLE_ASSETS_DIR, PUZZLE_GEN_ASSETS_DIR });
    uitest::FakeRasterizer rasterizer;
    GRoot root(resources, &rasterizer);
    SteppedClock clock;
    Random random { 1 };
    MemoryStore store;
    Runtime runtime(clock, random, store, resources);
    TaskPool pool(2);
    runtime.SetWorkers(&pool);

    PackageRegistry plain(resources);
    PackageRegistry prefetched(resources);
    // Both registries get the same first package, so the prefetch is the one difference between
    // them.
    for (PackageRegistry* registry : { &plain, &prefetched })
        ASSERT_NE(registry->Add("UI/UtilsPkg"), nullptr);
    prefetched.Prefetch("UI/PT");
    UIPackage* a = plain.Add("UI/PT");
    UIPackage* b = prefetched.Add("UI/PT");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);

    // A fatal check, because the loop below looks up names from a in b and uses the results
    // without a null test. The same holds for the component names.
    ASSERT_EQ(a->ItemNames(), b->ItemNames());
    for (const std::string& name : a->ItemNames()) {
        EXPECT_EQ(a->GetItem(name)->File(), b->GetItem(name)->File()) << name;
        // Nine points to four numbers, so they are compared by content; comparing the pointers
        // would tell nothing about them.
        EXPECT_TRUE(std::equal(a->GetItem(name)->Nine(), a->GetItem(name)->Nine() + 4, b->GetItem(name)->Nine())) << name;
    }
    ASSERT_EQ(a->ComponentNames(), b->ComponentNames());
    EXPECT_GT(a->ComponentCount(), 10) << "the parts were merged";
    for (const std::string& name : a->ComponentNames()) {
        EXPECT_EQ(*a->GetComponent(name), *b->GetComponent(name)) << name;
        // Each tree is built with its own registry but the same UI context, so a difference in the
        // text comes from the packages.
        std::unique_ptr<GComponent> fromPlain = ObjectBuilder(plain, &root.Context()).BuildComponent(*a, name);
        std::unique_ptr<GComponent> fromPrefetch = ObjectBuilder(prefetched, &root.Context()).BuildComponent(*b, name);
        ASSERT_NE(fromPlain, nullptr) << name;
        ASSERT_NE(fromPrefetch, nullptr) << name;
        std::string plainTree;
        std::string prefetchTree;
        Describe(*fromPlain, 0, plainTree);
        Describe(*fromPrefetch, 0, prefetchTree);
        EXPECT_EQ(plainTree, prefetchTree) << name;
    }
}

// The gate keeps the one worker busy, so the parse has not started when Add
// needs it: Add parses it itself, and every file is still read once.
TEST_F(PrefetchTest, AddTakesAParseQueuedBehindABusyWorkerAndReadsEachFileOnce)
{
    m_gate.Hold();
    Registry().Prefetch("UI/PT");
    // The name with ".json" means the same package, so this second request must not cause another
    // read.
    Registry().Prefetch("UI/PT.json");
    EXPECT_EQ(Registry().Count(), 0) << "a prefetch adds nothing yet";

    // If Add waited for the worker, it would block here for good, since the gate is not opened
    // until later.
    UIPackage* package = UIPackage::AddPackage("UI/PT");
    ASSERT_NE(package, nullptr) << "added while the worker is still held";
    EXPECT_NE(package->GetItem("brick"), nullptr);
    EXPECT_NE(package->GetComponent("Panel"), nullptr);
    EXPECT_NE(package->GetComponent("Row"), nullptr);

    Registry().Prefetch("UI/PT"); // after Add: nothing to do
    EXPECT_EQ(UIPackage::AddPackage("UI/PT"), package);
    EXPECT_EQ(m_resources.LoadCount("UI/PT.json"), 1);
    EXPECT_EQ(m_resources.LoadCount("UI/PT@more.json"), 1);
}

TEST_F(PrefetchTest, MalformedPartsAreLoggedOnAddAsWithoutAPrefetch)
{
    // JSON cut off in the middle. Its unfinished Row does not count; the one from "@more" does.
    WriteFile("UI/PT@broken.json", R"({ "components": { "Row": )");
    std::vector<std::string> plainLines;
    {
        // The block ends this capture before the second one starts, so each holds the lines of its
        // own run.
        LogCapture log;
        PackageRegistry plain(m_resources);
        ASSERT_NE(plain.Add("UI/PT"), nullptr);
        plainLines = log.Lines();
    }
    ASSERT_EQ(plainLines.size(), 1u);
    EXPECT_NE(plainLines[0].find("UI package file is not valid JSON: UI/PT@broken.json"), std::string::npos);

    LogCapture log;
    Registry().Prefetch("UI/PT");
    // Waits until the worker has finished the parse; without it, the empty log could just mean
    // that the parse had not run.
    m_gate.Drain();
    EXPECT_TRUE(log.Lines().empty()) << "the worker logs nothing";
    UIPackage* package = Registry().Add("UI/PT");
    ASSERT_NE(package, nullptr);
    // The error travels with the parsed result, and Add reports it in the same words as the plain
    // run.
    EXPECT_EQ(log.Lines(), plainLines);
    EXPECT_EQ(package->ComponentCount(), 2);
}

TEST_F(PrefetchTest, DroppingAPrefetchInFlightIsSafe)
{
    m_gate.Hold();
    Registry().Prefetch("UI/PT");
    // The parse is still queued behind the gate when its registry lets go of it.
    Registry().Remove("UI/PT");
    {
        // Here the whole registry is destroyed while its parse waits.
        PackageRegistry doomed(m_resources);
        doomed.Prefetch("UI/PT");
    }
    // Now the orphaned parses may run. Draining keeps the test alive until they are done, so a use
    // of the dead registry would happen within it.
    m_gate.Open();
    m_gate.Drain();

    // The dropped prefetch is forgotten: Add reads the files again.
    UIPackage* package = Registry().Add("UI/PT");
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->ComponentCount(), 2);
    // One read for each of the two dropped prefetches and one for this Add.
    EXPECT_EQ(m_resources.LoadCount("UI/PT.json"), 3);
}

TEST_F(PrefetchTest, WithoutWorkersPrefetchDoesNothing)
{
    // Without a pool, a prefetch does not fall back to reading on the calling thread; the work is
    // left to Add.
    m_runtime.SetWorkers(nullptr);
    Registry().Prefetch("UI/PT");
    EXPECT_EQ(m_resources.LoadCount("UI/PT.json"), 0);
    ASSERT_NE(Registry().Add("UI/PT"), nullptr);
    EXPECT_EQ(m_resources.LoadCount("UI/PT.json"), 1);
}

} // namespace
