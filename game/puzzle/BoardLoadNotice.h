#pragma once
// BoardLoadNotice: what the board shows instead of nothing while its picture
// loads ("_LoadPanel" page 0: a turning mark and "加载中…") or after it failed
// to load (page 1: a picture that did not come, "图片加载失败" and a button home, which
// leaves the level with LeaveLevel).

#include "engine/ui/Forward.h"
#include "engine/ui/GObjectRef.h"

class BoardLoadNotice {
public:
    static constexpr int LoadingPage = 0;
    static constexpr int FailedPage = 1;
    static constexpr float TurnSeconds = 1.2f;
    static constexpr const char* LoadingKey = "加载中…";
    static constexpr const char* FailedKey = "图片加载失败";
    static constexpr const char* HomeKey = "主页[大]";

    // Finds "_LoadPanel" in `content`; without one the notice does nothing.
    void Bind(engine::GComponent& content);
    void ShowLoading();
    void ShowFailed();
    void Hide();
    // Texts again after a language change.
    void ChangeLge();

    bool IsShown() const;
    engine::GComponent* Panel() const;

private:
    void Show(int page);

    engine::GObjectRef m_panel;
};
