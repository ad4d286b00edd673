/*
 * Six layouts that differ only in the constants they return. Nothing here cuts or places a piece;
 * that work reads these answers through the virtual getters of PieceLayout. A layout has one to
 * three groups, and the position in a name list is the group number, so reordering one list
 * without the other would pair a seam with the wrong outline.
 */
#pragma once
// Layouts of 15 to 19 pieces (Pieces_19_W holds 18). Each class states its piece count, the seam
// ("_Wmask") and outline ("_Mask") images of its groups 0, 1, ..., the
// "_Progress" of a piece at home, and the pieces it nudges onto their cut.

#include "game/core/PoolTypeId.h"
#include "game/puzzle/PieceLayout.h"

// Leaves the home progress to the base class, while the other five layouts here override it.
class Pieces_15_A final : public PieceLayout {
public:
    int PieceCount() const override { return 15; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_15_A>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing14_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing14_2" }); }
};

class Pieces_15_S final : public PieceLayout {
public:
    int PieceCount() const override { return 15; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_15_S>(); }
    // Three groups, numbered with the seams first and the outlines after them: group g uses
    // tuxing15_(g+1) and tuxing15_(g+4), so group 1 has tuxing15_2 and tuxing15_5. Pieces_21_S
    // lists the same six images, so a change to them reaches both layouts.
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing15_1", "tuxing15_2", "tuxing15_3" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing15_4", "tuxing15_5", "tuxing15_6" }); }
    float HomeProgress() const override { return 0.97f; }
};

class Pieces_16_G final : public PieceLayout {
public:
    int PieceCount() const override { return 16; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_16_G>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing16_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing16_2" }); }
    float HomeProgress() const override { return 0.97f; }
};

class Pieces_18_B final : public PieceLayout {
public:
    int PieceCount() const override { return 18; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_18_B>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing17_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing17_2" }); }
    float HomeProgress() const override { return 0.96f; }
};

class Pieces_18_D final : public PieceLayout {
public:
    int PieceCount() const override { return 18; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_18_D>(); }
    // Group 0 takes tuxing18_1 and tuxing18_3, group 1 takes tuxing18_2 and tuxing18_4.
    // Pieces_22_D uses the same four.
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing18_1", "tuxing18_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing18_3", "tuxing18_4" }); }
    float HomeProgress() const override { return 0.97f; }
};

class Pieces_19_W final : public PieceLayout {
public:
    // Piece indexes run from 0 to 17 here.
    int PieceCount() const override { return 18; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_19_W>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing19_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing19_2" }); }
    float HomeProgress() const override { return 0.96f; }
};
