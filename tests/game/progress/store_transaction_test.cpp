// A change of play and everything it cost reach the save as one transaction
// (StoreTransaction): straight writes wait in it and are read back from it,
// and land together with the buffered preferences still pending.

#include "game/progress/StoreTransaction.h"

#include "game/progress/ProgressStorage.h"
#include "game/progress/support/GameStart.h"

#include "support/StoreWithPowerCut.h"

#include <gtest/gtest.h>

namespace {

using progress_test::GameStart;
using store_test::StoreWithPowerCut;

constexpr const char* kTipKey = "KEY_FREE_TIP";
constexpr const char* kCoinKey = "VtCoin";
constexpr const char* kBoardKey = "_BoardInPlay";

// A hint as the play window makes it: a free tip (straight), coins changed a
// moment before (buffered, not flushed yet) and the board it leaves.
TEST(StoreTransaction, AChangeAndAllItCostLandTogetherWhateverWriteThePowerCutStops)
{
    for (int writes = 0; writes <= 2; ++writes) {
        SCOPED_TRACE("power cut after " + std::to_string(writes) + " writes");
        engine::MemoryStore disk;
        {
            StoreWithPowerCut save(disk);
            GameStart game(save);
            PlayerPrefsMgr::SetInt(kCoinKey, 70);
            save.writesLeft = writes;
            StoreTransaction change;
            GameParams::UseTip(1);
            EXPECT_EQ(ProgressStorage::ReadInt(kTipKey, -1, StoreRoute::Straight), 2) << "read back while it waits";
            EXPECT_FALSE(disk.HasKey(kTipKey)) << "nothing lands before the commit";
            change.Add({ kBoardKey, std::string("the board after the hint") });
            EXPECT_EQ(change.Commit(), writes > 0);
        }
        const bool landed = writes > 0;
        EXPECT_EQ(disk.GetInt(kTipKey), landed ? std::optional<int>(2) : std::nullopt);
        EXPECT_EQ(disk.GetInt(kCoinKey), landed ? std::optional<int>(70) : std::nullopt);
        EXPECT_EQ(disk.HasKey(kBoardKey), landed);
    }
}

TEST(StoreTransaction, WithoutOneStraightWritesLandAtOnceAndAnEndedOneCommitsItself)
{
    engine::MemoryStore disk;
    GameStart game(disk);
    GameParams::UseTip(1);
    EXPECT_EQ(disk.GetInt(kTipKey), 2);
    {
        StoreTransaction change;
        GameParams::UseTip(1);
        EXPECT_EQ(disk.GetInt(kTipKey), 2);
    }
    EXPECT_EQ(disk.GetInt(kTipKey), 1);
}

} // namespace
