/*
 * Moves a keyboard focus over the buttons of one window and presses the focused one. OnKey first
 * lets Follow drop a focus left from another window, then hands the key to Step, Move or Press.
 * Step and Move gather the buttons afresh on each call, so one that has been hidden or covered
 * since the last key no longer counts. Changes of focus go through Focus, which keeps the
 * references to the button and its frame in step.
 */
#include "game/ui/ButtonFocus.h"

#include "engine/core/Runtime.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/KeyEvent.h"
#include "game/ui/FocusFrame.h"
#include "game/ui/KeyNavigation.h"

#include <algorithm>

namespace {

// Centres whose heights differ by less than this lie on one row.
constexpr float kRowTolerance = 24.0f;

engine::GRoot* RunRoot()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? run->UiRoot() : nullptr;
}

// Global coordinates, so buttons nested in different components can be compared with each other
// and hit-tested on the root.
engine::Vec2 CentreOf(const engine::GObject& object)
{
    return object.LocalToGlobal({ object.Width() * 0.5f, object.Height() * 0.5f });
}

// An object counts as within itself.
bool IsWithin(const engine::GObject* object, const engine::GObject* ancestor)
{
    for (; object; object = object->Parent()) {
        if (object == ancestor)
            return true;
    }
    return false;
}

// Shown and touchable all the way up to `window`, and not greyed.
bool Reachable(const engine::GObject& button, const engine::GComponent& window)
{
    if (button.Grayed())
        return false;
    for (const engine::GObject* at = &button; at && at != &window; at = at->Parent()) {
        if (!at->IsShown() || !at->Touchable() || at->Alpha() <= 0.0f)
            return false;
    }
    // The hit test may return a part inside the button, such as its label, so a descendant of the
    // button is accepted too. Without a UI root no button is reachable.
    const engine::GRoot* root = RunRoot();
    return root && IsWithin(root->ObjectAt(CentreOf(button)), &button);
}

void Collect(engine::GComponent& parent, const engine::GComponent& window, std::vector<engine::GButton*>& out)
{
    for (const auto& child : parent.Children()) {
        if (auto* button = dynamic_cast<engine::GButton*>(child.get())) {
            if (Reachable(*button, window))
                out.push_back(button);
            continue; // a button's own parts are not buttons of the window
        }
        if (engine::GComponent* component = child->AsComponent())
            Collect(*component, window, out);
    }
}

} // namespace

std::vector<engine::GButton*> ButtonFocus::Buttons(engine::GComponent& window)
{
    std::vector<engine::GButton*> buttons;
    Collect(window, window, buttons);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const engine::GButton* a, const engine::GButton* b) { return CentreOf(*a).y < CentreOf(*b).y; });
    // Rows: runs whose centres lie within the tolerance of the run's first; each row from the left.
    for (auto row = buttons.begin(); row != buttons.end();) {
        const float top = CentreOf(**row).y;
        // Heights are measured from the row's first button, not from the previous one: centres at
        // 100, 115 and 130 give the rows {100, 115} and {130}, since 130 - 100 is over 24. The
        // first button differs from itself by 0, so a row is never empty and the loop moves on.
        auto end = std::find_if(row, buttons.end(), [top](const engine::GButton* b) { return CentreOf(*b).y - top >= kRowTolerance; });
        std::stable_sort(row, end, [](const engine::GButton* a, const engine::GButton* b) { return CentreOf(*a).x < CentreOf(*b).x; });
        row = end;
    }
    return buttons;
}

bool ButtonFocus::OnKey(engine::GComponent& window, const engine::KeyEvent& key)
{
    // Done for key releases as well, before any early return.
    Follow(window);
    if (!key.down)
        return false;
    if (key.Is(engine::Key::Tab)) {
        Step(window, !key.shift);
        return true;
    }
    if (KeyNavigation::IsArrow(key.key)) {
        Move(window, KeyNavigation::Direction(key.key));
        return true;
    }
    // A held key presses once: its repeats are not handled here and return false.
    if ((key.Is(engine::Key::Enter) || key.Is(engine::Key::Space)) && !key.repeat)
        return Press();
    return false;
}

void ButtonFocus::Follow(engine::GComponent& window)
{
    if (m_window.Get() != &window) {
        Clear();
        m_window = window.WeakRef();
    }
}

void ButtonFocus::Step(engine::GComponent& window, bool forward, bool throughNone)
{
    Follow(window);
    const std::vector<engine::GButton*> buttons = Buttons(window);
    if (buttons.empty()) {
        Focus(nullptr);
        return;
    }
    const int count = static_cast<int>(buttons.size());
    // A focused button that has dropped out of the list is not found, which counts as having no
    // focus.
    const auto at = std::find(buttons.begin(), buttons.end(), Focused());
    // With no focus the first step lands on the first (or the last) button.
    const int current = at == buttons.end() ? (forward ? -1 : count) : static_cast<int>(at - buttons.begin());
    // With three buttons and the last focused, forward gives 3, which is past the end, so the
    // focus wraps to button 0, or to none with throughNone. Backward with no focus starts from 3
    // and lands on 2.
    const int next = current + (forward ? 1 : -1);
    if (next < 0 || next >= count)
        Focus(throughNone ? nullptr : buttons[forward ? 0 : count - 1]);
    else
        Focus(buttons[next]);
}

void ButtonFocus::Move(engine::GComponent& window, engine::Vec2 direction)
{
    Follow(window);
    const std::vector<engine::GButton*> buttons = Buttons(window);
    engine::GButton* focused = Focused();
    if (!focused || std::find(buttons.begin(), buttons.end(), focused) == buttons.end()) {
        Focus(buttons.empty() ? nullptr : buttons.front());
        return;
    }
    std::vector<engine::Vec2> centres;
    for (const engine::GButton* button : buttons)
        centres.push_back(CentreOf(*button));
    // The focused button is among the centres too, but it lies 0 ahead of itself and is passed
    // over. The centres keep the order of the buttons, so the index serves for both.
    const int next = KeyNavigation::NearestAhead(CentreOf(*focused), direction, centres);
    if (next >= 0)
        Focus(buttons[next]);
}

bool ButtonFocus::Press()
{
    engine::GButton* button = Focused();
    engine::GRoot* root = RunRoot();
    // A touch already in progress is left alone: the made-up Begin and End would cut into it.
    if (!button || !root || root->Touches().IsDown())
        return false;
    const engine::Vec2 centre = CentreOf(*button);
    root->Touches().Begin(centre, root->DesignToScreen(centre));
    root->Touches().End(centre, root->DesignToScreen(centre));
    return true;
}

void ButtonFocus::Clear() { Focus(nullptr); }

// Null also when the reference no longer leads to an object, as the cast of a null pointer gives
// null.
engine::GButton* ButtonFocus::Focused() const { return dynamic_cast<engine::GButton*>(m_focused.Get()); }

void ButtonFocus::Focus(engine::GButton* button)
{
    // The old frame is a child of the button losing the focus, so it is taken off there before the
    // references are replaced; otherwise that button would keep its frame.
    if (engine::GObject* frame = m_frame.Get()) {
        if (engine::GComponent* parent = frame->Parent())
            parent->RemoveChild(frame);
    }
    m_frame = {};
    m_focused = button ? button->WeakRef() : engine::GObjectRef();
    if (button)
        m_frame = FocusFrame::Attach(*button)->WeakRef();
}
