#pragma once
// DownloadJson: the one place the game fetches something by address: texts
// from servers, pictures from servers or from the game's own picture folder,
// and files saved into the persistent-data folder. Every fetch ends in
// exactly one callback, run on the main thread from Update() (the frame's
// poll); nothing is ever called back from inside DownJson or DownImg.
//
//   text    DownJson(url, cb)        cb(body), or cb("") on any failure
//   file    DownJson(url, cb, name)  cb("11") once saved, or cb("") on failure
//   picture DownImg(url, cb)         cb(texture), or cb(nullptr) on failure
//   picture DownImg(url, cb, box)    the same, cut to the box's proportions
//                                    around the centre and scaled to fill it
//
// Local addresses ("file://..." or an absolute path) are read only inside the
// picture folder and the persistent-data folder (AppFolders). Every failure
// leaves a log line with the address and the reason. Pictures are decoded on
// the download worker as soon as their bytes arrive; the callback hands the
// texture over on the main thread.
//
// Fetches of outside services (analytics batches, log uploads, the promotion
// server) go through the Service* calls: they run on a lane of their own,
// with limits of their own, so a slow or stalled server never holds up the
// game's pictures, and a stepped frame does not wait for them.
//
// The host component of the run, its current one while it lives
// (ScopedCurrent). After OnQuit (or destruction) no callback runs.

#include "engine/core/Component.h"
#include "engine/core/ScopedCurrent.h"
#include "engine/net/Downloader.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

// The size a fetched picture is made to fill; zero leaves it as decoded.
struct PictureBox {
    int width = 0;
    int height = 0;
};

class DownloadJson final : public engine::Component, public engine::ScopedCurrent<DownloadJson> {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using PictureCallback = std::function<void(std::unique_ptr<engine::Texture>)>;

    // The answer of a file fetch whose file was written.
    static constexpr const char* SavedAnswer = "11";

    DownloadJson();
    ~DownloadJson() override;

    // A text fetch when `name` is empty; otherwise a file fetch into the
    // persistent-data folder under `name`, a plain file name (a name with a
    // separator, "..", or an absolute path is refused). The address of a
    // file fetch is used as given; a text fetch normalises it first.
    engine::FetchId DownJson(const std::string& url, TextCallback callback, const std::string& name = "");
    engine::FetchId DownImg(const std::string& url, PictureCallback callback, PictureBox box = {});
    // The fetch's callback will not run (for a caller that goes away first).
    void Cancel(engine::FetchId id) { m_downloader.Cancel(id); }

    // A service's text (GET): cb(body), or cb("") on any failure (logged).
    engine::FetchId ServiceText(const std::string& url, TextCallback callback);
    // A report to a service (POST of `body`): cb(answer), or cb("") on failure.
    engine::FetchId ServicePost(const std::string& url, std::string body, std::string contentType,
                                TextCallback callback);
    // Any request on the services lane, run under the services' limits; the
    // callback gets the result as it came (failures are not logged here).
    engine::FetchId ServiceFetch(engine::FetchRequest request, engine::Downloader::Callback callback);
    void CancelService(engine::FetchId id) { m_services.Cancel(id); }

    // Timeouts and the size cap of the fetches started from now on.
    void SetLimits(const engine::FetchLimits& limits) { m_limits = limits; }
    const engine::FetchLimits& Limits() const { return m_limits; }
    void SetServiceLimits(const engine::FetchLimits& limits) { m_serviceLimits = limits; }
    const engine::FetchLimits& ServiceLimits() const { return m_serviceLimits; }
    // Service fetches whose callback has not run yet.
    std::size_t ServicesPending() const { return m_services.Pending(); }

    // Runs the callbacks of the fetches finished since the last frame.
    void Update(float deltaSeconds) override;
    std::size_t Poll() { return m_downloader.Poll() + m_services.Poll(); }
    // Fetches finished on the worker whose callbacks wait for the next poll.
    std::size_t Ready() const { return m_downloader.Ready(); }
    void OnQuit() override;

    // How long a stepped frame waits at most for fetches in flight (a slow
    // server must not freeze a headless run).
    static constexpr std::chrono::milliseconds SteppedWaitCap{2000};

private:
    engine::FetchRequest Request(const std::string& url) const;
    // A service fetch whose callback takes the answer's text ("" on failure).
    engine::FetchId ServiceAnswer(engine::FetchRequest request, TextCallback callback);

    engine::FetchLimits m_limits;
    engine::FetchLimits m_serviceLimits {.connectTimeoutMs = 5000, .totalTimeoutMs = 15000,
                                         .maxBytes = 4u * 1024u * 1024u, .maxRedirects = 3};
    engine::Downloader m_downloader;
    engine::Downloader m_services;
};
