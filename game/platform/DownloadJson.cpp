#include "game/platform/DownloadJson.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/res/PictureFit.h"
#include "engine/res/Texture.h"
#include "game/platform/AppFolders.h"


namespace {

void LogFailure(const std::string& url, const engine::FetchResult& result)
{
    engine::Log::Warning("download failed: " + url + " (" + result.Describe() + ")");
}

// A picture decoded on the download worker, waiting for the fetch's callback.
struct DecodedPicture {
    std::unique_ptr<engine::Texture> texture;
    std::string error; // SDL's reason when the bytes were not a picture
};

// Runs on the download worker: no Log here (the callback logs), and SDL's
// error text is the worker's own, so it is read here.
void DecodePicture(const std::string& bytes, PictureBox box, DecodedPicture& decoded)
{
    decoded.texture = engine::Texture::DecodeBytes(bytes, decoded.error);
    const bool fits = !decoded.texture || box.width <= 0 || box.height <= 0 ||
                      (decoded.texture->Width() == box.width && decoded.texture->Height() == box.height);
    if (fits)
        return;
    decoded.texture = engine::PictureFit::Cover(*decoded.texture, box.width, box.height);
    if (!decoded.texture)
        decoded.error = "out of memory fitting the picture";
}

} // namespace

DownloadJson::DownloadJson() = default;

DownloadJson::~DownloadJson() { OnQuit(); }

void DownloadJson::OnQuit()
{
    m_downloader.Shutdown();
    m_services.Shutdown();
}

void DownloadJson::Update(float)
{
    // When time moves frame by frame (headless, tests), a fetch in flight
    // lands in the next frame, not after however many frames the machine ran
    // meanwhile: such a run shows the same thing on the same frame every time.
    const engine::Runtime* run = engine::Runtime::Current();
    if (run && run->GetClock().Stepped())
        m_downloader.WaitUntilIdle(SteppedWaitCap);
    Poll();
}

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

engine::FetchId DownloadJson::DownImg(const std::string& url, PictureCallback callback, PictureBox box)
{
    engine::FetchRequest request = Request(url);
    request.normalize = true;
    // Shared by the worker step and the callback; a cancelled fetch's worker
    // step writes only into it.
    auto decoded = std::make_shared<DecodedPicture>();
    request.onWorker = [decoded, box](engine::FetchResult& result) {
        DecodePicture(result.body, box, *decoded);
        result.body.clear(); // the bytes are not needed past here
    };
    return m_downloader.Fetch(std::move(request), [url, decoded, callback = std::move(callback)](engine::FetchResult& result) {
        if (!result.Ok())
            LogFailure(url, result);
        else if (!decoded->texture)
            engine::Log::Warning("download is not a picture: " + url + " (" + decoded->error + ")");
        if (callback)
            callback(std::move(decoded->texture));
    });
}

engine::FetchId DownloadJson::ServiceFetch(engine::FetchRequest request, engine::Downloader::Callback callback)
{
    request.limits = m_serviceLimits;
    return m_services.Fetch(std::move(request), std::move(callback));
}

engine::FetchId DownloadJson::ServiceText(const std::string& url, TextCallback callback)
{
    engine::FetchRequest request;
    request.url = url;
    return ServiceAnswer(std::move(request), std::move(callback));
}

engine::FetchId DownloadJson::ServicePost(const std::string& url, std::string body, std::string contentType,
                                          TextCallback callback)
{
    engine::FetchRequest request;
    request.url = url;
    request.http = {"POST", {"Content-Type: " + contentType}, std::move(body)};
    return ServiceAnswer(std::move(request), std::move(callback));
}

engine::FetchId DownloadJson::ServiceAnswer(engine::FetchRequest request, TextCallback callback)
{
    request.normalize = true;
    const std::string url = request.url;
    return ServiceFetch(std::move(request), [url, callback = std::move(callback)](engine::FetchResult& result) {
        if (!result.Ok())
            LogFailure(url, result);
        if (callback)
            callback(result.Ok() ? result.body : std::string());
    });
}
