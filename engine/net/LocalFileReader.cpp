/*
 * Maps a local address to a real path, checks it against the allowed folders and reads the file
 * whole. PathOf() takes the path out of the address, Resolve() follows links and ".." before
 * comparing it with each folder, and Read() opens the path that Resolve() returned, not the one in
 * the address. Decoding comes before resolving, so an escaped ".." is treated like a plain one.
 */
#include "engine/net/LocalFileReader.h"

#include "engine/core/Hex.h"

#include <iterator>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* FileScheme = "file://";


std::string PercentDecoded(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must be there: "%41" becomes "A", while a cut-off "%4" or a "%zz" is copied
        // as it stands.
        if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 && HexDigitValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Symbolic links and ".." resolved; the part that does not exist yet kept as written.
std::optional<fs::path> RealPath(const fs::path& path)
{
    std::error_code error;
    fs::path real = fs::weakly_canonical(path, error);
    if (error)
        return std::nullopt;
    return real;
}

// Whole components, so "/data/imgs2" is not inside "/data/imgs".
bool IsInside(const fs::path& path, const fs::path& folder)
{
    // For "/data/imgs/a.png" and "/data/imgs" the loop uses up the folder and leaves p at "a.png",
    // so the answer is true.
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty() && std::next(f) == folder.end())
            break; // a trailing separator
        if (p == path.end() || *p != *f)
            return false;
    }
    // Something must be left after the folder's own components: the folder itself is not inside
    // itself.
    return p != path.end();
}

} // namespace

LocalFileReader::LocalFileReader(std::vector<std::string> allowedFolders)
    : m_allowedFolders(std::move(allowedFolders))
{
}

bool LocalFileReader::IsLocalAddress(const std::string& address)
{
    // A relative name such as "img/a.png" counts as local too; PathOf() then returns empty for it.
    return address.rfind(FileScheme, 0) == 0 || address.find("://") == std::string::npos;
}

std::string LocalFileReader::PathOf(const std::string& address)
{
    std::string path = address;
    if (path.rfind(FileScheme, 0) == 0)
        path = PercentDecoded(path.substr(std::char_traits<char>::length(FileScheme)));
    // Tested after decoding, since "%00" may have put a NUL in the path, where system calls would
    // cut it short.
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos)
        return {};
    return path;
}

std::optional<fs::path> LocalFileReader::Resolve(const std::string& address) const
{
    const std::string path = PathOf(address);
    if (path.empty())
        return std::nullopt;
    const std::optional<fs::path> real = RealPath(path);
    if (!real)
        return std::nullopt;
    for (const std::string& folder : m_allowedFolders) {
        // An empty folder has no components to compare, so IsInside() would accept every path.
        if (folder.empty())
            continue;
        // Resolved like the file's path, so an allowed folder that is itself a link still matches.
        const std::optional<fs::path> realFolder = RealPath(folder);
        if (realFolder && IsInside(*real, *realFolder))
            return real;
    }
    return std::nullopt;
}

FetchResult LocalFileReader::Read(const std::string& address, std::size_t maxBytes) const
{
    FetchResult result;
    // Resolve() gives the same empty answer for a malformed address and a forbidden one; this test
    // keeps BadAddress apart from Refused.
    if (PathOf(address).empty()) {
        result.status = FetchStatus::BadAddress;
        result.error = "not an absolute path";
        return result;
    }
    const std::optional<fs::path> path = Resolve(address);
    if (!path) {
        result.status = FetchStatus::Refused;
        result.error = "outside the allowed folders";
        return result;
    }
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    // A missing file inside an allowed folder gets this far because RealPath() accepts paths that
    // do not exist; a directory ends here as well.
    if (error || !fs::is_regular_file(*path, error)) {
        result.status = FetchStatus::NotFound;
        result.error = path->string();
        return result;
    }
    // Checked before the body is sized, so an oversized file costs no memory.
    if (size > maxBytes) {
        result.status = FetchStatus::TooLarge;
        result.error = "more than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    std::ifstream in(*path, std::ios::binary);
    result.body.resize(static_cast<std::size_t>(size));
    // Fails if the file did not open or has become shorter than `size`; an empty file reads zero
    // bytes and is Ok.
    if (!in.read(result.body.data(), static_cast<std::streamsize>(size))) {
        result.status = FetchStatus::NotFound;
        result.error = "cannot read " + path->string();
        result.body.clear();
        return result;
    }
    result.status = FetchStatus::Ok;
    return result;
}

} // namespace engine
