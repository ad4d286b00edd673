/*
 * Turns raw bytes, random ones or a digest, into lowercase hex, two characters a byte, so 16
 * random bytes make 32 characters.
 */
#include "services/core/Secrets.h"

#include "engine/core/Log.h"
#include "services/core/Sha256.h"

#include <sys/random.h>

#include <cerrno>
#include <vector>

namespace services {

namespace {

std::string ToHex(const unsigned char* data, std::size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 0x0f];
    }
    return text;
}

} // namespace

std::optional<std::string> Secrets::RandomHex(std::size_t bytes)
{
    std::vector<unsigned char> buffer(bytes);
    std::size_t filled = 0;
    // getrandom may give fewer bytes than asked or be interrupted by a signal, so the loop
    // continues behind what it has and retries on EINTR; on another failure the partly filled
    // buffer is not returned.
    while (filled < bytes) {
        const ssize_t got = getrandom(buffer.data() + filled, bytes - filled, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            engine::Log::Error("services: the kernel gave no random bytes");
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(got);
    }
    return ToHex(buffer.data(), bytes);
}

std::string Secrets::Sha256Hex(std::string_view text)
{
    const Sha256::Digest digest = Sha256::Of(text);
    return ToHex(digest.data(), digest.size());
}

} // namespace services
