/*
 * Exercises controllers, which hold a list of pages with one selected, and the gears that make an
 * object's visibility, position or look follow that page. The fixture puts a JSON package into the
 * resources, builds a Badge from it and keeps its _Model controller, so each test starts with a
 * new object on page 0. The button test assembles its own button in code and checks how touches
 * and selection move its controller between up and down.
 */
#include "support/UiFixture.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/UIPackage.h"

using namespace engine;

namespace {

// The numbers in the gears are page indexes. A page without an entry falls back to the child's own
// values: mover has none for page 0 and returns to 5, 6, and look has none for pages 0 and 1 and
// keeps its alpha of 0.8. The isRed controller gives only a page count and starts on page 1.
const char* kControllerPackage = R"({ "components": {
  "Badge": {
    "size": [200, 100],
    "controllers": { "_Model": ["normal", "hard", "expert"], "isRed": { "pages": 2, "selected": 1 } },
    "children": [
      { "type": "graph", "name": "easy", "gears": { "_Model": { "visible": [0] } } },
      { "type": "graph", "name": "hardOrExpert", "gears": { "_Model": { "visible": [1, 2] } } },
      { "type": "graph", "name": "mover", "xy": [5, 6],
        "gears": { "_Model": { "xy": { "1": [50, 60], "2": [70, 80] } } } },
      { "type": "graph", "name": "look", "alpha": 0.8,
        "gears": { "_Model": { "look": { "2": { "alpha": 0.25, "grayed": true } } } } },
      { "type": "graph", "name": "dot", "gears": { "isRed": { "visible": [1] } } }
    ] },
  "Btn": {
    "size": [100, 50],
    "controllers": { "button": ["up", "down", "over", "selectedOver"] },
    "children": [ { "type": "graph", "name": "pressedLook", "gears": { "button": { "visible": [1] } } } ] }
} })";

class ControllerTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        // The text has to be in place before AddPackage asks for it. The JSON gives no name, so
        // the package is known by the last part of its path, C.
        m_resources.SetText("UI/C.json", kControllerPackage);
        ASSERT_NE(UIPackage::AddPackage("UI/C"), nullptr);
        m_badge = UIPackage::CreateObject("C", "Badge");
        ASSERT_NE(m_badge, nullptr);
        m_model = m_badge->GetController("_Model");
        ASSERT_NE(m_model, nullptr);
    }

    std::unique_ptr<GComponent> m_badge;
    // Points into m_badge, which owns the controller, so it must not be used once the badge is
    // gone.
    Controller* m_model = nullptr;
};

TEST_F(ControllerTest, PagesAreFoundByNameAndIndex)
{
    EXPECT_EQ(m_model->PageCount(), 3);
    EXPECT_EQ(m_model->PageIndex("expert"), 2);
    EXPECT_EQ(m_model->PageIndex("nope"), -1);
    EXPECT_EQ(m_model->SelectedIndex(), 0);
    m_model->SetSelectedPage("hard");
    EXPECT_EQ(m_model->SelectedIndex(), 1);
    EXPECT_EQ(m_model->SelectedPage(), "hard");
    // The previous page is the one left by the last change, here page 0.
    EXPECT_EQ(m_model->PreviousIndex(), 0);
    EXPECT_EQ(m_badge->GetController("isRed")->SelectedIndex(), 1) << "initial page from the package";
}

TEST_F(ControllerTest, ChangeListenersRunOnlyOnRealChanges)
{
    std::vector<int> seen;
    // Starting on page 0, the first 2 is a change and the second is not; 7 lies beyond the last
    // page, and -1 does not clear the selection, or it would show up in the list. The final 0 is
    // the second real change.
    m_model->OnChanged([&](Controller& c) { seen.push_back(c.SelectedIndex()); });
    m_model->SetSelectedIndex(2);
    m_model->SetSelectedIndex(2);
    m_model->SetSelectedIndex(7); // refused
    m_model->SetSelectedIndex(-1);
    m_model->SetSelectedIndex(0);
    EXPECT_EQ(seen, (std::vector<int> { 2, 0 }));
}

