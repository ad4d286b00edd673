#pragma once
// CoinShortage: what a purchase for more coins than the player has shows: the
// translation of "金币不足" floating up from the centre of the usable screen,
// on the UI root (style 1, held 0.5 s).

class CoinShortage {
public:
    static constexpr const char* Key = "金币不足";

    static void Show();
};
