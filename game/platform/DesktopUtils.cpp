/*
 * Carries out the phone bridge's calls with desktop means: the system services, the settings, the
 * preference store and a dark overlay on the UI root. Bridge calls are noted through Record, which
 * keeps them in m_calls. Addresses go out through Open, and its callers check or encode them
 * first, since Open itself checks nothing. Without a current Runtime the system services are
 * skipped and GetDeviceID returns empty text.
 */
#include "game/platform/DesktopUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SystemServices.h"
#include "engine/kv/KeyValueStore.h"
#include "engine/ui/GRoot.h"
#include "game/config/GameSettings.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/platform/DesktopVibrator.h"
#include "game/platform/ServiceAddress.h"
#include "game/platform/IOpenAdProvider.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

engine::SystemServices* System()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? run->System() : nullptr;
}

// Only web pages leave through the address opener: an address from a table
// or a server must not start a program or open a local file.
bool IsWebAddress(std::string_view address) { return ServiceAddress::IsUsable(address); }

// What may follow a package name as its referrer: "&referrer=" and then
// letters, digits and "_=&%.-" (the game builds it from its own package name).
bool IsReferrer(std::string_view text)
{
    // The lead alone passes, as there is no check that anything follows it; 500 characters, lead
    // included, is the limit.
    constexpr std::string_view Lead = "&referrer=";
    if (!text.starts_with(Lead) || text.size() > 500)
        return false;
    for (const unsigned char c : text) {
        if (!std::isalnum(c) && std::string_view("_=&%.-").find(static_cast<char>(c)) == std::string_view::npos)
            return false;
    }
    return true;
}

} // namespace

// The line goes to the system first and is moved into m_calls afterwards, because its text cannot
// be relied on once moved.
void DesktopUtils::Record(std::string line)
{
    if (engine::SystemServices* system = System())
        system->Note(line);
    m_calls.push_back(std::move(line));
}

bool DesktopUtils::Open(std::string_view address)
{
    engine::SystemServices* system = System();
    return system && system->OpenAddress(address);
}

// The parts are encoded separately and the '?', '&' and '=' between them are not, so those keep
// their meaning as separators.
std::string DesktopUtils::MailAddress(std::string_view address, std::string_view subject, std::string_view body)
{
    return "mailto:" + ServiceAddress::Encoded(address) + "?subject=" + ServiceAddress::Encoded(subject)
        + "&body=" + ServiceAddress::Encoded(body);
}

// At least one dot, none at either end and no two in a row: "com.game" passes, "game", ".game" and
// "com..game" do not. The length limit and the plain alphabet bound what can be put into a store
// address.
bool DesktopUtils::IsPackageName(std::string_view name)
{
    if (name.empty() || name.size() > 100 || name.front() == '.' || name.back() == '.'
        || name.find("..") != std::string_view::npos || name.find('.') == std::string_view::npos)
        return false;
    for (const unsigned char c : name) {
        if (!std::isalnum(c) && c != '_' && c != '.')
            return false;
    }
    return true;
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
    const std::string page = GameSettings::Text("/app/storePage");
    if (!IsWebAddress(page)) {
        engine::Log::Warning("no store page in settings.json, nothing opened");
        return;
    }
    Open(page);
}

// The body is not recorded. An empty address and a failed opener end the same way, with the
// caller's own text as the warning.
void DesktopUtils::SendEmail(std::string_view address, std::string_view subject, std::string_view body,
                             std::string_view noMailText)
{
    Record("SendEmail " + std::string(address) + " " + std::string(subject));
    if (address.empty() || !Open(MailAddress(address, subject, body)))
        engine::Log::Warning(std::string(noMailText));
}

void DesktopUtils::Fit() { Record("Fit"); }

void DesktopUtils::Init() { Record("Init"); }

std::string DesktopUtils::GetCountryCode()
{
    Record("GetCountryCode");
    // "de_DE.UTF-8" -> "DE": the region of the user's locale.
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        const size_t underscore = locale.find('_');
        // The region is the two characters after the underscore, so the text needs underscore + 3
        // of them: in "de_DE" that is 2 + 3 = 5. "C" has no underscore, and the next variable is
        // tried.
        if (underscore != std::string_view::npos && locale.size() >= underscore + 3)
            return std::string(locale.substr(underscore + 1, 2));
    }
    return {};
}

std::string DesktopUtils::RequestSign()
{
    // No analytics service of the phone's here: no key and no channel.
    Record("RequestSign");
    return {};
}

void DesktopUtils::GetOSVersion() { Record("GetOSVersion"); }

void DesktopUtils::SetVibrator(std::int64_t milliseconds, int amplitude)
{
    Record("SetVibrator " + std::to_string(milliseconds) + " " + std::to_string(amplitude));
    DesktopVibrator::SetVibrator(milliseconds, amplitude);
}

