/*
 * Describes six cuts as constant answers to the virtual questions of PieceLayout; the classes add
 * no state of their own. The seam and outline lists run in parallel: entry g of both belongs to
 * group g, so they must keep the same length and order. Each list passes through Cached together
 * with an inherited member, because the getters return references and a vector local to the getter
 * would be gone on return.
 */
#pragma once
// Layouts named for 12 pieces (Pieces_12_V holds 10). Each class states its piece count, the seam
// ("_Wmask") and outline ("_Mask") images of its groups 0, 1, ..., the
// "_Progress" of a piece at home, and the pieces it nudges onto their cut.

#include "game/core/PoolTypeId.h"
#include "game/puzzle/PieceLayout.h"

class Pieces_12_C final : public PieceLayout {
public:
    int PieceCount() const override { return 12; }
    // The id is built from the class itself, so a layout copied from this one must name its own
    // class here, or it would carry the pool type of Pieces_12_C.
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_12_C>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing8_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing8_2" }); }
};

class Pieces_12_I final : public PieceLayout {
public:
    int PieceCount() const override { return 12; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_12_I>(); }
    // Two groups: group 0 pairs tuxing9_1 with tuxing9_3, group 1 pairs tuxing9_2 with tuxing9_4.
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing9_1", "tuxing9_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing9_3", "tuxing9_4" }); }
    float HomeProgress() const override { return 0.975f; }
};

class Pieces_12_K final : public PieceLayout {
public:
    int PieceCount() const override { return 12; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_12_K>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing10_1", "tuxing10_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing10_3", "tuxing10_4" }); }
    // Set per cut: this is the highest home value in the file, where the other overrides return
    // 0.97 or 0.975.
    float HomeProgress() const override { return 0.99f; }
};

class Pieces_12_O final : public PieceLayout {
public:
    int PieceCount() const override { return 12; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_12_O>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing11_1", "tuxing11_2" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing11_3", "tuxing11_4" }); }
    float HomeProgress() const override { return 0.97f; }
};

class Pieces_12_T final : public PieceLayout {
public:
    int PieceCount() const override { return 12; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_12_T>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing12_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing12_2" }); }
};

class Pieces_12_V final : public PieceLayout {
public:
    // The count, not the number in the class name, sets the range: piece indexes run from 0 to 9.
    int PieceCount() const override { return 10; }
    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Pieces_12_V>(); }
    const std::vector<std::string>& WmaskNames() override { return Cached(m_wmaskNames, { "tuxing13_1" }); }
    const std::vector<std::string>& MaskNames() override { return Cached(m_maskNames, { "tuxing13_2" }); }
    float HomeProgress() const override { return 0.97f; }
};
