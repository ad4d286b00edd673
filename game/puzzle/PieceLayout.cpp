/*
 * Finds layouts by name, builds their pieces, cuts the level picture for them and moves them
 * between slots. ApplyPicture plans one cut per piece, has ComposeCuts fill them in, perhaps on
 * workers, lets FindAlikePieces compare the results and only then hands the images to the pieces.
 * Deal, HintOne and Exchange work on slots, which are the pieces' home places, and keep each piece
 * within its group. The images of a group stay in m_looks after Reset, so a pooled layout can
 * reuse its shadows and outlines on the next board.
 */
#include "game/puzzle/PieceLayout.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskPool.h"
#include "engine/res/Texture.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/PackageItem.h"
#include "engine/ui/UIPackage.h"
#include "game/core/MessageSender.h"
#include "game/core/PoolManager.h"
#include "game/puzzle/Layouts12.h"
#include "game/puzzle/Layouts15To19.h"
#include "game/puzzle/Layouts20To22.h"
#include "game/puzzle/Layouts24.h"
#include "game/puzzle/Layouts26To40.h"
#include "game/puzzle/LayoutsUpTo10.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceComposer.h"
#include "game/puzzle/GroupOutlines.h"
#include "game/ui/UIUtils.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Gives each concrete layout a function of one common type, so the table can hold plain function
// pointers.
template <class Layout>
PieceLayout* Take()
{
    return PoolManager::Take<Layout>();
}

struct NamedLayout {
    std::string_view name;
    PieceLayout* (*take)();
};

// The layout table, in its own order.
const NamedLayout kLayouts[] = {
    { "Pieces_6_A", &Take<Pieces_6_A> },   { "Pieces_8_A", &Take<Pieces_8_A> },   { "Pieces_8_B", &Take<Pieces_8_B> },
    { "Pieces_8_D", &Take<Pieces_8_D> },   { "Pieces_10_G", &Take<Pieces_10_G> }, { "Pieces_10_H", &Take<Pieces_10_H> },
    { "Pieces_10_P", &Take<Pieces_10_P> }, { "Pieces_12_C", &Take<Pieces_12_C> }, { "Pieces_12_I", &Take<Pieces_12_I> },
    { "Pieces_12_K", &Take<Pieces_12_K> }, { "Pieces_12_O", &Take<Pieces_12_O> }, { "Pieces_12_T", &Take<Pieces_12_T> },
    { "Pieces_12_V", &Take<Pieces_12_V> }, { "Pieces_15_A", &Take<Pieces_15_A> }, { "Pieces_15_S", &Take<Pieces_15_S> },
    { "Pieces_16_G", &Take<Pieces_16_G> }, { "Pieces_18_B", &Take<Pieces_18_B> }, { "Pieces_18_D", &Take<Pieces_18_D> },
    { "Pieces_19_W", &Take<Pieces_19_W> }, { "Pieces_20_A", &Take<Pieces_20_A> }, { "Pieces_20_M", &Take<Pieces_20_M> },
    { "Pieces_20_Q", &Take<Pieces_20_Q> }, { "Pieces_20_U", &Take<Pieces_20_U> }, { "Pieces_21_S", &Take<Pieces_21_S> },
    { "Pieces_22_D", &Take<Pieces_22_D> }, { "Pieces_24_A", &Take<Pieces_24_A> }, { "Pieces_24_O", &Take<Pieces_24_O> },
    { "Pieces_24_R", &Take<Pieces_24_R> }, { "Pieces_24_U", &Take<Pieces_24_U> }, { "Pieces_24_V", &Take<Pieces_24_V> },
    { "Pieces_24_W", &Take<Pieces_24_W> }, { "Pieces_26_D", &Take<Pieces_26_D> }, { "Pieces_28_A", &Take<Pieces_28_A> },
    { "Pieces_28_G", &Take<Pieces_28_G> }, { "Pieces_32_P", &Take<Pieces_32_P> }, { "Pieces_35_M", &Take<Pieces_35_M> },
    { "Pieces_35_Q", &Take<Pieces_35_Q> }, { "Pieces_38_G", &Take<Pieces_38_G> }, { "Pieces_39_B", &Take<Pieces_39_B> },
    { "Pieces_40_A", &Take<Pieces_40_A> },
};

// The pieces the tutorial deal leaves at home.
constexpr std::initializer_list<int> kGuideHome = { 0, 1, 6, 7 };

} // namespace

PieceLayout::~PieceLayout() = default;

// The caller hands the layout back with PoolManager::Release when done.
PieceLayout* PieceLayout::FromName(std::string_view name)
{
    for (const NamedLayout& layout : kLayouts) {
        if (layout.name == name)
            return layout.take();
    }
    engine::Log::Error(name);
    return nullptr;
}

