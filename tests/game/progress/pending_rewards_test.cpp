#include "game/progress/PendingRewards.h"

#include "game/progress/support/GameStart.h"

#include "engine/kv/MemoryStore.h"
#include "game/progress/GameParams.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageResults.h"
#include "game/progress/RewardFlight.h"

#include "support/MessageRecorder.h"
#include "support/StoreWithPowerCut.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using store_test::StoreWithPowerCut;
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

// A flight whose end is reported twice (or that is reported and also said
// not to fly) still pays its reward once.
TEST(RewardFlight, AFlightThatLandsTwicePaysOnce)
{
    engine::MemoryStore disk;
    Start game(disk);
    MessageDispatcher dispatcher;
    MessageRecorder bus;
    bus.Watch<MessageId::AddCoins>([](IntMessage&) { return IntResult::True(); });
    bus.Watch<MessageId::FlyItem>([](FlyItemMessage& fly) {
        fly.Done();
        fly.Done();
        return IntResult::True();
    });
    int landed = 0;
    RewardFlight::Start(RewardKind::Coins, 50, RewardFlight::Path {}, std::make_shared<int>(0), [&] { ++landed; });
    EXPECT_EQ(bus.Ints(MessageId::AddCoins), (std::vector<std::vector<int>> { { 50 } }));
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(PendingRewards::Pending(RewardKind::Coins), 0);
}

} // namespace
