/*
 * Constant tables behind the PieceLayout interface, one class per cut, with no state beyond the
 * two name lists kept in the base. A piece's group picks the same position in the seam list and
 * the outline list, so an entry added to one needs its partner in the other. Piece numbers handed
 * to NudgeEach start at 0 and have to stay below the PieceCount of the same class.
 */
#pragma once
// Layouts of 26 to 40 pieces (Pieces_32_P holds 26). Each class states its piece count, the seam
// ("_Wmask") and outline ("_Mask") images of its groups 0, 1, ..., the
// "_Progress" of a piece at home, and the pieces it nudges onto their cut.

#include "game/core/PoolTypeId.h"
#include "game/puzzle/PieceLayout.h"

class Pieces_26_D final : public PieceLayout {
public:
    int PieceCount() const override { return 26; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_26_D>(); }
    // The image numbers run through the seams first and then the outlines, so group 0 pairs
    // tuxing18_1 with tuxing18_3 and group 1 pairs tuxing18_2 with tuxing18_4. The suffix alone
    // does not tell the kind: in a layout with one group, _2 is the outline.
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing18_1", "tuxing18_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing18_3", "tuxing18_4" }); }
    float HomeProgress() const override { return 0.96f; }
};

class Pieces_28_A final : public PieceLayout {
public:
    int PieceCount() const override { return 28; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_28_A>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing31_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing31_2" }); }
};

class Pieces_28_G final : public PieceLayout {
public:
    int PieceCount() const override { return 28; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_28_G>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing32_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing32_2" }); }
    // A Piece built with this value shows it only while it is home and not bumping; otherwise it
    // shows PieceImage::LooseProgress.
    float HomeProgress() const override { return 0.96f; }
};

class Pieces_32_P final : public PieceLayout {
public:
    int PieceCount() const override { return 26; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_32_P>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing33_1", "tuxing33_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing33_3", "tuxing33_4" }); }
    // The two lists split the pieces without overlap: 18 numbers in the first and 8 in the second
    // make the 26 of PieceCount. When a number moves from one list to the other, it has to leave
    // the first, or the piece is named in both calls.
    void AdjustPieces() override
    {
        NudgeEach({ 0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 }, -0.5f);
        // The opposite sign sets these eight a whole unit apart from the others, counting from
        // where each piece stood before.
        NudgeEach({ 3, 7, 20, 21, 22, 23, 24, 25 }, 0.5f);
    }
};

class Pieces_35_M final : public PieceLayout {
public:
    int PieceCount() const override { return 35; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_35_M>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing34_1", "tuxing34_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing34_3", "tuxing34_4" }); }
};

class Pieces_35_Q final : public PieceLayout {
public:
    int PieceCount() const override { return 35; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_35_Q>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing35_1", "tuxing35_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing35_3", "tuxing35_4" }); }
};

class Pieces_38_G final : public PieceLayout {
public:
    int PieceCount() const override { return 38; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_38_G>(); }
    // With a single group, all 38 pieces share one seam and one outline. A piece name with a digit
    // above 0 after "_Unit" would have no entry in either list.
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing36_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing36_2" }); }
    float HomeProgress() const override { return 0.95f; }
};

class Pieces_39_B final : public PieceLayout {
public:
    int PieceCount() const override { return 39; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_39_B>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing37_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing37_2" }); }
    float HomeProgress() const override { return 0.96f; }
};

class Pieces_40_A final : public PieceLayout {
public:
    int PieceCount() const override { return 40; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_40_A>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing38_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing38_2" }); }
};
