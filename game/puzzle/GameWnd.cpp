#include "game/puzzle/GameWnd.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/res/Texture.h"
#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GProgressBar.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/KeyEvent.h"
#include "engine/ui/Transition.h"
#include "engine/ui/UIPackage.h"
#include "game/config/SpecialImage.h"
#include "game/config/SpecialImageManager.h"
#include "game/config/Theme.h"
#include "game/config/ThemeManager.h"
#include "game/core/MessageSender.h"
#include "game/core/PoolManager.h"
#include "game/platform/AppFolders.h"
#include "game/platform/DownloadJson.h"
#include "game/progress/GameParams.h"
#include "game/progress/PhotoAlbum.h"
#include "game/progress/StoreTransaction.h"
#include "game/puzzle/BoardStore.h"
#include "game/puzzle/BuyToolsWnd.h"
#include "game/ui/FingerGuide.h"
#include "game/puzzle/IGuide.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceLayout.h"
#include "game/config/PtLevels.h"
#include "game/puzzle/ResumeWnd.h"
#include "game/puzzle/TipToolsWnd.h"
#include "game/ui/HighContrast.h"
#include "game/ui/LgeText.h"
#include "game/ui/WindowMgr.h"

#include <string>
#include <vector>

namespace {

// The badge text of each difficulty.
const char* const kDifficultyKeys[] = { "普通", "困难", "专家" }; // i18n
constexpr const char* TitleKey = "关卡.{0}";
constexpr const char* PhotoTitleKey = "照片.{0}";
constexpr const char* StartGuideKey = "开始吧!";
constexpr const char* DragGuideKey = "拖动碎片进行排序!";
constexpr const char* MoveGuideKey = "移动方块到正确位置!";
constexpr const char* FreeCoinsKey = "免费[大]";
// The undo and peek buttons, a part of the window of their own.
constexpr const char* ToolsComponent = "GameBoardTools";

// The tutorial hand's drag: 2 s a slide, repeated until the next swap hides it.
constexpr float kGuideSlideSeconds = 2.0f;
constexpr int kGuideRepeats = 9999;

engine::Random* RunRandom()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? &run->GetRandom() : nullptr;
}

std::string PtUrl(const std::string& item) { return "ui://PT/" + item; }

const Theme* ThemeInUse(int id) { return id == -1 ? nullptr : ThemeManager::GetSingleData(id); }

// The picture of a special level: the table's lookup wraps the level round
// its rows and adds the one of the row keys itself.
std::string SpecialPictureName(int level)
{
    const SpecialImage* image = SpecialImageManager::GetSingleData(level);
    return image ? image->_Res : std::string();
}

} // namespace

GameWnd::GameWnd(const IGuide* guide) : m_guide(guide) {}

GameWnd::~GameWnd()
{
    if (m_pictureFetch != 0) {
        if (DownloadJson* downloads = DownloadJson::Current())
            downloads->Cancel(m_pictureFetch);
    }
    // The pieces' views go with the content (the base destroys it); the layout goes back to its pool.
    m_touch.SetBoard(nullptr, nullptr);
    m_keys.SetBoard(nullptr, nullptr);
    PoolManager::Release(m_layout);
}

// --- Window hooks ---

bool GameWnd::OnOpen()
{
    // Named after the window, so a path such as "GameWnd/_HelpBtn" finds its children.
    GetContent()->SetName(_WndName());
    BindChildren();
    BindTouchPanel();
    BindButtons();
    BindTools();
    m_gift.Bind(*GetContent(), [this](int kind, int amount) { OnGiftReward(kind, amount); });
    m_notice.Bind(*GetContent());
    return BaseWnd::OnOpen();
}

