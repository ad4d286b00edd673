/*
 * Checks the scrolling list and the progress bar by comparing their child objects and positions
 * with layout arithmetic. MakeList supplies a factory that creates items and a renderer that names
 * them by index, and ShownIndices reads those names back to tell which items have objects. Tests
 * scroll through calls or touches, and Step advances time for animations and flings. The progress
 * tests build a bar by hand and read the width of its fill and its title.
 */
#include "support/UiFixture.h"

#include "engine/ui/GGraph.h"
#include "engine/ui/GList.h"
#include "engine/ui/GProgressBar.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/GTween.h"
#include "engine/ui/UIPackage.h"

#include <map>
#include <set>

using namespace engine;

namespace {

class ListTest : public uitest::UiFixture {
protected:
    // A 300 x 250 list of 100 x 100 items with a line gap of 10, at (0, 0).
    GList* MakeList(int columns = 1)
    {
        auto list = std::make_unique<GList>();
        list->SetSize({ 300, 250 });
        list->SetColumns(columns);
        list->SetLineGap(10);
        // The factory makes blank items and the renderer fills them in. Objects are reused for
        // other indices, so whatever depends on the index has to be set in the renderer.
        list->SetItemFactory([] {
            auto item = std::make_unique<GGraph>();
            item->SetSize({ 100, 100 });
            return item;
        });
        list->SetItemRenderer([this](int index, GObject* item) {
            item->SetName("item" + std::to_string(index));
            m_rendered.push_back(index);
        });
        return static_cast<GList*>(m_root->AddChild(std::move(list)));
    }

    // Works on children named by MakeList's renderer: it drops the four letters of "item" and
    // parses the rest, so "item12" gives 12. A child without such a name would make substr or stoi
    // throw.
    std::set<int> ShownIndices(const GList& list) const
    {
        std::set<int> shown;
        for (const auto& child : list.Children())
            shown.insert(std::stoi(child->Name().substr(4)));
        return shown;
    }

    // Indices in the order the renderer was called; a test clears it to look at later calls alone.
    std::vector<int> m_rendered;
};

TEST_F(ListTest, AVirtualListMakesOnlyTheItemsInViewAndReusesThem)
{
    GList* list = MakeList();
    list->SetNumItems(1000);
    EXPECT_EQ(ShownIndices(*list), (std::set<int> { 0, 1, 2 })) << "rows at 0, 110, 220 meet a 250 high view";
    EXPECT_EQ(m_rendered, (std::vector<int> { 0, 1, 2 }));

    // Steps of 37 are shorter than the row pitch of 110, so the list passes through many positions
    // with rows cut at the edges.
    for (float y = 0.0f; y <= list->MaxScrollY(); y += 37.0f)
        list->SetScrollY(y);
    EXPECT_LE(list->CreatedItemCount(), 5) << "scrolling through 1000 items reuses a handful of objects";
    // Four rows is the most a 250 high view can meet: at scroll 90, row 0 still shows its last 10
    // units and row 3, at 330, starts above 340.
    EXPECT_LE(list->NumChildren(), 4);

    list->SetScrollY(list->MaxScrollY());
    EXPECT_FLOAT_EQ(list->MaxScrollY(), 1000 * 110.0f - 10.0f - 250.0f);
    EXPECT_EQ(ShownIndices(*list), (std::set<int> { 997, 998, 999 }));
    GObject* last = list->GetItemObject(999);
    ASSERT_NE(last, nullptr);
    // Item positions are relative to the view: row 999 lies at 109890 in the content, less the
    // scroll of 109740, which gives 150.
    EXPECT_FLOAT_EQ(last->Y() + last->Height(), 250.0f) << "the last item ends at the bottom edge";
    // An item out of view has no object, so callers must expect null.
    EXPECT_EQ(list->GetItemObject(0), nullptr);
}

TEST_F(ListTest, ScrollToViewShowsTheItemWhole)
{
    GList* list = MakeList();
    list->SetNumItems(50);
    // The cases share one list and run in order, each starting from the scroll the one before
    // left. Item 10 ends at 1200 and leaves the scroll at 950, so item 9, from 990 to 1090, is
    // already whole, and item 5, at 550, lies above.
    const struct { int index; bool toTop; float scroll; } cases[] = {
        { 2, false, 70.0f },          // its bottom is at 320, below the view's 250
        { 10, false, 1200.0f - 250.0f },
        { 9, false, 950.0f },         // already whole in view: no scroll
        { 5, false, 550.0f },         // above the view: it becomes the top row
        { 20, true, 2200.0f },
        { 49, true, 50 * 110.0f - 10.0f - 250.0f }, // clamped to the end
    };
    for (const auto& c : cases) {
        list->ScrollToView(c.index, false, c.toTop);
        EXPECT_FLOAT_EQ(list->ScrollY(), c.scroll) << "index " << c.index;
        EXPECT_NE(list->GetItemObject(c.index), nullptr) << "index " << c.index;
    }
    list->ScrollToView(0, true);
    // The animation starts at 5240, where the last case ended, and is over within the 0.35 seconds
    // of the two steps.
    Step(0.15f);
    EXPECT_GT(list->ScrollY(), 0.0f) << "animated: on its way";
    Step(0.2f);
    EXPECT_FLOAT_EQ(list->ScrollY(), 0.0f);
}

TEST_F(ListTest, ColumnsMakeAGrid)
{
    GList* list = MakeList(3);
    list->SetColumnGap(5);
    list->SetNumItems(10);
    // Rows at 0, 110 and 220 are in view with three items each; item 9 starts the fourth row at
    // 330, below the view.
    EXPECT_EQ(ShownIndices(*list), (std::set<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8 }));
    GObject* fifth = list->GetItemObject(4);
    ASSERT_NE(fifth, nullptr);
    // Index 4 is row 1, column 1: x is 100 plus the gap of 5, y is one pitch of 110.
    EXPECT_EQ(fifth->Position(), (Vec2 { 105, 110 }));
    // Ten items in three columns need four rows, the last with a single item, so the end is at
    // 180.
    EXPECT_FLOAT_EQ(list->MaxScrollY(), 4 * 110.0f - 10.0f - 250.0f);
}

