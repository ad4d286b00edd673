/*
 * Small trees are built under a real root, changed through setters, and checked through the flat
 * list of draw items or through the root's own geometry, dirty flag and child order. The window
 * starts at the design size of 720 x 1280, so draw coordinates equal design units until a test
 * resizes it. Objects are handed over to their parent, and the tests go on using the raw pointers
 * that come back.
 */
#include "support/UiFixture.h"

#include "engine/render/DrawList.h"
#include "engine/res/Texture.h"
#include "engine/ui/GGraph.h"
#include "engine/ui/GImage.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/Timers.h"
#include "engine/ui/UIContext.h"

using namespace engine;

namespace {

class RootTest : public uitest::UiFixture {
protected:
    // Ownership moves to the parent. The returned pointer is borrowed, and the cast relies on
    // AddChild handing back the object just passed in.
    GGraph* AddRect(GComponent& parent, RectF rect, Color color = { 255, 255, 255, 255 })
    {
        auto graph = std::make_unique<GGraph>();
        graph->SetPosition({ rect.x, rect.y });
        graph->SetSize({ rect.w, rect.h });
        graph->SetColor(color);
        return static_cast<GGraph*>(parent.AddChild(std::move(graph)));
    }

    DrawList Draw()
    {
        DrawList list;
        m_root->BuildDrawList(list);
        return list;
    }
};

TEST_F(RootTest, ContentScaleMatchesWidthOrHeightWithLetterbox)
{
    // The scale is the smaller of width / 720 and height / 1280, and the space left over is halved
    // into two bars. For 1280 x 720 that is min(1.78, 0.5625), so the content is 405 wide and each
    // side bar is (1280 - 405) / 2 = 437.5.
    const struct { Vec2 window; float scale; Vec2 offset; } cases[] = {
        { { 450, 800 }, 0.625f, { 0, 0 } },
        { { 1080, 1920 }, 1.5f, { 0, 0 } },
        { { 1280, 720 }, 0.5625f, { 437.5f, 0 } },  // wide: bars left and right
        { { 720, 1600 }, 1.0f, { 0, 160 } },        // tall: bars above and below
    };
    for (const auto& c : cases) {
        m_root->SetWindowSize(c.window);
        EXPECT_FLOAT_EQ(m_root->ContentScaleFactor(), c.scale) << c.window.x << "x" << c.window.y;
        EXPECT_FLOAT_EQ(m_root->LetterboxOffset().x, c.offset.x) << c.window.x << "x" << c.window.y;
        EXPECT_FLOAT_EQ(m_root->LetterboxOffset().y, c.offset.y) << c.window.x << "x" << c.window.y;
        // Equal bars keep the window's centre on the design's centre at every scale: (640 - 437.5)
        // / 0.5625 = 360 in the wide case.
        const Vec2 centre = m_root->ScreenToDesign(c.window * 0.5f);
        EXPECT_NEAR(centre.x, 360.0f, 1e-3f);
        EXPECT_NEAR(centre.y, 640.0f, 1e-3f);
        const Vec2 back = m_root->DesignToScreen({ 0, 0 });
        EXPECT_NEAR(back.x, c.offset.x, 1e-3f);
        EXPECT_NEAR(back.y, c.offset.y, 1e-3f);
    }
    EXPECT_EQ(m_root->Size(), (Vec2 { 720, 1280 })) << "the layout keeps the design size";
}

TEST_F(RootTest, DrawListIsOrderedByRenderLayerThenTreeOrder)
{
    GGraph* a = AddRect(*m_root, { 0, 0, 10, 10 }, { 1, 0, 0, 255 });
    auto* panel = static_cast<GComponent*>(m_root->AddChild(std::make_unique<GComponent>()));
    GGraph* b = AddRect(*panel, { 0, 0, 10, 10 }, { 2, 0, 0, 255 });
    GGraph* c = AddRect(*m_root, { 0, 0, 10, 10 }, { 3, 0, 0, 255 });
    // The red channel serves as a name tag, so the list of reds reads as the drawing order.
    auto order = [&] {
        std::vector<int> reds;
        for (const DrawItem& item : Draw().items)
            reds.push_back(item.color.r);
        return reds;
    };
    EXPECT_EQ(order(), (std::vector<int> { 1, 2, 3 }));
    a->SetRenderLayer(9);
    EXPECT_EQ(order(), (std::vector<int> { 2, 3, 1 }));
    panel->SetRenderLayer(9); // a layer belongs to one object, not its children
    EXPECT_EQ(order(), (std::vector<int> { 2, 3, 1 }));
    // An object never given a layer draws after layer 0 and before layer 9. Giving c layer 0
    // therefore moves it in front of b in the list, while a stays last.
    c->SetRenderLayer(0);
    EXPECT_EQ(order(), (std::vector<int> { 3, 2, 1 }));
    b->SetVisible(false);
    EXPECT_EQ(order(), (std::vector<int> { 3, 1 }));
}

TEST_F(RootTest, AlphaGreyScaleRotationAndClipReachTheDrawItems)
{
    // The panel's scale applies to its child's offset and size: x is 100 + 10 * 2 = 120, y is 200
    // + 10 * 2 = 220, and 20 x 10 becomes 40 x 20. Alpha multiplies, 200 * 0.5 = 100, and the 50
    // wide clip box becomes 100.
    auto* panel = static_cast<GComponent*>(m_root->AddChild(std::make_unique<GComponent>()));
    panel->SetPosition({ 100, 200 });
    panel->SetSize({ 50, 50 });
    panel->SetAlpha(0.5f);
    panel->SetScale({ 2, 2 });
    panel->SetClip(true);
    GGraph* rect = AddRect(*panel, { 10, 10, 20, 10 }, { 200, 100, 0, 200 });
    rect->SetGrayed(true);

    DrawList list = Draw();
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    EXPECT_EQ(item.kind, DrawItem::Kind::Rect);
    EXPECT_FLOAT_EQ(item.dest.x, 120.0f);
    EXPECT_FLOAT_EQ(item.dest.y, 220.0f);
    EXPECT_FLOAT_EQ(item.dest.w, 40.0f);
    EXPECT_FLOAT_EQ(item.dest.h, 20.0f);
    EXPECT_EQ(item.color.a, 100);
    EXPECT_EQ(item.color.r, item.color.g) << "grey";
    EXPECT_TRUE(item.clip);
    EXPECT_FLOAT_EQ(item.clipRect.w, 100.0f);

    // The item's pivot is an offset from its dest corner in scaled units, so the sum is the
    // turning point: 120 + 40 / 2 = 140 and 220 + 20 / 2 = 230.
    rect->SetPivot({ 0.5f, 0.5f });
    rect->SetRotation(90.0f);
    // Taken as a copy, because the list returned by Draw is gone at the end of this statement and
    // a reference into it would dangle.
    const DrawItem turned = Draw().items[0];
    EXPECT_FLOAT_EQ(turned.rotationDegrees, 90.0f);
    EXPECT_FLOAT_EQ(turned.dest.x + turned.pivot.x, 140.0f) << "turns around its centre";
    EXPECT_FLOAT_EQ(turned.dest.y + turned.pivot.y, 230.0f);

    // The panel's zero alpha takes the child out of the list altogether, rather than leaving an
    // invisible item.
    panel->SetAlpha(0.0f);
    EXPECT_TRUE(Draw().items.empty());
}

TEST_F(RootTest, ImagesCarryTextureNineSliceAndFlips)
{
    auto texture = Texture::Create(8, 8);
    auto* image = static_cast<GImage*>(m_root->AddChild(std::make_unique<GImage>()));
    image->SetTexture(texture.get(), true);
    image->SetFlip(FlipType::Vertical);
    const DrawItem item = Draw().items.at(0);
    EXPECT_EQ(item.texture, texture.get());
    EXPECT_EQ(item.dest.w, 8.0f);
    // Measured from the centre, the mirror takes (x, y) to (-x, y) and the half turn takes that to
    // (x, -y), which is the vertical flip.
    EXPECT_TRUE(item.flipX) << "a vertical flip is drawn as a horizontal one turned half round";
    EXPECT_FLOAT_EQ(item.rotationDegrees, 180.0f);

    auto* loader = static_cast<GLoader*>(m_root->AddChild(std::make_unique<GLoader>()));
    loader->SetSize({ 100, 50 });
    loader->SetTexture(texture.get());
    // Fit uses the smaller ratio, min(100 / 8, 50 / 8) = 6.25, so the picture is 50 x 50 and
    // centring leaves (100 - 50) / 2 = 25 on the left.
    loader->SetFill(LoaderFill::Fit);
    loader->SetAlign(TextAlign::Center, TextVAlign::Middle);
    EXPECT_FLOAT_EQ(loader->ContentRect().x, 25.0f);
    EXPECT_FLOAT_EQ(loader->ContentRect().w, 50.0f);
    // Cover uses the larger ratio, 12.5, so the picture is 100 x 100 and sticks out of the 50 high
    // box by 25 above and below.
    loader->SetFill(LoaderFill::Cover);
    EXPECT_FLOAT_EQ(loader->ContentRect().w, 100.0f);
    EXPECT_FLOAT_EQ(loader->ContentRect().y, -25.0f);
    EXPECT_TRUE(Draw().items.at(1).clip) << "a covering picture is cropped to the box";
    loader->SetFill(LoaderFill::Fill);
    EXPECT_FLOAT_EQ(loader->ContentRect().h, 50.0f);
}

TEST_F(RootTest, AnIdleRootStaysCleanAndChangesMarkItDirty)
{
    GGraph* rect = AddRect(*m_root, { 0, 0, 10, 10 });
    EXPECT_TRUE(m_root->NeedsRedraw());
    Draw();
    m_root->ClearDirty();

    Step(1.0f / 60.0f, 120);
    EXPECT_FALSE(m_root->NeedsRedraw()) << "nothing changed: nothing to draw";

    rect->SetX(0.0f); // same value
    EXPECT_FALSE(m_root->NeedsRedraw());
    rect->SetX(5.0f);
    EXPECT_TRUE(m_root->NeedsRedraw());
    m_root->ClearDirty();

    // A pending delayed call changes nothing on screen.
    Timers::CallLater(10.0f, [] {});
    // Half a second in all, well short of the ten seconds the call waits for.
    Step(0.1f, 5);
    EXPECT_FALSE(m_root->NeedsRedraw());

    // A running tween keeps it dirty frame after frame.
    rect->TweenFade(0.0f, 1.0f);
    // Five steps cover half of the one second fade, so it is still running at each check. Clearing
    // the flag every time proves that each frame sets it anew.
    for (int frame = 0; frame < 5; ++frame) {
        Step(0.1f);
        EXPECT_TRUE(m_root->NeedsRedraw()) << "frame " << frame;
        m_root->ClearDirty();
    }
    // This step carries the fade past its end and may itself dirty the root, so the flag is
    // cleared before the step that has to stay clean.
    Step(1.0f);
    m_root->ClearDirty();
    Step(0.1f);
    EXPECT_FALSE(m_root->NeedsRedraw());

    // Objects not on the root do not dirty it.
    GGraph loose;
    loose.SetX(99.0f);
    EXPECT_FALSE(m_root->NeedsRedraw());
}

TEST_F(RootTest, PopupsStayAboveLaterChildren)
{
    // The popup is added first, yet the later child is slotted in below it and takes index 0.
    GObject* popup = m_root->ShowPopup(std::make_unique<GGraph>());
    GObject* later = m_root->AddChild(std::make_unique<GGraph>());
    EXPECT_EQ(m_root->GetChildIndex(popup), 1);
    EXPECT_EQ(m_root->GetChildIndex(later), 0);
    EXPECT_TRUE(m_root->IsPopup(popup));
    // The popup is handed back to the caller, and holding it here keeps the pointer valid for the
    // checks that follow.
    auto hidden = m_root->HidePopup(popup);
    EXPECT_EQ(hidden.get(), popup);
    EXPECT_FALSE(m_root->IsPopup(popup));
    EXPECT_EQ(m_root->NumChildren(), 1);
}

TEST_F(RootTest, ChildOrderCanBeChanged)
{
    GGraph* a = AddRect(*m_root, {});
    GGraph* b = AddRect(*m_root, {});
    GGraph* c = AddRect(*m_root, {});
    // An index past the end means the last place, giving b, c, a. Moving c to 0 gives c, b, a, and
    // the insertion at 1 then pushes b and a up by one.
    m_root->SetChildIndex(a, 99);
    EXPECT_EQ(m_root->GetChildAt(2), a);
    m_root->SetChildIndex(c, 0);
    EXPECT_EQ(m_root->GetChildAt(0), c);
    EXPECT_EQ(m_root->GetChildAt(1), b);
    GObject* inserted = m_root->AddChildAt(std::make_unique<GGraph>(), 1);
    EXPECT_EQ(m_root->GetChildIndex(inserted), 1);
    EXPECT_EQ(m_root->RemoveChild(nullptr), nullptr);
}

TEST_F(RootTest, LocalAndGlobalPointsConvertBothWays)
{
    auto* panel = static_cast<GComponent*>(m_root->AddChild(std::make_unique<GComponent>()));
    panel->SetPosition({ 100, 100 });
    panel->SetSize({ 200, 200 });
    panel->SetPivot({ 0.5f, 0.5f });
    panel->SetScale({ 2, 2 });
    GGraph* inner = AddRect(*panel, { 10, 20, 5, 5 });
    const Vec2 global = inner->LocalToGlobal({ 0, 0 });
    EXPECT_FLOAT_EQ(global.x, 20.0f); // pivot (200, 200): 200 + (10 - 100) * 2
    EXPECT_FLOAT_EQ(global.y, 40.0f);
    const Vec2 local = inner->GlobalToLocal(global);
    EXPECT_NEAR(local.x, 0.0f, 1e-4f);
    EXPECT_NEAR(local.y, 0.0f, 1e-4f);
}

} // namespace