void GameWnd::BindChildren()
{
    engine::GComponent* content = GetContent();
    engine::GObject* root = content->GetChild("_Root");
    m_root = root ? root->AsComponent() : nullptr;
    m_bg = content->GetChildAs<engine::GLoader>("bg");
    engine::GObject* frame = content->GetChild("_BgImg");
    for (int i = 0; i < FrameCount; ++i) {
        engine::GComponent* frames = frame ? frame->AsComponent() : nullptr;
        m_frames[i] = frames ? frames->GetChildAs<engine::GLoader>("icon_" + std::to_string(i + 1)) : nullptr;
    }
    m_title = content->GetChildAs<engine::GTextField>("title");
    engine::GObject* badge = content->GetChild("_TitleCom");
    m_titleCom = badge ? badge->AsComponent() : nullptr;
    m_bar = content->GetChildAs<engine::GProgressBar>("_Bar");
    m_helpBtn = content->GetChildAs<engine::GButton>("_HelpBtn");
    m_themeBtn = content->GetChildAs<engine::GButton>("_ThemeBtn");
    m_guideLab = content->GetChild("_GuideLab");
    m_guideLab2 = content->GetChild("_GuideLab2");
    m_guideController = content->GetController("_Guide");
    m_show = content->GetTransition("_Show");
    m_hide = content->GetTransition("_Hide");
}

void GameWnd::BindTouchPanel()
{
    engine::GObject* panel = m_root ? m_root->GetChild("_TouchPanel") : nullptr;
    m_touchPanel = panel ? panel->AsComponent() : nullptr;
    if (!m_touchPanel) {
        engine::Log::Error("GameWnd: no _Root/_TouchPanel, the board takes no touches");
        return;
    }
    m_touchPanelHome = m_touchPanel->Position();
    m_touchPanel->SetDraggable(true);
    m_touch.SetSwapHandler([this](int from, int to) { OnSwap(from, to); });
    m_touchPanel->OnTouchBegin().Add([this](engine::EventContext& event) {
        // A finger takes over from the keys.
        m_keys.Cancel();
        m_touch.OnTouchBegin(event.position);
    });
    m_touchPanel->OnTouchMove().Add([this](engine::EventContext& event) { m_touch.OnTouchMove(event.position); });
    m_touchPanel->OnTouchEnd().Add([this](engine::EventContext&) {
        m_touchPanel->SetPosition(m_touchPanelHome);
        m_touch.OnTouchEnd();
    });
}

void GameWnd::BindButtons()
{
    engine::GComponent* content = GetContent();
    auto onClick = [content](const char* name, std::function<void()> action) {
        if (engine::GObject* button = content->GetChild(name))
            button->OnClick().Add([action = std::move(action)](engine::EventContext&) { action(); });
    };
    onClick("_LookAdsBtn", [] { MessageSender::Send<MessageId::OpenFreeCoinWnd>(); });
    onClick("_ThemeBtn", [this] {
        if (engine::Controller* red = m_themeBtn ? m_themeBtn->GetController("isRed") : nullptr)
            red->SetSelectedIndex(0);
        MessageSender::Send<MessageId::OpenThemeWnd>(1);
    });
    onClick("_HelpBtn", [this] { OnHint(); });
    onClick("_SetBtn", [] { MessageSender::Send<MessageId::GamePause>(); });
}

void GameWnd::BindTools()
{
    std::unique_ptr<engine::GComponent> tools = engine::UIPackage::CreateObject("PT", ToolsComponent);
    if (!tools) {
        engine::Log::Error("GameWnd: no PT/GameBoardTools, the board has no undo and peek buttons");
        return;
    }
    engine::GComponent* added = GetContent()->AddChild(std::move(tools))->AsComponent();
    m_tools = added;
    m_undoBtn = added->GetChildAs<engine::GButton>("_UndoBtn");
    if (m_undoBtn)
        m_undoBtn->OnClick().Add([this](engine::EventContext&) { Undo(); });
    if (engine::GObject* peek = added->GetChild("_PeekBtn")) {
        peek->OnTouchBegin().Add([this](engine::EventContext&) { ShowPeek(); });
        peek->OnTouchEnd().Add([this](engine::EventContext&) { HidePeek(); });
    }
    if (m_root)
        m_peek.Bind(*m_root);
    RefreshUndo();
}

bool GameWnd::OnShow()
{
    RefreshTips();
    if (m_show)
        m_show->Play();
    RefreshFrame();
    RefreshBg();
    return BaseWnd::OnShow();
}

