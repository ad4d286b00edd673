#pragma once
// PackageRegistry: the UI packages added in one run, by name and by path.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PackageItem;
class Resources;
class UIPackage;

class PackageRegistry {
public:
    explicit PackageRegistry(Resources& resources);
    ~PackageRegistry();
    PackageRegistry(const PackageRegistry&) = delete;
    PackageRegistry& operator=(const PackageRegistry&) = delete;

    // Reads "<path>.json" and every "<path>@<part>.json" in any resource root,
    // once; later calls return the same package. Null when no file exists.
    UIPackage* Add(std::string_view path);
    void Remove(std::string_view nameOrPath);
    UIPackage* Find(std::string_view name) const;
    // The image named by "ui://Package/name", or null.
    std::shared_ptr<PackageItem> FindItem(std::string_view url) const;
    int Count() const { return static_cast<int>(m_packages.size()); }

private:
    std::vector<std::string> FindParts(std::string_view path) const;

    Resources& m_resources;
    std::map<std::string, std::unique_ptr<UIPackage>, std::less<>> m_packages;
    std::map<std::string, std::string, std::less<>> m_nameByPath;
};

} // namespace engine
