/*
 * Six layouts given as constants, two of which also shift some of their pieces through
 * AdjustPieces. Seam and outline lists are matched by position, one entry per group. Two of the
 * layouts reuse the image sets of smaller ones, so the images alone do not identify a layout; the
 * count, the home progress and the pool type are stated separately for that reason.
 */
#pragma once
// Layouts of 20 to 22 pieces. Each class states its piece count, the seam
// ("_Wmask") and outline ("_Mask") images of its groups 0, 1, ..., the
// "_Progress" of a piece at home, and the pieces it nudges onto their cut.

#include "game/core/PoolTypeId.h"
#include "game/puzzle/PieceLayout.h"

class Pieces_20_A final : public PieceLayout {
public:
    int PieceCount() const override { return 20; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_20_A>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing20_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing20_2" }); }
    // Names 17 of the 20 pieces, all with the same -0.5; pieces 13, 16 and 18 are left out. The
    // numbers are piece indexes counted from 0, so they must stay below PieceCount, and 19 is the
    // last valid one.
    void AdjustPieces() override { NudgeEach({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 17, 19 }, -0.5f); }
};

class Pieces_20_M final : public PieceLayout {
public:
    int PieceCount() const override { return 20; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_20_M>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing21_1", "tuxing21_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing21_3", "tuxing21_4" }); }
    // Only the first piece is shifted, by the same amount as in Pieces_20_A.
    void AdjustPieces() override { NudgeEach({ 0 }, -0.5f); }
};

class Pieces_20_Q final : public PieceLayout {
public:
    int PieceCount() const override { return 20; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_20_Q>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing22_1", "tuxing22_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing22_3", "tuxing22_4" }); }
};

class Pieces_20_U final : public PieceLayout {
public:
    int PieceCount() const override { return 20; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_20_U>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing29_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing29_2" }); }
    float HomeProgress() const override { return 0.97f; }
};

class Pieces_21_S final : public PieceLayout {
public:
    int PieceCount() const override { return 21; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_21_S>(); }
    // Shares its three groups with Pieces_15_S but not the 0.97 home progress: without an override
    // the base value applies.
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing15_1", "tuxing15_2", "tuxing15_3" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing15_4", "tuxing15_5", "tuxing15_6" }); }
};

class Pieces_22_D final : public PieceLayout {
public:
    int PieceCount() const override { return 22; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_22_D>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing18_1", "tuxing18_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing18_3", "tuxing18_4" }); }
    // Pieces_18_D returns 0.97 with the same images, so this value belongs to the layout and not
    // to the image set.
    float HomeProgress() const override { return 0.96f; }
};
