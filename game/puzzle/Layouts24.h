/*
 * The overrides hold only constants and leave the work to PieceLayout, whose m_wmaskNames and
 * m_maskNames they pass to Cached, returning the result by reference. Both lists run in step:
 * entry g of each belongs to group g, the digit that Piece::ParseGroup reads from a name, so they
 * need the same length and order. A class that leaves out HomeProgress or AdjustPieces takes what
 * PieceLayout provides.
 */
#pragma once
// Layouts of 24 pieces. Each class states its piece count, the seam
// ("_Wmask") and outline ("_Mask") images of its groups 0, 1, ..., the
// "_Progress" of a piece at home, and the pieces it nudges onto their cut.

#include "game/core/PoolTypeId.h"
#include "game/puzzle/PieceLayout.h"

class Pieces_24_A final : public PieceLayout {
public:
    int PieceCount() const override { return 24; }
    // The template argument is the class itself. A layout copied from this one has to change it
    // too, or both would report the same pool type.
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_24_A>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing26_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing26_2" }); }
    float HomeProgress() const override { return 0.97f; }
};

class Pieces_24_O final : public PieceLayout {
public:
    int PieceCount() const override { return 24; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_24_O>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing27_1", "tuxing27_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing27_3", "tuxing27_4" }); }
};

class Pieces_24_R final : public PieceLayout {
public:
    int PieceCount() const override { return 24; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_24_R>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing28_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing28_2" }); }
};

class Pieces_24_U final : public PieceLayout {
public:
    int PieceCount() const override { return 24; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_24_U>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing29_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing29_2" }); }
    float HomeProgress() const override { return 0.97f; }
};

class Pieces_24_V final : public PieceLayout {
public:
    int PieceCount() const override { return 24; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_24_V>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing39_1", "tuxing39_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing39_3", "tuxing39_4" }); }
    float HomeProgress() const override { return 0.95f; }
    // Piece numbers count from 0, so the valid ones here are 0 to 23. Only piece 1 is nudged.
    void AdjustPieces() override { NudgeEach({ 1 }, 1.0f); }
};

class Pieces_24_W final : public PieceLayout {
public:
    int PieceCount() const override { return 24; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_24_W>(); }
    // With four groups, a piece named with "_Unit2" takes the third entry of both lists: seam
    // tuxing30_3 and outline tuxing30_7. A name without a digit falls to group 0, tuxing30_1 and
    // tuxing30_5.
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing30_1", "tuxing30_2", "tuxing30_3", "tuxing30_4" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing30_5", "tuxing30_6", "tuxing30_7", "tuxing30_8" }); }
};
