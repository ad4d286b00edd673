/*
 * Builds UI objects from JSON packages and compares them with the numbers and texts in the JSON.
 * The fixture writes one package and two pictures to disk; tests add the package, create
 * components by name or URL and look up children by name or path. Others cover what surrounds
 * building: sharing and lifetime of pictures, merging of part files, logged errors, and packages
 * belonging to the current root. Packages are reached through the static UIPackage functions, so a
 * test needs no registry of its own.
 */
#include "support/UiFixture.h"

#include "engine/core/Log.h"
#include "engine/res/Texture.h"
#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GGraph.h"
#include "engine/ui/GImage.h"
#include "engine/ui/GList.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GProgressBar.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/PackageItem.h"
#include "engine/ui/PackageRegistry.h"
#include "engine/ui/Transition.h"
#include "engine/ui/UIContext.h"
#include "engine/ui/UIPackage.h"

#include <any>

using namespace engine;

namespace {

// The expected values in the tests below come from this text, so a change here needs the matching
// change there. The item "missing" names a picture that the fixture does not write, on purpose.
// Properties left out are tested too: "brick" has no size and no layer.
const char* kArtPackage = R"({
  "name": "PT",
  "items": {
    "zhuans": "art/zhuans.png",
    "panel": { "file": "art/panel.png", "nine": [24, 24, 20, 20] },
    "missing": "art/none.png"
  },
  "components": {
    "GreenButton": {
      "size": [260, 96],
      "controllers": { "button": ["up", "down", "over", "selectedOver"] },
      "children": [
        { "type": "image", "name": "bg", "item": "panel", "size": [260, 96] },
        { "type": "text", "name": "title", "xy": [0, 20], "size": [260, 56], "font": 30, "align": "center" },
        { "type": "loader", "name": "icon", "xy": [10, 10], "size": [76, 76], "fill": "fit" }
      ]
    },
    "Bar": {
      "size": [400, 40],
      "children": [
        { "type": "graph", "name": "bar", "size": [400, 40], "color": "#33CC66" },
        { "type": "text", "name": "title", "xy": [180, 5] }
      ]
    },
    "Row": { "size": [600, 100], "extends": "button" },
    "BottomPanel": {
      "size": [720, 180],
      "children": [ { "type": "text", "name": "title", "text": "标题" },
                    { "type": "button", "name": "_CloseBtn", "component": "GreenButton", "xy": [600, 40] } ]
    },
    "ExitWindow": {
      "size": [720, 1280],
      "opaque": true,
      "controllers": { "_Model": 2 },
      "children": [
        { "type": "image", "name": "bg", "item": "panel", "xy": [60, 420], "size": [600, 440], "layer": 8 },
        { "type": "image", "name": "brick", "item": "zhuans", "xy": [10, 10], "pivot": [0.5, 0.5], "anchor": true,
          "scale": 2, "rotation": 90, "alpha": 0.5, "grayed": true, "data": "7", "flip": "h" },
        { "type": "text", "name": "_DescLab", "xy": [100, 520], "size": [520, 120], "font": 34,
          "color": "#5A3D1E", "align": "center", "text": "您要退出游戏吗？" },
        { "type": "button", "name": "_OkBtn", "component": "GreenButton", "xy": [390, 700], "title": "OK",
          "icon": "ui://PT/zhuans", "mode": "check" },
        { "type": "component", "name": "_BtmPanel", "component": "BottomPanel", "xy": [0, 1100],
          "gears": { "_Model": { "visible": [0] } } },
        { "type": "progress", "name": "_Bar", "component": "Bar", "xy": [160, 300], "max": 8, "value": 2 },
        { "type": "list", "name": "_List", "item": "Row", "xy": [60, 100], "size": [600, 250], "numItems": 10 },
        { "type": "graph", "name": "dot", "shape": "ellipse", "size": [20, 20], "touchable": false }
      ],
      "transitions": {
        "up_in": [ { "target": "", "prop": "y", "from": 1280, "to": 0, "at": 0, "dur": 0.3, "ease": "backOut" } ]
      }
    }
  }
})";

class PackageTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        WriteFile("UI/PT.json", kArtPackage);
        // The sides differ so that a swap of width and height would show; the size also becomes
        // that of an image without one.
        WritePng("art/zhuans.png", 16, 8);
        WritePng("art/panel.png", 64, 64);
    }
};

TEST_F(PackageTest, AddingAPackageTwiceReadsItOnceAndReturnsTheSamePackage)
{
    UIPackage* first = UIPackage::AddPackage("UI/PT");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "PT");
    EXPECT_EQ(UIPackage::AddPackage("UI/PT"), first);
    // The name with and without ".json" leads to the same package, so neither the read count nor
    // the package count goes up.
    EXPECT_EQ(UIPackage::AddPackage("UI/PT.json"), first);
    EXPECT_EQ(m_resources.LoadCount("UI/PT.json"), 1);
    EXPECT_EQ(m_root->Context().Packages().Count(), 1);
}

