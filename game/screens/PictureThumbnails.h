#pragma once
// PictureThumbnails: level pictures shown small in loaders (the special
// series' cards and levels). Each picture is read from the game's picture
// folder through the downloads, shrunk to (twice) its loader's size when it arrives
// and kept here for as long as the loaders show it. A loader that is gone by
// then is skipped; a picture that cannot be read leaves its loader empty.

#include "engine/net/FetchQueue.h"
#include "engine/ui/Forward.h"
#include "engine/ui/GObjectRef.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
} // namespace engine

class PictureThumbnails {
public:
    PictureThumbnails();
    ~PictureThumbnails();
    PictureThumbnails(const PictureThumbnails&) = delete;
    PictureThumbnails& operator=(const PictureThumbnails&) = delete;

    // Empties `loader` and asks for "<picture folder>/<name>.jpg" for it.
    void Show(engine::GLoader* loader, const std::string& name);
    // Forgets every picture and every request still on its way (call it when
    // the loaders go).
    void Clear();
    int Pending() const { return static_cast<int>(m_pending.size()); }

private:
    void Arrived(engine::FetchId id, engine::GObjectRef loader, std::unique_ptr<engine::Texture> picture);

    std::vector<engine::FetchId> m_pending;
    std::vector<std::unique_ptr<engine::Texture>> m_pictures;
};