bool GameWnd::Tick(int ms)
{
    const WindowMgr* windows = WindowMgr::Current();
    const bool inFront = windows && windows->FrontWindow() == this;
    if (m_dealt && !m_won && inFront)
        m_journal.AddPlayTime(ms);
    if (!inFront)
        HidePeek();
    if (!m_won && IsSolved()) {
        m_won = true;
        // The stars the level-complete window records and the end of the
        // board in play land together: a kill in between loses neither.
        StoreTransaction save;
        MessageSender::Send<MessageId::LevelCompleted>();
        m_journal.Finish();
        save.Commit();
        m_keys.Cancel();
        RefreshUndo();
        if (m_hide && IsOpen())
            m_hide->Play();
    }
    ApplyContrast();
    if (m_layout) {
        for (int i = 0; i < m_layout->Count(); ++i)
            (*m_layout)[i].UpdateProgress();
    }
    m_gift.Tick(ms);
    return BaseWnd::Tick(ms);
}

void GameWnd::OnCoinsChanged(int coins)
{
    // Hints are counted in coins too.
    RefreshTips();
    BaseWnd::OnCoinsChanged(coins);
}

void GameWnd::ChangeLge()
{
    if (IsOpen()) {
        SetLgeText(GetContent()->GetChild("_LookAdsBtn"), FreeCoinsKey);
        ShowGuideTexts();
    }
    m_notice.ChangeLge();
    BaseWnd::ChangeLge();
}

bool GameWnd::OnBackKey()
{
    if (!IsOpen() || !TakesTouches())
        return false;
    MessageSender::Send<MessageId::GamePause>();
    return true;
}

void GameWnd::ShowGuideTexts()
{
    if (!m_guideLab)
        return;
    SetLgeText(m_guideLab, m_guideKeys[0]);
    SetLgeText(m_guideLab2, m_guideKeys[1]);
}

// --- A level ---

void GameWnd::SetupLevel(int level, int difficulty, int kind, BoardResume resume)
{
    m_won = false;
    m_dealt = false;
    m_guideStepPending = false;
    GameParams::Set_CurStar(static_cast<std::uint8_t>(difficulty));
    int titleNumber = 0;
    std::string name = LayoutNameFor(level, difficulty, kind, titleNumber);
    ShowTitle(kind == PhotoAlbum::PlayKind ? PhotoTitleKey : TitleKey, titleNumber, difficulty);
    m_resume = SavedBoardFor(level, difficulty, kind, name);
    m_resumeMode = resume;
    // A daily challenge is dealt on a random board: the saved one is played on.
    if (m_resume)
        name = m_resume->layout;
    SavedBoard which;
    which.level = level;
    which.difficulty = difficulty;
    which.kind = kind;
    which.layout = name;
    which.seriesBegin = GameParams::_GameShowLvBegin();
    which.seriesPage = GameParams::_GameShowPage();
    which.seriesEnd = GameParams::_MaxSpecialLv();
    m_journal.Begin(std::move(which));

    DropLayout();
    std::unique_ptr<engine::GComponent> component =
        name.empty() ? nullptr : engine::UIPackage::CreateObject("PT", name);
    PieceLayout* layout = PieceLayout::FromName(name);
    if (component && layout && m_root) {
        component->SetPosition({ 0.0f, 0.0f });
        // Touches belong to "_TouchPanel", even where a raised piece lies above it.
        component->SetTouchable(false);
        engine::GObject* added = m_root->AddChildAt(std::move(component), 0);
        m_layoutComponent = added->WeakRef();
        m_layout = layout;
        m_layout->CreatePieces(*added->AsComponent());
    } else {
        PoolManager::Release(layout);
        engine::Log::Error("GameWnd: level " + std::to_string(level) + " has no board \"" + name + "\"");
    }
    m_touch.SetBoard(m_layout, LayoutComponent());
    m_keys.SetBoard(m_layout, [this](Piece& moving, Piece& other) { m_touch.SwapPieces(moving, other); });
    m_contrastShown = false;
    SetPieces();
    if (m_bar)
        m_bar->SetValue(0.0f);
    RefreshProgress();
    RefreshUndo();
}

std::optional<SavedBoard> GameWnd::SavedBoardFor(int level, int difficulty, int kind, const std::string& layout) const
{
    std::optional<SavedBoard> saved = BoardStore::Load();
    if (!saved || !saved->Matches(level, difficulty, kind))
        return std::nullopt;
    // Only a daily challenge may name another board than the level's (its board is random).
    if (kind != 2 && saved->layout != layout)
        return std::nullopt;
    return saved;
}