TEST_F(PackageTest, BuildsTheNamedTreeWithEveryKindOfChild)
{
    ASSERT_NE(UIPackage::AddPackage("UI/PT"), nullptr);
    std::unique_ptr<GComponent> window = UIPackage::CreateObject("PT", "ExitWindow");
    // Fatal, because what follows dereferences the window; the child lookups below are guarded in
    // the same way.
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ResourceName(), "ExitWindow");
    EXPECT_EQ(window->Size(), (Vec2 { 720.0f, 1280.0f }));
    EXPECT_TRUE(window->Opaque());
    // Direct children alone: the parts inside the button, the panel, the bar and the list are not
    // counted.
    EXPECT_EQ(window->NumChildren(), 8);

    auto* bg = window->GetChildAs<GImage>("bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->RenderLayer(), 8);
    // The third of the four numbers in [24, 24, 20, 20].
    EXPECT_EQ(bg->Item()->Nine()[2], 20);

    auto* brick = window->GetChildAs<GImage>("brick");
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->Size(), (Vec2 { 16.0f, 8.0f })) << "an image without a size takes its picture's";
    EXPECT_TRUE(brick->PivotAsAnchor());
    // A single number in the JSON scales both axes.
    EXPECT_EQ(brick->Scale(), (Vec2 { 2.0f, 2.0f }));
    EXPECT_FLOAT_EQ(brick->Rotation(), 90.0f);
    EXPECT_FLOAT_EQ(brick->Alpha(), 0.5f);
    EXPECT_TRUE(brick->Grayed());
    EXPECT_EQ(brick->Flip(), FlipType::Horizontal);
    // The data is kept in a std::any as a string, even when it looks like a number; a cast to
    // another type would throw.
    EXPECT_EQ(std::any_cast<std::string>(brick->Data()), "7");
    // No "layer" in the JSON leaves the default one.
    EXPECT_EQ(brick->RenderLayer(), kDefaultRenderLayer);

    auto* text = window->GetChildAs<GTextField>("_DescLab");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "您要退出游戏吗？");
    EXPECT_EQ(text->FontSize(), 34);
    // Six hex digits carry no alpha, so the colour is opaque.
    EXPECT_EQ(text->GetColor(), (Color { 0x5A, 0x3D, 0x1E, 255 }));
    // A size in the JSON turns automatic sizing off; with it on, the font and the text set later
    // could change the box.
    EXPECT_EQ(text->AutoSize(), TextAutoSize::None);
    EXPECT_EQ(text->Size(), (Vec2 { 520.0f, 120.0f })) << "a boxed text keeps its box through styling";

    auto* ok = window->GetChildAs<GButton>("_OkBtn");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->ResourceName(), "GreenButton");
    EXPECT_EQ(ok->Title(), "OK");
    // The title from the JSON must also reach the text child inside GreenButton, not just the
    // button's own property.
    EXPECT_EQ(ok->TitleField()->Text(), "OK");
    EXPECT_EQ(ok->IconLoader()->URL(), "ui://PT/zhuans");
    EXPECT_EQ(ok->Mode(), ButtonMode::Check);
    EXPECT_EQ(ok->Size(), (Vec2 { 260.0f, 96.0f }));

    auto* bar = window->GetChildAs<GProgressBar>("_Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetChild("bar")->Width(), 100.0f); // 2 of 8 of 400
    EXPECT_EQ(dynamic_cast<GTextField*>(bar->GetChild("title"))->Text(), "25%");

    auto* list = window->GetChildAs<GList>("_List");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->NumItems(), 10);
    // The rows have no gap and start at 0, 100 and 200, so the third is partly cut and still made.
    EXPECT_EQ(list->NumChildren(), 3) << "rows of 100 in a 250 high list: 3 in view";
    EXPECT_NE(dynamic_cast<GButton*>(list->GetChildAt(0)), nullptr) << "\"extends\": \"button\"";

    auto* dot = window->GetChildAs<GGraph>("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->Shape(), GraphShape::Ellipse);
    EXPECT_FALSE(dot->Touchable());

    ASSERT_NE(window->GetTransition("up_in"), nullptr);
    // Its single tween starts at 0 and lasts 0.3, so the whole transition lasts as long.
    EXPECT_FLOAT_EQ(window->GetTransition("up_in")->TotalDuration(), 0.3f);
    ASSERT_NE(window->GetController("_Model"), nullptr);
    // A controller given as a number gets that many pages; GreenButton's is given as a list of
    // page names instead.
    EXPECT_EQ(window->GetController("_Model")->PageCount(), 2);
}

