#pragma once
// PackageRegistry: the UI packages added in one run, by name and by path.

#include "engine/core/TaskPool.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PackageFiles;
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
    // A prefetched package's parsed files are taken (waiting if still in flight).
    UIPackage* Add(std::string_view path);
    // Reads the package's files now and parses them on the run's workers, so
    // a later Add costs the main thread only the rest. Does nothing without
    // workers, or when the package is added or prefetched already.
    void Prefetch(std::string_view path);
    // Also drops a prefetch of that path that was never added.
    void Remove(std::string_view nameOrPath);
    UIPackage* Find(std::string_view name) const;
    // The image named by "ui://Package/name", or null.
    std::shared_ptr<PackageItem> FindItem(std::string_view url) const;
    int Count() const { return static_cast<int>(m_packages.size()); }

private:
    struct Prefetched {
        std::shared_ptr<PackageFiles> files; // shared with the parsing task
        TaskHandle parsed;
    };

    UIPackage* FindByPath(std::string_view path) const;
    std::shared_ptr<PackageFiles> ReadFiles(const std::string& path);
    // The parsed files of `path`: a prefetch's once it is done, or read and parsed now.
    std::shared_ptr<PackageFiles> TakeParsedFiles(const std::string& path);

    Resources& m_resources;
    std::map<std::string, std::unique_ptr<UIPackage>, std::less<>> m_packages;
    std::map<std::string, std::string, std::less<>> m_nameByPath;
    std::map<std::string, Prefetched, std::less<>> m_prefetched;
};

} // namespace engine