int PieceLayout::PieceCountOf(std::string_view name)
{
    for (const NamedLayout& layout : kLayouts) {
        if (layout.name != name)
            continue;
        // The count is a virtual method, so an object is needed to ask; it is borrowed from the
        // pool and goes back before returning.
        PieceLayout* made = layout.take();
        const int count = made->PieceCount();
        PoolManager::Release(made);
        return count;
    }
    return 0;
}

const std::vector<std::string_view>& PieceLayout::Names()
{
    // Built once, on the first call. The views point at the string literals of the table, so they
    // stay valid for the whole run.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const NamedLayout& layout : kLayouts)
            all.push_back(layout.name);
        return all;
    }();
    return names;
}

// Without an override or a filled member the list is empty, and LookOf then gives each group an
// empty look.
const std::vector<std::string>& PieceLayout::WmaskNames() { return m_wmaskNames; }

const std::vector<std::string>& PieceLayout::MaskNames() { return m_maskNames; }

const std::vector<std::string>& PieceLayout::Cached(std::vector<std::string>& cache,
                                                    std::initializer_list<const char*> names)
{
    // Only an empty cache is filled; names passed on later calls are ignored.
    if (cache.empty())
        cache.assign(names.begin(), names.end());
    return cache;
}

// Masks are not unloaded here, since ApplyPicture does that after cutting. The m_looks entries
// themselves stay, with their shadows.
void PieceLayout::Reset()
{
    m_pieces.clear();
    // The seams showed only on this board; a later use decodes them again.
    for (const GroupLook& look : m_looks) {
        if (look.decor.seam)
            look.decor.seam->UnloadTexture();
    }
}

void PieceLayout::CreatePieces(engine::GComponent& component)
{
    std::vector<std::unique_ptr<Piece>> pieces;
    pieces.reserve(PieceCount());
    for (int i = 0; i < PieceCount(); ++i) {
        // Children are found by name, "0", "1" and so on, not by their place in the component. One
        // that is absent or is no component is logged and skipped, so Count() can end up below
        // PieceCount().
        engine::GObject* child = component.GetChild(std::to_string(i));
        engine::GComponent* view = child ? child->AsComponent() : nullptr;
        if (!view) {
            engine::Log::Error("layout component lacks piece " + std::to_string(i) + ": " + component.ResourceName());
            continue;
        }
        pieces.push_back(std::make_unique<Piece>(view, view->Position(), HomeProgress()));
    }
    // The pieces must be in m_pieces before AdjustPieces runs, because NudgeEach looks them up
    // there.
    m_pieces = std::move(pieces);
    AdjustPieces();
    PrefetchOutlines();
}

// The picture is on its way: the outlines it will be cut with and the seams
// drawn over it decode meanwhile, on the workers when the run has them.
void PieceLayout::PrefetchOutlines()
{
    for (const std::vector<std::string>* names : { &MaskNames(), &WmaskNames() }) {
        for (const std::string& name : *names) {
            if (auto item = engine::UIPackage::GetItemByURL("ui://PT/" + name))
                item->PrefetchTexture();
        }
    }
}

void PieceLayout::NudgeEach(std::initializer_list<int> indexes, float dy)
{
    for (int index : indexes) {
        // Indexes past the last piece are passed over.
        if (index < Count())
            m_pieces[index]->Nudge(0.0f, dy);
    }
}

// A null loader, or one without a texture, leaves the pieces as they are.
void PieceLayout::ApplyPicture(engine::GLoader* loader)
{
    if (engine::Texture* picture = loader ? loader->GetTexture() : nullptr)
        ApplyPicture(*picture);
}

void PieceLayout::ApplyPicture(const engine::Texture& picture)
{
    // cuts[i] belongs to m_pieces[i] in all the steps below, so neither list may be reordered or
    // shortened in between.
    std::vector<PieceCut> cuts;
    cuts.reserve(m_pieces.size());
    for (const auto& piece : m_pieces) {
        const GroupLook& look = LookOf(piece->Group());
        PieceCut& cut = cuts.emplace_back();
        // Decoded here, on the main thread: the cuts only read the mask's pixels.
        cut.mask = look.mask ? look.mask->GetTexture() : nullptr;
        // Without a mask the block stays empty and no image is composed for this piece.
        if (cut.mask)
            cut.block = piece->PictureBlock(picture);
        cut.decor = look.decor;
    }
    ComposeCuts(picture, cuts);
    // Must come before the loop below: the comparison needs the composed images, and handing them
    // to the pieces moves them out of the cuts.
    FindAlikePieces(cuts);
    for (size_t i = 0; i < cuts.size(); ++i)
        m_pieces[i]->ShowPicture(std::move(cuts[i].composed), cuts[i].block, std::move(cuts[i].decor));
    // The masks only cut the pieces (and their shadows are kept): free their
    // pixels, or every outline ever played would stay decoded.
    for (const GroupLook& look : m_looks) {
        if (look.mask)
            look.mask->UnloadTexture();
    }
}

