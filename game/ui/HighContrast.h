#pragma once
// HighContrast: the player's setting "high-contrast outlines on every piece",
// for players who tell pieces apart by their shape rather than their colours.
// Stored under "HighContrastOutlines" (buffered, 1 on, 0 off; off by default).
// The play window reads it every frame and draws the outlines accordingly, so
// a switch anywhere (the settings window, the play window's C key) shows at once.

class HighContrast {
public:
    static constexpr const char* Key = "HighContrastOutlines";

    static bool On();
    static void Set(bool on);
};
