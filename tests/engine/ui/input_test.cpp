/*
 * Feeds touch positions to the UI root and checks which object is hit, which events reach it and
 * what the release reports. The hit tests ask ObjectAt directly; the others send a begin, moves
 * and an end in that order, or a whole tap, to objects placed under m_root. Listeners attached by
 * Record append to m_events, so a test can compare the full sequence and notice an event that
 * should be absent.
 */
#include "support/UiFixture.h"

#include "engine/ui/GButton.h"
#include "engine/ui/GGraph.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class InputTest : public uitest::UiFixture {
protected:
    // The parent takes ownership and the returned pointer is borrowed, so it dangles once the
    // parent drops the object. Without a template argument the object is a GGraph.
    template <typename T = GGraph>
    T* Add(GComponent& parent, const std::string& name, RectF rect)
    {
        auto object = std::make_unique<T>();
        object->SetName(name);
        object->SetPosition({ rect.x, rect.y });
        object->SetSize({ rect.w, rect.h });
        return static_cast<T*>(parent.AddChild(std::move(object)));
    }

    // Records every event an object sees, as "name:kind".
    void Record(GObject& object)
    {
        // The name is copied into the listeners, so a later SetName does not change what they
        // record.
        const std::string name = object.Name();
        object.OnTouchBegin().Add([this, name](EventContext&) { m_events.push_back(name + ":begin"); });
        object.OnTouchMove().Add([this, name](EventContext&) { m_events.push_back(name + ":move"); });
        object.OnTouchEnd().Add([this, name](EventContext&) { m_events.push_back(name + ":end"); });
        object.OnClick().Add([this, name](EventContext&) { m_events.push_back(name + ":click"); });
    }

    std::vector<std::string> m_events;
};

TEST_F(InputTest, TheTopmostObjectByRenderLayerThenTreeOrderIsHit)
{
    GGraph* low = Add(*m_root, "low", { 0, 0, 100, 100 });
    GGraph* high = Add(*m_root, "high", { 0, 0, 100, 100 });
    EXPECT_EQ(m_root->ObjectAt({ 50, 50 }), high) << "same layer: later in the tree is on top";
    low->SetRenderLayer(9);
    // The high graph stays on its default layer, so 9 outranks it although it comes later in the
    // tree.
    EXPECT_EQ(m_root->ObjectAt({ 50, 50 }), low) << "a higher layer wins over tree order";
    low->SetVisible(false);
    EXPECT_EQ(m_root->ObjectAt({ 50, 50 }), high);
    high->SetTouchable(false);
    EXPECT_EQ(m_root->ObjectAt({ 50, 50 }), m_root.get()) << "nothing hit: the root";
    EXPECT_EQ(m_root->ObjectAt({ 150, 50 }), m_root.get());
}

TEST_F(InputTest, ComponentsCatchTouchesOnlyWhenOpaqueAndClipTheirChildren)
{
    auto* panel = Add<GComponent>(*m_root, "panel", { 100, 100, 200, 200 });
    GGraph* inside = Add(*panel, "inside", { 10, 10, 20, 20 });
    // In root units this spans x 350 to 370, while the panel ends at 300.
    GGraph* outside = Add(*panel, "outside", { 250, 0, 20, 20 }); // beyond the panel's width
    EXPECT_EQ(m_root->ObjectAt({ 115, 115 }), inside) << "children are in the panel's space";
    EXPECT_EQ(m_root->ObjectAt({ 200, 200 }), m_root.get()) << "not opaque: empty parts let touches through";
    panel->SetOpaque(true);
    EXPECT_EQ(m_root->ObjectAt({ 200, 200 }), panel);
    // The point is (255, 5) in the panel's space: past its width of 200, yet inside the child.
    // Without clipping, a child can be hit beyond its parent's box.
    EXPECT_EQ(m_root->ObjectAt({ 355, 105 }), outside);
    panel->SetClip(true);
    EXPECT_EQ(m_root->ObjectAt({ 355, 105 }), m_root.get());
    // The panel is still opaque here, so this shows that the touchable flag outranks opacity.
    panel->SetTouchable(false);
    EXPECT_EQ(m_root->ObjectAt({ 115, 115 }), m_root.get()) << "an untouchable component hides its children";
}

