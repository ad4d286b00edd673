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

    // Only web pages may leave through the address opener when the address
    // comes from a table or a server: it must not start a program or open a
    // local file.
    static bool IsWebAddress(std::string_view address)
    {
        return address.starts_with("https://") || address.starts_with("http://");
    }
};

// Headless: nothing leaves the process; each request is logged and recorded.
class RecordingSystemServices final : public SystemServices {
public:
    bool OpenAddress(std::string_view address) override;
    bool SetClipboardText(std::string_view text) override;
    std::string ClipboardText() override { return m_clipboard; }
    void SetWindowTitle(std::string_view title) override;

    const std::vector<std::string>& OpenedAddresses() const { return m_opened; }
    const std::string& WindowTitle() const { return m_title; }

private:
    std::vector<std::string> m_opened;
    std::string m_clipboard;
    std::string m_title;
};

} // namespace engine
