// Random touch sequences on real boards, through the UI root's touches: taps,
// tap pairs, drags with and without jitter, drops anywhere, interleaved with
// moves that put a piece home so every run finishes. After every step the
// board is still a permutation of its slots within each group, a piece that
// was home never leaves its slot, and the level completes exactly once.

#include "support/PlayRun.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

using playrun::PlayRun;

class RandomTouches {
public:
    RandomTouches(PlayRun& run, unsigned seed) : m_run(run), m_random(seed) {}

    void Step()
    {
        switch (Pick(6)) {
        case 0: m_run.TapAt(AnyPoint()); break;
        case 1:
            m_run.TapAt(SlotOf(Pick(Count())));
            m_run.TapAt(SlotOf(Pick(Count())));
            break;
        case 2: m_run.DragTo(SlotOf(Pick(Count())), AnyPoint(), 1 + Pick(8)); break;
        case 3: Jitter(); break;
        default: Solve(); break;
        }
        m_run.Run(Pick(800));
    }

private:
    int Count() const { return m_run.Layout().Count(); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    engine::Vec2 SlotOf(int piece) const { return m_run.SlotOnScreen(piece); }
    engine::Vec2 AnyPoint()
    {
        engine::GComponent* board = m_run.Window()->LayoutComponent();
        std::uniform_real_distribution<float> x(0, board->Width()), y(0, board->Height());
        return board->LocalToGlobal({ x(m_random), y(m_random) });
    }
    // A press that wanders a few units, as fingers do.
    void Jitter()
    {
        const engine::Vec2 at = SlotOf(Pick(Count()));
        std::uniform_real_distribution<float> wobble(-5, 5);
        m_run.Down(at);
        for (int i = 0; i < 3; ++i)
            m_run.Move(at + engine::Vec2 { wobble(m_random), wobble(m_random) });
        m_run.Up(at);
    }
    // Drags the first misplaced piece onto the piece that holds its home slot.
    void Solve()
    {
        PieceLayout& layout = m_run.Layout();
        for (int i = 0; i < layout.Count(); ++i) {
            if (layout[i].IsHome())
                continue;
            for (int j = 0; j < layout.Count(); ++j) {
                if (layout[j].SlotIndex() == layout[i].HomeIndex()) {
                    m_run.DragTo(SlotOf(i), SlotOf(j));
                    return;
                }
            }
        }
    }

    PlayRun& m_run;
    std::mt19937 m_random;
};

// Slots are a permutation, each piece sits in a slot of its own group, and home pieces stay put.
void CheckBoard(const PieceLayout& layout, std::vector<bool>& wasHome)
{
    std::set<int> slots;
    for (int i = 0; i < layout.Count(); ++i) {
        const Piece& piece = layout[i];
        slots.insert(piece.SlotIndex());
        ASSERT_GE(piece.SlotIndex(), 0);
        ASSERT_LT(piece.SlotIndex(), layout.Count());
        EXPECT_EQ(layout[piece.SlotIndex()].Group(), piece.Group()) << "piece " << i;
        if (wasHome[i]) {
            EXPECT_TRUE(piece.IsHome()) << "home piece " << i << " was moved";
            if (piece.IsIdle()) {
                EXPECT_NEAR(piece.Position().x, piece.HomePos().x, 0.5f) << "home piece " << i;
            }
        }
        wasHome[i] = wasHome[i] || (piece.IsHome() && piece.IsIdle());
    }
    EXPECT_EQ(static_cast<int>(slots.size()), layout.Count()) << "two pieces share a slot";
}

struct Board {
    int level;
    int difficulty;
};

class BoardProperty : public ::testing::TestWithParam<Board> {};

TEST_P(BoardProperty, RandomTouchesKeepThePermutationAndCompleteOnce)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        PlayRun run;
        ASSERT_TRUE(run.Start(GetParam().level, GetParam().difficulty));
        RandomTouches touches(run, seed);
        std::vector<bool> wasHome(run.Layout().Count(), false);
        int steps = 0;
        for (; steps < 600 && !run.Window()->Won(); ++steps) {
            touches.Step();
            CheckBoard(run.Layout(), wasHome);
            ASSERT_LE(run.log->Count(MessageId::LevelCompleted), 1);
            if (testing::Test::HasFailure())
                return;
        }
        ASSERT_TRUE(run.Window()->Won()) << "not solved in " << steps << " steps";
        EXPECT_EQ(run.log->Count(MessageId::LevelCompleted), 1);
        EXPECT_EQ(run.Layout().HomeCount(), run.Layout().Count());
        for (int i = 0; i < 20; ++i) {
            touches.Step();
            CheckBoard(run.Layout(), wasHome);
        }
        EXPECT_EQ(run.log->Count(MessageId::LevelCompleted), 1);
    }
}

// Two groups of four; one group of twelve; two groups of ten with odd shapes.
INSTANTIATE_TEST_SUITE_P(Boards, BoardProperty,
                         ::testing::Values(Board { 0, 0 }, Board { 3, 1 }, Board { 0, 2 }),
                         [](const auto& info) {
                             return "level" + std::to_string(info.param.level) + "_difficulty"
                                 + std::to_string(info.param.difficulty);
                         });

} // namespace