TEST_F(PackageTest, FindsDescendantsByPath)
{
    UIPackage::AddPackage("UI/PT");
    auto window = UIPackage::CreateObject("PT", "ExitWindow");
    ASSERT_NE(window, nullptr);
    GObject* title = window->GetChildByPath("_BtmPanel.title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(dynamic_cast<GTextField*>(title)->Text(), "标题");
    // Dots and slashes both separate the steps of a path. Two nulls would pass as equal, hence the
    // check that follows.
    EXPECT_EQ(window->GetChildByPath("_BtmPanel/_CloseBtn/title"), window->GetChildByPath("_BtmPanel._CloseBtn.title"));
    EXPECT_NE(window->GetChildByPath("_BtmPanel/_CloseBtn/title"), nullptr);
    EXPECT_EQ(window->GetChildByPath("_BtmPanel.nothing"), nullptr);
    EXPECT_EQ(window->GetChildByPath("bg.title"), nullptr) << "an image has no children";
    // An empty path finds nothing; it does not mean the window itself.
    EXPECT_EQ(window->GetChildByPath(""), nullptr);

    // By name alone: the nearest one, level by level.
    GObject* nearest = window->FindDescendant("title");
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->Parent()->Parent(), window.get()) << "a title two levels down before one three levels down";
    EXPECT_EQ(window->FindDescendant("_CloseBtn"), window->GetChildByPath("_BtmPanel._CloseBtn"));
    EXPECT_EQ(window->FindDescendant("nothing"), nullptr);
}

TEST_F(PackageTest, ImagesLoadOnFirstUseOnceAndMissingOnesDrawNothing)
{
    UIPackage* package = UIPackage::AddPackage("UI/PT");
    auto item = package->GetItem("zhuans");
    ASSERT_NE(item, nullptr);
    Texture* texture = item->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 16);
    // The same pointer shows that the second call did not decode the picture again.
    EXPECT_EQ(item->GetTexture(), texture);
    EXPECT_EQ(UIPackage::GetItemByURL("ui://PT/zhuans"), item);

    // The capture starts after the good picture was loaded, so it holds just what the missing one
    // causes.
    LogCapture log;
    EXPECT_EQ(package->GetItem("missing")->GetTexture(), nullptr);
    EXPECT_EQ(package->GetItem("missing")->GetTexture(), nullptr);
    // Two requests give one line: the failure is remembered, and a drawing loop asking again does
    // not flood the log.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(PackageTest, PackagesNamingOneFileShareItsImageUntilTheLastLetsGo)
{
    // No "name" is given, so the package is called "Splash" after its file, which is the name used
    // to remove it below.
    m_resources.SetText("UI/Splash.json", R"({ "items": { "bg": "art/panel.png" } })");
    UIPackage* splash = UIPackage::AddPackage("UI/Splash");
    UIPackage* pt = UIPackage::AddPackage("UI/PT");
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(pt, nullptr);
    Texture* decoded = splash->GetItem("bg")->GetTexture();
    ASSERT_NE(decoded, nullptr);
    // The items have different names in different packages; what makes them share is the file
    // path.
    EXPECT_EQ(pt->GetItem("panel")->GetTexture(), decoded);

    // The splash goes first; the play window's item keeps the picture.
    std::shared_ptr<PackageItem> panel = pt->GetItem("panel");
    // Both packages go, but the shared_ptr above still holds the item, and the item holds the
    // decoded texture.
    UIPackage::RemovePackage("Splash");
    UIPackage::RemovePackage("PT");
    EXPECT_EQ(panel->GetTexture(), decoded);
    EXPECT_EQ(panel->GetTexture()->Width(), 64);
}

TEST_F(PackageTest, PartsInAnyRootAreMergedAndDuplicatesKeepTheFirst)
{
    const auto second = m_dir / "gen";
    WriteFile("gen/UI/PT@layouts.json", R"({ "components": {
        "Layout_3x3": { "size": [600, 600], "children": [ { "type": "graph", "name": "0_Unit" } ] },
        "GreenButton": { "size": [1, 1] } } })");
    WriteFile("UI/PT@extra.json", R"({ "items": { "star": "art/star.png" } })");
    // The root has to be there before AddPackage, which is when the parts are looked for and
    // merged.
    m_resources.AddRoot(second.string());

    LogCapture log;
    UIPackage* package = UIPackage::AddPackage("UI/PT");
    ASSERT_NE(package, nullptr);
    EXPECT_NE(package->GetComponent("Layout_3x3"), nullptr);
    EXPECT_NE(package->GetItem("star"), nullptr);
    // A duplicate is not dropped silently: the log names it.
    EXPECT_TRUE(log.Contains("GreenButton"));
    auto button = UIPackage::CreateObject("PT", "GreenButton");
    EXPECT_EQ(button->Size(), (Vec2 { 260.0f, 96.0f })) << "the main file's definition wins";
}