std::string GameWnd::LayoutNameFor(int level, int difficulty, int kind, int& titleNumber)
{
    if (kind == PhotoAlbum::PlayKind) {
        // A photo of the player's own: `level` is its id.
        PhotoAlbum* album = PhotoAlbum::Current();
        GameParams::Set_CurSpecialLv(PhotoAlbum::PlayingKind);
        if (album)
            album->SetPlaying(level);
        titleNumber = (album ? album->IndexOf(level) : 0) + 1;
        return PtLevels::GetUnit(PhotoAlbum::LayoutLine(level), difficulty);
    }
    if (kind == 1) {
        GameParams::Set_CurSpecialLv(static_cast<std::int16_t>(level & 0xFF));
        titleNumber = level - GameParams::_GameShowLvBegin() + 1;
        return PtLevels::GetSpecialUnit(level, difficulty);
    }
    titleNumber = level + 1;
    if (kind == 0) {
        GameParams::Set_CurSpecialLv(-1);
        GameParams::Set_CurLv(level);
        return PtLevels::GetUnit(level, difficulty);
    }
    // The daily challenge: a random line of the upper range; the current level stays.
    GameParams::Set_CurSpecialLv(-2);
    const int maxLv = GameParams::_MaxLv();
    engine::Random* random = RunRandom();
    const int line = random && maxLv > PtLevels::RandomLineBegin ? random->Range(PtLevels::RandomLineBegin, maxLv)
                                                                 : PtLevels::RandomLineBegin;
    return PtLevels::GetUnit(line, difficulty);
}

void GameWnd::ShowTitle(const char* key, int titleNumber, int difficulty)
{
    if (m_title)
        SetLgeTextFormat(m_title, key, { std::to_string(titleNumber) });
    if (!m_titleCom || difficulty < 0 || difficulty > 2)
        return;
    SetLgeText(m_titleCom->GetChild("title"), kDifficultyKeys[difficulty]);
    if (engine::Controller* model = m_titleCom->GetController("_Model"))
        model->SetSelectedIndex(difficulty);
}

void GameWnd::DropLayout()
{
    m_touch.SetBoard(nullptr, nullptr);
    m_keys.SetBoard(nullptr, nullptr);
    if (engine::GObject* component = m_layoutComponent.Get()) {
        if (engine::GComponent* parent = component->Parent())
            parent->RemoveChild(component);
    }
    m_layoutComponent = {};
    PoolManager::Release(m_layout);
    m_layout = nullptr;
}

engine::GComponent* GameWnd::LayoutComponent() const
{
    engine::GObject* component = m_layoutComponent.Get();
    return component ? component->AsComponent() : nullptr;
}

engine::GLoader* GameWnd::PictureLoader() const
{
    engine::GComponent* component = LayoutComponent();
    engine::GObject* holder = component ? component->GetChild("_PtBg") : nullptr;
    engine::GComponent* ptBg = holder ? holder->AsComponent() : nullptr;
    return ptBg ? ptBg->GetChildAs<engine::GLoader>("icon") : nullptr;
}

void GameWnd::SetPieces()
{
    if (engine::GLoader* icon = PictureLoader())
        icon->Clear();
    // The last level's picture goes before the next one is decoded, so two
    // full pictures are never held at once for nothing.
    m_peek.Drop();
    GameParams::Set_IconTex(nullptr);
    ShowBoard(false);
    DownloadJson* downloads = DownloadJson::Current();
    if (m_pictureFetch != 0 && downloads)
        downloads->Cancel(m_pictureFetch);
    m_pictureFetch = 0;
    if (!m_layout || !downloads) {
        if (!downloads)
            engine::Log::Error("GameWnd: no DownloadJson to load the picture");
        m_notice.ShowFailed();
        return;
    }
    m_notice.ShowLoading();
    const std::string path = PicturePath();
    // A picture of another shape fills the area too, cut around its centre,
    // so no piece is cut from outside it.
    m_pictureFetch = downloads->DownImg(
        path,
        [this](std::unique_ptr<engine::Texture> texture) {
            m_pictureFetch = 0;
            OnPicture(std::move(texture));
        },
        { Piece::PictureWidth, Piece::PictureHeight });
}

