#include "game/progress/PendingRewards.h"

#include "game/progress/support/StoreWithPowerCut.h"

#include "engine/kv/MemoryStore.h"
#include "game/progress/GameParams.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using progress_test::StoreWithPowerCut;
using Start = progress_test::GameStart;

// Paying owed tips writes the tips and what is still owed together: a cut of
// the power between two writes could otherwise pay the same tips again at the
// next start.
TEST(PendingRewards, OwedTipsArePaidOnceWhateverWriteThePowerCutStops)
{
    for (int writes = 0; writes <= 3; ++writes) {
        engine::MemoryStore disk;
        int tipsBefore = 0;
        {
            StoreWithPowerCut save(disk);
            Start game(save);
            tipsBefore = GameParams::free_tip();
            PendingRewards::Record(RewardKind::Tips, 3);
            save.writesLeft = writes;
            PendingRewards::Settle(RewardKind::Tips, 3);
        }
        Start next(disk);
        PendingRewards::SettleAll();
        EXPECT_EQ(GameParams::free_tip(), tipsBefore + 3) << "power cut after " << writes << " writes";
        EXPECT_EQ(PendingRewards::Pending(RewardKind::Tips), 0) << writes;
    }
}

} // namespace
