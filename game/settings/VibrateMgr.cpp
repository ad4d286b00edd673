/*
 * Keeps the vibration switch and passes vibration requests to the platform bridge while it is on.
 * The constructor registers the handlers; Init then loads the stored setting, and until it runs
 * m_on has its initial true.
 */
#include "game/settings/VibrateMgr.h"

#include "game/core/MessageResults.h"
#include "game/core/Messages.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/platform/ISDKUtils.h"

VibrateMgr::VibrateMgr()
{
    RegisterHandler<MessageId::Vibrate>([this](Int2Message& request) -> IntResult* {
        ISDKUtils* bridge = ISDKUtils::Current();
        if (m_on && bridge)
            bridge->SetVibrator(request.Value1, request.Value2);
        return IntResult::Create(1);
    });
    RegisterHandler<MessageId::SetVibration>([this](IntMessage& m) -> IntResult* {
        const int value = m.Value;
        // Exactly 1 means on, as in Init: a value of 2 is stored as 2 but reads as off, now and
        // after a restart.
        m_on = value == 1;
        PlayerPrefsMgr::SetInt(VibrationKey, value);
        return IntResult::Create(1);
    });
    RegisterHandler<MessageId::QueryVibration>([this](SignalMessage&) -> IntResult* {
        return IntResult::Create(m_on ? 1 : 0);
    });
}

void VibrateMgr::Init()
{
    m_on = PlayerPrefsMgr::GetInt(VibrationKey, 1) == 1;
}