std::string GameWnd::PicturePath()
{
    const int kind = GameParams::_CurSpecialLv();
    if (kind == PhotoAlbum::PlayingKind) {
        const PhotoAlbum* album = PhotoAlbum::Current();
        return album ? PhotoAlbum::FileOf(album->Playing()) : std::string();
    }
    const std::string name = kind < 0 ? std::to_string(GameParams::_CurLvImg()) : SpecialPictureName(kind);
    return AppFolders::PictureFolder() + "/" + name + ".jpg";
}

void GameWnd::OnPicture(std::unique_ptr<engine::Texture> texture)
{
    engine::GLoader* icon = PictureLoader();
    if (!texture || !icon || !m_layout) {
        // The board stays hidden; the notice offers the way home.
        m_notice.ShowFailed();
        return;
    }
    m_notice.Hide();
    ShowBoard(true);
    std::shared_ptr<engine::Texture> picture(std::move(texture));
    GameParams::Set_IconTex(picture);
    icon->SetTexture(picture.get());
    m_layout->ApplyPicture(icon);
    // The pieces cover the picture; a lifted piece must not show its true place under it.
    if (engine::GObject* holder = icon->Parent())
        holder->SetVisible(false);
    const bool restored = m_resume && Restore(*m_resume);
    if (!restored)
        Deal();
    PopInPieces();
    m_dealt = true;
    // A board saved as its last swap landed has nothing left to continue: it completes at once.
    if (restored && m_resumeMode == BoardResume::Offer && m_layout->HomeCount() < m_layout->Count())
        OfferToContinue();
    m_resume.reset();
    if (m_guideStepPending) {
        m_guideStepPending = false;
        ShowGuideStep();
    }
}

void GameWnd::ShowBoard(bool shown)
{
    if (m_root)
        m_root->SetVisible(shown);
    // The tools are not in the package's board: they come and go with it.
    if (m_tools)
        m_tools->SetVisible(shown);
    for (engine::GLoader* frame : m_frames) {
        if (frame)
            frame->SetVisible(shown);
    }
}

void GameWnd::PopInPieces()
{
    engine::Random* random = RunRandom();
    for (int i = 0; i < m_layout->Count(); ++i) {
        const float step = random ? random->Range(PopInDelayMin, PopInDelayMax) : PopInDelayMin;
        (*m_layout)[i].PopIn(step * static_cast<float>(i));
    }
}

void GameWnd::StartShuffle()
{
    // A new deal: the board saved of this attempt is given up, the history starts over.
    m_journal.Finish();
    m_journal.Begin(m_journal.Board());
    Deal();
    RefreshUndo();
}

void GameWnd::Deal()
{
    if (!m_layout)
        return;
    m_touch.Cancel();
    m_keys.Cancel();
    m_won = false;
    const bool guideDeal = m_guide && m_guide->_OnGuide() && GameParams::_OpenMaxLv() == 0;
    if (guideDeal)
        m_layout->ShuffleGuide();
    else
        m_layout->Shuffle();
    // A deal says nothing per piece; the bar must show the pieces it left home.
    RefreshProgress();
}

bool GameWnd::IsSolved() const
{
    if (!m_layout || m_layout->Count() == 0)
        return false;
    for (int i = 0; i < m_layout->Count(); ++i) {
        const Piece& piece = (*m_layout)[i];
        if (!piece.IsIdle() || !piece.IsHome())
            return false;
    }
    return true;
}

bool GameWnd::Restore(const SavedBoard& saved)
{
    const int count = m_layout->Count();
    if (static_cast<int>(saved.slots.size()) != count) {
        engine::Log::Error("GameWnd: the saved board has " + std::to_string(saved.slots.size()) + " pieces, not " +
                           std::to_string(count));
        return false;
    }
    // Slots are homes; a piece may only lie in a home of its own group.
    std::vector<const Piece*> home(count, nullptr);
    for (int i = 0; i < count; ++i)
        home[(*m_layout)[i].HomeIndex()] = &(*m_layout)[i];
    for (int i = 0; i < count; ++i) {
        const Piece* slot = home[saved.slots[i]];
        if (!slot || slot->Group() != (*m_layout)[i].Group()) {
            engine::Log::Error("GameWnd: the saved board puts a piece in a slot of another shape");
            return false;
        }
    }
    m_touch.Cancel();
    m_keys.Cancel();
    for (int i = 0; i < count; ++i) {
        Piece& piece = (*m_layout)[i];
        piece.StopTween();
        piece.Place(home[saved.slots[i]]->HomePos(), saved.slots[i]);
        piece.SyncSlotPos();
    }
    m_journal.Resume(saved);
    SendHomePiecesBack();
    RefreshProgress();
    RefreshUndo();
    return true;
}

