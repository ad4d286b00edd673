#pragma once
// MessageId: every message of the game, its payload and its handling module.
// This list is the public face of the modules: the numbers are the contract
// between them and never change. Ids not listed are not used.
// "-> x" is the handler's answer; "none" means the handler returns no result.
// The payload and answer kinds named here are bound to the ids in
// MessageTraits.h, which the compiler holds every sender and handler to.

#include <cstdint>

enum class MessageId : std::uint16_t {
    // Tasks and achievements
    TaskProgress = 1,               // TaskProgressMessage (kind, amount, flag); TaskMgr adds progress -> 0
    OpenTaskWnd = 2,                // SignalMessage; TaskMgr opens TaskWnd -> 1
    ClaimableTaskCount = 3,         // IntMessage (claimable tasks); EntryMgr -> 1
    QueryClaimableTasks = 4,        // SignalMessage; TaskMgr -> IntResult claimable tasks
    QueryTaskList = 5,              // SignalMessage; TaskMgr -> TaskListResult
    QueryAchievementTipReady = 6,   // SignalMessage; AchievementTipMgr -> 1
    AchievementReached = 7,         // TaskDataMessage; AchievementTipMgr reports the achievement -> none
    ShowRankUpTip = 8,              // IntMessage (rank); AchievementTipMgr opens AchievementTipWnd -> 1
    OpenThemeWnd = 9,               // IntMessage (close mode: 0 navigation bar, 1 game window); ThemeMgr -> 1
    ShowWelcomeBack = 10,           // SignalMessage; StopMgr opens StopWindow -> none

    // Settings, rating, pause
    OpenSettingWnd = 12,            // SignalMessage; SettingMgr -> 1
    OpenLanguageWnd = 13,           // SignalMessage; SettingMgr -> 1
    RequestReview = 14,             // SignalMessage; SettingMgr sends ReviewRequest (0, 1) -> 1
    SendFeedback = 15,              // SignalMessage; SettingMgr composes the feedback mail -> 1
    OpenPrivacyPolicy = 16,         // SignalMessage; SettingMgr opens the privacy page -> 1
    LanguageChanged = 17,           // SignalMessage; WindowMgr calls ChangeLge on open windows -> 1
    ShowRateWnd = 18,               // IntMessage (1 = unconditional); RateMgr opens GoodWindow -> 1
    RateOpenStore = 19,             // SignalMessage; RateMgr opens the store page -> 1
    QueryRated = 20,                // SignalMessage; RateMgr -> BoolResult store page opened
    OpenPauseWnd = 21,              // IntMessage (0, ignored); PauseMgr opens PauseWnd -> none

    // More games
    OpenMoreGameWnd = 25,           // CallbackMessage; MoreGameMgr opens MoreGameWnd2 -> none
    QueryMoreGamesReady = 26,       // SignalMessage; MoreGameMgr -> BoolResult list ready
    AppFocused = 27,                // SignalMessage; MoreGameMgr refreshes MoreGameWnd2 -> none
    MoreGamesChanged = 28,          // SignalMessage; MoreGameMgr rebuilds the list -> none
    MoreGamesNewUsers = 29,         // IntMessage (count); MoreGameMgr -> none

    // Shop, coins, flying items
    OpenLimitedWnd = 30,            // SignalMessage; ShopMgr opens LimitedWnd -> none
    QueryShopFlag = 31,             // SignalMessage; ShopMgr -> 0
    FlyItemBurst = 32,              // FlyItemMessage; FlyItemMgr starts 21 flying items -> 1
    FlyItem = 33,                   // FlyItemMessage; FlyItemMgr flies Count + 1 items, Done after the last -> 1

    // Ads
    SetBannerMask = 34,             // IntMessage (mask: 1 top, 2 large top, 4 bottom, 8 large bottom); AdsMgr -> 1
    ShowRewardedVideo = 35,         // CallbackMessage (success); AdsMgr -> 1
    QueryRewardedReady = 36,        // SignalMessage; AdsMgr -> 1 ready, 0 not
    QueryInterVideoReady = 37,      // SignalMessage; AdsMgr -> 1 ready, 0 not
    ShowInterstitial = 38,          // CallbackMessage; AdsMgr shows one if spacing allows -> 0
    ShowInterVideo = 39,            // CallbackMessage; AdsMgr shows a rewarded interstitial -> none

    // Entry, splash, shop windows
    OpenMainWnd = 40,               // SignalMessage; EntryMgr opens MainWnd (first login: level 0) -> 1
    OpenExitWindow = 41,            // SignalMessage; EntryMgr -> 1
    ShowSplash = 42,                // SignalMessage; SplashMgr opens SplashWnd -> 0
    OpenShopWnd = 43,               // SignalMessage; ShopMgr -> 1
    QueryShopFlag2 = 44,            // SignalMessage; ShopMgr -> BoolResult false
    QueryCoins = 45,                // SignalMessage; ShopMgr -> IntResult coin balance
    SpendCoins = 46,                // IntMessage (amount); ShopMgr -> 1 spent, 0 balance too small
    AddCoins = 47,                  // IntMessage (amount); ShopMgr -> 1
    CoinsChanged = 48,              // IntMessage (new balance); WindowMgr updates coin labels -> 1
    OpenFreeCoinWnd = 50,           // SignalMessage; ShopMgr -> 1
    QueryShopFlag3 = 52,            // SignalMessage; ShopMgr -> 1
    OpenShowCoinWnd = 53,           // CallbackStringMessage (callback, title); ShopMgr -> 1
    QueryShopCounter = 54,          // SignalMessage; ShopMgr -> IntResult day of the first start

