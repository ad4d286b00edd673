#include "game/GameModules.h"

#include "game/config/ConfigMgr.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/TimedCounterMgr.h"
#include "game/economy/ShopMgr.h"
#include "game/effects/ButtonFlashEffect.h"
#include "game/effects/FlyItemMgr.h"
#include "game/progress/PendingRewardMgr.h"
#include "game/puzzle/PuzzleGame.h"
#include "game/screens/MyPhotosMgr.h"
#include "game/settings/SoundMgr.h"
#include "game/settings/VibrateMgr.h"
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

// The first stage, in creation order. Modules whose subsystems are not built
// yet join here, one line each, at their place in the order:
//   MessageDispatcher, ConfigMgr, WindowMgr, SplashMgr, AnalyticsMgr,
//   TimedCounterMgr, UtilsPkgLoader.
ModuleHost::StageTable GameModules::FirstStage()
{
    return {
        Module<MessageDispatcher>("MessageDispatcher"),
        Module<ConfigMgr>("ConfigMgr"),
        Module<WindowMgr>("WindowMgr"),
        Module<SplashMgr>("SplashMgr"),
        // AnalyticsMgr
        Module<TimedCounterMgr>("TimedCounterMgr"),
        Module<UtilsPkgLoader>("UtilsPkgLoader"),
    };
}

// The second stage, in creation order, built on InitModules. The modules
// not built yet join with one line each, at their place in this order:
//   MoreGameMgr, PuzzleGame, TaskMgr, AdsMgr, PauseMgr, ButtonFlashEffect,
//   RankMgr, ShopMgr, SoundMgr, VibrateMgr, SettingMgr, RateMgr, SocialMgr,
//   AchievementTipMgr, UserSdkMgr, ThemeMgr, EntryMgr, FlyItemMgr, StopMgr,
//   LaunchPrompter.
ModuleHost::StageTable GameModules::SecondStage()
{
    return {
        // MoreGameMgr
        Module<PuzzleGame>("PuzzleGame"),
        // TaskMgr, AdsMgr, PauseMgr
        Module<ButtonFlashEffect>("ButtonFlashEffect"),
        // RankMgr
        Module<ShopMgr>("ShopMgr"),
        // Not one of the design's modules: it pays rewards a closed game had
        // claimed but not yet received, so it needs ShopMgr initialised first.
        Module<PendingRewardMgr>("PendingRewardMgr"),
        Module<SoundMgr>("SoundMgr"),
        Module<VibrateMgr>("VibrateMgr"),
        // Not one of the design's modules: the player's own photos.
        Module<MyPhotosMgr>("MyPhotosMgr"),
        // SettingMgr, RateMgr, SocialMgr, AchievementTipMgr, UserSdkMgr, ThemeMgr
        Module<EntryMgr>("EntryMgr"),
        Module<FlyItemMgr>("FlyItemMgr"),
        Module<StopMgr>("StopMgr"),
        Module<LaunchPrompter>("LaunchPrompter"),
    };
}