TEST_F(PackageTest, InMemoryPackagesWork)
{
    // Text set in the resources serves as a file, so nothing is written to disk for this package.
    m_resources.SetText("UI/Mem.json", R"({ "components": { "W": { "size": [10, 20] } } })");
    UIPackage* package = UIPackage::AddPackage("UI/Mem");
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->Name(), "Mem") << "the name defaults to the file's";
    EXPECT_EQ(UIPackage::CreateObject("Mem", "W")->Size(), (Vec2 { 10.0f, 20.0f }));
}

TEST_F(PackageTest, ErrorsAreLoggedAndAnswerNull)
{
    // One capture covers the whole test, so each check looks for words that belong to its own
    // failure.
    LogCapture log;
    EXPECT_EQ(UIPackage::AddPackage("UI/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("UI/Nothing"));

    WriteFile("UI/Broken.json", "{ \"components\": ");
    EXPECT_EQ(UIPackage::AddPackage("UI/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("not valid JSON"));

    // A good package is added first, so the nulls below come from the wrong names and URLs and not
    // from an empty registry.
    UIPackage::AddPackage("UI/PT");
    EXPECT_EQ(UIPackage::CreateObject("PT", "NoSuchWindow"), nullptr);
    EXPECT_EQ(UIPackage::CreateObject("NoPkg", "ExitWindow"), nullptr);
    // A URL with a package but no component name.
    EXPECT_EQ(UIPackage::CreateObjectFromURL("ui://PT/"), nullptr);
    EXPECT_EQ(UIPackage::CreateObjectFromURL("PT/ExitWindow"), nullptr);
}

TEST_F(PackageTest, AComponentThatContainsItselfStopsAtANestingLimit)
{
    m_resources.SetText("UI/Loop.json", R"({ "components": {
        "A": { "children": [ { "type": "component", "name": "a", "component": "A" } ] } } })");
    UIPackage::AddPackage("UI/Loop");
    LogCapture log;
    auto built = UIPackage::CreateObject("Loop", "A");
    // The nesting is cut off with a log line, and the outer object is still returned; without a
    // limit, building A would recurse until the stack ran out.
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(log.Contains("nest too deep"));
}

TEST_F(PackageTest, RemovedPackagesAreForgottenButBuiltObjectsKeepTheirPictures)
{
    UIPackage::AddPackage("UI/PT");
    auto window = UIPackage::CreateObject("PT", "ExitWindow");
    auto* bg = window->GetChildAs<GImage>("bg");
    // The window was built before this and keeps its items itself, so bg can still answer with its
    // picture.
    UIPackage::RemovePackage("PT");
    EXPECT_EQ(UIPackage::GetByName("PT"), nullptr);
    // Building anew needs the package, so this fails even though an older window is still alive.
    EXPECT_EQ(UIPackage::CreateObject("PT", "ExitWindow"), nullptr);
    EXPECT_NE(bg->GetTexture(), nullptr);
    EXPECT_NE(UIPackage::AddPackage("UI/PT"), nullptr) << "it can be added again";
}

TEST_F(PackageTest, URLsBuildComponentsOrImages)
{
    UIPackage::AddPackage("UI/PT");
    // The same URL form reaches components and items. Row is a component that extends a button, so
    // a GButton comes back.
    auto button = UIPackage::CreateObjectFromURL("ui://PT/Row");
    EXPECT_NE(dynamic_cast<GButton*>(button.get()), nullptr);
    auto image = UIPackage::CreateObjectFromURL("ui://PT/zhuans");
    ASSERT_NE(dynamic_cast<GImage*>(image.get()), nullptr);
    // There is no size in a URL, so the image takes that of its 16 x 8 picture.
    EXPECT_EQ(image->Size(), (Vec2 { 16.0f, 8.0f }));
}

TEST_F(PackageTest, EachRunHasItsOwnPackages)
{
    UIPackage::AddPackage("UI/PT");
    {
        Resources other;
        // While this second root lives, the static UIPackage functions answer from it, and it has
        // no packages. When the block ends, they go back to the fixture's root, where PT is still
        // loaded.
        GRoot second(other);
        EXPECT_EQ(UIPackage::GetByName("PT"), nullptr);
    }
    EXPECT_NE(UIPackage::GetByName("PT"), nullptr);
}

} // namespace
