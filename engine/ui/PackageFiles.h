#pragma once
// PackageFiles: the JSON files of one UI package, read on the main thread
// (Resources is main-thread only) and parsed wherever Parse runs, so a worker
// can do the expensive part ahead of time. Parse errors are kept, not logged:
// the main thread logs them when it takes the files.

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace engine {

class Resources;

class PackageFiles {
public:
    // Reads the texts of those `sources` that exist, in order.
    PackageFiles(Resources& resources, const std::vector<std::string>& sources);

    // Parses every text read, then lets the texts go. Touches nothing but this
    // object, so a worker may run it; once, before TakeParsed.
    void Parse();
    // The valid files in order (source, document); logs each one that is not
    // valid JSON. Main thread, after Parse.
    std::vector<std::pair<std::string, nlohmann::json>> TakeParsed();

private:
    struct File {
        std::string source;
        std::string text;
        nlohmann::json json;
    };
    std::vector<File> m_files;
};

} // namespace engine
