#pragma once
// GRoot: the top of the UI tree. It owns the run's UI context (packages,
// tweens, the text rasterizer), maps the window onto the 720 x 1280 design
// area (scaled to match width or height, centred with letterbox bars), takes
// the finger's events and the keys, advances tweens and transitions, and walks
// the tree into the frame's draw list (render layer, then tree order).
//
// Redraws: any change of an object's look marks the root dirty; a frame is
// drawn only while NeedsRedraw() and ClearDirty() after drawing it.

#include "engine/ui/DrawContext.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/TouchDispatcher.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;
class TextRasterizer;
class UIContext;
struct DrawList;

class GRoot : public GComponent {
public:
    static constexpr float kDesignWidth = 720.0f;
    static constexpr float kDesignHeight = 1280.0f;

    explicit GRoot(Resources& resources, TextRasterizer* rasterizer = nullptr);
    ~GRoot() override;

    UIContext& Context() const { return *m_context; }

    // --- Window mapping ---
    void SetWindowSize(Vec2 pixels);
    Vec2 WindowSize() const { return m_windowSize; }
    // Window pixels per design unit: the smaller of width / 720 and height / 1280.
    float ContentScaleFactor() const { return m_scale; }
    // Window pixels from the window's corner to the design area's (the letterbox bars).
    Vec2 LetterboxOffset() const { return m_offset; }
    Vec2 ScreenToDesign(Vec2 pixels) const;
    Vec2 DesignToScreen(Vec2 design) const;

    // --- Frame ---
    // Advances tweens, transitions and delayed calls by `dt` seconds.
    void Update(float dt);
    void BuildDrawList(DrawList& list);
    bool NeedsRedraw() const { return m_dirty; }
    void ClearDirty() { m_dirty = false; }
    // For changes the root cannot see (a texture's pixels redrawn in place).
    void RequestRedraw() { m_dirty = true; }
    // A colour laid over the whole window, letterbox included, on top of
    // everything (alpha 0, the default: none). Changing it asks for a redraw.
    void SetOverlay(Color overlay);
    Color Overlay() const { return m_overlay; }

    // --- Touch, in window pixels ---
    void TouchBegin(Vec2 pixels);
    void TouchMove(Vec2 pixels);
    ClickReport TouchEnd(Vec2 pixels);
    TouchDispatcher& Touches() { return m_touches; }
    // The player's input so far (touch begins, keys), counted by whoever
    // passes it in: the idle dimmer watches it change.
    void NoteInput() { ++m_inputCount; }
    std::uint64_t InputCount() const { return m_inputCount; }
    // The object a touch at this design point would reach.
    GObject* ObjectAt(Vec2 design) const { return m_touches.HitTest(design); }

    // --- Keys ---
    KeyDispatcher& Keys() { return m_keys; }

    // --- Typing: goes to the input that has the keyboard (with none, nowhere) ---
    enum class TextKey { Backspace, Enter };
    void TypeText(std::string_view text);
    // False when no input has the keyboard.
    bool PressTextKey(TextKey key);
    bool HasTextFocus() const;

    // --- Files dropped on the window (their paths), for whoever takes them ---
    using FileDropHandler = std::function<void(const std::string& path)>;
    void SetFileDropHandler(FileDropHandler handler) { m_fileDrop = std::move(handler); }
    // Hands `path` to the handler; false when there is none.
    bool DropFile(const std::string& path);

    // --- Popups: kept above the other children of the root ---
    GObject* ShowPopup(std::unique_ptr<GObject> popup);
    std::unique_ptr<GObject> HidePopup(GObject* popup);
    bool IsPopup(const GObject* object) const;

protected:
    int TopInsertIndex() const override;
    void OnLookChanged() override { m_dirty = true; }

private:
    void Collect(GObject& object, const DrawContext& parent);

    std::unique_ptr<UIContext> m_context;
    TouchDispatcher m_touches;
    KeyDispatcher m_keys;
    Vec2 m_windowSize { kDesignWidth, kDesignHeight };
    float m_scale = 1.0f;
    Vec2 m_offset;
    bool m_dirty = true;
    Color m_overlay { 0, 0, 0, 0 };
    std::uint64_t m_inputCount = 0;
    std::vector<GObjectRef> m_popups;
    FileDropHandler m_fileDrop;
    std::vector<LayeredItem> m_items;
};

} // namespace engine