void GameWnd::OfferToContinue()
{
    if (!m_resumeWnd)
        m_resumeWnd = std::make_unique<ResumeWnd>();
    m_resumeWnd->Offer(m_journal.Board(), m_layout->HomeCount(), ResumeWnd::Purpose::OnBoard,
                       [this](ResumeWnd::Choice choice) {
                           // The board is there already; only a start over changes it.
                           if (choice == ResumeWnd::Choice::Other && IsOpen()) {
                               StartShuffle();
                               PopInPieces();
                           }
                       });
}

void GameWnd::OnSwap(int fromSlot, int toSlot)
{
    if (!m_layout)
        return;
    m_journal.RecordSwap(fromSlot, toSlot, *m_layout);
    RefreshUndo();
}

bool GameWnd::CanUndo() const { return m_layout && !m_won && m_journal.CanUndo(); }

void GameWnd::Undo()
{
    if (!CanUndo())
        return;
    m_touch.Cancel();
    m_keys.Cancel();
    const std::optional<SavedBoard::Swap> swap = m_journal.TakeUndo();
    Piece* moved = m_layout->InSlot(swap->to);
    Piece* other = m_layout->InSlot(swap->from);
    if (moved && other) {
        // Back where each was: a piece that went home with the swap leaves it, unlocked.
        PieceLayout::Exchange(*moved, *other, BoardTouch::SwapSeconds);
        m_journal.Saved(*m_layout);
    }
    RefreshProgress();
    RefreshUndo();
}

void GameWnd::RefreshUndo()
{
    if (!m_undoBtn)
        return;
    // Greyed and faded: plain to see whatever colours the player tells apart.
    const bool can = CanUndo();
    m_undoBtn->SetGrayed(!can);
    m_undoBtn->SetAlpha(can ? 1.0f : GreyedAlpha);
}

void GameWnd::ShowPeek()
{
    if (m_dealt)
        m_peek.Show(GameParams::_IconTex().get());
}

void GameWnd::HidePeek() { m_peek.Hide(); }

void GameWnd::ApplyContrast()
{
    const bool on = HighContrast::On();
    if (!m_layout || on == m_contrastShown)
        return;
    m_contrastShown = on;
    for (int i = 0; i < m_layout->Count(); ++i)
        (*m_layout)[i].SetContrast(on);
}

// --- Keys ---

bool GameWnd::OnKey(const engine::KeyEvent& key)
{
    if (!IsOpen())
        return false;
    if (key.IsLetter('q')) {
        // Held: shows while down, goes when let go.
        if (!key.down)
            HidePeek();
        else if (!key.repeat)
            ShowPeek();
        return true;
    }
    if (!key.down)
        return false;
    if (key.Is(engine::Key::Escape) || key.IsLetter('p')) {
        if (!key.repeat)
            MessageSender::Send<MessageId::GamePause>();
        return true;
    }
    if (key.IsLetter('h')) {
        if (!key.repeat)
            OnHint();
        return true;
    }
    if (key.IsLetter('z')) {
        Undo();
        return true;
    }
    if (key.IsLetter('c')) {
        if (!key.repeat)
            HighContrast::Set(!HighContrast::On());
        return true;
    }
    return OnBoardKey(key);
}

// Tab goes over the window's buttons and back to the board; while a button
// has the focus the arrows and Enter are the buttons' (WindowMgr's ButtonFocus).
bool GameWnd::OnBoardKey(const engine::KeyEvent& key)
{
    WindowMgr* windows = WindowMgr::Current();
    ButtonFocus* buttons = windows ? &windows->Focus() : nullptr;
    if (key.Is(engine::Key::Tab) && buttons) {
        buttons->Step(*GetContent(), !key.shift, true);
        m_keys.ShowRing(!buttons->Focused());
        return true;
    }
    if (buttons && buttons->Focused())
        return false;
    if (!m_dealt || m_won)
        return false;
    // A tap-selected piece is put down first: the keys lift their own.
    if (m_touch.Selected())
        m_touch.Cancel();
    m_keys.ShowRing(true);
    return m_keys.OnKey(key);
}

