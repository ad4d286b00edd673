#include "engine/ui/PackageRegistry.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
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

std::string_view FileStem(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view Folder(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view {} : path.substr(0, slash);
}

} // namespace

PackageRegistry::PackageRegistry(Resources& resources) : m_resources(resources) {}

PackageRegistry::~PackageRegistry() = default;

std::vector<std::string> PackageRegistry::FindParts(std::string_view path) const
{
    const std::string prefix = std::string(FileStem(path)) + "@";
    const std::string folder(Folder(path));
    std::set<std::string> parts;
    for (const std::string& root : m_resources.Roots()) {
        std::error_code ec;
        const fs::path dir = fs::path(root) / folder;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string file = it->path().filename().string();
            if (file.starts_with(prefix) && file.ends_with(".json") && it->is_regular_file(ec))
                parts.insert(folder.empty() ? file : folder + "/" + file);
        }
    }
    return { parts.begin(), parts.end() };
}

UIPackage* PackageRegistry::Add(std::string_view rawPath)
{
    const std::string path(StripJson(rawPath));
    if (auto known = m_nameByPath.find(path); known != m_nameByPath.end()) {
        if (UIPackage* package = Find(known->second))
            return package;
    }

    std::vector<std::pair<std::string, nlohmann::json>> files;
    std::vector<std::string> sources { path + ".json" };
    for (std::string& part : FindParts(path))
        sources.push_back(std::move(part));
    for (const std::string& source : sources) {
        std::optional<std::string> text = m_resources.LoadText(source);
        if (!text)
            continue;
        nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_discarded()) {
            Log::Warning("UI package file is not valid JSON: " + source);
            continue;
        }
        files.emplace_back(source, std::move(parsed));
    }
    if (files.empty()) {
        Log::Warning("UI package not found: " + path);
        return nullptr;
    }

    std::string name(FileStem(path));
    const nlohmann::json& main = files.front().second;
    if (main.is_object() && main.contains("name") && main["name"].is_string())
        name = main["name"].get<std::string>();
    m_nameByPath[path] = name;
    if (UIPackage* package = Find(name))
        return package;

    auto package = std::make_unique<UIPackage>(name, m_resources);
    for (auto& [source, json] : files)
        package->Merge(json, source);
    UIPackage* added = package.get();
    m_packages.emplace(name, std::move(package));
    return added;
}

void PackageRegistry::Remove(std::string_view nameOrPath)
{
    std::string name(nameOrPath);
    if (auto known = m_nameByPath.find(StripJson(nameOrPath)); known != m_nameByPath.end())
        name = known->second;
    if (auto it = m_packages.find(name); it != m_packages.end())
        m_packages.erase(it);
    std::erase_if(m_nameByPath, [&name](const auto& entry) { return entry.second == name; });
}

UIPackage* PackageRegistry::Find(std::string_view name) const
{
    auto it = m_packages.find(name);
    return it == m_packages.end() ? nullptr : it->second.get();
}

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
