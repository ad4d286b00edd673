#pragma once
// MessageTraits: the payload kind each MessageId travels in and the result kind
// its handler answers with, bound once for the whole catalogue. The typed send
// (MessageSender::Send<Id>) builds exactly that payload kind and hands back that
// result kind; the typed registration (MessageModule::RegisterHandler<Id>) gives
// the handler that payload kind and only accepts that result kind. So a wrong
// payload, or reading an answer that an id never gives, does not compile.
//
// `void` as the result: the handler answers nothing (or nobody handles the id),
// and the send returns nothing. An id without a line here cannot be sent.
// The meaning of each id, its handler and its senders are in MessageId.h.

#include "game/core/MessageId.h"
#include "game/core/MessageResults.h"
#include "game/core/Messages.h"

template <MessageId Id>
struct MessageTraits; // defined below for every id in use

#define PUZZLE_MESSAGE(id, payload, result)       \
    template <>                                   \
    struct MessageTraits<MessageId::id> {         \
        using Payload = payload;                  \
        using Result = result;                    \
    }

PUZZLE_MESSAGE(TaskProgress, TaskProgressMessage, IntResult);
PUZZLE_MESSAGE(OpenTaskWnd, SignalMessage, IntResult);
PUZZLE_MESSAGE(ClaimableTaskCount, IntMessage, IntResult);
PUZZLE_MESSAGE(QueryClaimableTasks, SignalMessage, IntResult);
PUZZLE_MESSAGE(QueryTaskList, SignalMessage, TaskListResult);
PUZZLE_MESSAGE(QueryAchievementTipReady, SignalMessage, IntResult);
PUZZLE_MESSAGE(AchievementReached, TaskDataMessage, void);
PUZZLE_MESSAGE(ShowRankUpTip, IntMessage, IntResult);
PUZZLE_MESSAGE(OpenThemeWnd, IntMessage, IntResult);
PUZZLE_MESSAGE(ShowWelcomeBack, SignalMessage, void);
PUZZLE_MESSAGE(OpenSettingWnd, SignalMessage, IntResult);
PUZZLE_MESSAGE(OpenLanguageWnd, SignalMessage, IntResult);
PUZZLE_MESSAGE(RequestReview, SignalMessage, IntResult);
PUZZLE_MESSAGE(SendFeedback, SignalMessage, IntResult);
PUZZLE_MESSAGE(OpenPrivacyPolicy, SignalMessage, IntResult);
PUZZLE_MESSAGE(LanguageChanged, SignalMessage, IntResult);
PUZZLE_MESSAGE(ShowRateWnd, IntMessage, IntResult);
PUZZLE_MESSAGE(RateOpenStore, SignalMessage, IntResult);
PUZZLE_MESSAGE(QueryRated, SignalMessage, BoolResult);
PUZZLE_MESSAGE(OpenPauseWnd, IntMessage, void);
PUZZLE_MESSAGE(OpenMoreGameWnd, CallbackMessage, void);
PUZZLE_MESSAGE(QueryMoreGamesReady, SignalMessage, BoolResult);
PUZZLE_MESSAGE(AppFocused, SignalMessage, void);
PUZZLE_MESSAGE(MoreGamesChanged, SignalMessage, void);
PUZZLE_MESSAGE(MoreGamesNewUsers, IntMessage, void);
PUZZLE_MESSAGE(OpenLimitedWnd, SignalMessage, void);
PUZZLE_MESSAGE(QueryShopFlag, SignalMessage, IntResult);
PUZZLE_MESSAGE(FlyItemBurst, FlyItemMessage, IntResult);
PUZZLE_MESSAGE(FlyItem, FlyItemMessage, IntResult);
PUZZLE_MESSAGE(SetBannerMask, IntMessage, IntResult);
PUZZLE_MESSAGE(ShowRewardedVideo, CallbackMessage, IntResult);
PUZZLE_MESSAGE(QueryRewardedReady, SignalMessage, IntResult);
PUZZLE_MESSAGE(QueryInterVideoReady, SignalMessage, IntResult);
PUZZLE_MESSAGE(ShowInterstitial, CallbackMessage, IntResult);
PUZZLE_MESSAGE(ShowInterVideo, CallbackMessage, void);
PUZZLE_MESSAGE(OpenMainWnd, SignalMessage, IntResult);
PUZZLE_MESSAGE(OpenExitWindow, SignalMessage, IntResult);
PUZZLE_MESSAGE(ShowSplash, SignalMessage, IntResult);
PUZZLE_MESSAGE(OpenShopWnd, SignalMessage, IntResult);
PUZZLE_MESSAGE(QueryShopFlag2, SignalMessage, BoolResult);
PUZZLE_MESSAGE(QueryCoins, SignalMessage, IntResult);
PUZZLE_MESSAGE(SpendCoins, IntMessage, IntResult);
PUZZLE_MESSAGE(AddCoins, IntMessage, IntResult);
PUZZLE_MESSAGE(CoinsChanged, IntMessage, IntResult);
PUZZLE_MESSAGE(OpenFreeCoinWnd, SignalMessage, IntResult);
PUZZLE_MESSAGE(QueryShopFlag3, SignalMessage, IntResult);
PUZZLE_MESSAGE(OpenShowCoinWnd, CallbackStringMessage, IntResult);
PUZZLE_MESSAGE(QueryShopCounter, SignalMessage, IntResult);
PUZZLE_MESSAGE(PlaySound, StringMessage, IntResult);
PUZZLE_MESSAGE(SetSoundVolume, IntMessage, IntResult);
PUZZLE_MESSAGE(SetMusicVolume, IntMessage, IntResult);
PUZZLE_MESSAGE(QuerySoundVolume, SignalMessage, IntResult);
PUZZLE_MESSAGE(QueryMusicVolume, SignalMessage, IntResult);
PUZZLE_MESSAGE(PlayLoop, StringMessage, void);
PUZZLE_MESSAGE(StopLoop, SignalMessage, void);
PUZZLE_MESSAGE(PlayMusic, StringMessage, void);
PUZZLE_MESSAGE(Vibrate, Int2Message, IntResult);
PUZZLE_MESSAGE(SetVibration, IntMessage, IntResult);
PUZZLE_MESSAGE(QueryVibration, SignalMessage, IntResult);
PUZZLE_MESSAGE(Share, SignalMessage, IntResult);
PUZZLE_MESSAGE(OpenVideoChannel, SignalMessage, void);
PUZZLE_MESSAGE(OpenShareFriendWnd, SignalMessage, IntResult);
PUZZLE_MESSAGE(LaunchPrompts, SignalMessage, IntResult);
PUZZLE_MESSAGE(GamePause, SignalMessage, IntResult);
PUZZLE_MESSAGE(GameResume, SignalMessage, IntResult);
PUZZLE_MESSAGE(RankNoop, SignalMessage, IntResult);
PUZZLE_MESSAGE(OpenLeaderboardUI, SignalMessage, IntResult);
PUZZLE_MESSAGE(ReportScore, StringLongMessage, IntResult);
PUZZLE_MESSAGE(BeginRealTimeRank, StringMessage, IntResult);
PUZZLE_MESSAGE(UpdateRealTimeScore, IntMessage, IntResult);
PUZZLE_MESSAGE(QueryRank1, SignalMessage, LongResult);
PUZZLE_MESSAGE(QueryRank2, SignalMessage, LongResult);
PUZZLE_MESSAGE(QueryRank3, SignalMessage, LongResult);
PUZZLE_MESSAGE(RankRefresh, SignalMessage, void);
PUZZLE_MESSAGE(WindowIdle, SignalMessage, void);
PUZZLE_MESSAGE(InitModules, SignalMessage, IntResult);
PUZZLE_MESSAGE(AnalyticsEvent, String2Message, void);
PUZZLE_MESSAGE(AnalyticsLevelStart, IntMessage, void);
PUZZLE_MESSAGE(AnalyticsLevelFail, IntMessage, void);
PUZZLE_MESSAGE(AnalyticsLevelDone, IntMessage, void);
PUZZLE_MESSAGE(QueryConfigReady, SignalMessage, BoolResult);
PUZZLE_MESSAGE(ReviewRequest, Int2Message, void);
PUZZLE_MESSAGE(OpenChallengeWnd, SignalMessage, IntResult);
PUZZLE_MESSAGE(TipsChanged, SignalMessage, void);
PUZZLE_MESSAGE(PieceMerged, SignalMessage, void);
PUZZLE_MESSAGE(StartLevel, Int3Message, void);
PUZZLE_MESSAGE(RestartLevel, SignalMessage, void);
PUZZLE_MESSAGE(LeaveLevel, SignalMessage, IntResult);
PUZZLE_MESSAGE(ThemeChanged, SignalMessage, void);
PUZZLE_MESSAGE(OpenSpecialPuzzleWnd, SignalMessage, void);
PUZZLE_MESSAGE(CloseSpecialPuzzleWnd, SignalMessage, void);
PUZZLE_MESSAGE(LevelCompleted, SignalMessage, void);
PUZZLE_MESSAGE(BoardChanged, SignalMessage, void);
PUZZLE_MESSAGE(OpenUnlockWnd, SignalMessage, void);
PUZZLE_MESSAGE(GuideStep, SignalMessage, void);
PUZZLE_MESSAGE(GuideUpdate, SignalMessage, void);
PUZZLE_MESSAGE(OpenMyPhotosWnd, SignalMessage, void);

#undef PUZZLE_MESSAGE
