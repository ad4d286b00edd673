/*
 * Keeps one package's items and component descriptions in two maps keyed by name, and gives static
 * access to the packages of the current UI context. The static calls go through Registry(), so
 * with no context they log an error and return null or do nothing. Objects are built by an
 * ObjectBuilder made for that one call. Merge may run several times on one package, once per file;
 * the first definition of a name wins, so the order of merging matters.
 */
#include "engine/ui/UIPackage.h"

#include "engine/core/Log.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/ObjectBuilder.h"
#include "engine/ui/PackageItem.h"
#include "engine/ui/PackageRegistry.h"
#include "engine/ui/UIContext.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Looked up on every call and not cached, since the context may change between calls. Null means
// no context is current, so each caller tests for it.
PackageRegistry* Registry()
{
    if (UIContext* context = UIContext::Current())
        return &context->Packages();
    Log::Error("UI packages used with no UI context: create the GRoot first");
    return nullptr;
}

} // namespace

UIPackage::UIPackage(std::string name, Resources& resources) : m_name(std::move(name)), m_resources(resources) {}

UIPackage::~UIPackage() = default;

UIPackage* UIPackage::AddPackage(std::string_view path)
{
    PackageRegistry* registry = Registry();
    return registry ? registry->Add(path) : nullptr;
}

void UIPackage::PrefetchPackage(std::string_view path)
{
    if (PackageRegistry* registry = Registry())
        registry->Prefetch(path);
}

void UIPackage::RemovePackage(std::string_view nameOrPath)
{
    if (PackageRegistry* registry = Registry())
        registry->Remove(nameOrPath);
}

UIPackage* UIPackage::GetByName(std::string_view name)
{
    PackageRegistry* registry = Registry();
    return registry ? registry->Find(name) : nullptr;
}

// The registry and the package are tested apart, so a missing context and an unknown package each
// get their own log line. A component missing from a known package is left to the builder.
std::unique_ptr<GComponent> UIPackage::CreateObject(std::string_view package, std::string_view component)
{
    PackageRegistry* registry = Registry();
    if (!registry)
        return nullptr;
    UIPackage* found = registry->Find(package);
    if (!found) {
        Log::Warning("UI package not added: " + std::string(package));
        return nullptr;
    }
    return ObjectBuilder(*registry, UIContext::Current()).BuildComponent(*found, component);
}

std::unique_ptr<GObject> UIPackage::CreateObjectFromURL(std::string_view url)
{
    PackageRegistry* registry = Registry();
    return registry ? ObjectBuilder(*registry, UIContext::Current()).BuildFromURL(url) : nullptr;
}

std::shared_ptr<PackageItem> UIPackage::GetItemByURL(std::string_view url)
{
    PackageRegistry* registry = Registry();
    return registry ? registry->FindItem(url) : nullptr;
}

bool UIPackage::ParseURL(std::string_view url, std::string& package, std::string& name)
{
    constexpr std::string_view kScheme = "ui://";
    if (!url.starts_with(kScheme))
        return false;
    const std::string_view rest = url.substr(kScheme.size());
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 >= rest.size())
        return false;
    package = std::string(rest.substr(0, slash));
    name = std::string(rest.substr(slash + 1));
    return true;
}

// Either section may be absent, which is not logged. A section of the wrong type is logged and
// skipped without stopping the other.
void UIPackage::Merge(nlohmann::json& file, std::string_view source)
{
    if (!file.is_object()) {
        Log::Warning("UI package file is not an object: " + std::string(source));
        return;
    }
    if (auto items = file.find("items"); items != file.end())
        MergeItems(*items, source);
    if (auto components = file.find("components"); components != file.end())
        MergeComponents(*components, source);
}

void UIPackage::MergeItems(const nlohmann::json& items, std::string_view source)
{
    if (!items.is_object()) {
        Log::Warning("UI package items are not an object: " + std::string(source));
        return;
    }
    for (const auto& [name, value] : items.items()) {
        if (m_items.count(name) != 0) {
            Log::Warning("UI package " + m_name + ": item defined twice, kept the first: " + name);
            continue;
        }
        std::string file;
        const nlohmann::json* nine = nullptr;
        if (value.is_string()) {
            file = value.get<std::string>();
        } else if (value.is_object() && value.contains("file") && value["file"].is_string()) {
            file = value["file"].get<std::string>();
            if (auto it = value.find("nine"); it != value.end())
                nine = &*it;
        } else {
            Log::Warning("UI package " + m_name + ": item without a file: " + name);
            continue;
        }
        auto item = std::make_shared<PackageItem>(m_name, name, file, m_resources);
        // Only an array of exactly four numbers is used, such as [4, 4, 8, 8]. With anything else
        // the item is still added, just without SetNine. The type test comes first because
        // get<int> throws on a string or an object.
        if (nine && nine->is_array() && nine->size() == 4 && std::all_of(nine->begin(), nine->end(),
                                                                       [](const auto& v) { return v.is_number(); })) {
            item->SetNine((*nine)[0].get<int>(), (*nine)[1].get<int>(), (*nine)[2].get<int>(), (*nine)[3].get<int>());
        }
        m_items.emplace(name, std::move(item));
    }
}

void UIPackage::MergeComponents(nlohmann::json& components, std::string_view source)
{
    if (!components.is_object()) {
        Log::Warning("UI package components are not an object: " + std::string(source));
        return;
    }
    for (auto&& [name, value] : components.items()) {
        if (!value.is_object()) {
            Log::Warning("UI package " + m_name + ": component is not an object: " + name);
            continue;
        }
        // Tested before the move below, so a duplicate's JSON stays in the file instead of being
        // moved out and lost.
        if (m_components.count(name) != 0) {
            Log::Warning("UI package " + m_name + ": component defined twice, kept the first: " + name);
            continue;
        }
        m_components.emplace(name, std::make_unique<nlohmann::json>(std::move(value)));
    }
}

// The caller shares ownership, so the item can outlive this package.
std::shared_ptr<PackageItem> UIPackage::GetItem(std::string_view name) const
{
    auto it = m_items.find(name);
    return it == m_items.end() ? nullptr : it->second;
}

std::vector<std::string> UIPackage::ItemNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : m_items)
        names.push_back(entry.first);
    return names;
}

std::vector<std::string> UIPackage::ComponentNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : m_components)
        names.push_back(entry.first);
    return names;
}

// The package keeps ownership, so the pointer must not be used after the package is gone. Later
// merges don't disturb it, as existing entries are never replaced.
const nlohmann::json* UIPackage::GetComponent(std::string_view name) const
{
    auto it = m_components.find(name);
    return it == m_components.end() ? nullptr : it->second.get();
}

} // namespace engine
