/*
 * Append rotates first if needed, then opens, writes and closes the file for each batch, so no
 * handle stays open between calls.
 */
#include "game/platform/AnalyticsLog.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string AnalyticsLog::Path() const { return m_folder.empty() ? std::string() : m_folder + "/" + FileName; }

std::string AnalyticsLog::OldPath() const { return m_folder.empty() ? std::string() : m_folder + "/" + OldFileName; }

bool AnalyticsLog::Append(std::string_view lines)
{
    if (m_folder.empty())
        return false;
    if (lines.empty())
        return true;
    RotateIfFull();
    std::FILE* file = std::fopen(Path().c_str(), "ab");
    bool ok = file && std::fwrite(lines.data(), 1, lines.size(), file) == lines.size();
    // Closing flushes the buffered bytes, so a full disk may show only here; the write counts only
    // if both succeed.
    if (file)
        ok = std::fclose(file) == 0 && ok;
    if (!ok)
        engine::Log::Warning("analytics: cannot write " + Path());
    return ok;
}

void AnalyticsLog::RotateIfFull()
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(Path(), error);
    // A missing file gives an error here and simply needs no rotation.
    if (error || size < RotateBytes)
        return;
    fs::rename(Path(), OldPath(), error);
    if (error)
        engine::Log::Warning("analytics: cannot rotate " + Path() + " (" + error.message() + ")");
}
