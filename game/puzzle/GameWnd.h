#pragma once
// GameWnd: the play window (package "PT", component "GameWnd"). It sets up a
// level (layout, picture, title, difficulty badge), shows the player's frame
// and background, turns touches on "_TouchPanel" into piece moves
// (BoardTouch), reports the solved picture once (LevelCompleted), and
// carries the side buttons: hint, settings, themes, free coins and the flying
// gift. The puzzle module creates it for a level start, opens it for every
// level and drops it when the player leaves the level.
//
// One level: SetupLevel -> the picture loads (the board is hidden, the load
// notice shows) -> ApplyPicture, a new deal (or the board in play restored)
// and the pop-in -> play -> Tick finds every piece idle and home: Won, 271,
// "_Hide".
//
// The board in play is never lost: every swap, undo and hint is saved at once
// (BoardJournal), and a level started while its board is saved restores it
// and offers to continue it or to start over (ResumeWnd). A finished level,
// a restart or a start over gives the saved board up; leaving keeps it.
//
// Beyond the touches: undo ("_UndoBtn", Z) takes back the last swap, back to
// the deal or the last hint, until the level is complete; peek ("_PeekBtn"
// or Q, held) shows the whole picture faintly over the board; the keys play
// the board (BoardKeys), H hints, P or Escape pause, C switches the
// high-contrast outlines (HighContrast), Tab goes over the buttons and back.
//
// Messages sent: OpenThemeWnd (1), ShowRewardedVideo, QueryRewardedReady,
// OpenFreeCoinWnd, PlaySound, Vibrate, GamePause, LeaveLevel
// (the load notice's way home), LevelCompleted, GuideUpdate.

#include "engine/core/Geometry.h"
#include "engine/net/FetchQueue.h"
#include "engine/ui/Forward.h"
#include "game/puzzle/BoardJournal.h"
#include "game/puzzle/BoardKeys.h"
#include "game/puzzle/BoardLoadNotice.h"
#include "game/puzzle/BoardPeek.h"
#include "game/puzzle/BoardTouch.h"
#include "game/puzzle/FlyingGift.h"
#include "game/puzzle/SavedBoard.h"
#include "game/ui/BaseWnd.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Texture;
} // namespace engine
class BuyToolsWnd;
class IGuide;
class PieceLayout;
class ResumeWnd;
class TipToolsWnd;

// What a level start does with the board saved for that level.
enum class BoardResume {
    Offer,   // restore it and offer to continue it or to start over
    Restore, // restore it, no question (the player chose to continue already)
};

class GameWnd final : public BaseWnd {
public:
    static constexpr float ProgressSeconds = 0.5f;
    static constexpr float PopInDelayMin = 0.03f;
    static constexpr float PopInDelayMax = 0.1f;
    static constexpr int FrameCount = 4;
    static constexpr float GreyedAlpha = 0.55f; // the undo button with nothing to undo

    // `guide` (the module's tutorial state) tells whether the tutorial deal is due; may be null.
    explicit GameWnd(const IGuide* guide = nullptr);
    ~GameWnd() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "GameWnd"; }

    // --- Called by the puzzle module ---
    // `kind`: 0 a normal level, 1 a special level, PhotoAlbum::PlayKind the
    // player's photo of id `level`, any other the daily challenge.
    void SetupLevel(int level, int difficulty, int kind, BoardResume resume = BoardResume::Offer);
    void RefreshTips();
    void RefreshProgress();
    void SendHomePiecesBack();
    void RefreshFrame();
    void RefreshBg();
    void ShowGuideStep();
    // A new deal of the same board (RestartLevel): the saved board is given up.
    void StartShuffle();
    // Controller "_Guide": page 1 while the tutorial runs.
    void SetGuide(bool on);
    // The themes button's red dot (a frame was just offered).
    void ShowThemeRedDot();

    // --- Window hooks ---
    bool OnOpen() override;
    bool OnShow() override;
    bool Tick(int ms) override;
    void OnCoinsChanged(int coins) override;
    void ChangeLge() override;
    bool OnKey(const engine::KeyEvent& key) override;

    // --- Undo and peek ---
    // Takes back the last swap; nothing when there is none or the level is complete.
    void Undo();
    bool CanUndo() const;
    void ShowPeek();
    void HidePeek();

    // The back key pauses the level, as the pause button does.
    bool OnBackKey() override;

    // --- State, for the module and the tests ---
    PieceLayout* Layout() const { return m_layout; }
    engine::GComponent* LayoutComponent() const;
    const BoardTouch& Touch() const { return m_touch; }
    const BoardKeys& Keys() const { return m_keys; }
    const BoardJournal& Journal() const { return m_journal; }
    const BoardPeek& Peek() const { return m_peek; }
    ResumeWnd* ResumeOffer() const { return m_resumeWnd.get(); }
    // The pieces are on the board (dealt or restored).
    bool Dealt() const { return m_dealt; }
    bool Won() const { return m_won; }
    float GiftTimer() const { return m_gift.GiftTimer(); }
    const BoardLoadNotice& LoadNotice() const { return m_notice; }
    // Every piece is idle and home.
    bool IsSolved() const;