TEST_F(ControllerTest, GearsFollowThePage)
{
    GObject* easy = m_badge->GetChild("easy");
    GObject* hard = m_badge->GetChild("hardOrExpert");
    GObject* mover = m_badge->GetChild("mover");
    GObject* look = m_badge->GetChild("look");
    // Page 0 comes twice. The first time nothing changes, so that row checks the state as built;
    // the second time it shows that what pages 1 and 2 altered is put back to the object's own
    // values.
    const struct { int page; bool easyShown; bool hardShown; Vec2 xy; float alpha; bool grayed; } pages[] = {
        { 0, true, false, { 5, 6 }, 0.8f, false },
        { 1, false, true, { 50, 60 }, 0.8f, false },
        { 2, false, true, { 70, 80 }, 0.25f, true },
        { 0, true, false, { 5, 6 }, 0.8f, false },
    };
    for (const auto& p : pages) {
        m_model->SetSelectedIndex(p.page);
        EXPECT_EQ(easy->IsShown(), p.easyShown) << "page " << p.page;
        EXPECT_EQ(hard->IsShown(), p.hardShown) << "page " << p.page;
        EXPECT_EQ(mover->Position(), p.xy) << "page " << p.page;
        EXPECT_FLOAT_EQ(look->Alpha(), p.alpha) << "page " << p.page;
        EXPECT_EQ(look->Grayed(), p.grayed) << "page " << p.page;
    }
    EXPECT_TRUE(easy->Visible()) << "a gear hides without touching the object's own flag";
}

TEST_F(ControllerTest, AGearOnAnotherControllerIsUntouched)
{
    // This child follows isRed, which starts on page 1, so it stays shown until that controller
    // moves.
    GObject* dot = m_badge->GetChild("dot");
    EXPECT_TRUE(dot->IsShown());
    m_model->SetSelectedIndex(1);
    EXPECT_TRUE(dot->IsShown());
    m_badge->GetController("isRed")->SetSelectedIndex(0);
    EXPECT_FALSE(dot->IsShown());
}

TEST_F(ControllerTest, ButtonShowsDownWhilePressedOrSelected)
{
    auto object = UIPackage::CreateObjectFromURL("ui://C/Btn");
    auto* plain = dynamic_cast<GComponent*>(object.get());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<GButton*>(plain), nullptr) << "a component is a button only when used as one";

    auto button = std::make_unique<GButton>();
    button->SetSize({ 100, 50 });
    button->AddController(std::make_unique<Controller>("button", std::vector<std::string> { "up", "down" }));
    // The root takes ownership and the local pointer is empty after the move, so the test goes on
    // with the returned one.
    GButton* b = static_cast<GButton*>(m_root->AddChild(std::move(button)));
    b->BindParts();
    Controller* state = b->GetController("button");

    // The touch is sent in two halves so that the state in between can be seen. The point lies
    // inside the button's 100 by 50.
    m_root->TouchBegin({ 10, 10 });
    EXPECT_TRUE(b->Pressed());
    EXPECT_EQ(state->SelectedPage(), "down");
    m_root->TouchEnd({ 10, 10 });
    EXPECT_EQ(state->SelectedPage(), "up");

    // In this mode each tap flips the selection, and the down page now stands for selected, even
    // with no finger on the button.
    b->SetMode(ButtonMode::Check);
    Tap({ 10, 10 });
    EXPECT_TRUE(b->Selected());
    EXPECT_EQ(state->SelectedPage(), "down");
    Tap({ 10, 10 });
    EXPECT_FALSE(b->Selected());

    // The check taps left the button unselected. The first tap here selects it, and the second
    // must not undo that.
    b->SetMode(ButtonMode::Radio);
    Tap({ 10, 10 });
    Tap({ 10, 10 });
    EXPECT_TRUE(b->Selected());
}

} // namespace
