#include "game/GameModules.h"

#include "game/ads/AdsMgr.h"
#include "game/config/ConfigMgr.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/TimedCounterMgr.h"
#include "game/economy/ShopMgr.h"
#include "game/effects/ButtonFlashEffect.h"
#include "game/effects/FlyItemMgr.h"
#include "game/platform/AnalyticsMgr.h"
#include "game/progress/PendingRewardMgr.h"
#include "game/promo/MoreGameMgr.h"
#include "game/puzzle/PuzzleGame.h"
#include "game/screens/ChallengeMgr.h"
#include "game/screens/MyPhotosMgr.h"
#include "game/screens/ThemeMgr.h"
#include "game/settings/PauseMgr.h"
#include "game/settings/RateMgr.h"
#include "game/settings/SettingMgr.h"
#include "game/settings/SocialMgr.h"
#include "game/settings/SoundMgr.h"
#include "game/settings/VibrateMgr.h"
#include "game/social/RankMgr.h"
#include "game/social/UserSdkMgr.h"
#include "game/tasks/AchievementTipMgr.h"
#include "game/tasks/TaskMgr.h"
#include "game/startup/EntryMgr.h"
#include "game/startup/LaunchPrompter.h"
#include "game/startup/SplashMgr.h"
#include "game/startup/StopMgr.h"
#include "game/ui/UtilsPkgLoader.h"
#include "game/ui/WindowMgr.h"

namespace {

template <class T>
ModuleHost::Entry Module(const char* name)
{
    return {name, [] { return std::unique_ptr<IModule>(std::make_unique<T>()); }};
}

} // namespace

// The first stage, in creation order.
ModuleHost::StageTable GameModules::FirstStage()
{
    return {
        Module<MessageDispatcher>("MessageDispatcher"),
        Module<ConfigMgr>("ConfigMgr"),
        Module<WindowMgr>("WindowMgr"),
        Module<SplashMgr>("SplashMgr"),
        Module<AnalyticsMgr>("AnalyticsMgr"),
        Module<TimedCounterMgr>("TimedCounterMgr"),
        Module<UtilsPkgLoader>("UtilsPkgLoader"),
    };
}

// The second stage, in creation order, built on InitModules. The modules
// not built yet join with one line each, at their place in this order:
//   MoreGameMgr, PuzzleGame, TaskMgr, AdsMgr, PauseMgr, ButtonFlashEffect,
//   RankMgr, ShopMgr, SoundMgr, VibrateMgr, SettingMgr, RateMgr, SocialMgr,
//   AchievementTipMgr, UserSdkMgr, ThemeMgr, EntryMgr, FlyItemMgr, StopMgr,
//   LaunchPrompter (UserSdkMgr comes before AchievementTipMgr here).
ModuleHost::StageTable GameModules::SecondStage()
{
    return {
        Module<MoreGameMgr>("MoreGameMgr"),
        Module<PuzzleGame>("PuzzleGame"),
        Module<TaskMgr>("TaskMgr"),
        Module<AdsMgr>("AdsMgr"),
        Module<PauseMgr>("PauseMgr"),
        Module<ButtonFlashEffect>("ButtonFlashEffect"),
        Module<RankMgr>("RankMgr"),
        Module<ShopMgr>("ShopMgr"),
        // Not one of the design's modules: the challenge window shows the
        // screens' navigation bar, so its module lives with the screens.
        Module<ChallengeMgr>("ChallengeMgr"),
        // Not one of the design's modules: it pays rewards a closed game had
        // claimed but not yet received, so it needs ShopMgr initialised first.
        Module<PendingRewardMgr>("PendingRewardMgr"),
        Module<SoundMgr>("SoundMgr"),
        Module<VibrateMgr>("VibrateMgr"),
        Module<SettingMgr>("SettingMgr"),
        Module<RateMgr>("RateMgr"),
        Module<SocialMgr>("SocialMgr"),
        // One place before the design's: the achievements it reports at its
        // Init need the user services made.
        Module<UserSdkMgr>("UserSdkMgr"),
        Module<AchievementTipMgr>("AchievementTipMgr"),
        Module<ThemeMgr>("ThemeMgr"),
        // Not one of the design's modules: the player's own photos.
        Module<MyPhotosMgr>("MyPhotosMgr"),
        Module<EntryMgr>("EntryMgr"),
        Module<FlyItemMgr>("FlyItemMgr"),
        Module<StopMgr>("StopMgr"),
        Module<LaunchPrompter>("LaunchPrompter"),
    };
}
