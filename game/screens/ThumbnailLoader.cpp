/*
 * Decodes small pictures off the main thread and hands them to the cells that asked. Request()
 * either answers from the finished thumbnails or records the caller by tag and starts at most one
 * decode per file. Poll() moves finished work into the kept set, answers the waiting tags through
 * Hand() and then lets Trim() drop old ones. The maps belong to the thread that calls these
 * methods; a worker touches only its own Made and its copies of the path and limits.
 */
#include "game/screens/ThumbnailLoader.h"

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/res/Texture.h"
#include "game/screens/PhotoImporter.h"

#include <algorithm>

ThumbnailLoader::ThumbnailLoader(int width, int height)
    : m_limits { PhotoImporter::MaxFileBytes, PhotoImporter::MaxSide, width, height }
{
}

ThumbnailLoader::~ThumbnailLoader() { Clear(); }

// Requests for one file share a decode: if tags A and B ask for the same picture, B only joins
// m_waiting and both are answered by the same Poll().
void ThumbnailLoader::Request(const std::string& file, const void* tag, Callback callback)
{
    // Drops the tag's old request and its hold on the old thumbnail. A decode already started for
    // the old file still runs, and its result is kept like the others.
    Forget(tag);
    if (m_made.contains(file)) {
        Hand(tag, file, callback);
        return;
    }
    m_waiting[tag] = { file, std::move(callback) };
    if (m_work.contains(file))
        return;
    Work work { std::make_shared<Made>(), {} };
    // Path and limits are captured by value and the result is shared, so the task stays valid even
    // if the loader is cleared or destroyed first.
    auto decode = [made = work.made, file, limits = m_limits] {
        made->texture = engine::PictureImport::FromFile(file, limits).picture;
        // Only ever drawn: a window keeps the GPU's copy alone.
        if (made->texture)
            made->texture->AllowPixelRelease();
    };
    engine::Runtime* run = engine::Runtime::Current();
    if (engine::TaskPool* workers = run ? run->Workers() : nullptr)
        work.task = workers->Submit(std::move(decode));
    else
        decode();
    // Without workers the decode has already run here and the task handle stays invalid, which
    // Poll() takes as finished. The callback therefore still comes from Poll().
    m_work[file] = std::move(work);
}

void ThumbnailLoader::Forget(const void* tag)
{
    m_shown.erase(tag);
    m_waiting.erase(tag);
}

void ThumbnailLoader::Poll()
{
    // With time stepped frame by frame, every thumbnail asked for lands in the next frame.
    const engine::Runtime* run = engine::Runtime::Current();
    const bool stepped = run && run->GetClock().Stepped();
    // Names are collected first, because the second loop erases from m_work and its callbacks may
    // add to it through Request().
    std::vector<std::string> done;
    for (const auto& [file, work] : m_work) {
        if (stepped && work.task.Valid())
            work.task.Wait();
        if (!work.task.Valid() || work.task.Finished())
            done.push_back(file);
    }
    for (const std::string& file : done) {
        // A failed decode is stored too, as a null texture, so asking again for that file answers
        // null at once instead of decoding again, until it is trimmed or cleared.
        m_made[file] = std::move(m_work[file].made->texture);
        m_madeOrder.push_back(file);
        m_work.erase(file);
        Answer(file);
    }
    Trim();
}

void ThumbnailLoader::Answer(const std::string& file)
{
    // The callbacks are taken out of m_waiting before they run, since one may call Request() or
    // Forget() and change the map during the walk.
    std::vector<std::pair<const void*, Callback>> waiting;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it->second.first == file) {
            waiting.emplace_back(it->first, std::move(it->second.second));
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [tag, callback] : waiting)
        Hand(tag, file, callback);
}

void ThumbnailLoader::Hand(const void* tag, const std::string& file, const Callback& callback)
{
    // Marked as shown before the callback, so a Forget() made inside the callback is not undone
    // afterwards.
    m_shown[tag] = file;
    callback(m_made[file].get());
}

void ThumbnailLoader::Trim()
{
    // Walks from the oldest and skips what is shown. With 42 kept and only the oldest shown, i
    // moves to 1 and the next two go, leaving 40. After an erase i stays, as the next name slides
    // into its place. If all are shown, more than MaxKept remain.
    for (std::size_t i = 0; m_made.size() > MaxKept && i < m_madeOrder.size();) {
        const std::string& file = m_madeOrder[i];
        const bool shown = std::any_of(m_shown.begin(), m_shown.end(), [&](const auto& entry) { return entry.second == file; });
        if (shown) {
            ++i;
            continue;
        }
        m_made.erase(file);
        m_madeOrder.erase(m_madeOrder.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ThumbnailLoader::Clear()
{
    // A worker writes only into what it shares: dropping ours is enough.
    m_waiting.clear();
    m_shown.clear();
    m_work.clear();
    m_made.clear();
    m_madeOrder.clear();
}
