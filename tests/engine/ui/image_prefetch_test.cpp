/*
 * Checks which pictures start decoding in the background when a window is built from a package,
 * and which wait until they are needed. The resources hand decodes to a pool whose single worker
 * is blocked by a gate, so a decode that was started stays visible as TextureDecoding() until
 * OpenGate() lets it run. The tests look at the package items first, and ask for textures only
 * after the gate is open.
 */
#include "support/UiFixture.h"

#include "engine/core/TaskPool.h"
#include "engine/res/Texture.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GImage.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/PackageItem.h"
#include "engine/ui/UIPackage.h"

#include <atomic>
#include <future>

using namespace engine;

namespace {

// Pictures decode on a pool of one worker held back by a gate task, so what
// a build started is still in flight when the test looks.
class ImagePrefetchUiTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        // Each case has a picture of its own, because the decoding state belongs to the package
        // item and a shared picture would mix the cases up.
        for (const char* name : { "shown", "hidden", "inHiddenPart", "gearHidden", "loaded", "later", "offRoot" })
            WritePng(std::string("art/") + name + ".png", 8, 6);
        WriteFile("UI/PT.json", R"({
          "name": "PT",
          "items": { "shown": "art/shown.png", "hidden": "art/hidden.png", "inHiddenPart": "art/inHiddenPart.png",
                     "gearHidden": "art/gearHidden.png", "loaded": "art/loaded.png", "later": "art/later.png",
                     "offRoot": "art/offRoot.png" },
          "components": {
            "Part": { "size": [100, 100], "children": [ { "type": "image", "name": "pic", "item": "inHiddenPart", "size": [8, 6] } ] },
            "Window": {
              "size": [720, 1280],
              "controllers": { "page": 2 },
              "children": [
                { "type": "image", "name": "shown", "item": "shown", "size": [8, 6] },
                { "type": "image", "name": "hidden", "item": "hidden", "size": [8, 6], "visible": false },
                { "type": "component", "name": "part", "component": "Part", "visible": false },
                { "type": "image", "name": "gearHidden", "item": "gearHidden", "size": [8, 6],
                  "gears": { "page": { "visible": [1] } } },
                { "type": "loader", "name": "loader", "url": "loaded", "size": [8, 6] },
                { "type": "loader", "name": "empty", "size": [8, 6] }
              ]
            }
          }
        })");
        m_resources.SetWorkers(&m_pool);
        ASSERT_NE(UIPackage::AddPackage("UI/PT"), nullptr);
        // Submitted before any window is built, so the decodes queue up behind it. The lambda
        // keeps its own shared_future, which leaves it copyable.
        m_pool.Submit([gate = m_gate.get_future().share()] { gate.wait(); });
    }
    void TearDown() override
    {
        // Releases the worker when a test ended before OpenGate(), for instance on a failed
        // ASSERT. The flag is needed because a promise throws when its value is set twice.
        if (!m_gateOpen)
            m_gate.set_value();
    }
    // May be called once per test, for the same reason.
    void OpenGate()
    {
        m_gateOpen = true;
        m_gate.set_value();
    }
    static std::shared_ptr<PackageItem> Item(const char* name)
    {
        return UIPackage::GetItemByURL(std::string("ui://PT/") + name);
    }

    // One worker only: a second one would run decodes past the gate, and they could finish before
    // the test looks.
    TaskPool m_pool { 1 };
    std::promise<void> m_gate;
    bool m_gateOpen = false;
};

TEST_F(ImagePrefetchUiTest, ABuiltWindowDecodesWhatItShowsAndLeavesItsHiddenPartsForLater)
{
    std::unique_ptr<GComponent> window = UIPackage::CreateObject("PT", "Window");
    ASSERT_NE(window, nullptr);
    struct Case { const char* item; bool prefetched; };
    // The last two are not hidden by a flag of their own. inHiddenPart sits in a component that is
    // not visible, and gearHidden is shown only on page 1 while the window starts on page 0.
    const Case cases[] = { { "shown", true },         { "loaded", true },      { "hidden", false },
                           { "inHiddenPart", false }, { "gearHidden", false } };
    for (const Case& c : cases) {
        EXPECT_EQ(Item(c.item)->TextureDecoding(), c.prefetched) << c.item;
        EXPECT_FALSE(Item(c.item)->TextureLoaded()) << c.item;
    }

    OpenGate();
    auto* shown = window->GetChildAs<GImage>("shown");
    // The worker has only just been released, so this must deliver the picture whether or not its
    // decode has finished by now.
    ASSERT_NE(shown->GetTexture(), nullptr);
    EXPECT_EQ(shown->GetTexture()->Width(), 8);
    ASSERT_NE(window->GetChildAs<GLoader>("loader")->GetTexture(), nullptr);
    EXPECT_FALSE(Item("shown")->TextureDecoding());

    window->GetChild("hidden")->SetVisible(true);
    EXPECT_NE(window->GetChildAs<GImage>("hidden")->GetTexture(), nullptr) << "hidden pictures decode when drawn";
}

TEST_F(ImagePrefetchUiTest, ALoaderGivenAnAddressOnTheRootStartsItsDecode)
{
    auto* window = static_cast<GComponent*>(m_root->AddChild(UIPackage::CreateObject("PT", "Window")));
    // No child of the window uses this picture when it is built, so only the new address can have
    // started its decode.
    window->GetChildAs<GLoader>("empty")->SetURL("ui://PT/later");
    EXPECT_TRUE(Item("later")->TextureDecoding());

    // The same window and the same call, except that it is never added to the root. That is the
    // one difference that decides whether decoding starts at once.
    std::unique_ptr<GComponent> offRoot = UIPackage::CreateObject("PT", "Window");
    offRoot->GetChildAs<GLoader>("empty")->SetURL("ui://PT/offRoot");
    EXPECT_FALSE(Item("offRoot")->TextureDecoding()) << "not shown yet: decoded at first draw";

    OpenGate();
    EXPECT_NE(window->GetChildAs<GLoader>("empty")->GetTexture(), nullptr);
}

} // namespace