    // Sound and vibration
    PlaySound = 55,                 // StringMessage (sound name); SoundMgr plays it once -> 1
    SetSoundVolume = 56,            // IntMessage (volume); SoundMgr -> 1
    SetMusicVolume = 57,            // IntMessage (volume); SoundMgr -> 1
    QuerySoundVolume = 58,          // SignalMessage; SoundMgr -> IntResult sound volume
    QueryMusicVolume = 59,          // SignalMessage; SoundMgr -> IntResult music volume
    PlayLoop = 60,                  // StringMessage (sound name); SoundMgr -> none
    StopLoop = 61,                  // SignalMessage; SoundMgr -> none
    PlayMusic = 62,                 // StringMessage (music name); SoundMgr -> none
    Vibrate = 63,                   // Int2Message (milliseconds, amplitude); VibrateMgr -> 1
    SetVibration = 64,              // IntMessage (1 on); VibrateMgr -> 1
    QueryVibration = 65,            // SignalMessage; VibrateMgr -> IntResult 1 on, 0 off

    // Social
    Share = 66,                     // SignalMessage; SocialMgr copies the share text -> 1
    OpenVideoChannel = 67,          // SignalMessage; SocialMgr -> none
    OpenShareFriendWnd = 68,        // SignalMessage; SocialMgr -> 1
    LaunchPrompts = 70,             // SignalMessage; LaunchPrompter prompts rating or sharing -> 1

    // Game state
    GamePause = 71,                 // SignalMessage; GameCore stops and sends OpenPauseWnd -> 1
    GameResume = 72,                // SignalMessage; GameCore resumes -> 1

    // Leaderboards
    RankNoop = 73,                  // SignalMessage; RankMgr -> 1
    OpenLeaderboardUI = 74,         // SignalMessage; RankMgr -> 1
    ReportScore = 75,               // StringLongMessage (leaderboard, score); RankMgr -> 1
    BeginRealTimeRank = 76,         // StringMessage (leaderboard); RankMgr -> 1
    UpdateRealTimeScore = 77,       // IntMessage (score); RankMgr -> 1
    QueryRank1 = 78,                // SignalMessage; RankMgr -> LongResult
    QueryRank2 = 79,                // SignalMessage; RankMgr -> LongResult
    QueryRank3 = 80,                // SignalMessage; RankMgr -> LongResult
    RankRefresh = 81,               // SignalMessage; RankMgr -> none

    // Host and analytics
    WindowIdle = 82,                // SignalMessage; no handler -> none
    InitModules = 83,               // SignalMessage; ModuleHost creates the second stage -> 1
    AnalyticsEvent = 85,            // String2Message (key, value); AnalyticsMgr -> none
    AnalyticsLevelStart = 86,       // IntMessage (level); AnalyticsMgr -> none
    AnalyticsLevelFail = 87,        // IntMessage (level); AnalyticsMgr -> none
    AnalyticsLevelDone = 88,        // IntMessage (level); AnalyticsMgr -> none
    QueryConfigReady = 89,          // SignalMessage; ConfigMgr -> BoolResult ready
    ReviewRequest = 94,             // Int2Message (0, 1); no handler -> none
    OpenChallengeWnd = 129,         // SignalMessage; ChallengeMgr opens ChallengeWnd -> 0

    // Puzzle play
    TipsChanged = 176,              // SignalMessage; PuzzleGame refreshes the hint count -> none
    PieceMerged = 177,              // SignalMessage; PuzzleGame refreshes the progress bar -> none
    StartLevel = 265,               // Int3Message (level parameters); PuzzleGame opens GameWnd -> none
    RestartLevel = 266,             // SignalMessage; PuzzleGame reshuffles the level -> none
    LeaveLevel = 267,               // SignalMessage; PuzzleGame closes GameWnd, sends OpenMainWnd -> 1
    ThemeChanged = 268,             // SignalMessage; PuzzleGame refreshes frame and background -> none
    OpenSpecialPuzzleWnd = 269,     // SignalMessage; ThemeMgr -> none
    CloseSpecialPuzzleWnd = 270,    // SignalMessage; ThemeMgr -> none
    LevelCompleted = 271,           // SignalMessage; PuzzleGame opens GameOverWnd -> none
    BoardChanged = 272,             // SignalMessage; PuzzleGame sends home pieces to the back -> none
    OpenUnlockWnd = 273,            // SignalMessage; SocialMgr -> none
    GuideStep = 274,                // SignalMessage; PuzzleGame shows the next tutorial step -> none
    GuideUpdate = 275,              // SignalMessage; PuzzleGame updates the tutorial -> none

    // The player's own photos
    OpenMyPhotosWnd = 276,          // SignalMessage; MyPhotosMgr opens the "My photos" window -> none
};
