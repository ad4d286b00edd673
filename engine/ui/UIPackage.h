#pragma once
// UIPackage: one UI package: its images and component descriptions, read
// from "UI/<Package>.json" and any "UI/<Package>@<part>.json" (the format is
// in assets/UI/README.md). The static functions reach the packages of the
// current UI context.

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GComponent;
class GObject;
class PackageItem;
class Resources;

class UIPackage {
public:
    UIPackage(std::string name, Resources& resources);
    ~UIPackage();
    UIPackage(const UIPackage&) = delete;
    UIPackage& operator=(const UIPackage&) = delete;

    // --- The current context's packages ---
    // Adds "UI/PT" (the resource path without ".json"); adding it again returns
    // the package already added. Null (and a log line) when no file exists.
    static UIPackage* AddPackage(std::string_view path);
    // Starts reading and parsing a package that will be added soon, on the
    // run's workers (nothing without them), so AddPackage then costs less.
    static void PrefetchPackage(std::string_view path);
    // Forgets a package by name or path; objects already built keep their pictures.
    static void RemovePackage(std::string_view nameOrPath);
    static UIPackage* GetByName(std::string_view name);
    // Builds component `component` of package `package`; null (logged) when either is missing.
    static std::unique_ptr<GComponent> CreateObject(std::string_view package, std::string_view component);
    // Builds what "ui://Package/name" names: a component, or an image for an image item.
    static std::unique_ptr<GObject> CreateObjectFromURL(std::string_view url);
    static std::shared_ptr<PackageItem> GetItemByURL(std::string_view url);
    // Splits "ui://Package/name"; false when the text is not such an address.
    static bool ParseURL(std::string_view url, std::string& package, std::string& name);

    // --- This package ---
    const std::string& Name() const { return m_name; }
    // Adds the items and components of one file of the package (logs
    // duplicates and bad entries). The components are moved out of `file`.
    void Merge(nlohmann::json& file, std::string_view source);
    std::shared_ptr<PackageItem> GetItem(std::string_view name) const;
    // The description of a component, or null.
    const nlohmann::json* GetComponent(std::string_view name) const;
    // Names in sorted order.
    std::vector<std::string> ItemNames() const;
    std::vector<std::string> ComponentNames() const;
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    int ComponentCount() const { return static_cast<int>(m_components.size()); }

private:
    void MergeItems(const nlohmann::json& items, std::string_view source);
    void MergeComponents(nlohmann::json& components, std::string_view source);

    std::string m_name;
    Resources& m_resources;
    std::map<std::string, std::shared_ptr<PackageItem>, std::less<>> m_items;
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> m_components;
};

} // namespace engine
