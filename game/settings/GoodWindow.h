#pragma once
// GoodWindow (package "PT"): the star rating. Tapping star n (the buttons
// "1" to "5") selects stars 1 to n and shows page n of "_Tab": five stars
// thank the player and offer the store, fewer ask for their feedback.
// "_GoodBtn" sends the rating: "_OpenedStore" = 1 goes straight to the store
// (no more rating prompts from the next start on), then five stars send
// RateOpenStore and anything less (no star included) SendFeedback, and the
// window closes. A tap outside does not close it.

#include "engine/ui/Forward.h"
#include "game/ui/BaseWnd.h"

class GoodWindow final : public BaseWnd {
public:
    static constexpr const char* TitleKey = "好评!";
    static constexpr const char* AskKey = "对我们最好的评价!";
    static constexpr const char* CruelKey = "一定要这么残忍吗!";
    static constexpr const char* PleaseKey = "我们一直在努力给您更好的体验。{0}如果您给我们评价，我们将非常感激";
    static constexpr const char* ThanksKey = "感谢您的反馈意见";
    static constexpr const char* LoveKey = "我们也喜欢你!";
    static constexpr const char* RateKey = "评星";
    static constexpr const char* RateInStoreKey = "在GOOGLE PLAY上评星";
    static constexpr int StarCount = 5;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "GoodWindow"; }
    bool CloseOnBlank() override { return false; }
    bool OnOpen() override;
    void ChangeLge() override;

    // What a tap on star `stars` (1 to 5) does.
    void ChooseStars(int stars);
    // What a tap on "_GoodBtn" does.
    void Send();
    int Stars() const;

private:
    // "_Tab": its page is the number of stars chosen.
    engine::Controller* Tab() const;
};
