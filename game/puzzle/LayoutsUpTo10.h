/*
 * Constant tables for the small boards, answered through the PieceLayout interface. The seam and
 * outline lists are parallel, indexed by the group a piece's name carries, and hold one or two
 * entries here. Image names are plain strings, so two layouts may name the same art, and the count
 * comes from PieceCount, not from the number in the class name.
 */
#pragma once
// Layouts of 4 to 10 pieces. Each class states its piece count, the seam
// ("_Wmask") and outline ("_Mask") images of its groups 0, 1, ..., the
// "_Progress" of a piece at home, and the pieces it nudges onto their cut.

#include "game/core/PoolTypeId.h"
#include "game/puzzle/PieceLayout.h"

class Pieces_6_A final : public PieceLayout {
public:
    int PieceCount() const override { return 4; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_6_A>(); }
    // Pieces_8_A names the same two images, so a change to this art shows in both layouts.
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing1_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing1_2" }); }
};

class Pieces_8_A final : public PieceLayout {
public:
    int PieceCount() const override { return 8; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_8_A>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing1_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing1_2" }); }
};

class Pieces_8_B final : public PieceLayout {
public:
    int PieceCount() const override { return 8; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_8_B>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing3_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing3_2" }); }
};

class Pieces_8_D final : public PieceLayout {
public:
    int PieceCount() const override { return 8; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_8_D>(); }
    // Group 0 uses tuxing4_1 with tuxing4_3, group 1 uses tuxing4_2 with tuxing4_4. Swapping
    // entries in one list alone would put a seam on the wrong outline.
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing4_1", "tuxing4_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing4_3", "tuxing4_4" }); }
    float HomeProgress() const override { return 0.96f; }
};

class Pieces_10_G final : public PieceLayout {
public:
    int PieceCount() const override { return 10; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_10_G>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing5_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing5_2" }); }
    // Only these four of the ten pieces are nudged; the other six keep their positions. The
    // numbers have to stay within 0 to 9.
    void AdjustPieces() override { NudgeEach({ 1, 2, 6, 9 }, -0.5f); }
};

class Pieces_10_H final : public PieceLayout {
public:
    int PieceCount() const override { return 10; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_10_H>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing6_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing6_2" }); }
    // All ten pieces get the same nudge, so their spacing stays as it was and the whole set
    // shifts. A piece added to this layout needs its number here as well, or it would sit half a
    // unit off its neighbours.
    void AdjustPieces() override { NudgeEach({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }, -0.5f); }
};

class Pieces_10_P final : public PieceLayout {
public:
    int PieceCount() const override { return 10; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_10_P>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing7_1", "tuxing7_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing7_3", "tuxing7_4" }); }
};
