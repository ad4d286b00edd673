#pragma once
// AnalyticsLog: the analytics events on disk, one JSON object a line, in
// "analytics.jsonl" in the data folder. When the file has grown past 5 MB it
// becomes "analytics.jsonl.1" (replacing the older one) and a new file starts,
// so at most about 10 MB are ever kept. Lines are appended in batches.

#include <cstddef>
#include <string>
#include <string_view>

class AnalyticsLog {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr const char* OldFileName = "analytics.jsonl.1";
    static constexpr std::size_t RotateBytes = 5u * 1024u * 1024u;

    // No folder: nothing is written.
    explicit AnalyticsLog(std::string folder) : m_folder(std::move(folder)) {}

    // Appends whole lines (each ending in "\n"); false (logged) when the file
    // cannot be written.
    bool Append(std::string_view lines);

    std::string Path() const;
    std::string OldPath() const;

private:
    void RotateIfFull();

    std::string m_folder;
};
