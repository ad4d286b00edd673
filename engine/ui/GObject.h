#pragma once
// GObject: the base of every UI object: name, placement (position, size,
// pivot, scale, rotation), look (alpha, visible, grayed, render layer), touch
// events and the gears that bind it to its parent's controllers.
//
// Positions are in the parent's units. Without `pivotAsAnchor` the position is
// the top-left corner; with it, the position is where the pivot lies.

#include "engine/core/Geometry.h"
#include "engine/ui/Affine.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/GObjectRef.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Controller;
class GComponent;
class Gear;
class GTweener;
class TweenManager;
class UIContext;
struct DrawContext;

// The normal UI layer; pieces are raised above it (9) and put back on it.
inline constexpr int kDefaultRenderLayer = 5;

class GObject {
public:
    GObject();
    virtual ~GObject();
    GObject(const GObject&) = delete;
    GObject& operator=(const GObject&) = delete;

    // --- Identity ---
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The package component or item this object was made from ("" when made by code).
    const std::string& ResourceName() const { return m_resourceName; }
    void SetResourceName(std::string name) { m_resourceName = std::move(name); }
    const std::any& Data() const { return m_data; }
    void SetData(std::any data) { m_data = std::move(data); }
    GComponent* Parent() const { return m_parent; }
    // This object is `ancestor` or lies somewhere below it (false for a null ancestor).
    bool IsWithin(const GObject* ancestor) const;
    GObjectRef WeakRef();
    // The UI context of the tree this object belongs to (its packages, tweens,
    // text rasterizer): given by the builder that made it or by the parent it
    // joins, and kept when it leaves; null while it belongs to none.
    UIContext* Context() const { return m_context; }
    // Puts this object (and, for a component, its children) in `context`.
    void AttachContext(UIContext* context);
    // Its context's tweens (the current context's while it belongs to none).
    TweenManager& Tweens() const;

    // --- Placement ---
    float X() const { return m_position.x; }
    float Y() const { return m_position.y; }
    Vec2 Position() const { return m_position; }
    void SetX(float x) { SetPosition({ x, m_position.y }); }
    void SetY(float y) { SetPosition({ m_position.x, y }); }
    void SetPosition(Vec2 position);
    float Width() const { return m_size.x; }
    float Height() const { return m_size.y; }
    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size);
    Vec2 Pivot() const { return m_pivot; }
    bool PivotAsAnchor() const { return m_pivotAsAnchor; }
    void SetPivot(Vec2 pivot, bool asAnchor = false);
    Vec2 Scale() const { return m_scale; }
    void SetScale(Vec2 scale);
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees);

    // --- Look ---
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    // Visible and not hidden by a gear: what drawing and hit testing use.
    bool IsShown() const { return m_visible && !m_gearHidden; }
    void SetGearHidden(bool hidden);
    bool Touchable() const { return m_touchable; }
    void SetTouchable(bool touchable) { m_touchable = touchable; }
    bool Grayed() const { return m_grayed; }
    void SetGrayed(bool grayed);
    int RenderLayer() const { return m_renderLayer; }
    void SetRenderLayer(int layer);
    // An object that follows the finger while a touch that began on it moves.
    bool Draggable() const { return m_draggable; }
    void SetDraggable(bool draggable) { m_draggable = draggable; }

    // --- Coordinates ---
    // This object's space -> the parent's.
    Affine LocalTransform() const;
    // This object's space -> the root's (design units).
    Affine WorldTransform() const;
    Vec2 LocalToGlobal(Vec2 local) const;
    Vec2 GlobalToLocal(Vec2 global) const;
    // Whether a point in this object's space is on it (for touches).
    virtual bool HitTest(Vec2 local) const;

    // --- Events ---
    EventListener& OnClick() { return m_onClick; }
    EventListener& OnTouchBegin() { return m_onTouchBegin; }
    EventListener& OnTouchMove() { return m_onTouchMove; }
    EventListener& OnTouchEnd() { return m_onTouchEnd; }
    EventListener& Listeners(EventType type);
    // The object's own behaviour for an event on its way up (a button's
    // pressed look, a list's scrolling); runs before the listeners.
    virtual void HandleEvent(EventContext& context) {}

    // --- Tweens (shortcuts of GTween bound to this object) ---
    GTweener* TweenMove(Vec2 to, float duration);
    GTweener* TweenMoveX(float to, float duration);
    GTweener* TweenMoveY(float to, float duration);
    GTweener* TweenScale(Vec2 to, float duration);
    GTweener* TweenFade(float to, float duration);
    GTweener* TweenRotate(float to, float duration);

    // --- Gears ---
    void AddGear(std::unique_ptr<Gear> gear);
    void ApplyGears(const Controller& controller);

    // --- Drawing ---
    // Adds this object's own picture (not its children) to the draw list.
    virtual void Draw(const DrawContext& context) {}
    virtual GComponent* AsComponent() { return nullptr; }
    // Tells the root that the next frame must be drawn.
    void MarkDirty();

protected:
    // After the object joined another context (a text field lays out anew).
    virtual void OnContextChanged() {}
    virtual void OnSizeChanged() {}
    // The root overrides this to remember that it must redraw.
    virtual void OnLookChanged() {}

private:
    friend class GComponent;

    std::string m_name;
    std::string m_resourceName;
    std::any m_data;
    GComponent* m_parent = nullptr;
    UIContext* m_context = nullptr;
    std::shared_ptr<GObject*> m_selfSlot;

    Vec2 m_position;
    Vec2 m_size;
    Vec2 m_pivot;
    bool m_pivotAsAnchor = false;
    Vec2 m_scale { 1.0f, 1.0f };
    float m_rotation = 0.0f;

    float m_alpha = 1.0f;
    bool m_visible = true;
    bool m_gearHidden = false;
    bool m_touchable = true;
    bool m_grayed = false;
    bool m_draggable = false;
    int m_renderLayer = kDefaultRenderLayer;

    EventListener m_onClick;
    EventListener m_onTouchBegin;
    EventListener m_onTouchMove;
    EventListener m_onTouchEnd;
    std::vector<std::unique_ptr<Gear>> m_gears;
};

} // namespace engine
