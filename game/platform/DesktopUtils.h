#pragma once
// DesktopUtils: the platform bridge of the desktop build: what a desktop
// player expects of each operation. The system's address opener takes store
// pages, the video channel and mail (mailto:), with the addresses of
// settings.json; the clipboard is the system's; vibration is a short shake of
// the picture (DesktopVibrator); the brightness is a dark overlay over the
// whole window (1 or above, or below 0: none); the badge number shows in the
// window's title ("Puzzle (3)") until the window has the focus again; the
// notch is 0; the device id is a random id made once and kept in the save; no
// other app is ever installed. The app-open ad comes from the run's
// IOpenAdProvider (the ads layer's simulated services). Every call is
// recorded (Calls) for tests and passed to the system services' Note, which
// logs it in a headless run.
//
// JumpAppStoreUrl takes a web address, or what the phone's store takes: a
// package name, optionally followed by "&referrer=..." (the other games'
// pages); that opens the page of settings.json's "/app/storeAppPage" with
// "{0}" the package and the referrer as its query. Anything else is refused.

#include "game/platform/ISDKUtils.h"

#include <string>
#include <vector>

class DesktopUtils final : public ISDKUtils {
public:
    static constexpr const char* WindowTitle = "Puzzle";
    static constexpr const char* OpenScreenNumKey = "OpenScreenNum";
    static constexpr const char* DeviceIdKey = "DeviceID";
    static constexpr float DarkestBrightness = 0.0f;

    using ISDKUtils::ISDKUtils;

    void Clipboard(std::string_view title, std::string_view text) override;
    void JumpAppStore() override;
    void SendEmail(std::string_view address, std::string_view subject, std::string_view body,
                   std::string_view noMailText) override;
    void Fit() override;
    void Init() override;
    std::string GetCountryCode() override;
    std::string RequestSign() override;
    void GetOSVersion() override;
    void SetVibrator(std::int64_t milliseconds, int amplitude) override;
    void SetApplicationBrightnessTo(float value) override;
    void SetBadger(int number) override;
    void SetAbOpen(bool open) override;
    void JumpAppStoreUrl(std::string_view address) override;
    void ShareCancel(std::string_view text) override;
    void ShareSuccess(std::string_view text) override;
    std::string GetDeviceID() override;
    void JumpYoutubeURL(std::string_view id) override;
    std::string GetPkgName() override;
    void ShowOpenAd() override;
    void ReLoadOpenAds() override;
    bool IsOpenAdAvailable() override;
    bool CheckAppInstalled(std::string_view packageName) override;

    // Regaining the focus clears the badge: the player has seen the game.
    void OnFocus(bool hasFocus) override;

    // The brightness asked for last (1 until asked).
    float Brightness() const { return m_brightness; }
    // Whether the splash may show an app-open ad now (SetAbOpen's rule).
    bool AdOpen() const { return m_adOpen; }
    // One line per call, "<Operation> <arguments>", in order.
    const std::vector<std::string>& Calls() const { return m_calls; }

    // "mailto:" address with subject and body, percent-encoded.
    static std::string MailAddress(std::string_view address, std::string_view subject, std::string_view body);
    // Whether `name` reads as a package name ("org.example.game"): letters,
    // digits, "_" and single dots, at most 100 characters.
    static bool IsPackageName(std::string_view name);

private:
    void Record(std::string line);
    bool Open(std::string_view address);
    void OpenStorePage(std::string_view packageName, std::string_view referrer);

    float m_brightness = 1.0f;
    int m_redNum = 0;
    bool m_adOpen = false;
    std::vector<std::string> m_calls;
};