TEST_F(InputTest, ScaledAndRotatedObjectsAreHitWhereTheyAreDrawn)
{
    GGraph* bar = Add(*m_root, "bar", { 300, 300, 200, 20 });
    // With the pivot as anchor the position names the centre, so the bar covers x 200 to 400 and y
    // 290 to 310.
    bar->SetPivot({ 0.5f, 0.5f }, true); // centred on (300, 300)
    EXPECT_EQ(m_root->ObjectAt({ 390, 300 }), bar);
    EXPECT_EQ(m_root->ObjectAt({ 300, 380 }), m_root.get());
    // A quarter turn about the centre makes it cover x 290 to 310 and y 200 to 400, so the two
    // probe points swap their results.
    bar->SetRotation(90.0f);
    EXPECT_EQ(m_root->ObjectAt({ 390, 300 }), m_root.get());
    EXPECT_EQ(m_root->ObjectAt({ 300, 380 }), bar);
    bar->SetScale({ 0.0f, 0.0f });
    EXPECT_EQ(m_root->ObjectAt({ 300, 300 }), m_root.get()) << "a scale of 0 hits nothing";
}

TEST_F(InputTest, TheObjectTouchedFirstKeepsTheFinger)
{
    auto* a = Add(*m_root, "a", { 0, 0, 100, 100 });
    auto* b = Add(*m_root, "b", { 200, 0, 100, 100 });
    Record(*a);
    Record(*b);
    m_root->TouchBegin({ 50, 50 });
    // The finger is now over b, but the move still goes to a, which got the begin.
    m_root->TouchMove({ 250, 50 });
    const ClickReport report = m_root->TouchEnd({ 250, 50 });
    EXPECT_EQ(m_events, (std::vector<std::string> { "a:begin", "a:move", "a:end" }));
    EXPECT_TRUE(report.clicked) << "the release lands on their common ancestor (the root)";
    // Both a and b have click listeners, but the click starts at the root, above them, and passes
    // neither.
    EXPECT_EQ(report.listenersPassed, 0);
}

TEST_F(InputTest, ClicksBubbleAndCountTheClickListenersTheyPass)
{
    auto* layer = Add<GComponent>(*m_root, "layer", { 0, 0, 720, 1280 });
    auto* window = Add<GComponent>(*layer, "window", { 0, 0, 720, 1280 });
    // Opacity lets the window catch taps on its empty parts. Otherwise the tap at (500, 800) would
    // fall through to the root and not bubble through the layer.
    window->SetOpaque(true);
    auto* button = Add<GButton>(*window, "button", { 100, 100, 200, 80 });
    auto* label = Add(*button, "label", { 10, 10, 100, 30 });

    std::vector<int> counts;
    // The count includes the listener now running: the button's sees 1 and the layer's sees 2. The
    // window has no listener and adds nothing.
    layer->OnClick().Add([&](EventContext& e) { counts.push_back(e.clickListenersPassed); });
    button->OnClick().Add([&](EventContext& e) { counts.push_back(e.clickListenersPassed); });

    ClickReport onButton = TapReport({ 120, 120 }); // on the label inside the button
    EXPECT_TRUE(onButton.clicked);
    EXPECT_EQ(onButton.listenersPassed, 2);
    EXPECT_EQ(counts, (std::vector<int> { 1, 2 })) << "the button's listener first, then the layer's";

    counts.clear();
    ClickReport onEmpty = TapReport({ 500, 800 });
    EXPECT_EQ(onEmpty.listenersPassed, 1) << "only the layer listens: no button was hit";
    EXPECT_EQ(counts, (std::vector<int> { 1 }));

    // Finger slides from the label to another part of the same button: still the button's click.
    counts.clear();
    m_root->TouchBegin({ 120, 120 });
    // The point is outside the label, which spans x 110 to 210, but inside the button, which
    // reaches (300, 180). The button is their nearest common ancestor, so the click starts there.
    m_root->TouchMove({ 280, 170 });
    EXPECT_EQ(m_root->TouchEnd({ 280, 170 }).listenersPassed, 2);
    (void)label;
}

TEST_F(InputTest, StopPropagationKeepsAncestorsOut)
{
    auto* parent = Add<GComponent>(*m_root, "parent", { 0, 0, 300, 300 });
    auto* child = Add(*parent, "child", { 0, 0, 100, 100 });
    Record(*parent);
    // Just the click is stopped; begin and end still bubble to the parent.
    child->OnClick().Add([](EventContext& e) { e.StopPropagation(); });
    Tap({ 10, 10 });
    EXPECT_EQ(m_events, (std::vector<std::string> { "parent:begin", "parent:end" }));
}

