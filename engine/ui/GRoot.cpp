/*
 * Ties a UI tree to a window: it maps pixels to design units, steps the context's time and tweens,
 * passes on touches and keys, and flattens the tree into a draw list. BuildDrawList walks the
 * children through Collect, which hands transform, alpha, graying and clipping down, then sorts
 * the result by layer. Popups are ordinary children that are also remembered by weak reference, so
 * destroying one elsewhere leaves nothing dangling.
 */
#include "engine/ui/GRoot.h"

#include "engine/render/DrawList.h"
#include "engine/ui/GTextInput.h"
#include "engine/ui/TweenManager.h"
#include "engine/ui/UIContext.h"

#include <algorithm>

namespace engine {

GRoot::GRoot(Resources& resources, TextRasterizer* rasterizer)
    : m_context(std::make_unique<UIContext>(resources, rasterizer)), m_touches(*this)
{
    // The root joins its own context before anything else, so that objects added later can get it
    // from their parent.
    AttachContext(m_context.get());
    SetName("GRoot");
    SetSize({ kDesignWidth, kDesignHeight });
    SetWindowSize({ kDesignWidth, kDesignHeight });
}

GRoot::~GRoot()
{
    // The objects go before the context whose tweens and packages they use.
    RemoveChildren();
}

void GRoot::SetWindowSize(Vec2 pixels)
{
    // A window without area is ignored and the last mapping stays, which keeps m_scale from
    // becoming 0; ScreenToDesign divides by it.
    if (pixels.x <= 0.0f || pixels.y <= 0.0f)
        return;
    m_windowSize = pixels;
    // The smaller ratio keeps the whole design area visible, and the offset centres it. A window
    // twice the design width and three times its height gets scale 2, with half a design height of
    // pixels left free above and below.
    m_scale = std::min(pixels.x / kDesignWidth, pixels.y / kDesignHeight);
    m_offset = { (pixels.x - kDesignWidth * m_scale) * 0.5f, (pixels.y - kDesignHeight * m_scale) * 0.5f };
    m_dirty = true;
}

Vec2 GRoot::ScreenToDesign(Vec2 pixels) const { return (pixels - m_offset) * (1.0f / m_scale); }

Vec2 GRoot::DesignToScreen(Vec2 design) const { return design * m_scale + m_offset; }

void GRoot::Update(float dt)
{
    m_context->AdvanceTime(dt);
    m_context->Tweens().Update(dt);
    if (m_context->Tweens().AnyMoving())
        m_dirty = true;
}

void GRoot::SetOverlay(Color overlay)
{
    if (overlay == m_overlay)
        return;
    m_overlay = overlay;
    m_dirty = true;
}

void GRoot::BuildDrawList(DrawList& list)
{
    list.Clear();
    list.overlay = m_overlay;
    m_items.clear();
    DrawContext base;
    base.pixelsPerUnit = m_scale;
    base.rasterizer = m_context->Rasterizer();
    base.out = &m_items;
    // Starts at the children, so the root's own transform is left out, as in WorldTransform;
    // m_scale travels separately as pixelsPerUnit.
    for (const auto& child : Children())
        Collect(*child, base);
    // Must be stable: within a layer the tree order decides what lies on top. Layers 5, 9, 5
    // become 5, 5, 9 with the two 5s in their old order.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const LayeredItem& a, const LayeredItem& b) { return a.layer < b.layer; });
    list.items.reserve(m_items.size());
    for (const LayeredItem& item : m_items)
        list.items.push_back(item.item);
}

void GRoot::Collect(GObject& object, const DrawContext& parent)
{
    if (!object.IsShown() || object.Alpha() <= 0.0f)
        return;
    // A copy for this branch, so its changes don't leak to siblings.
    DrawContext context = parent;
    context.world = parent.world.Then(object.LocalTransform());
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25.
    context.alpha *= object.Alpha();
    context.grayed = context.grayed || object.Grayed();
    // Replaces the parent's layer instead of adding to it; raising a component does not raise its
    // children.
    context.layer = object.RenderLayer();
    object.Draw(context);
    GComponent* component = object.AsComponent();
    if (!component)
        return;
    // Clipping starts after the component's own Draw, so it cuts the children but not its own
    // picture. An empty clip area ends the branch early.
    if (component->Clip()) {
        context.ClipTo({ 0.0f, 0.0f, component->Width(), component->Height() });
        if (context.clipRect.w <= 0.0f || context.clipRect.h <= 0.0f)
            return;
    }
    for (const auto& child : component->Children())
        Collect(*child, context);
}

void GRoot::TouchBegin(Vec2 pixels) { m_touches.Begin(ScreenToDesign(pixels), pixels); }

void GRoot::TouchMove(Vec2 pixels) { m_touches.Move(ScreenToDesign(pixels), pixels); }

ClickReport GRoot::TouchEnd(Vec2 pixels) { return m_touches.End(ScreenToDesign(pixels), pixels); }

GObject* GRoot::ShowPopup(std::unique_ptr<GObject> popup)
{
    if (!popup)
        return nullptr;
    std::erase_if(m_popups, [](const GObjectRef& ref) { return !ref; });
    GObject* shown = AddChildAt(std::move(popup), NumChildren());
    m_popups.push_back(shown->WeakRef());
    return shown;
}

std::unique_ptr<GObject> GRoot::HidePopup(GObject* popup)
{
    // Forgotten before it is removed, or the object would still count as a popup if it were added
    // again as a plain child. The caller gets the ownership; dropping the result destroys the
    // popup.
    std::erase_if(m_popups, [popup](const GObjectRef& ref) { return !ref || ref.Get() == popup; });
    return RemoveChild(popup);
}

bool GRoot::IsPopup(const GObject* object) const
{
    // The null check matters because references to destroyed popups also answer null and would
    // match.
    return object && std::any_of(m_popups.begin(), m_popups.end(),
                                 [object](const GObjectRef& ref) { return ref.Get() == object; });
}

int GRoot::TopInsertIndex() const
{
    // Inserting at the first popup's index keeps new content below the popups: with children A, B,
    // popup the answer is 2.
    for (int i = 0; i < NumChildren(); ++i) {
        if (IsPopup(GetChildAt(i)))
            return i;
    }
    return NumChildren();
}

void GRoot::TypeText(std::string_view text)
{
    if (GTextInput* input = m_context->TextFocus())
        input->Type(text);
}

bool GRoot::PressTextKey(TextKey key)
{
    GTextInput* input = m_context->TextFocus();
    if (!input)
        return false;
    // Any key other than Backspace submits.
    if (key == TextKey::Backspace)
        input->Backspace();
    else
        input->Submit();
    return true;
}

bool GRoot::HasTextFocus() const { return m_context->TextFocus() != nullptr; }

bool GRoot::DropFile(const std::string& path)
{
    if (!m_fileDrop)
        return false;
    m_fileDrop(path);
    // Tells that a handler was there to take the path, not what it did with it.
    return true;
}

} // namespace engine
