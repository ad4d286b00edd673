/*
 * Moves work to one worker thread and matches the results to their callbacks by id. Fetch() files
 * the callback and queues a job; WorkerLoop() takes the jobs in order, gets each result from Run()
 * and pushes it to m_finished, where Poll() collects it. The worker never touches the callback
 * table, so only the job queue and the running flag need m_mutex.
 */
#include "engine/net/Downloader.h"

#include "engine/net/FileSaver.h"
#include "engine/net/LocalFileReader.h"
#include "engine/net/UrlNormalizer.h"

#include <optional>

namespace engine {

// m_worker is the last member declared, so the queue, mutex and condition variables already exist
// when WorkerLoop() starts using them.
Downloader::Downloader()
    : m_worker([this] { WorkerLoop(); })
{
}

Downloader::~Downloader() { Shutdown(); }

FetchId Downloader::Fetch(FetchRequest request, Callback onDone)
{
    if (m_stopping)
        return 0;
    // Ids start at 1, which leaves 0 free to mean that nothing was queued.
    const FetchId id = m_nextId++;
    m_callbacks.emplace(id, std::move(onDone));
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back({id, std::move(request)});
    }
    m_wake.notify_one();
    return id;
}

void Downloader::Cancel(FetchId id)
{
    m_callbacks.erase(id);
    std::lock_guard lock(m_mutex);
    // A job already on the worker is no longer in this queue: it runs on, save included, and
    // Poll() drops its result for want of a callback.
    std::erase_if(m_jobs, [id](const Job& job) { return job.id == id; });
}

std::size_t Downloader::Poll()
{
    std::size_t ran = 0;
    for (FinishedFetch& fetch : m_finished.TakeAll()) {
        auto found = m_callbacks.find(fetch.id);
        if (found == m_callbacks.end())
            continue; // cancelled
        // Out of the table first: the callback may start new fetches.
        Callback callback = std::move(found->second);
        m_callbacks.erase(found);
        if (callback)
            callback(fetch.result);
        ++ran;
        // The rest of this batch is dropped; Shutdown() has already cleared its callbacks.
        if (m_stopping)
            break; // a callback shut the downloads down
    }
    return ran;
}

void Downloader::Shutdown()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so the worker cannot miss it between testing its wait condition and
        // going to sleep.
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    m_callbacks.clear();
    m_finished.TakeAll();
}

void Downloader::WorkerLoop()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // Set in the same locked step as the pop, so WaitUntilIdle() cannot find the queue
            // empty and overlook the job in hand.
            m_running = true;
        }
        FetchResult result = Run(job.request);
        if (m_stopping)
            return;
        SaveAnswer(job.request, result);
        if (job.request.onWorker && result.Ok())
            job.request.onWorker(result);
        // Pushed before m_running is cleared, so a Poll() after a successful wait finds this
        // result.
        m_finished.Push({job.id, std::move(result)});
        {
            std::lock_guard lock(m_mutex);
            m_running = false;
        }
        m_idle.notify_all();
    }
}

bool Downloader::WaitUntilIdle(std::chrono::milliseconds cap)
{
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, cap, [this] { return m_stopping || (m_jobs.empty() && !m_running); });
}

FetchResult Downloader::Run(const FetchRequest& request) const
{
    if (request.answer)
        return request.answer();
    if (!request.saveName.empty() && !FileSaver::IsSafeName(request.saveName)) {
        FetchResult result;
        result.status = FetchStatus::Refused;
        result.error = "unsafe file name \"" + request.saveName + "\"";
        return result; // before any transfer: the answer could not be kept anyway
    }
    std::string url = request.url;
    if (request.normalize) {
        const std::optional<std::string> normalized = UrlNormalizer::Normalize(url);
        if (!normalized) {
            FetchResult result;
            result.status = FetchStatus::BadAddress;
            result.error = "not an address";
            return result;
        }
        url = *normalized;
    }
    if (HttpClient::IsHttpAddress(url))
        return m_http.Send(url, request.http, request.limits, m_stopping);
    // A local address with another method or a body, such as a POST to "/data/a.txt", falls
    // through to the unsupported scheme error.
    if (LocalFileReader::IsLocalAddress(url) && request.http.method == "GET" && request.http.body.empty())
        return LocalFileReader(request.localFolders).Read(url, request.limits.maxBytes);
    FetchResult result;
    result.status = FetchStatus::BadAddress;
    result.error = "unsupported scheme";
    return result;
}

void Downloader::SaveAnswer(const FetchRequest& request, FetchResult& result)
{
    if (request.saveName.empty() || !result.Ok())
        return;
    std::string error;
    if (!FileSaver::Save(request.saveFolder, request.saveName, result.body, error)) {
        // No longer Ok, so WorkerLoop() skips onWorker; the body stays in the result.
        result.status = FetchStatus::SaveFailed;
        result.error = error;
    }
}

} // namespace engine
