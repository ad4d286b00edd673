#pragma once
// Resources: the game's shipped files by resource path ("cfg/Theme",
// "UI/PT.json", "imgs/1.jpg"), looked up in a list of root folders in order
// (the hand-written assets, then the generated ones). Tests may put texts in
// memory under a path instead.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ImageFile;
class TaskPool;

class Resources {
public:
    explicit Resources(std::vector<std::string> roots = {}) : m_roots(std::move(roots)) {}

    void AddRoot(std::string root) { m_roots.push_back(std::move(root)); }
    const std::vector<std::string>& Roots() const { return m_roots; }

    // The parts that go with the resource `path` ("UI/PT" -> "UI/PT@game.json"
    // for extension ".json"; "cfg/locales/en" -> "cfg/locales/en@settings" for
    // none): files "<stem>@<anything><extension>" in the same folder of any
    // root, sorted by name, each once.
    std::vector<std::string> FindParts(std::string_view path, std::string_view extension) const;
    // The text of the resource: the file "<root>/<path>" or "<root>/<path>.txt"
    // in the first root that has one. std::nullopt when none does or the path
    // is not a plain relative path (no "..", not absolute).
    std::optional<std::string> LoadText(std::string_view path);
    // The file system path of the resource, or empty when it does not exist.
    std::string Resolve(std::string_view path) const;
    bool Exists(std::string_view path) const;

    // The image at `path`, shared with everyone who holds it already; decoded
    // on its first ImageFile::Get, or on a worker after ImageFile::Prefetch.
    std::shared_ptr<ImageFile> Image(std::string_view path);

    // Workers that decode prefetched images (borrowed; null, the default,
    // decodes every image in place). Call on the main thread.
    void SetWorkers(TaskPool* workers) { m_workers = workers; }
    TaskPool* Workers() const { return m_workers; }

    // A text served from memory before any root is asked (tests).
    void SetText(std::string path, std::string text);
    void RemoveText(std::string_view path);

    // How many times LoadText was asked for `path` (tests check single loads).
    int LoadCount(std::string_view path) const;

    static bool IsSafeRelativePath(std::string_view path);

private:
    std::vector<std::string> m_roots;
    std::map<std::string, std::string, std::less<>> m_memory;
    std::map<std::string, int, std::less<>> m_loadCounts;
    std::map<std::string, std::weak_ptr<ImageFile>, std::less<>> m_images;
    TaskPool* m_workers = nullptr;
};

} // namespace engine
