#pragma once
// DesktopUtils: the platform bridge of the desktop build: what a desktop
// player expects of each operation. The system's address opener takes store
// pages, the video channel and mail (mailto:), with the addresses of
// settings.json; the clipboard is the system's; vibration is a short shake of
// the picture (DesktopVibrator); the badge number shows in the window's title
// ("Puzzle (3)"); the notch is 0; the device id is a random id made once and
// kept in the save; no other app is ever installed. The app-open ad comes
// from the run's IOpenAdProvider (the ads layer's simulated services). Every
// call is recorded (Calls) for tests.

#include "game/platform/ISDKUtils.h"

#include <string>
#include <vector>

class DesktopUtils final : public ISDKUtils {
public:
    static constexpr const char* WindowTitle = "Puzzle";
    static constexpr const char* OpenScreenNumKey = "OpenScreenNum";
    static constexpr const char* DeviceIdKey = "DeviceID";

    using ISDKUtils::ISDKUtils;

    void Clipboard(std::string_view title, std::string_view text) override;
    void JumpAppStore() override;
    void SendEmail(std::string_view address, std::string_view subject, std::string_view body,
                   std::string_view noMailText) override;
    void Fit() override {}
    void Init() override {}
    std::string GetCountryCode() override;
    std::string RequestSign() override { return {}; }
    void GetOSVersion() override {}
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

    // The brightness asked for last (1 until asked).
    float Brightness() const { return m_brightness; }
    // Whether the splash may show an app-open ad now (SetAbOpen's rule).
    bool AdOpen() const { return m_adOpen; }
    // One line per call, "<Operation> <arguments>", in order.
    const std::vector<std::string>& Calls() const { return m_calls; }

    // "mailto:" address with subject and body, percent-encoded.
    static std::string MailAddress(std::string_view address, std::string_view subject, std::string_view body);

private:
    void Record(std::string line) { m_calls.push_back(std::move(line)); }
    bool Open(std::string_view address);

    float m_brightness = 1.0f;
    int m_redNum = 0;
    bool m_adOpen = false;
    std::vector<std::string> m_calls;
};
