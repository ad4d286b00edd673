#include "game/social/UserSdkMgr.h"

void UserSdkMgr::Init()
{
    m_sdk = std::make_unique<UserSDK>();
    // The silent sign-in of a real service starts here.
    m_sdk->Login_JinMo({});
}
