#pragma once
// PhotoImporter: puts the player's pictures into the album, one after the
// other. The slow part (reading, checking, decoding, turning, cutting,
// scaling, encoding and writing the photo's file; engine::PictureImport) runs
// on the run's workers, so the game goes on meanwhile; Poll(), on the main
// thread, adds each finished photo to the album and reports how it went
// (with time stepped frame by frame, as headless, it waits for the worker, so
// a photo lands in the frame after it was asked for).
//
//   Import(path) -> queued -> on a worker: PictureImport + JpegEncoder, the
//   file written as "<id>.jpg.part" and renamed -> Poll(): album.Add(id) ->
//   report(Outcome::Added, id)
//
// Anything refused leaves nothing behind: no file, no album entry.

#include "engine/core/TaskPool.h"
#include "engine/res/PictureImport.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

class PhotoImporter {
public:
    enum class Outcome {
        Added,
        AlbumFull,
        NoAlbum,       // no album or no data folder to keep photos in
        Unreadable,
        TooLargeFile,
        NotAPicture,
        TooManyPixels,
        Damaged,
        NotSaved,      // the disk or the store refused the photo
    };
    using Report = std::function<void(Outcome outcome, int id)>;

    static constexpr std::uint64_t MaxFileBytes = 50ull * 1024 * 1024;
    static constexpr int MaxSide = 12000;
    // What a player's picture must be, and the size it is kept at.
    static engine::PictureImport::Limits Limits();

    explicit PhotoImporter(Report report) : m_report(std::move(report)) {}
    ~PhotoImporter();
    PhotoImporter(const PhotoImporter&) = delete;
    PhotoImporter& operator=(const PhotoImporter&) = delete;

    // Queues the picture at `path`; an album that is full refuses at once.
    void Import(const std::string& path);
    // Adds the photo finished since the last call (and reports it), then
    // starts the next one queued.
    void Poll();
    bool Busy() const { return m_job != nullptr || !m_queue.empty(); }

private:
    struct Job;

    void StartNext();
    void Finish(Job& job);

    Report m_report;
    std::deque<std::string> m_queue;
    std::shared_ptr<Job> m_job; // shared with the worker running it
    engine::TaskHandle m_task;  // kept apart from the job, which the task holds
};
