/*
 * Loads UI packages from JSON files and keeps one instance per package name, plus a second map
 * from each path used to the name it led to. Add looks the path up first, then takes the files
 * from a prefetch or reads and parses them on the spot, and merges them into a new package.
 * Prefetch does the reading early and leaves the parsing to a worker; the two meet through
 * m_prefetched. Paths are keyed without their ".json" ending, so both spellings reach the same
 * entries.
 */
#include "engine/ui/PackageRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/ui/PackageFiles.h"
#include "engine/ui/PackageItem.h"
#include "engine/ui/UIPackage.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string_view StripJson(std::string_view path)
{
    if (path.ends_with(".json"))
        path.remove_suffix(5);
    return path;
}

// Cuts only the folders, so the ending has to be stripped beforehand: "ui/Shop" gives "Shop", and
// a path with no slash comes back whole.
std::string_view FileStem(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

PackageRegistry::PackageRegistry(Resources& resources) : m_resources(resources) {}

PackageRegistry::~PackageRegistry() = default;

UIPackage* PackageRegistry::FindByPath(std::string_view path) const
{
    auto known = m_nameByPath.find(path);
    return known == m_nameByPath.end() ? nullptr : Find(known->second);
}

std::shared_ptr<PackageFiles> PackageRegistry::ReadFiles(const std::string& path)
{
    // The main file goes ahead of its parts, because Add reads the package name from the front
    // entry of the parsed result.
    std::vector<std::string> sources { path + ".json" };
    for (std::string& part : m_resources.FindParts(path, ".json"))
        sources.push_back(std::move(part));
    return std::make_shared<PackageFiles>(m_resources, sources);
}

std::shared_ptr<PackageFiles> PackageRegistry::TakeParsedFiles(const std::string& path)
{
    if (auto it = m_prefetched.find(path); it != m_prefetched.end()) {
        // The worker may still be parsing into these files, so the wait comes before they are
        // handed on.
        it->second.parsed.Wait();
        std::shared_ptr<PackageFiles> files = std::move(it->second.files);
        m_prefetched.erase(it);
        return files;
    }
    std::shared_ptr<PackageFiles> files = ReadFiles(path);
    files->Parse();
    return files;
}

void PackageRegistry::Prefetch(std::string_view rawPath)
{
    Runtime* run = Runtime::Current();
    TaskPool* workers = run ? run->Workers() : nullptr;
    const std::string path(StripJson(rawPath));
    if (!workers || FindByPath(path) || m_prefetched.contains(path))
        return;
    // The task holds the files too, so dropping the prefetch (or this
    // registry) while it parses is safe.
    std::shared_ptr<PackageFiles> files = ReadFiles(path);
    // The lambda copies the pointer, which leaves `files` free to be moved into the map entry
    // below.
    TaskHandle parsed = workers->Submit([files] { files->Parse(); });
    m_prefetched.emplace(path, Prefetched { std::move(files), std::move(parsed) });
}

UIPackage* PackageRegistry::Add(std::string_view rawPath)
{
    const std::string path(StripJson(rawPath));
    if (UIPackage* package = FindByPath(path))
        return package;

    std::vector<std::pair<std::string, nlohmann::json>> files = TakeParsedFiles(path)->TakeParsed();
    if (files.empty()) {
        Log::Warning("UI package not found: " + path);
        return nullptr;
    }

    std::string name(FileStem(path));
    // A main file that is not an object, or has no string "name", leaves the package named after
    // its file.
    const nlohmann::json& main = files.front().second;
    if (main.is_object() && main.contains("name") && main["name"].is_string())
        name = main["name"].get<std::string>();
    // Recorded before the name check, so a second path to a loaded package becomes an alias: the
    // files just parsed are dropped, and the next Add of that path reads nothing.
    m_nameByPath[path] = name;
    if (UIPackage* package = Find(name))
        return package;

    auto package = std::make_unique<UIPackage>(name, m_resources);
    for (auto& [source, json] : files)
        package->Merge(json, source);
    // Taken before the move, which leaves `package` empty.
    UIPackage* added = package.get();
    m_packages.emplace(name, std::move(package));
    return added;
}

void PackageRegistry::Remove(std::string_view nameOrPath)
{
    if (auto prefetched = m_prefetched.find(StripJson(nameOrPath)); prefetched != m_prefetched.end())
        m_prefetched.erase(prefetched);
    // A copy, because the map entry it may come from is erased at the end. With no matching path,
    // the argument itself is the package name.
    std::string name(nameOrPath);
    if (auto known = m_nameByPath.find(StripJson(nameOrPath)); known != m_nameByPath.end())
        name = known->second;
    // Destroys the package, so pointers to it from Add or Find must not be used afterwards.
    if (auto it = m_packages.find(name); it != m_packages.end())
        m_packages.erase(it);
    std::erase_if(m_nameByPath, [&name](const auto& entry) { return entry.second == name; });
}

UIPackage* PackageRegistry::Find(std::string_view name) const
{
    auto it = m_packages.find(name);
    return it == m_packages.end() ? nullptr : it->second.get();
}

// Looks only among added packages: a URL into one that was merely prefetched gives null.
std::shared_ptr<PackageItem> PackageRegistry::FindItem(std::string_view url) const
{
    std::string packageName;
    std::string itemName;
    if (!UIPackage::ParseURL(url, packageName, itemName))
        return nullptr;
    UIPackage* package = Find(packageName);
    return package ? package->GetItem(itemName) : nullptr;
}

} // namespace engine
