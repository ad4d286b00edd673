/*
 * Keeps the photo list in memory, mirrors it as one JSON text in the run's key-value store and
 * keeps the photo folder in step with it. Load comes first: it takes the stored text or, failing
 * that, the files, and then deletes whatever the list does not name. A new photo takes an id with
 * TakeId, has its file written at FileOf(id) and is then passed to Add; a Load in between would
 * delete the file. Changes to the list go through Save, and Add and Remove undo theirs when it
 * fails.
 */
#include "game/progress/PhotoAlbum.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/kv/KeyValueStore.h"
#include "game/config/PtLevels.h"
#include "game/platform/AppFolders.h"
#include "game/progress/ProgressStorage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileSuffix = ".jpg";
// Lines of the catalogue's upper range, where the layouts have the most pieces.
constexpr int kLayoutLines = 1000;

engine::KeyValueStore* RunStore()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? &run->Store() : nullptr;
}

// The id in a photo file's name ("12.jpg"), or 0.
int IdOfFile(const fs::path& file)
{
    // The comparison is exact, so "12.JPG" gives 0.
    if (file.extension() != kFileSuffix)
        return 0;
    // The whole stem must be a positive number: "12" gives 12, while "12a" stops short of the end,
    // "-3" is not above 0 and a number too big for int sets the error, so these give 0.
    const std::string stem = file.stem().string();
    int id = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
    return error == std::errc() && end == stem.data() + stem.size() && id > 0 ? id : 0;
}

std::vector<int> IdsOfFiles(const std::string& folder)
{
    std::vector<int> ids;
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return ids;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (const int id = IdOfFile(entry.path()))
            ids.push_back(id);
    }
    // Directory iteration has no fixed order; ascending ids follow the order in which TakeId hands
    // them out.
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

void PhotoAlbum::Load()
{
    m_photos.clear();
    m_nextId = 1;
    engine::KeyValueStore* store = RunStore();
    const std::string text = store ? store->GetString(StoreKey).value_or(std::string()) : std::string();
    if (!text.empty() && FromJson(text)) {
        RemoveUnnamedFiles();
        return;
    }
    // The photos themselves are worth more than their stars: without a
    // readable album (a damaged save started afresh, or none at all) it is
    // made again from the files, and a bad text is kept.
    if (!text.empty()) {
        engine::Log::Error("照片存档无法读取，已从照片文件重建：" + text.substr(0, 80));
        if (store)
            store->SetString(ProgressStorage::BackupKey(StoreKey), text);
    }
    // FromJson may have failed halfway, after adding some photos. m_nextId is not reset, so a next
    // id it had already read still counts.
    m_photos.clear();
    for (int id : IdsOfFiles(Folder())) {
        if (!Full())
            m_photos.push_back({ id, 0 });
        // Raised even for a file that a full album leaves out, so its id is not handed out again.
        // Files 3 and 7 give 8.
        m_nextId = std::max(m_nextId, id + 1);
    }
    RemoveUnnamedFiles();
    // With neither photos nor an old text there is nothing to record, so a new player's store
    // stays untouched.
    if (!m_photos.empty() || !text.empty())
        Save();
}