private:
    void BindChildren();
    void BindButtons();
    void BindTouchPanel();
    void BindTools();
    void ShowTitle(const char* key, int titleNumber, int difficulty);
    void ShowGuideTexts();
    std::string LayoutNameFor(int level, int difficulty, int kind, int& titleNumber);
    void DropLayout();
    void SetPieces();
    // The file of the picture of the level being set up.
    static std::string PicturePath();
    void OnPicture(std::unique_ptr<engine::Texture> texture);
    void ShowBoard(bool shown);
    void PopInPieces();
    void Deal();
    // The saved board, if it is this level's and fits its layout.
    std::optional<SavedBoard> SavedBoardFor(int level, int difficulty, int kind, const std::string& layout) const;
    // Puts every piece in its saved slot; false (nothing moved) when the slots do not fit the board.
    bool Restore(const SavedBoard& saved);
    void OfferToContinue();
    void OnSwap(int fromSlot, int toSlot);
    void RefreshUndo();
    void ApplyContrast();
    bool OnBoardKey(const engine::KeyEvent& key);
    void OnHint();
    void OnGiftReward(int kind, int amount);
    engine::GLoader* PictureLoader() const;

    const IGuide* m_guide = nullptr; // the module's, lives as long as the module
    PieceLayout* m_layout = nullptr; // borrowed from its pool between SetupLevel and the next one
    engine::GObjectRef m_layoutComponent; // owned by "_Root"
    BoardTouch m_touch;
    BoardKeys m_keys;
    BoardJournal m_journal;
    BoardPeek m_peek;
    // The saved board to put back when the picture arrives, and how.
    std::optional<SavedBoard> m_resume;
    BoardResume m_resumeMode = BoardResume::Offer;
    bool m_contrastShown = false;
    FlyingGift m_gift;
    BoardLoadNotice m_notice;
    bool m_won = false;
    // The picture arrived and the pieces were dealt; a tutorial step waits for it.
    bool m_dealt = false;
    bool m_guideStepPending = false;
    engine::Vec2 m_touchPanelHome;
    engine::FetchId m_pictureFetch = 0;
    std::unique_ptr<BuyToolsWnd> m_buyTools;
    std::unique_ptr<TipToolsWnd> m_tipTools;
    std::unique_ptr<ResumeWnd> m_resumeWnd;

    // Children of the content, valid while IsOpen().
    engine::GComponent* m_root = nullptr;
    engine::GComponent* m_touchPanel = nullptr;
    engine::GLoader* m_bg = nullptr;
    std::array<engine::GLoader*, FrameCount> m_frames {};
    engine::GTextField* m_title = nullptr;
    engine::GComponent* m_titleCom = nullptr;
    engine::GProgressBar* m_bar = nullptr;
    engine::GButton* m_helpBtn = nullptr;
    engine::GButton* m_themeBtn = nullptr;
    engine::GComponent* m_tools = nullptr; // the undo and peek buttons, beside the board
    engine::GButton* m_undoBtn = nullptr;
    engine::GObject* m_guideLab = nullptr;
    engine::GObject* m_guideLab2 = nullptr;
    engine::Controller* m_guideController = nullptr;
    engine::Transition* m_show = nullptr;
    engine::Transition* m_hide = nullptr;
    // The tutorial texts shown: the first level's until a later level says otherwise.
    std::array<const char*, 2> m_guideKeys { "开始吧!", "拖动碎片进行排序!" }; // i18n
};
