#pragma once
// PieceLayout: one way of cutting the level picture into pieces: how many,
// where each one's home lies, which outline (shape group) each has and which
// images draw those outlines. The 40 concrete layouts (Pieces_<count>_<letter>)
// derive from it; FromName picks one by its name, from its pool.
//
// For one level: FromName -> the window adds the layout component to the board
// -> CreatePieces -> (picture loaded) ApplyPicture -> Shuffle or ShuffleGuide ->
// play, HintOne any number of times -> PoolManager::Release when the next level
// replaces it (its component goes at the same moment).
//
// Pieces move only among the home slots of their own group. A group of one
// piece cannot be dealt away from home; such a piece simply starts home.
//
// Pieces of a group that nobody could tell apart on the picture (PieceLikeness:
// a clear sky, a white wall) count as home in each other's home slots, so a
// board never waits on a swap nobody can see. Alikeness is taken as a whole:
// pieces alike through a chain of alike pieces share their home slots.

#include "engine/ui/Forward.h"
#include "game/core/IPoolable.h"
#include "game/puzzle/PieceComposer.h"
#include "game/puzzle/PieceImage.h"
#include "game/puzzle/PieceLikeness.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
} // namespace engine
class Piece;

class PieceLayout : public IPoolable {
public:
    static constexpr float HintSeconds = 0.65f;

    ~PieceLayout() override;

    // The layout of this exact name from its pool (made when the pool is
    // empty); null, with the name logged as an error, for any other name.
    static PieceLayout* FromName(std::string_view name);
    // The 40 layout names, in the order of the layout table.
    static const std::vector<std::string_view>& Names();
    // The pieces the layout of this name cuts; 0 for any other name (nothing logged).
    static int PieceCountOf(std::string_view name);

    // --- What each layout says about itself ---
    virtual int PieceCount() const = 0;
    // Per shape group: the "PT" image of the seam ("_Wmask") and of the outline mask ("_Mask").
    virtual const std::vector<std::string>& WmaskNames();
    virtual const std::vector<std::string>& MaskNames();
    // The "_Progress" of a piece resting at home.
    virtual float HomeProgress() const { return 0.98f; }
    // Runs once after the pieces are made (some layouts nudge pieces onto their cut).
    virtual void AdjustPieces() {}

    // Layouts keep nothing per use but their pieces, which a new use rebuilds;
    // the images of their outlines are freed until a board needs them again.
    void Reset() override;

    // --- A level on this layout ---
    // One piece per child "0" .. PieceCount() - 1 of the layout component.
    void CreatePieces(engine::GComponent& component);
    // Every piece cuts its block from the picture `loader` shows (or from
    // `picture`); the masks' decoded images are freed once all are cut. With
    // the run's workers the blocks are cut side by side, all done on return.
    // The pieces' looks are compared then, which sets their alike homes.
    void ApplyPicture(engine::GLoader* loader);
    void ApplyPicture(const engine::Texture& picture);
    // Deals every piece to a home slot of its group other than its own, then BoardChanged.
    void Shuffle();
    // The tutorial deal: pieces 0, 1, 6 and 7 start home, the others are dealt.
    void ShuffleGuide();
    // Sends the first misplaced piece home; the piece in its home slot takes its old slot.
    void HintOne();
    // The piece to swap `piece` with so that it lands home: the one in the
    // first of its home slots (its own, then its alike ones) that is not held
    // by a piece at home. Null when `piece` is home already.
    Piece* HomeSwapPartner(const Piece& piece) const;
    // The piece whose slot is `slot`, or null.
    Piece* InSlot(int slot) const;
    // Each takes the other's slot over `seconds`, `a` set moving first (a swap, a hint, an undo).
    static void Exchange(Piece& a, Piece& b, float seconds);

    // Half the larger side of piece 0: the reach of a touch or a drop.
    float SnapRadius() const;
    int HomeCount() const;
    int Count() const { return static_cast<int>(m_pieces.size()); }
    Piece& operator[](int index) const { return *m_pieces[index]; }

protected:
    // Fills `cache` on first use and returns it (the name lists live as long as the object).
    static const std::vector<std::string>& Cached(std::vector<std::string>& cache,
                                                  std::initializer_list<const char*> names);
    // Moves each listed piece by `dy`, slot and home with it.
    void NudgeEach(std::initializer_list<int> indexes, float dy);

    std::vector<std::string> m_wmaskNames;
    std::vector<std::string> m_maskNames;

private:
    struct GroupLook {
        std::shared_ptr<engine::PackageItem> mask;
        PieceDecor decor;
    };

    // One piece's cut: planned and shown on the main thread, composed in
    // between (on the run's workers when it has them).
    struct PieceCut {
        const engine::Texture* mask = nullptr; // null: the piece keeps its look
        PixelRect block;
        PieceDecor decor;
        std::unique_ptr<engine::Texture> composed;
        PieceLikeness::Look look {};
    };

    static void ComposeCuts(const engine::Texture& picture, std::vector<PieceCut>& cuts);
    // Gives every piece the home slots of the pieces alike to it.
    void FindAlikePieces(const std::vector<PieceCut>& cuts);

    void Deal(std::initializer_list<int> keptHome);
    const GroupLook& LookOf(int group);
    void PrefetchOutlines();

    std::vector<std::unique_ptr<Piece>> m_pieces;
    // The images of each group, found once and kept across uses with the object.
    std::vector<GroupLook> m_looks;
};
