/*
 * Loads a .jpg picture for a loader through DownloadJson, shrinks it on arrival and shows it. Show
 * records the request's id in m_pending; Arrived removes that id and keeps the shrunk texture in
 * m_pictures, which owns what the loaders display. Clear cancels what is pending and frees the
 * textures, so the loaders must be done with them by then.
 */
#include "game/screens/PictureThumbnails.h"

#include "engine/res/Texture.h"
#include "engine/ui/GLoader.h"
#include "game/platform/AppFolders.h"
#include "game/platform/DownloadJson.h"

#include <algorithm>
#include <cmath>

PictureThumbnails::PictureThumbnails() = default;

// Clear cancels the pending requests, whose callbacks hold this object's pointer.
PictureThumbnails::~PictureThumbnails() { Clear(); }

void PictureThumbnails::Show(engine::GLoader* loader, const std::string& name)
{
    DownloadJson* downloads = DownloadJson::Current();
    if (!loader || !downloads)
        return;
    loader->Clear();
    const std::string path = AppFolders::PictureFolder() + "/" + name + ".jpg";
    // The id is known only once the request is made; the callback runs later, from a frame's poll.
    auto id = std::make_shared<engine::FetchId>(0);
    *id = downloads->DownImg(path, [this, id, ref = loader->WeakRef()](std::unique_ptr<engine::Texture> picture) {
        Arrived(*id, ref, std::move(picture));
    });
    m_pending.push_back(*id);
}

void PictureThumbnails::Arrived(engine::FetchId id, engine::GObjectRef loader, std::unique_ptr<engine::Texture> picture)
{
    m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), id), m_pending.end());
    // The weak reference gives null once the loader is gone. The id is dropped before this check,
    // so Pending stays right either way.
    auto* shown = dynamic_cast<engine::GLoader*>(loader.Get());
    if (!shown || !picture)
        return;
    // Twice the design size stays sharp on the larger screens.
    const int width = static_cast<int>(std::ceil(shown->Width() * 2));
    const int height = static_cast<int>(std::ceil(shown->Height() * 2));
    // A loader 100.5 wide and 80 high gives a box of 201 by 160.
    std::unique_ptr<engine::Texture> small = picture->ShrunkToFit(width, height);
    if (!small)
        return;
    shown->SetTexture(small.get());
    m_pictures.push_back(std::move(small));
}

void PictureThumbnails::Clear()
{
    if (DownloadJson* downloads = DownloadJson::Current()) {
        for (engine::FetchId id : m_pending)
            downloads->Cancel(id);
    }
    m_pending.clear();
    m_pictures.clear();
}