// --- Look ---

void GameWnd::RefreshProgress()
{
    if (!m_bar)
        return;
    const int count = m_layout ? m_layout->Count() : 0;
    m_bar->SetMax(static_cast<float>(count));
    m_bar->TweenValue(static_cast<float>(m_layout ? m_layout->HomeCount() : 0), ProgressSeconds);
}

void GameWnd::RefreshTips()
{
    if (!m_helpBtn)
        return;
    const int tips = GameParams::_TipNum();
    if (engine::Controller* red = m_helpBtn->GetController("isRed"))
        red->SetSelectedIndex(tips > 0 ? 1 : 0);
    m_helpBtn->SetTitle(std::to_string(tips));
}

void GameWnd::SendHomePiecesBack()
{
    if (!m_layout)
        return;
    for (int i = 0; i < m_layout->Count(); ++i) {
        Piece& piece = (*m_layout)[i];
        if (piece.IsHome())
            piece.SendToBack();
    }
}

void GameWnd::RefreshFrame()
{
    const Theme* theme = ThemeInUse(GameParams::GetThemeKuang());
    for (int i = 0; i < FrameCount; ++i) {
        if (!m_frames[i])
            continue;
        if (!theme || theme->_Res.empty())
            m_frames[i]->Clear();
        else
            m_frames[i]->SetURL(PtUrl(theme->_Res + "_0" + std::to_string(i + 1)));
    }
}

void GameWnd::RefreshBg()
{
    if (!m_bg)
        return;
    const Theme* theme = ThemeInUse(GameParams::GetThemeBg());
    if (theme)
        m_bg->SetURL(PtUrl(theme->_Res));
    else
        m_bg->Clear();
}

void GameWnd::SetGuide(bool on)
{
    if (m_guideController)
        m_guideController->SetSelectedIndex(on ? 1 : 0);
}

void GameWnd::ShowThemeRedDot()
{
    if (engine::Controller* red = m_themeBtn ? m_themeBtn->GetController("isRed") : nullptr)
        red->SetSelectedIndex(1);
}

// --- Tutorial, hints and the gift ---

void GameWnd::ShowGuideStep()
{
    const int level = GameParams::_CurLv();
    if (m_guideLab && (level == 1 || level == 2)) {
        m_guideKeys = { StartGuideKey, level == 1 ? DragGuideKey : MoveGuideKey };
        ShowGuideTexts();
    }
    // A slow picture: the step shows once the pieces are dealt.
    if (!m_dealt) {
        m_guideStepPending = true;
        return;
    }
    const Piece* misplaced = nullptr;
    for (int i = 0; i < m_layout->Count() && !misplaced; ++i) {
        if (!(*m_layout)[i].IsHome())
            misplaced = &(*m_layout)[i];
    }
    if (const Piece* holder = misplaced ? m_layout->HomeSwapPartner(*misplaced) : nullptr)
        FingerGuide::OnTouchMove(misplaced->RootPosition(), holder->RootPosition(), kGuideSlideSeconds, kGuideRepeats,
                                 true, 1);
}

void GameWnd::OnHint()
{
    if (GameParams::_TipNum() <= 0) {
        if (!m_buyTools)
            m_buyTools = std::make_unique<BuyToolsWnd>();
        m_buyTools->Open();
        return;
    }
    // Every piece home (the last swap still landing): there is nothing to hint, nor to pay for.
    if (!m_layout || m_layout->HomeCount() == m_layout->Count())
        return;
    // A tap-selected piece may be the one the hint moves; the selection must not stop its move.
    m_touch.Cancel();
    m_keys.Cancel();
    // The tip (or the coins) a hint costs and the board it leaves land together.
    StoreTransaction save;
    GameParams::UseTip(1);
    m_layout->HintOne();
    m_journal.RecordHint(*m_layout);
    save.Commit();
    RefreshTips();
    RefreshUndo();
}

void GameWnd::OnGiftReward(int kind, int amount)
{
    if (!m_tipTools)
        m_tipTools = std::make_unique<TipToolsWnd>();
    m_tipTools->Open();
    m_tipTools->Grant(kind, amount);
}
