/*
 * Shows a scrolling grid of equally sized items and, in virtual mode, keeps objects only for the
 * rows in view. Changes to count, columns, gaps or scroll position end in Layout, which moves
 * objects between m_shown and m_spare, has the renderer fill them and places them. m_shown stays
 * sorted by index, and Layout relies on that. Drags, flings and ScrollToView move the list through
 * SetScrollY.
 */
#include "engine/ui/GList.h"

#include "engine/core/Log.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/TweenManager.h"
#include "engine/ui/UIContext.h"
#include "engine/ui/ObjectBuilder.h"
#include "engine/ui/PackageRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
}

GList::GList()
{
    SetClip(true);
    SetOpaque(true);
}

// A running scroll tween has this list as its owner and ends with it.
GList::~GList() = default;

void GList::SetNumItems(int count)
{
    m_numItems = std::max(count, 0);
    // The data behind the indices may have changed, so items that stay in view are rendered again
    // too.
    m_rerenderAll = true;
    m_scrollY = std::clamp(m_scrollY, 0.0f, MaxScrollY());
    Layout();
}

void GList::Refresh()
{
    m_rerenderAll = true;
    Layout();
}

void GList::SetVirtual(bool isVirtual)
{
    m_virtual = isVirtual;
    Layout();
}

void GList::SetColumns(int columns)
{
    // At least one column, since Rows and Layout divide by it.
    m_columns = std::max(columns, 1);
    Layout();
}

void GList::SetLineGap(float gap)
{
    m_lineGap = gap;
    Layout();
}

void GList::SetColumnGap(float gap)
{
    m_columnGap = gap;
    Layout();
}

std::unique_ptr<GObject> GList::MakeItem()
{
    std::unique_ptr<GObject> item;
    // A factory takes precedence; the default item address is used only without one. The result is
    // null if neither yields an item.
    if (m_factory)
        item = m_factory();
    else if (!m_defaultItem.empty() && Context())
        item = ObjectBuilder(Context()->Packages(), Context()).BuildFromURL(m_defaultItem);
    if (item) {
        item->AttachContext(Context());
        ++m_createdCount;
    }
    return item;
}

void GList::MeasureItem()
{
    // Set before the attempt, so a failure is logged once and not repeated on every layout.
    m_itemMeasured = true;
    std::unique_ptr<GObject> item = MakeItem();
    if (!item) {
        Log::Warning("list " + Name() + ": no item to show (item address: " + m_defaultItem + ")");
        return;
    }
    m_itemSize = item->Size();
    // The measured item isn't wasted: the layout takes it from the spares. Its size stands for
    // every item in the list.
    m_spare.push_back(std::move(item));
}

float GList::RowHeight() const { return m_itemSize.y + m_lineGap; }

// Rounds up for a part-filled last row: 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
int GList::Rows() const { return (m_numItems + m_columns - 1) / m_columns; }

float GList::MaxScrollY() const
{
    const int rows = Rows();
    if (rows == 0)
        return 0.0f;
    // Gaps lie only between rows: 10 rows of 50 with gap 10 make 590, so a list 200 high scrolls
    // up to 390.
    const float content = rows * m_itemSize.y + (rows - 1) * m_lineGap;
    return std::max(0.0f, content - Height());
}

void GList::Layout()
{
    if (!m_itemMeasured && m_numItems > 0)
        MeasureItem();
    int first = 0;
    // Without a usable item height no item is shown.
    int end = m_itemSize.y > 0.0f ? m_numItems : 0;
    if (m_virtual && end > 0 && RowHeight() > 0.0f) {
        const int lastRow = std::max(Rows() - 1, 0);
        const int firstRow = std::clamp(static_cast<int>(std::floor(m_scrollY / RowHeight())), 0, lastRow);
        // The last row that starts above the bottom edge.
        const int endRow = std::clamp(static_cast<int>(std::ceil((m_scrollY + Height()) / RowHeight())) - 1, 0, lastRow);
        first = firstRow * m_columns;
        end = std::min(m_numItems, (endRow + 1) * m_columns);
    }

    // Items that left the range go back to the spares.
    std::vector<Shown> kept;
    for (const Shown& shown : m_shown) {
        if (shown.index >= first && shown.index < end)
            kept.push_back(shown);
        else if (auto item = RemoveChild(shown.object))
            m_spare.push_back(std::move(item));
    }
    std::vector<Shown> next;
    next.reserve(static_cast<size_t>(std::max(end - first, 0)));
    size_t k = 0;
    for (int index = first; index < end; ++index) {
        // Both sequences ascend, so one forward pass finds the kept object for each index.
        while (k < kept.size() && kept[k].index < index)
            ++k;
        GObject* object = nullptr;
        bool fresh = false;
        if (k < kept.size() && kept[k].index == index) {
            object = kept[k].object;
        } else {
            std::unique_ptr<GObject> item;
            if (!m_spare.empty()) {
                item = std::move(m_spare.back());
                m_spare.pop_back();
            } else {
                item = MakeItem();
            }
            // If no item can be made, the layout stops here and shows those it already has.
            if (!item)
                break;
            object = AddChild(std::move(item));
            fresh = true;
        }
        // A spare still carries the content of its former index, so the renderer must set
        // everything that varies. While it runs, m_shown holds the previous layout, and
        // GetItemObject doesn't know the new items yet.
        if ((fresh || m_rerenderAll) && m_renderer)
            m_renderer(index, object);
        next.push_back({ index, object });
    }
    m_shown = std::move(next);
    m_rerenderAll = false;

    for (const Shown& shown : m_shown) {
        const int row = shown.index / m_columns;
        const int column = shown.index % m_columns;
        // Kept items are placed again too, because the scroll offset is part of their position. In
        // 3 columns, index 7 is row 2, column 1; with rows of 60 and scroll 130 its y is -10.
        shown.object->SetPosition({ column * (m_itemSize.x + m_columnGap), row * RowHeight() - m_scrollY });
    }
}

