#pragma once
// SystemServices: what the place the game runs in offers beyond drawing: the
// system's address opener (web pages, mail), the clipboard and the window's
// title. The app gives the Runtime the one of its backend: a real window uses
// the system's; headless, every request is logged and kept, so tests read
// what was asked for.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SystemServices {
public:
    virtual ~SystemServices() = default;

    // Opens `address` (http:, https: or mailto:) with the system's opener;
    // false when it could not.
    virtual bool OpenAddress(std::string_view address) = 0;
    virtual bool SetClipboardText(std::string_view text) = 0;
    virtual std::string ClipboardText() = 0;
    virtual void SetWindowTitle(std::string_view title) = 0;
    // A request made of the platform that the system itself does not serve,
    // as one line ("SetVibrator 3 140"); a window has nothing to do with it.
    virtual void Note(std::string_view request) {}
};

// Headless: nothing leaves the process; each request is logged and recorded.
class RecordingSystemServices final : public SystemServices {
public:
    bool OpenAddress(std::string_view address) override;
    bool SetClipboardText(std::string_view text) override;
    std::string ClipboardText() override { return m_clipboard; }
    void SetWindowTitle(std::string_view title) override;
    void Note(std::string_view request) override;

    const std::vector<std::string>& OpenedAddresses() const { return m_opened; }
    const std::string& WindowTitle() const { return m_title; }
    const std::vector<std::string>& Notes() const { return m_notes; }

private:
    std::vector<std::string> m_opened;
    std::vector<std::string> m_notes;
    std::string m_clipboard;
    std::string m_title;
};

} // namespace engine