TEST_F(ListTest, ChangingTheCountRendersTheItemsAgain)
{
    GList* list = MakeList();
    list->SetNumItems(100);
    list->SetScrollY(5000.0f);
    m_rendered.clear();
    // Two rows are 210 high, less than the view of 250, so there is nothing to scroll.
    list->SetNumItems(2);
    EXPECT_FLOAT_EQ(list->ScrollY(), 0.0f) << "the scroll is clamped to the shorter content";
    EXPECT_EQ(ShownIndices(*list), (std::set<int> { 0, 1 }));
    // The surviving items are rendered once each, even though the list already had item objects.
    EXPECT_EQ(m_rendered, (std::vector<int> { 0, 1 }));
    list->SetNumItems(0);
    EXPECT_EQ(list->NumChildren(), 0);
}

TEST_F(ListTest, DraggingScrollsWithinBoundsAndFlingsOn)
{
    GList* list = MakeList();
    list->SetNumItems(100);
    bool clicked = false;
    list->OnClickItem([&](int, GObject*) { clicked = true; });

    m_root->TouchBegin({ 50, 200 });
    // Time passes between the moves so that the finger has a speed, here 50 units in 16 ms, for
    // the fling to carry on.
    Step(0.016f);
    m_root->TouchMove({ 50, 150 });
    Step(0.016f);
    m_root->TouchMove({ 50, 100 });
    // Moving the finger up by 100 scrolls down by the same 100; no part of the drag is swallowed.
    EXPECT_FLOAT_EQ(list->ScrollY(), 100.0f);
    Step(0.016f);
    m_root->TouchMove({ 50, 60 });
    m_root->TouchEnd({ 50, 60 });
    EXPECT_FALSE(clicked) << "a drag is not a click";
    const float released = list->ScrollY();
    Step(0.1f, 10);
    EXPECT_GT(list->ScrollY(), released + 100.0f) << "the fling carries on";
    EXPECT_LE(list->ScrollY(), list->MaxScrollY());

    // Dragging down past the top stops at 0.
    list->SetScrollY(20.0f);
    m_root->TouchBegin({ 50, 50 });
    // The finger moves down by 190 with just 20 left to scroll, which would give -170 without the
    // lower bound.
    m_root->TouchMove({ 50, 240 });
    EXPECT_FLOAT_EQ(list->ScrollY(), 0.0f);
    Step(0.5f);
    m_root->TouchEnd({ 50, 240 });
    Step(1.0f);
    EXPECT_FLOAT_EQ(list->ScrollY(), 0.0f);
}

TEST_F(ListTest, TappingAnItemReportsItsIndexAndCountsAsAClickListener)
{
    GList* list = MakeList();
    list->SetNumItems(100);
    list->SetScrollY(220.0f); // item 2 at the top
    int tapped = -1;
    list->OnClickItem([&](int index, GObject*) { tapped = index; });
    const ClickReport report = TapReport({ 50, 130 }); // 220 + 130 = 350: item 3
    EXPECT_EQ(tapped, 3);
    // The items have no click listeners of their own; the item callback itself counts as one.
    EXPECT_EQ(report.listenersPassed, 1);
}

