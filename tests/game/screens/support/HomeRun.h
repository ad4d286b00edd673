#pragma once
// HomeRun: the window framework of one run with the progress store loaded
// from the shipped level list, English texts, and a message log that watches
// what the home screen and the difficulty window send. Taps go through the UI
// root's touch dispatcher at the centres of the objects.

#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GTextField.h"
#include "game/config/LanguageMgr.h"
#include "game/progress/GameParams.h"

#include "game/ui/support/GameUiRun.h"

#include <memory>
#include <string>
#include <vector>

namespace homerun {

class HomeRun : public uirun::WindowRun {
public:
    explicit HomeRun(engine::TextRasterizer* text = nullptr, const char* language = "English") : WindowRun(text)
    {
        LanguageMgr::SetLanguage(language);
        GameParams::Init();
        StartLog();
        log->WatchAll<MessageId::StartLevel, MessageId::OpenShopWnd, MessageId::OpenChallengeWnd,
            MessageId::OpenMainWnd, MessageId::OpenSpecialPuzzleWnd, MessageId::OpenThemeWnd,
            MessageId::OpenSettingWnd, MessageId::OpenLimitedWnd, MessageId::OpenMoreGameWnd>();
        // Answered, not logged: they are asked every frame or every render.
        answers = std::make_unique<MessageModule>();
        answers->RegisterHandler<MessageId::QueryRank2>([this](SignalMessage&) -> LongResult* { return LongResult::Create(rank); });
        answers->RegisterHandler<MessageId::QueryMoreGamesReady>([this](SignalMessage&) -> BoolResult* { return BoolResult::Create(moreGamesReady); });
    }
    ~HomeRun() override { answers.reset(); }

    // Progress as if the player had cleared levels 0 .. stars.size() - 1 with these stars.
    void Cleared(const std::vector<int>& stars)
    {
        for (std::size_t level = 0; level < stars.size(); ++level)
            GameParams::SetStar(static_cast<std::uint16_t>(level), stars[level]);
        log->Clear();
    }

    std::unique_ptr<MessageModule> answers;
    std::int64_t rank = 0;
    bool moreGamesReady = false;
};

inline int Page(const engine::GComponent& owner, const char* controller)
{
    const engine::Controller* c = owner.GetController(controller);
    return c ? c->SelectedIndex() : -1;
}

inline std::string TextOf(const engine::GComponent& owner, const char* child)
{
    const auto* field = owner.GetChildAs<engine::GTextField>(child);
    return field ? field->Text() : "<none>";
}

} // namespace homerun
