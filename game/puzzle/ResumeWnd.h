#pragma once
// ResumeWnd (package "PT"): the offer to continue a board in play. It names
// the level and its difficulty, how many pieces are in place and the time
// played, and offers to continue it or the other way:
//
//   purpose    where                            "_OtherBtn"
//   OnBoard    over the board, restored already  start over (a new deal)
//   AtStart    over home, when the game starts   later (the board stays saved)
//
// The choice is reported once the window has closed; closing it any other way
// (the close button, a tap outside) reports Dismissed.

#include "game/puzzle/SavedBoard.h"
#include "game/ui/BaseWnd.h"

#include <functional>

class ResumeWnd final : public BaseWnd {
public:
    enum class Purpose { OnBoard, AtStart };
    enum class Choice { Continue, Other, Dismissed };
    using Chosen = std::function<void(Choice)>;

    static constexpr const char* TitleKey = "继续拼图";
    static constexpr const char* LevelKey = "关卡.{0}";
    static constexpr const char* PiecesKey = "已放好：{0}/{1}";
    static constexpr const char* TimeKey = "用时：{0}";
    static constexpr const char* ContinueKey = "继续[大]";
    static constexpr const char* StartOverKey = "重新开始[大]";
    static constexpr const char* LaterKey = "稍后[大]";

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "ResumeWnd"; }
    bool IsOpaque() override { return false; }
    bool OnOpen() override;
    bool OnClose() override;
    void ChangeLge() override;

    // Opens the window for `board`, of which `home` of its pieces are in place.
    void Offer(const SavedBoard& board, int home, Purpose purpose, Chosen chosen);

    // "m:ss", or "h:mm:ss" from an hour on.
    static std::string PlayTime(std::int64_t ms);

private:
    void Choose(Choice choice);

    SavedBoard m_board;
    int m_home = 0;
    Purpose m_purpose = Purpose::OnBoard;
    Chosen m_chosen;
    Choice m_choice = Choice::Dismissed;
};