TEST_F(ListTest, ListItemsComeFromThePackage)
{
    m_resources.SetText("UI/L.json", R"({ "components": {
        "Item": { "size": [720, 90], "children": [ { "type": "text", "name": "title" } ] },
        "Wnd": { "children": [ { "type": "list", "name": "list", "item": "Item", "size": [720, 400], "lineGap": 10 } ] } } })");
    UIPackage::AddPackage("UI/L");
    auto window = UIPackage::CreateObject("L", "Wnd");
    auto* list = window->GetChildAs<GList>("list");
    ASSERT_NE(list, nullptr);
    // The short name "Item" in the JSON is resolved to a full URL within the list's own package.
    // No factory is set here, so the items are built from it.
    EXPECT_EQ(list->DefaultItem(), "ui://L/Item");
    list->SetItemRenderer([](int index, GObject* item) {
        dynamic_cast<GTextField*>(static_cast<GComponent*>(item)->GetChild("title"))->SetText(std::to_string(index));
    });
    list->SetNumItems(20);
    // Rows lie at 0, 100, 200 and 300; one at 400 would merely touch the bottom edge and is not
    // made.
    EXPECT_EQ(list->NumChildren(), 4) << "rows of 100 in a 400 high view";
    auto* third = static_cast<GComponent*>(list->GetItemObject(2));
    EXPECT_EQ(dynamic_cast<GTextField*>(third->GetChild("title"))->Text(), "2");
}

class ProgressTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        auto bar = std::make_unique<GProgressBar>();
        bar->SetSize({ 400, 40 });
        auto fill = std::make_unique<GGraph>();
        fill->SetName("bar");
        fill->SetSize({ 400, 40 });
        bar->AddChild(std::move(fill));
        auto title = std::make_unique<GTextField>();
        title->SetName("title");
        bar->AddChild(std::move(title));
        m_bar = static_cast<GProgressBar*>(m_root->AddChild(std::move(bar)));
        // Called last, when both children are in place under the names "bar" and "title".
        m_bar->BindParts();
    }
    float BarWidth() const { return m_bar->GetChild("bar")->Width(); }
    std::string Title() const { return static_cast<GTextField*>(m_bar->GetChild("title"))->Text(); }

    // Borrowed: the root owns the bar.
    GProgressBar* m_bar = nullptr;
};

TEST_F(ProgressTest, TheBarIsAsLongAsTheValueAllows)
{
    m_bar->SetMax(8);
    m_bar->SetValue(2);
    // 2 of 8 is a quarter, and a quarter of the 400 wide fill is 100.
    EXPECT_FLOAT_EQ(BarWidth(), 100.0f);
    EXPECT_EQ(Title(), "25%");
    m_bar->SetValue(12);
    EXPECT_FLOAT_EQ(BarWidth(), 400.0f) << "clamped to the full width";
    // A maximum of 0 gives an empty bar, whatever the value; it is still 12 here.
    m_bar->SetMax(0);
    EXPECT_FLOAT_EQ(BarWidth(), 0.0f);
    m_bar->SetMax(10);
    m_bar->SetTitleType(ProgressTitle::ValueAndMax);
    m_bar->SetValue(3);
    EXPECT_EQ(Title(), "3/10");
}

TEST_F(ProgressTest, TweenValueMovesTheShownValueAndKeepsTheTarget)
{
    m_bar->SetMax(10);
    m_bar->TweenValue(10, 0.5f);
    // Value answers the target at once, while ShownValue is what moves over time.
    EXPECT_FLOAT_EQ(m_bar->Value(), 10.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_bar->ShownValue(), 5.0f);
    EXPECT_FLOAT_EQ(BarWidth(), 200.0f);
    m_bar->TweenValue(0, 0.5f); // a new tween starts from what is shown
    Step(0.25f);
    // Half of the new tween has passed, from the shown 5 towards 0. Starting from the old target
    // of 10 would give 5 here.
    EXPECT_FLOAT_EQ(m_bar->ShownValue(), 2.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(BarWidth(), 0.0f);
    m_bar->TweenValue(10, 1.0f);
    m_bar->SetValue(4);
    // The cancelled tween's full second passes; had it kept running, it would have ended at 10.
    Step(1.0f);
    EXPECT_FLOAT_EQ(m_bar->ShownValue(), 4.0f) << "setting the value stops the tween";
}

} // namespace
