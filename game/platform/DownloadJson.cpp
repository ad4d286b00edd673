#include "game/platform/DownloadJson.h"

#include "engine/core/Log.h"
#include "engine/res/Texture.h"
#include "game/platform/AppFolders.h"

#include <SDL.h>
#include <SDL_image.h>

namespace {

DownloadJson* g_instance = nullptr;

void LogFailure(const std::string& url, const engine::FetchResult& result)
{
    engine::Log::Warning("download failed: " + url + " (" + result.Describe() + ")");
}

std::unique_ptr<engine::Texture> DecodePicture(const std::string& url, const std::string& bytes)
{
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = source ? IMG_Load_RW(source, 1) : nullptr;
    std::unique_ptr<engine::Texture> texture = engine::Texture::FromSurface(surface);
    if (!texture)
        engine::Log::Warning("download is not a picture: " + url + " (" + IMG_GetError() + ")");
    return texture;
}

} // namespace

DownloadJson::DownloadJson()
    : m_previous(g_instance)
{
    g_instance = this;
}

DownloadJson::~DownloadJson()
{
    m_downloader.Shutdown();
    if (g_instance == this)
        g_instance = m_previous;
}

DownloadJson* DownloadJson::inst() { return g_instance; }

engine::FetchRequest DownloadJson::Request(const std::string& url) const
{
    engine::FetchRequest request;
    request.url = url;
    request.limits = m_limits;
    request.localFolders = {AppFolders::PictureFolder(), AppFolders::PersistentDataPath()};
    return request;
}

engine::FetchId DownloadJson::DownJson(const std::string& url, TextCallback callback, const std::string& name)
{
    engine::FetchRequest request = Request(url);
    const bool toFile = !name.empty();
    if (toFile) {
        request.saveFolder = AppFolders::PersistentDataPath();
        request.saveName = name;
    } else {
        request.normalize = true;
    }
    return m_downloader.Fetch(std::move(request), [url, toFile, callback = std::move(callback)](engine::FetchResult& result) {
        if (!result.Ok())
            LogFailure(url, result);
        if (!callback)
            return;
        if (!result.Ok())
            callback(std::string());
        else
            callback(toFile ? std::string(SavedAnswer) : result.body);
    });
}

engine::FetchId DownloadJson::DownImg(const std::string& url, PictureCallback callback)
{
    engine::FetchRequest request = Request(url);
    request.normalize = true;
    return m_downloader.Fetch(std::move(request), [url, callback = std::move(callback)](engine::FetchResult& result) {
        std::unique_ptr<engine::Texture> texture;
        if (result.Ok())
            texture = DecodePicture(url, result.body);
        else
            LogFailure(url, result);
        if (callback)
            callback(std::move(texture));
    });
}
