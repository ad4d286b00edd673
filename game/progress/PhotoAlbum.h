#pragma once
// PhotoAlbum: the player's own photos ("My photos"), in the order they were
// added, with the best stars of each, and the photo being played. Each photo
// is a 660 x 901 JPEG of its own in the data folder, "photos/<id>.jpg"; ids
// are never given twice, so nothing ever shows an older photo's stars or
// picture.
//
// Stored straight, in one write per change, under a key of its own:
//   "_KeyMyPhotos"  {"next":N,"keys":[id,...],"values":[stars,...]}
// The file is written before the album names it and the album forgets a
// photo before its file goes, so a crash at any moment leaves at most a file
// no photo names, which Load removes. Without a readable album (a damaged
// save started afresh, or none) the photos are found again from their files,
// without their stars.
//
// A photo is played as a level of kind PlayKind (StartLevel's third value)
// whose number is the photo's id; meanwhile the progress store's kind of
// play (_CurSpecialLv) is PlayingKind. Photos are played on the layouts of
// one line of the level catalogue, fixed per photo (LayoutLine).
//
// The run's album while it lives (ScopedCurrent); the photos module owns it.
// Main thread only.

#include "engine/core/ScopedCurrent.h"

#include <cstdint>
#include <string>
#include <vector>

class PhotoAlbum : public engine::ScopedCurrent<PhotoAlbum> {
public:
    static constexpr const char* StoreKey = "_KeyMyPhotos";
    static constexpr int PlayKind = 3;
    static constexpr std::int16_t PlayingKind = -3;
    static constexpr int MaxPhotos = 100;
    static constexpr int PictureWidth = 660;
    static constexpr int PictureHeight = 901;

    struct Photo {
        int id = 0;
        int stars = 0; // best clear: 0 none, 1 normal, 2 hard, 3 expert
    };

    PhotoAlbum() = default;

    // Reads the stored album and removes the files it does not name; an
    // absent or unreadable one (kept under the key + ".bad") is made again
    // from the photo files.
    void Load();

    const std::vector<Photo>& Photos() const { return m_photos; }
    bool Full() const { return static_cast<int>(m_photos.size()) >= MaxPhotos; }
    // The position of photo `id` in the album, or -1.
    int IndexOf(int id) const;
    // The best stars of photo `id`; 0 when it is not in the album.
    int Stars(int id) const;

    // The id the next photo gets, taken for good (even if that photo is never added).
    int TakeId();
    // Adds photo `id`, whose file is written; false when the album is full
    // or the store refuses (the album is then as before).
    bool Add(int id);
    // Forgets photo `id`, then deletes its file.
    bool Remove(int id);
    // Keeps `stars` when better than the photo's best.
    void RecordStars(int id, int stars);

    int Playing() const { return m_playing; }
    void SetPlaying(int id) { m_playing = id; }

    // The data folder's "photos" folder, and the file of photo `id` in it.
    static std::string Folder();
    static std::string FileOf(int id);
    // The line of the level catalogue whose layouts photo `id` is played on.
    static int LayoutLine(int id);

private:
    std::string ToJson() const;
    bool FromJson(const std::string& text);
    bool Save();
    void RemoveUnnamedFiles() const;

    std::vector<Photo> m_photos;
    int m_nextId = 1;
    int m_playing = 0;
};
