#pragma once
// IWindow: what the window manager needs of a window. The operations are in
// the order every window implements them.

#include "engine/ui/Forward.h"

#include <string>

class IWindow {
public:
    virtual ~IWindow() = default;

    // The UI package the window is built from ("PT") and its component ("ExitWindow").
    virtual std::string _PkgName() const = 0;
    virtual std::string _WndName() const = 0;
    // The content exists and has not been destroyed.
    virtual bool IsOpen() const = 0;
    // The window's component, or null while it is closed.
    virtual engine::GComponent* GetContent() const = 0;
    virtual void Hide() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    // CoinsChanged reaches every open window through this.
    virtual void OnCoinsChanged(int coins) = 0;
    // LanguageChanged reaches every open window through this.
    virtual void ChangeLge() = 0;
    // A key while the window is on top; false leaves it to the window manager,
    // which moves the focus over the window's buttons (ButtonFocus).
    virtual bool OnKey(const engine::KeyEvent&) { return false; }
    // The phone's back key while this is the newest window; whether it did anything.
    virtual bool OnBackKey() = 0;
};