TEST_F(InputTest, DraggingADraggableObjectMovesItAndCancelsItsClick)
{
    auto* panel = Add(*m_root, "panel", { 100, 100, 300, 300 });
    panel->SetDraggable(true);
    Record(*panel);
    m_root->TouchBegin({ 150, 150 });
    m_root->TouchMove({ 170, 190 });
    m_root->TouchMove({ 180, 200 });
    // The finger went from (150, 150) to (180, 200), so the panel moves by the full (30, 50). The
    // distance needed to recognise the drag is not lost.
    EXPECT_EQ(panel->Position(), (Vec2 { 130, 150 }));
    EXPECT_FALSE(m_root->TouchEnd({ 180, 200 }).clicked);
    EXPECT_EQ(m_events.back(), "panel:end");

    // The panel now starts at (130, 150), so this touch is still on it.
    m_root->TouchBegin({ 200, 200 });
    m_root->TouchMove({ 203, 201 }); // a tremor, not a drag
    EXPECT_TRUE(m_root->TouchEnd({ 203, 201 }).clicked);
}

TEST_F(InputTest, AClickListenerMayDestroyTheObjectsItBubblesThrough)
{
    auto* layer = Add<GComponent>(*m_root, "layer", { 0, 0, 720, 1280 });
    auto* window = Add<GComponent>(*layer, "window", { 0, 0, 720, 1280 });
    auto* close = Add<GButton>(*window, "close", { 0, 0, 100, 100 });
    int layerClicks = 0;
    // This removes the window, and the button with it, in the middle of the button's own dispatch.
    // The remaining listeners of both must be skipped, while the layer, still alive, gets its
    // click.
    close->OnClick().Add([&](EventContext&) { layer->RemoveChild(window); });
    close->OnClick().Add([&](EventContext&) { ADD_FAILURE() << "the button is gone"; });
    window->OnClick().Add([&](EventContext&) { ADD_FAILURE() << "the window is gone"; });
    layer->OnClick().Add([&](EventContext&) { ++layerClicks; });
    Tap({ 50, 50 });
    EXPECT_EQ(layerClicks, 1);
    EXPECT_EQ(layer->NumChildren(), 0);
}

TEST_F(InputTest, WindowPixelsAreMappedToDesignUnits)
{
    m_root->SetWindowSize({ 450, 800 });
    auto* corner = Add(*m_root, "corner", { 700, 1260, 20, 20 });
    Record(*corner);
    Vec2 seen;
    corner->OnClick().Add([&](EventContext& e) { seen = e.position; });
    // A 450 x 800 window shows 720 x 1280 units, a factor of 1.6: 445 becomes 712 and 795 becomes
    // 1272, inside the corner graph.
    Tap({ 445, 795 });
    EXPECT_EQ(m_events.back(), "corner:click");
    EXPECT_NEAR(seen.x, 712.0f, 1e-3f);
    EXPECT_NEAR(seen.y, 1272.0f, 1e-3f);
}

TEST_F(InputTest, ASecondBeginEndsTheFirstTouchWithoutAClick)
{
    auto* button = Add<GButton>(*m_root, "button", { 0, 0, 100, 100 });
    Record(*button);
    m_root->TouchBegin({ 10, 10 });
    EXPECT_TRUE(button->Pressed());
    // The new touch lands on empty space. The button gets its end and is released, but no click.
    m_root->TouchBegin({ 500, 500 });
    EXPECT_FALSE(button->Pressed());
    // This ends the second touch, so the button records no second end.
    m_root->TouchEnd({ 500, 500 });
    EXPECT_EQ(m_events, (std::vector<std::string> { "button:begin", "button:end" }));
}

TEST_F(InputTest, AnEndWithoutABeginDoesNothing)
{
    auto* a = Add(*m_root, "a", { 0, 0, 100, 100 });
    Record(*a);
    // With no touch in progress, a move over the object is not delivered to it either.
    m_root->TouchMove({ 10, 10 });
    EXPECT_FALSE(m_root->TouchEnd({ 10, 10 }).clicked);
    EXPECT_TRUE(m_events.empty());
}

} // namespace