// Composes each cut that has a mask, on the workers if there is a current runtime that has them,
// otherwise right here in the loop. The tasks hold references into `cuts`, so the vector must not
// grow while they run.
void PieceLayout::ComposeCuts(const engine::Texture& picture, std::vector<PieceCut>& cuts)
{
    engine::Runtime* run = engine::Runtime::Current();
    engine::TaskPool* workers = run ? run->Workers() : nullptr;
    std::vector<engine::TaskHandle> tasks;
    for (PieceCut& cut : cuts) {
        if (!cut.mask)
            continue;
        auto compose = [&picture, &cut] {
            cut.composed = PieceComposer::Compose(picture, cut.block, *cut.mask);
            // Done in the same task as the image, so that the later pairwise comparison works on
            // finished looks.
            if (cut.composed)
                cut.look = PieceLikeness::LookOf(*cut.composed);
        };
        if (workers)
            tasks.push_back(workers->Submit(compose));
        else
            compose();
    }
    // The tasks read the picture and the masks and each writes its own cut:
    // all of them end before any of that may change or go.
    for (const engine::TaskHandle& task : tasks)
        task.Wait();
}

// For example, if 0 is alike to 1 and 1 to 2, but 0 not to 2, the first pair sets root[1] to 0 and
// the second sets root[2] to 0. All three share one root, and each gets the home slots of the
// other two.
void PieceLayout::FindAlikePieces(const std::vector<PieceCut>& cuts)
{
    // Classes of alike pieces of one group (union-find over alike pairs).
    std::vector<int> root(m_pieces.size());
    std::iota(root.begin(), root.end(), 0);
    auto find = [&root](int i) {
        while (root[i] != i)
            i = root[i] = root[root[i]];
        return i;
    };
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        for (size_t j = i + 1; j < m_pieces.size(); ++j) {
            // A cut without a composed image has only a default look, so it must not be matched
            // with anything.
            if (m_pieces[i]->Group() == m_pieces[j]->Group() && cuts[i].composed && cuts[j].composed &&
                PieceLikeness::Alike(cuts[i].look, cuts[j].look))
                root[find(static_cast<int>(j))] = find(static_cast<int>(i));
        }
    }
    // A second pass, because the classes are final only after the last pair. A piece's own home is
    // left out of its list; HomeSwapPartner puts it in front itself. A piece with no match gets an
    // empty list.
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        std::vector<int> homes;
        for (size_t j = 0; j < m_pieces.size(); ++j) {
            if (j != i && find(static_cast<int>(j)) == find(static_cast<int>(i)))
                homes.push_back(m_pieces[j]->HomeIndex());
        }
        m_pieces[i]->SetAlikeHomes(std::move(homes));
    }
}

// Finds the images of a group, or an empty look when either name list has no entry for it. The
// mask item serves as the key: while the package returns the same one, the seam, outlines and
// shadow are kept.
const PieceLayout::GroupLook& PieceLayout::LookOf(int group)
{
    static const GroupLook none;
    const auto& masks = MaskNames();
    const auto& wmasks = WmaskNames();
    if (group < 0 || group >= static_cast<int>(masks.size()) || group >= static_cast<int>(wmasks.size()))
        return none;
    // Sized for all groups at once, so references to earlier entries stay valid as long as the
    // mask list does not grow.
    if (m_looks.size() < masks.size())
        m_looks.resize(masks.size());
    GroupLook& look = m_looks[group];
    // A new run adds the package anew; its images replace the ones kept.
    auto mask = engine::UIPackage::GetItemByURL("ui://PT/" + masks[group]);
    if (mask != look.mask) {
        look.mask = std::move(mask);
        look.decor = {};
        look.decor.seam = engine::UIPackage::GetItemByURL("ui://PT/" + wmasks[group]);
        look.decor.outlines = std::make_shared<GroupOutlines>(look.mask);
        // The shadow needs the mask's pixels, which ApplyPicture frees after the cuts, so it is
        // made now and kept.
        if (engine::Texture* maskTexture = look.mask ? look.mask->GetTexture() : nullptr)
            look.decor.shadow = PieceComposer::MakeShadow(*maskTexture);
    }
    return look;
}

