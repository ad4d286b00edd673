#pragma once
// VibrateMgr: the vibration setting ("OpenVibrator", 1 = on, anything else off)
// and the requests it forwards to the platform bridge. Its messages:
//   Vibrate (ms, amplitude) -> 1   dropped while vibration is off
//   SetVibration (v)        -> 1   on = (v == 1); v is stored as given
//   QueryVibration          -> 1 on, 0 off

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

class VibrateMgr final : public MessageModule, public IModule {
public:
    static constexpr const char* VibrationKey = "OpenVibrator";

    VibrateMgr();

    void Init() override;
    void Release() override {}

    bool VibrationOn() const { return m_on; }

private:
    bool m_on = true;
};
