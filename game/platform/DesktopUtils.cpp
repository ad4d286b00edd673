#include "game/platform/DesktopUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SystemServices.h"
#include "engine/kv/KeyValueStore.h"
#include "game/config/GameSettings.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/platform/DesktopVibrator.h"
#include "game/platform/IOpenAdProvider.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

engine::SystemServices* System()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? run->System() : nullptr;
}

std::string PercentEncoded(std::string_view text)
{
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// Only web pages leave through the address opener: an address from a table
// or a server must not start a program or open a local file.
bool IsWebAddress(std::string_view address)
{
    return address.starts_with("https://") || address.starts_with("http://");
}

} // namespace

bool DesktopUtils::Open(std::string_view address)
{
    engine::SystemServices* system = System();
    return system && system->OpenAddress(address);
}

std::string DesktopUtils::MailAddress(std::string_view address, std::string_view subject, std::string_view body)
{
    return "mailto:" + PercentEncoded(address) + "?subject=" + PercentEncoded(subject) + "&body=" + PercentEncoded(body);
}

void DesktopUtils::Clipboard(std::string_view title, std::string_view text)
{
    Record("Clipboard " + std::string(title) + " " + std::string(text));
    if (engine::SystemServices* system = System())
        system->SetClipboardText(text);
}

void DesktopUtils::JumpAppStore()
{
    Record("JumpAppStore");
    JumpAppStoreUrl(GameSettings::Text("/app/storePage"));
}

void DesktopUtils::SendEmail(std::string_view address, std::string_view subject, std::string_view body,
                             std::string_view noMailText)
{
    Record("SendEmail " + std::string(address) + " " + std::string(subject));
    if (address.empty() || !Open(MailAddress(address, subject, body)))
        engine::Log::Warning(std::string(noMailText));
}

std::string DesktopUtils::GetCountryCode()
{
    // "de_DE.UTF-8" -> "DE": the region of the user's locale.
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        const size_t underscore = locale.find('_');
        if (underscore != std::string_view::npos && locale.size() >= underscore + 3)
            return std::string(locale.substr(underscore + 1, 2));
    }
    return {};
}

void DesktopUtils::SetVibrator(std::int64_t milliseconds, int amplitude)
{
    Record("SetVibrator " + std::to_string(milliseconds) + " " + std::to_string(amplitude));
    DesktopVibrator::SetVibrator(milliseconds, amplitude);
}

void DesktopUtils::SetApplicationBrightnessTo(float value)
{
    Record("SetApplicationBrightnessTo " + std::to_string(value));
    m_brightness = value;
}

void DesktopUtils::SetBadger(int number)
{
    if (number == m_redNum)
        return;
    m_redNum = number;
    Record("SetBadger " + std::to_string(number));
    if (engine::SystemServices* system = System())
        system->SetWindowTitle(number > 0 ? std::string(WindowTitle) + " (" + std::to_string(number) + ")"
                                          : std::string(WindowTitle));
}

void DesktopUtils::SetAbOpen(bool open)
{
    int count = PlayerPrefsMgr::GetInt(OpenScreenNumKey, 0);
    if (open)
        PlayerPrefsMgr::SetInt(OpenScreenNumKey, ++count);
    m_adOpen = open && count > 3;
    Record(std::string("SetAbOpen ") + (m_adOpen ? "true" : "false"));
}

void DesktopUtils::JumpAppStoreUrl(std::string_view address)
{
    Record("JumpAppStoreUrl " + std::string(address));
    if (!IsWebAddress(address)) {
        engine::Log::Warning("not a web address, not opened: " + std::string(address));
        return;
    }
    Open(address);
}

void DesktopUtils::ShareCancel(std::string_view text) { engine::Log::Error("ShareCancel=" + std::string(text)); }

void DesktopUtils::ShareSuccess(std::string_view text) { engine::Log::Error("ShareSuccess=" + std::string(text)); }

std::string DesktopUtils::GetDeviceID()
{
    engine::Runtime* run = engine::Runtime::Current();
    if (!run)
        return {};
    engine::KeyValueStore& store = run->Store();
    if (std::optional<std::string> id = store.GetString(DeviceIdKey); id && !id->empty())
        return *id;
    std::string id;
    for (int i = 0; i < 32; ++i)
        id += "0123456789abcdef"[run->GetRandom().Range(0, 16)];
    store.SetString(DeviceIdKey, id);
    return id;
}

void DesktopUtils::JumpYoutubeURL(std::string_view id)
{
    Record("JumpYoutubeURL " + std::string(id));
    // The id goes into an address: letters, digits and "@-_." only.
    for (const unsigned char c : id) {
        if (!std::isalnum(c) && c != '@' && c != '-' && c != '_' && c != '.') {
            engine::Log::Warning("video channel id refused: " + std::string(id));
            return;
        }
    }
    const std::string site = GameSettings::Text("/app/videoSite");
    if (!id.empty() && IsWebAddress(site))
        Open(site + std::string(id));
}

std::string DesktopUtils::GetPkgName() { return GameSettings::Text("/app/packageName"); }

void DesktopUtils::ShowOpenAd()
{
    Record("ShowOpenAd");
    if (IOpenAdProvider* ads = IOpenAdProvider::Current())
        ads->ShowOpenAd();
}

void DesktopUtils::ReLoadOpenAds()
{
    Record("ReLoadOpenAds");
    if (IOpenAdProvider* ads = IOpenAdProvider::Current())
        ads->ReLoadOpenAds();
}

bool DesktopUtils::IsOpenAdAvailable()
{
    IOpenAdProvider* ads = IOpenAdProvider::Current();
    return ads && ads->IsOpenAdAvailable();
}

bool DesktopUtils::CheckAppInstalled(std::string_view packageName)
{
    Record("CheckAppInstalled " + std::string(packageName));
    return false;
}