void DesktopUtils::SetApplicationBrightnessTo(float value)
{
    Record("SetApplicationBrightnessTo " + std::to_string(value));
    m_brightness = value;
    // Below 0 is the system's own brightness again, 1 the full one: no overlay.
    const bool dimmed = value >= DarkestBrightness && value < 1.0f;
    // A value of 0.5, if not below DarkestBrightness, gives lround(127.5) = 128; a value of 1
    // gives alpha 0, which makes the overlay fully transparent.
    const auto alpha = static_cast<std::uint8_t>(dimmed ? std::lround((1.0f - value) * 255.0f) : 0);
    engine::Runtime* run = engine::Runtime::Current();
    if (engine::GRoot* root = run ? run->UiRoot() : nullptr)
        root->SetOverlay({ 0, 0, 0, alpha });
}

void DesktopUtils::SetBadger(int number)
{
    // A repeated number is neither recorded nor sent on, so the title is touched only on a change.
    if (number == m_redNum)
        return;
    m_redNum = number;
    Record("SetBadger " + std::to_string(number));
    if (engine::SystemServices* system = System())
        system->SetWindowTitle(number > 0 ? std::string(WindowTitle) + " (" + std::to_string(number) + ")"
                                          : std::string(WindowTitle));
}

void DesktopUtils::OnFocus(bool hasFocus)
{
    if (hasFocus)
        SetBadger(0);
}

void DesktopUtils::SetAbOpen(bool open)
{
    int count = PlayerPrefsMgr::GetInt(OpenScreenNumKey, 0);
    if (open)
        PlayerPrefsMgr::SetInt(OpenScreenNumKey, ++count);
    // Starting from nothing stored, the fourth call with true is the first to set m_adOpen: the
    // number goes 1, 2, 3 without it, and 4 is above 3. A call with false leaves the number alone.
    m_adOpen = open && count > 3;
    Record(std::string("SetAbOpen ") + (m_adOpen ? "true" : "false"));
}

void DesktopUtils::JumpAppStoreUrl(std::string_view address)
{
    Record("JumpAppStoreUrl " + std::string(address));
    if (IsWebAddress(address)) {
        Open(address);
        return;
    }
    // "com.game&referrer=a" splits at 8 into the package "com.game" and the suffix "&referrer=a";
    // without a '&', find gives npos, substr takes the whole text and the suffix is empty.
    const size_t referrer = address.find('&');
    const std::string_view package = address.substr(0, referrer);
    const std::string_view suffix = referrer == std::string_view::npos ? std::string_view() : address.substr(referrer);
    if (!IsPackageName(package) || (!suffix.empty() && !IsReferrer(suffix))) {
        engine::Log::Warning("not a web address or a package name, not opened: " + std::string(address));
        return;
    }
    OpenStorePage(package, suffix);
}

void DesktopUtils::OpenStorePage(std::string_view packageName, std::string_view referrer)
{
    std::string page = GameSettings::Text("/app/storeAppPage");
    const size_t slot = page.find("{0}");
    // Both are needed: a place for the package name and a web address around it. JumpAppStoreUrl
    // has passed the name through IsPackageName by now, so it brings in no '/' or '?'.
    if (slot == std::string::npos || !IsWebAddress(page)) {
        engine::Log::Warning("no store page of other apps in settings.json, nothing opened");
        return;
    }
    page.replace(slot, 3, packageName);
    // The leading '&' is replaced, so "&referrer=a" is appended as "?referrer=a".
    if (!referrer.empty())
        page += "?" + std::string(referrer.substr(1));
    Open(page);
}

void DesktopUtils::ShareCancel(std::string_view text)
{
    Record("ShareCancel " + std::string(text));
    engine::Log::Error("ShareCancel=" + std::string(text));
}

void DesktopUtils::ShareSuccess(std::string_view text)
{
    Record("ShareSuccess " + std::string(text));
    engine::Log::Error("ShareSuccess=" + std::string(text));
}

std::string DesktopUtils::GetDeviceID()
{
    Record("GetDeviceID");
    engine::Runtime* run = engine::Runtime::Current();
    if (!run)
        return {};
    engine::KeyValueStore& store = run->Store();
    // An id once stored is returned again; an empty one counts as missing and is replaced.
    if (std::optional<std::string> id = store.GetString(DeviceIdKey); id && !id->empty())
        return *id;
    std::string id;
    for (int i = 0; i < 32; ++i)
        id += "0123456789abcdef"[run->GetRandom().Range(0, 16)];
    // Stored before it is returned, so that the next call finds the same id.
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
    // An empty id passes the character check above, so it is ruled out here.
    if (!id.empty() && IsWebAddress(site))
        Open(site + std::string(id));
}

std::string DesktopUtils::GetPkgName()
{
    Record("GetPkgName");
    return GameSettings::Text("/app/packageName");
}

void DesktopUtils::ShowOpenAd()
{
    Record("ShowOpenAd");
    // With no ad provider the call ends after being recorded.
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
    Record("IsOpenAdAvailable");
    IOpenAdProvider* ads = IOpenAdProvider::Current();
    return ads && ads->IsOpenAdAvailable();
}

bool DesktopUtils::CheckAppInstalled(std::string_view packageName)
{
    Record("CheckAppInstalled " + std::string(packageName));
    // No lookup is made here: the answer is no for every package name.
    return false;
}
