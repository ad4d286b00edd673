#pragma once
// TaskWnd (package "PT"): the tasks still open, one per task type (the
// first unclaimed one of its chain), the most complete first. An entry shows
// the task's text with its target, a progress bar, its reward ("x50") and
// either "Claim" or "Go".
//
// Claim: the task is marked claimed and saved at once together with the
// coins it owes (a second tap, or a game closed during the flight, pays
// nothing more and loses nothing); 8 coins fly from the entry's icon to the
// coin counter and pay as the last one lands; then the entry plays "Hidden"
// and the list is filled again, so the next task of its chain takes its place.
//
// Go, by the task's type:
//   video tasks (Daily_Ads, LJ_LookAds)   a rewarded video; when it paid out, 50
//                                        coins fly from the screen's centre
//   Daily_Share / Youtube                 Share / OpenVideoChannel, then a refill
//   Download                              the other games, when their list is ready
//   the login, play, coin, time, level    closes the window (back to playing)
//   and daily-task types
//   any other                             nothing
//
// Closing it sends GameResume (a level paused under it plays on).

#include "engine/ui/Forward.h"
#include "game/ui/BaseWnd.h"

#include <memory>
#include <vector>

class TaskDataMgr;
struct TaskData;

class TaskWnd final : public BaseWnd {
public:
    static constexpr const char* TitleKey = "任务!";
    static constexpr const char* ClaimKey = "领取";
    static constexpr const char* GoKey = "前往";
    static constexpr int VideoCoins = 50;

    TaskWnd();
    ~TaskWnd() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "TaskWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    void ChangeLge() override;

    // Shows the tasks of `data` (kept for later refills).
    void Init(TaskDataMgr& data);
    // Takes the shown tasks anew and renders the list again.
    void Refill();

    const std::vector<TaskData*>& Shown() const { return m_shown; }
    engine::GList* List() const { return m_list; }

private:
    void RenderEntry(int index, engine::GObject* item);
    void Claim(TaskData& task, engine::GComponent& entry);
    void GoTo(TaskData& task);
    void WatchVideo();

    TaskDataMgr* m_data = nullptr;
    std::vector<TaskData*> m_shown;
    engine::GList* m_list = nullptr; // belongs to the content, valid while open
    // Flights that land after the window went away find it gone.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