void GList::SetScrollY(float y)
{
    y = std::clamp(y, 0.0f, MaxScrollY());
    if (y == m_scrollY)
        return;
    m_scrollY = y;
    Layout();
}

void GList::ScrollToView(int index, bool animated, bool toTop)
{
    if (index < 0 || index >= m_numItems)
        return;
    if (!m_itemMeasured)
        MeasureItem();
    const float top = static_cast<float>(index / m_columns) * RowHeight();
    const float bottom = top + m_itemSize.y;
    // An item already fully in view keeps the current position unless toTop is set.
    float target = m_scrollY;
    if (toTop || top < m_scrollY)
        target = top;
    else if (bottom > m_scrollY + Height())
        target = bottom - Height();
    target = std::clamp(target, 0.0f, MaxScrollY());
    // A tween still running would overwrite the new position on its next update, so it is stopped
    // even for a jump.
    StopScrollTween();
    if (!animated) {
        SetScrollY(target);
        return;
    }
    GTweener* tween = Tweens().Create(m_scrollY, target, 0.3f)->SetEase(EaseType::QuadOut)->SetOwner(this);
    tween->OnUpdate([this](GTweener& t) { SetScrollY(t.Value()); });
    m_scrollTween = tween->Id();
}

GObject* GList::GetItemObject(int index) const
{
    // Finds only items that have an object now; in virtual mode an index scrolled out of view
    // gives null.
    for (const Shown& shown : m_shown) {
        if (shown.index == index)
            return shown.object;
    }
    return nullptr;
}

// Outside virtual mode the shown range starts at 0, so the result doesn't follow the scroll
// position.
int GList::FirstIndexInView() const { return m_shown.empty() ? -1 : m_shown.front().index; }

int GList::IndexOfItemObject(const GObject* object) const
{
    for (const Shown& shown : m_shown) {
        if (shown.object == object)
            return shown.index;
    }
    return -1;
}

void GList::StopScrollTween()
{
    // An id of 0 means no tween was started. A tween that finishes by itself leaves its id here,
    // so Kill can receive the id of one that has ended.
    if (m_scrollTween != 0) {
        Tweens().Kill(m_scrollTween, false);
        m_scrollTween = 0;
    }
}

void GList::GlideTo(float target)
{
    // Doesn't stop an earlier tween; HandleEvent does that when the touch begins.
    GTweener* tween = Tweens().Create(m_scrollY, target, DragScroll::FlingSeconds)->SetEase(EaseType::CubicOut)->SetOwner(this);
    tween->OnUpdate([this](GTweener& t) { SetScrollY(t.Value()); });
    m_scrollTween = tween->Id();
}

void GList::HandleEvent(EventContext& context)
{
    const double now = Context() ? Context()->Time() : 0.0;
    switch (context.type) {
    case EventType::TouchBegin:
        StopScrollTween();
        m_drag.Begin(context, m_scrollY, now);
        break;
    case EventType::TouchMove:
        // An empty result means this move doesn't scroll the list.
        if (const std::optional<float> scroll = m_drag.Move(context, now))
            SetScrollY(*scroll);
        break;
    case EventType::TouchEnd:
        if (const std::optional<float> fling = m_drag.End(m_scrollY, MaxScrollY(), now))
            GlideTo(*fling);
        break;
    case EventType::Click: {
        if (!m_onClickItem)
            break;
        GObject* item = context.initiator;
        // The click may start deep inside an item, so climb to the list's direct child. A click on
        // the list itself climbs past the root to null, which gives index -1.
        while (item && item->Parent() != this)
            item = item->Parent();
        const int index = IndexOfItemObject(item);
        if (index >= 0) {
            // An item click is a click listener like any other (the click feedback counts it).
            context.clickListenersPassed += 1;
            m_onClickItem(index, item);
        }
        break;
    }
    }
}

} // namespace engine
