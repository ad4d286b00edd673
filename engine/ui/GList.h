#pragma once
// GList: a vertical list (or a grid with several columns) of same-sized items
// drawn by an item renderer. A virtual list keeps only the items in view and
// reuses them as it scrolls. Dragging scrolls it, with inertia, within bounds.

#include "engine/ui/DragScroll.h"
#include "engine/ui/GComponent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GList : public GComponent {
public:
    using ItemRenderer = std::function<void(int index, GObject* item)>;
    using ItemFactory = std::function<std::unique_ptr<GObject>()>;
    using ClickItem = std::function<void(int index, GObject* item)>;

    GList();
    ~GList() override;

    // Items are made from this address (ui://Package/Component) unless a factory is set.
    void SetDefaultItem(std::string url) { m_defaultItem = std::move(url); }
    const std::string& DefaultItem() const { return m_defaultItem; }
    void SetItemFactory(ItemFactory factory) { m_factory = std::move(factory); }
    void SetItemRenderer(ItemRenderer renderer) { m_renderer = std::move(renderer); }
    void OnClickItem(ClickItem callback) { m_onClickItem = std::move(callback); }

    int NumItems() const { return m_numItems; }
    // Sets the item count and renders the items in view again.
    void SetNumItems(int count);
    // Renders every item in view again (the data behind them changed).
    void Refresh();

    void SetVirtual(bool isVirtual);
    void SetColumns(int columns);
    void SetLineGap(float gap);
    void SetColumnGap(float gap);

    float ScrollY() const { return m_scrollY; }
    float MaxScrollY() const;
    // Scrolls to `y`, clamped to the content.
    void SetScrollY(float y);
    // Scrolls just enough to show the item whole (or puts its row at the top with `toTop`).
    void ScrollToView(int index, bool animated = false, bool toTop = false);
    // The item object showing `index`, or null when it is not in view.
    GObject* GetItemObject(int index) const;
    // Index of the first item (partly) in view.
    int FirstIndexInView() const;
    // Item objects made so far (shown and spare).
    int CreatedItemCount() const { return m_createdCount; }

    void HandleEvent(EventContext& context) override;

protected:
    void OnSizeChanged() override { Layout(); }

private:
    struct Shown {
        int index = 0;
        GObject* object = nullptr;
    };

    std::unique_ptr<GObject> MakeItem();
    void MeasureItem();
    float RowHeight() const;
    int Rows() const;
    void Layout();
    void StopScrollTween();
    void GlideTo(float target);
    int IndexOfItemObject(const GObject* object) const;

    std::string m_defaultItem;
    ItemFactory m_factory;
    ItemRenderer m_renderer;
    ClickItem m_onClickItem;
    int m_numItems = 0;
    bool m_virtual = true;
    int m_columns = 1;
    float m_lineGap = 0.0f;
    float m_columnGap = 0.0f;
    Vec2 m_itemSize;
    bool m_itemMeasured = false;
    float m_scrollY = 0.0f;
    std::vector<Shown> m_shown;
    std::vector<std::unique_ptr<GObject>> m_spare;
    int m_createdCount = 0;
    bool m_rerenderAll = false;

    // Dragging
    DragScroll m_drag;
    std::uint64_t m_scrollTween = 0;
};

} // namespace engine