int PhotoAlbum::IndexOf(int id) const
{
    for (std::size_t i = 0; i < m_photos.size(); ++i) {
        if (m_photos[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

int PhotoAlbum::Stars(int id) const
{
    const int index = IndexOf(id);
    return index < 0 ? 0 : m_photos[index].stars;
}

int PhotoAlbum::TakeId() { return m_nextId++; }

bool PhotoAlbum::Add(int id)
{
    if (Full() || id <= 0 || IndexOf(id) >= 0)
        return false;
    m_photos.push_back({ id, 0 });
    m_nextId = std::max(m_nextId, id + 1);
    if (Save())
        return true;
    // Only the photo is taken back; m_nextId stays raised, which costs no more than unused ids.
    m_photos.pop_back();
    return false;
}

bool PhotoAlbum::Remove(int id)
{
    const int index = IndexOf(id);
    if (index < 0)
        return false;
    // Copied before the erase, so that a refused save can put it back in the same place.
    const Photo removed = m_photos[index];
    m_photos.erase(m_photos.begin() + index);
    if (!Save()) {
        m_photos.insert(m_photos.begin() + index, removed);
        return false;
    }
    std::error_code error;
    // A file already missing is no error here. One that cannot be deleted still counts as removed,
    // since the next Load finds it unnamed and tries again.
    fs::remove(FileOf(id), error);
    if (error)
        engine::Log::Warning("照片文件无法删除：" + FileOf(id) + " (" + error.message() + ")");
    return true;
}

void PhotoAlbum::RecordStars(int id, int stars)
{
    const int index = IndexOf(id);
    if (index < 0 || m_photos[index].stars >= stars)
        return;
    // The test above uses the raw value, the clamp only shapes what is kept: 5 over a best of 2 is
    // stored as 3. The new best stays in memory even when Save fails.
    m_photos[index].stars = std::clamp(stars, 0, 3);
    Save();
}

std::string PhotoAlbum::Folder()
{
    const std::string data = AppFolders::PersistentDataPath();
    return data.empty() ? std::string() : data + "/photos";
}

std::string PhotoAlbum::FileOf(int id)
{
    const std::string folder = Folder();
    return folder.empty() ? std::string() : folder + "/" + std::to_string(id) + kFileSuffix;
}

// Photos 12 and 1012 share line RandomLineBegin + 12. The id must not be negative, or the
// remainder would fall below the range.
int PhotoAlbum::LayoutLine(int id) { return PtLevels::RandomLineBegin + (id % kLayoutLines); }

std::string PhotoAlbum::ToJson() const
{
    nlohmann::ordered_json json;
    json["next"] = m_nextId;
    json["keys"] = nlohmann::ordered_json::array();
    json["values"] = nlohmann::ordered_json::array();
    for (const Photo& photo : m_photos) {
        // Both arrays grow together, because FromJson pairs keys[i] with values[i].
        json["keys"].push_back(photo.id);
        json["values"].push_back(photo.stars);
    }
    return json.dump();
}

bool PhotoAlbum::FromJson(const std::string& text)
{
    // With exceptions turned off, a syntax error gives a discarded value, which is no object and
    // so fails the first test. Each contains comes before its [], since [] on a const json needs
    // the key to exist.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("next") || !json["next"].is_number_integer() ||
        !json.contains("keys") || !json["keys"].is_array() || !json.contains("values") || !json["values"].is_array())
        return false;
    const nlohmann::json& keys = json["keys"];
    const nlohmann::json& values = json["values"];
    const std::size_t count = std::min(keys.size(), values.size());
    m_nextId = std::max(1, json["next"].get<int>());
    for (std::size_t i = 0; i < count; ++i) {
        if (!keys[i].is_number_integer() || !values[i].is_number_integer())
            return false;
        const int id = keys[i].get<int>();
        // Such entries are skipped without failing the text: next 5, keys [7,7,-1] and values
        // [9,1,2] leave one photo 7 with 3 stars and a next id of 8.
        if (id <= 0 || IndexOf(id) >= 0 || Full())
            continue;
        m_photos.push_back({ id, std::clamp(values[i].get<int>(), 0, 3) });
        m_nextId = std::max(m_nextId, id + 1);
    }
    return true;
}

bool PhotoAlbum::Save()
{
    engine::KeyValueStore* store = RunStore();
    if (store && store->SetString(StoreKey, ToJson()))
        return true;
    engine::Log::Error(std::string("存档写入失败：") + StoreKey);
    return false;
}

// The folder is the album's own: anything in it that no photo names is a
// leftover of an import cut short.
void PhotoAlbum::RemoveUnnamedFiles() const
{
    const std::string folder = Folder();
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return;
    // Collected first, because deleting during the iteration leaves it unspecified what the
    // iterator still sees.
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        // IdOfFile gives 0 for a foreign name and no photo has id 0, so such files go too;
        // subfolders stay.
        if (entry.is_regular_file(error) && IndexOf(IdOfFile(entry.path())) < 0)
            leftovers.push_back(entry.path());
    }
    for (const fs::path& file : leftovers)
        fs::remove(file, error);
}
