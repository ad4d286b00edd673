#pragma once
// PuzzleGuide: the first-launch tutorial of the puzzle module. It runs when
// the store had no "PuzzleGuideKey" yet; the key is written at construction,
// straight to the store, so the tutorial is offered in the first run only,
// finished or not. Each Advance() asks the play window for the next step
// (GuideStep).

#include "game/puzzle/IGuide.h"

#include <string>

class PuzzleGuide final : public IGuide {
public:
    static constexpr const char* GuideKey = "PuzzleGuideKey";

    PuzzleGuide();

    const std::string& _Key() const override { return m_key; }
    int _Step() const override { return m_step; }
    bool _OnGuide() const override { return m_onGuide; }
    void Set_OnGuide(bool on) override { m_onGuide = on; }
    // While the tutorial runs: GuideStep, then one more step counted.
    void Advance() override;

private:
    std::string m_key = GuideKey;
    int m_step = 0;
    bool m_onGuide = false;
};
