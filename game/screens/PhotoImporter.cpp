#include "game/screens/PhotoImporter.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/res/JpegEncoder.h"
#include "engine/res/Texture.h"
#include "game/progress/PhotoAlbum.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Refusal = engine::PictureImport::Refusal;

PhotoImporter::Outcome OutcomeOf(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None: return PhotoImporter::Outcome::Added;
    case Refusal::Unreadable: return PhotoImporter::Outcome::Unreadable;
    case Refusal::TooLargeFile: return PhotoImporter::Outcome::TooLargeFile;
    case Refusal::NotAPicture: return PhotoImporter::Outcome::NotAPicture;
    case Refusal::TooManyPixels: return PhotoImporter::Outcome::TooManyPixels;
    case Refusal::Damaged: return PhotoImporter::Outcome::Damaged;
    }
    return PhotoImporter::Outcome::Damaged;
}

// Writes `bytes` as `file` whole or not at all: a crash leaves at most the
// ".part" file, which the album clears away at the next start.
bool WriteWhole(const std::string& file, const std::string& bytes, std::string& detail)
{
    std::error_code error;
    fs::create_directories(fs::path(file).parent_path(), error);
    const std::string part = file + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            detail = "cannot write " + part;
            fs::remove(part, error);
            return false;
        }
    }
    fs::rename(part, file, error);
    if (error) {
        detail = "cannot rename " + part + ": " + error.message();
        fs::remove(part, error);
        return false;
    }
    return true;
}

} // namespace

// One picture on its way: the worker fills in the result, the main thread reads it after the task.
struct PhotoImporter::Job {
    int id = 0;
    std::string path;
    std::string file;
    Outcome outcome = Outcome::Damaged;
    std::string detail;
};

engine::PictureImport::Limits PhotoImporter::Limits()
{
    return { MaxFileBytes, MaxSide, PhotoAlbum::PictureWidth, PhotoAlbum::PictureHeight };
}

PhotoImporter::~PhotoImporter()
{
    // A worker may still write the file; the album will clear it away.
    if (m_task.Valid())
        m_task.Wait();
}

void PhotoImporter::Import(const std::string& path)
{
    PhotoAlbum* album = PhotoAlbum::Current();
    if (!album || PhotoAlbum::Folder().empty()) {
        m_report(Outcome::NoAlbum, 0);
        return;
    }
    if (album->Full()) {
        m_report(Outcome::AlbumFull, 0);
        return;
    }
    m_queue.push_back(path);
    if (!m_job)
        StartNext();
}

void PhotoImporter::StartNext()
{
    PhotoAlbum* album = PhotoAlbum::Current();
    if (m_queue.empty() || !album)
        return;
    m_job = std::make_shared<Job>();
    m_job->path = m_queue.front();
    m_queue.pop_front();
    m_job->id = album->TakeId();
    m_job->file = PhotoAlbum::FileOf(m_job->id);
    auto work = [job = m_job] {
        engine::PictureImport::Result imported = engine::PictureImport::FromFile(job->path, Limits());
        job->outcome = OutcomeOf(imported.refusal);
        job->detail = imported.detail;
        if (!imported.picture)
            return;
        std::string bytes;
        if (!engine::JpegEncoder::Encode(*imported.picture, engine::JpegEncoder::DefaultQuality, bytes, job->detail) ||
            !WriteWhole(job->file, bytes, job->detail))
            job->outcome = Outcome::NotSaved;
    };
    engine::Runtime* run = engine::Runtime::Current();
    engine::TaskPool* workers = run ? run->Workers() : nullptr;
    if (workers) {
        m_task = workers->Submit(std::move(work));
    } else {
        m_task = {};
        work();
    }
}

void PhotoImporter::Poll()
{
    if (!m_job)
        return;
    // When time moves frame by frame (headless, tests) the photo lands in the
    // next frame, however long the worker takes: such a run is the same every time.
    const engine::Runtime* run = engine::Runtime::Current();
    if (m_task.Valid() && run && run->GetClock().Stepped())
        m_task.Wait();
    if (m_task.Valid() && !m_task.Finished())
        return;
    m_task = {};
    std::shared_ptr<Job> job = std::move(m_job);
    Finish(*job);
    // The report may have queued another picture and started it already.
    if (!m_job)
        StartNext();
}

void PhotoImporter::Finish(Job& job)
{
    PhotoAlbum* album = PhotoAlbum::Current();
    if (job.outcome == Outcome::Added && !(album && album->Add(job.id))) {
        std::error_code error;
        fs::remove(job.file, error);
        job.outcome = album && album->Full() ? Outcome::AlbumFull : Outcome::NotSaved;
    }
    if (job.outcome == Outcome::Added)
        engine::Log::Info("照片已添加：" + job.path + " -> " + job.file);
    else
        engine::Log::Warning("照片未添加：" + job.path + " (" + job.detail + ")");
    m_report(job.outcome, job.outcome == Outcome::Added ? job.id : 0);
}
