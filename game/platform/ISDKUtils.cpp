#include "game/platform/ISDKUtils.h"

#include "engine/core/HostObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GRoot.h"
#include "game/core/IGameMain.h"
#include "game/core/ScreenInfo.h"

#include <charconv>
#include <string>

namespace {

// The whole text as a number; 0 when it is not one.
int WholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

void ISDKUtils::InitScreen(int fit)
{
    if (m_isInitScreen)
        return;
    m_isInitScreen = true;

    const ScreenPixels size = m_screenSize ? m_screenSize() : ScreenPixels{};
    // GameMain is reached by the object both components sit on.
    IGameMain* mainScript = Host() ? Host()->GetComponent<IGameMain>() : nullptr;
    if (!mainScript) {
        engine::Log::Error("SDKUtils: no MainScript on the host object, the screen is not reported");
        return;
    }
    // The size is the area the 720 x 1280 layout fills; the UI root's scale
    // turns it into UI units, so windows centre on the layout, not the letterbox.
    if (engine::GRoot* root = Host()->GetRuntime().UiRoot())
        ScreenInfo::SetContentScaleFactor(root->ContentScaleFactor());
    mainScript->GameMain({size.width, size.height, fit});
}

void ISDKUtils::GetFitHeight(std::string_view answer)
{
    engine::Log::Info("高度适配:" + std::string(answer));
    std::string_view third;
    for (int field = 0; field < 3; ++field) {
        const size_t bar = answer.find('|');
        third = answer.substr(0, bar);
        answer = bar == std::string_view::npos ? std::string_view {} : answer.substr(bar + 1);
        if (bar == std::string_view::npos && field < 2) {
            third = {};
            break;
        }
    }
    InitScreen(WholeNumber(third));
}

void ISDKUtils::ResultOsVersion(std::string_view version) { m_versionNum = WholeNumber(version); }
