#pragma once
// ISDKUtils: the platform bridge, the one place where game code reaches the
// system around the game: clipboard, store pages, e-mail, vibration, screen
// brightness, the badge, device facts, the notch, the app-open ad and
// installed-app checks. The holder SDKUtils puts the bridge of this build on
// the host object "main" at start-up; game code reaches it as
// ISDKUtils::Current() (null before start-up, and in tests that make none).
//
// The screen report is the bridge's own: the first InitScreen(fit) sends
// GameMain {width, height, fit} to the host object; later ones do nothing.

#include "engine/core/Component.h"
#include "engine/core/ScopedCurrent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct ScreenPixels {
    int width = 0;
    int height = 0;
};
// Reads the current screen size; the app passes the window's layout area (or the
// headless backend's fixed one).
using ScreenSizeSource = std::function<ScreenPixels()>;

class ISDKUtils : public engine::Component, public engine::ScopedCurrent<ISDKUtils> {
public:
    explicit ISDKUtils(ScreenSizeSource screenSize) : m_screenSize(std::move(screenSize)) {}

    // Reports the screen with `fit` as the top inset (pixels); only the first
    // call of a run does anything.
    void InitScreen(int fit);
    // The notch helper's answer "a|b|height": InitScreen with the third field
    // (0 when it does not parse).
    void GetFitHeight(std::string_view answer);
    bool isInitScreen() const { return m_isInitScreen; }
    // The system version the native side reported; -1 until it did.
    int _VersionNum() const { return m_versionNum; }

    virtual void Clipboard(std::string_view title, std::string_view text) = 0;
    virtual void JumpAppStore() = 0;
    // `noMailText` is shown when nothing can send mail.
    virtual void SendEmail(std::string_view address, std::string_view subject, std::string_view body,
                           std::string_view noMailText) = 0;
    virtual void Fit() = 0;
    virtual void Init() = 0;
    virtual std::string GetCountryCode() = 0;
    virtual std::string RequestSign() = 0;
    virtual void GetOSVersion() = 0;
    // The native side's answer to GetOSVersion: a whole number, 0 when it does not parse.
    virtual void ResultOsVersion(std::string_view version);
    virtual void SetVibrator(std::int64_t milliseconds, int amplitude) = 0;
    virtual void SetApplicationBrightnessTo(float value) = 0;
    virtual void SetBadger(int number) = 0;
    virtual void SetAbOpen(bool open) = 0;
    virtual void JumpAppStoreUrl(std::string_view address) = 0;
    virtual void ShareCancel(std::string_view text) = 0;
    virtual void ShareSuccess(std::string_view text) = 0;
    virtual std::string GetDeviceID() = 0;
    virtual void JumpYoutubeURL(std::string_view id) = 0;
    virtual std::string GetPkgName() = 0;
    virtual void ShowOpenAd() = 0;
    virtual void ReLoadOpenAds() = 0;
    virtual bool IsOpenAdAvailable() = 0;
    virtual bool CheckAppInstalled(std::string_view packageName) = 0;

protected:
    void SetVersionNum(int version) { m_versionNum = version; }

private:
    ScreenSizeSource m_screenSize;
    bool m_isInitScreen = false;
    int m_versionNum = -1;
};