void PieceLayout::Shuffle() { Deal({}); }

void PieceLayout::ShuffleGuide() { Deal(kGuideHome); }

// Places the pieces whose home index is in `keptHome` at home and deals the rest within their
// groups. Kept pieces never enter `groups`, so their slots are not given to others.
void PieceLayout::Deal(std::initializer_list<int> keptHome)
{
    std::vector<std::vector<Piece*>> groups;
    for (const auto& piece : m_pieces) {
        piece->StopTween();
        if (std::find(keptHome.begin(), keptHome.end(), piece->HomeIndex()) != keptHome.end()) {
            piece->Place(piece->HomePos(), piece->HomeIndex());
            continue;
        }
        const int group = piece->Group();
        // A group number that no dealt piece has leaves an empty list, and the deal below does
        // nothing for it.
        if (group >= static_cast<int>(groups.size()))
            groups.resize(group + 1);
        groups[group].push_back(piece.get());
    }
    for (const auto& group : groups) {
        const std::vector<int> order = UIUtils::RandomOrder(static_cast<int>(group.size()), true);
        for (size_t k = 0; k < group.size(); ++k) {
            // Reads homes, not current slots, so placing one piece does not change what the next
            // one reads, and a board can be dealt again in mid-play. With the order 1, 2, 0, the
            // first piece takes the second's home, the second the third's and the third the
            // first's.
            const Piece& slot = *group[order[k]];
            group[k]->Place(slot.HomePos(), slot.HomeIndex());
        }
    }
    for (const auto& piece : m_pieces)
        piece->SyncSlotPos();
    // Sent last, when all pieces have their new slots.
    MessageSender::Send<MessageId::BoardChanged>();
}

void PieceLayout::HintOne()
{
    auto misplaced = std::find_if(m_pieces.begin(), m_pieces.end(), [](const auto& piece) { return !piece->IsHome(); });
    if (misplaced == m_pieces.end())
        return;
    Piece& p = **misplaced;
    p.StopTween();
    // With no partner nothing is exchanged, and the board keeps its slots.
    Piece* q = HomeSwapPartner(p);
    if (!q)
        return;
    Exchange(*q, p, HintSeconds); // p travels home, q takes p's old slot
    q->Raise();
    p.Raise();
}

Piece* PieceLayout::HomeSwapPartner(const Piece& piece) const
{
    if (piece.IsHome())
        return nullptr;
    // The piece's own home is tried first, then those of its alike pieces.
    std::vector<int> homes { piece.HomeIndex() };
    homes.insert(homes.end(), piece.AlikeHomes().begin(), piece.AlikeHomes().end());
    for (int slot : homes) {
        // A slot held by a piece that is already home is skipped, so a swap never drives such a
        // piece out. If the homes are 4 and 7 and an alike piece sits in 4, where it counts as
        // home, the search goes on to whoever holds 7.
        auto holder = std::find_if(m_pieces.begin(), m_pieces.end(), [&piece, slot](const auto& other) {
            return other.get() != &piece && other->SlotIndex() == slot && other->Group() == piece.Group() &&
                   !other->IsHome();
        });
        if (holder != m_pieces.end())
            return holder->get();
    }
    return nullptr;
}

Piece* PieceLayout::InSlot(int slot) const
{
    auto found = std::find_if(m_pieces.begin(), m_pieces.end(), [slot](const auto& piece) { return piece->SlotIndex() == slot; });
    return found != m_pieces.end() ? found->get() : nullptr;
}

void PieceLayout::Exchange(Piece& a, Piece& b, float seconds)
{
    // The slot of `a` is saved before its MoveTo assigns it a new one. With `a` in slot 2 and `b`
    // in slot 5, `a` is sent to 5 and `b` to the saved 2.
    const engine::Vec2 freedPos = a.SlotPos();
    const int freedIndex = a.SlotIndex();
    a.MoveTo(b.SlotPos(), b.SlotIndex(), seconds);
    b.MoveTo(freedPos, freedIndex, seconds);
}

// A piece 120 by 90 gives a radius of 60; a board without pieces gives 0.
float PieceLayout::SnapRadius() const
{
    if (m_pieces.empty())
        return 0.0f;
    const engine::GComponent* view = m_pieces[0]->View();
    return std::max(view->Width(), view->Height()) * 0.5f;
}

int PieceLayout::HomeCount() const
{
    // Equals Count() once all pieces are home, and a piece resting in an alike piece's home slot
    // counts too.
    return static_cast<int>(std::count_if(m_pieces.begin(), m_pieces.end(), [](const auto& piece) { return piece->IsHome(); }));
}
