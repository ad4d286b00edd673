/*
 * Finds resources by relative path and hands out their text or shared image objects. Resolve
 * searches the roots in order for both Exists and LoadText, which look among the texts in memory
 * first. Image stores only weak references, so the cache keeps no image alive by itself. The maps
 * have no lock, so a call that changes them must not overlap with another.
 */
#include "engine/res/Resources.h"

#include "engine/res/ImageFile.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace engine {

namespace fs = std::filesystem;

// Judges the text of the path only and never touches the disk.
bool Resources::IsSafeRelativePath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    // C file functions would end the name at a NUL and open something other than what was checked.
    if (path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view part = path.substr(start, end - start);
        // Compares whole parts: "a/../b" is refused, "a..b" passes.
        if (part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::string Resources::Resolve(std::string_view path) const
{
    if (!IsSafeRelativePath(path))
        return {};
    for (const std::string& root : m_roots) {
        // Both names are tried in one root before the next, so "Theme.txt" in the first root wins
        // over "Theme" in the second.
        for (const char* suffix : { "", ".txt" }) {
            fs::path candidate = fs::path(root) / (std::string(path) + suffix);
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec))
                return candidate.string();
        }
    }
    return {};
}

bool Resources::Exists(std::string_view path) const
{
    return m_memory.find(path) != m_memory.end() || !Resolve(path).empty();
}

std::vector<std::string> Resources::FindParts(std::string_view path, std::string_view extension) const
{
    const size_t slash = path.rfind('/');
    const std::string folder(slash == std::string_view::npos ? std::string_view {} : path.substr(0, slash));
    // For "UI/PT" the folder is "UI" and the prefix "PT@", so "PT.json" itself does not match.
    const std::string prefix = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)) + "@";
    // The set sorts the names and merges one found in several roots.
    std::set<std::string> parts;
    for (const std::string& root : m_roots) {
        std::error_code ec;
        // A root without the folder sets `ec` and is passed over instead of throwing.
        for (fs::directory_iterator it(fs::path(root) / folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string file = it->path().filename().string();
            if (file.starts_with(prefix) && file.ends_with(extension) && it->is_regular_file(ec))
                parts.insert(folder.empty() ? file : folder + "/" + file);
        }
    }
    return { parts.begin(), parts.end() };
}

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    // Counted before the lookup, so requests that find nothing count too.
    auto counted = m_loadCounts.find(path);
    if (counted == m_loadCounts.end())
        counted = m_loadCounts.emplace(std::string(path), 0).first;
    counted->second += 1;

    if (auto it = m_memory.find(path); it != m_memory.end())
        return it->second;
    const std::string file = Resolve(path);
    if (file.empty())
        return std::nullopt;
    // Opened at the end so that tellg gives the size to allocate.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
        return std::nullopt;
    return text;
}

std::shared_ptr<ImageFile> Resources::Image(std::string_view path)
{
    auto it = m_images.find(path);
    if (it == m_images.end())
        it = m_images.emplace(std::string(path), std::weak_ptr<ImageFile>()).first;
    // Null for a new entry and for an image whose last holder is gone; either way a new one is
    // made and the entry is reused.
    std::shared_ptr<ImageFile> image = it->second.lock();
    if (!image) {
        image = std::make_shared<ImageFile>(it->first, *this);
        it->second = image;
    }
    return image;
}

void Resources::SetText(std::string path, std::string text)
{
    m_memory.insert_or_assign(std::move(path), std::move(text));
}

void Resources::RemoveText(std::string_view path)
{
    if (auto it = m_memory.find(path); it != m_memory.end())
        m_memory.erase(it);
}

int Resources::LoadCount(std::string_view path) const
{
    // Looks without inserting, so asking about an unused path adds no entry.
    auto it = m_loadCounts.find(path);
    return it == m_loadCounts.end() ? 0 : it->second;
}

} // namespace engine
