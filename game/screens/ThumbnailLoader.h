#pragma once
// ThumbnailLoader: small pictures of files for the photo windows, each made
// on the run's workers (checked, decoded small and cut to the thumbnail's
// shape by engine::PictureImport), so a folder of camera pictures does not
// hold up the frames. Poll(), on the main thread, hands each finished one to
// whoever asked for it (with time stepped frame by frame it waits for them,
// so they land in the next frame). It keeps the last MaxKept it made, never one that
// a cell shows (the one last handed to each tag), until Clear() or its end.
//
//   Request(file, cb) -> a worker decodes -> Poll(): cb(texture) (null: the file is not a usable picture)

#include "engine/core/TaskPool.h"
#include "engine/res/PictureImport.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

class ThumbnailLoader {
public:
    using Callback = std::function<void(engine::Texture*)>;

    ThumbnailLoader(int width, int height);
    ~ThumbnailLoader();
    ThumbnailLoader(const ThumbnailLoader&) = delete;
    ThumbnailLoader& operator=(const ThumbnailLoader&) = delete;

    static constexpr std::size_t MaxKept = 40;

    // Calls `callback` with the thumbnail of `file`: at once when it is made
    // already, else from a later Poll(). `tag` names the cell that shows it:
    // a newer request of the same tag replaces an older one not yet answered,
    // and the cell must stop showing the thumbnail it had before asking.
    void Request(const std::string& file, const void* tag, Callback callback);
    // The cell `tag` shows no thumbnail any more: a request of its is dropped.
    void Forget(const void* tag);
    void Poll();
    // Forgets every thumbnail and request; work in flight is thrown away.
    void Clear();
    // Thumbnails still being made.
    int Pending() const { return static_cast<int>(m_work.size()); }

private:
    // What a worker makes, shared with its task; the task's handle is kept
    // beside it, not in it, so neither keeps the other alive.
    struct Made {
        std::unique_ptr<engine::Texture> texture;
    };
    struct Work {
        std::shared_ptr<Made> made;
        engine::TaskHandle task;
    };

    void Answer(const std::string& file);
    void Hand(const void* tag, const std::string& file, const Callback& callback);
    void Trim();

    engine::PictureImport::Limits m_limits;
    std::map<std::string, std::unique_ptr<engine::Texture>> m_made;
    std::vector<std::string> m_madeOrder; // oldest first
    std::map<std::string, Work> m_work;
    std::map<const void*, std::pair<std::string, Callback>> m_waiting; // by tag
    std::map<const void*, std::string> m_shown;                        // by tag
};
