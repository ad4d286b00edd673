#pragma once
// ServiceAddress: the addresses of the outside services, read from
// settings.json, and the escaping of what goes into them. An address is used
// only when it is a plain http or https address (no spaces, no control
// characters, at most 2000 bytes); anything else is refused with a log line
// and reads as unset, so a broken setting can never point a fetch at a local
// file or a program.

#include <string>
#include <string_view>

class ServiceAddress {
public:
    static constexpr std::size_t MaxLength = 2000;

    // The address at `settingPointer` ("/logUploadUrl"); empty when unset or refused.
    static std::string Read(std::string_view settingPointer);
    // Whether `address` is one the services may be sent to (see above).
    static bool IsUsable(std::string_view address);
    // `text` percent-encoded for a query value: everything but letters,
    // digits and "-_.~" becomes %XX.
    static std::string Encoded(std::string_view text);
};
