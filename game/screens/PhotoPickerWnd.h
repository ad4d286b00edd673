#pragma once
// PhotoPickerWnd (package "PT"): the player's pictures folder
// (UserPictureFolder), to choose a picture for "My photos". A grid
// ("_List", items "PickerCell") of the folders and the JPEG and PNG files of
// the folder shown, folders first, each by name; a picture's cell shows its
// thumbnail, made on the workers. A tap on a folder opens it, "_UpBtn" goes
// back up (never above the pictures folder), and a tap on a picture closes
// the window and hands its path to whoever opened it.
//
// Cell controller "_Kind": 0 a picture, 1 a folder, 2 a file that is no
// usable picture (its thumbnail could not be made).

#include "engine/ui/Forward.h"
#include "game/screens/ThumbnailLoader.h"
#include "game/ui/BaseWnd.h"

#include <functional>
#include <string>
#include <vector>

class PhotoPickerWnd final : public BaseWnd {
public:
    using Chosen = std::function<void(const std::string& path)>;

    static constexpr const char* TitleKey = "选择图片";
    static constexpr const char* EmptyKey = "这里没有图片";
    static constexpr const char* NoFolderKey = "找不到图片文件夹";
    static constexpr int ThumbnailSize = 180;
    // A folder lists at most this many entries (folders first).
    static constexpr std::size_t MaxEntries = 500;

    struct Entry {
        std::string path;
        std::string name; // shown; bytes that are not UTF-8 become "?"
        bool folder = false;
    };

    // The folders and JPEG/PNG files of `folder` (hidden ones left out),
    // folders first, each group by name, at most MaxEntries.
    static std::vector<Entry> List(const std::string& folder);

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "PhotoPickerWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    bool Tick(int ms) override;
    void ChangeLge() override;

    // Called with the chosen picture's path after the window has closed.
    void SetOnChosen(Chosen chosen) { m_chosen = std::move(chosen); }

    const std::string& Folder() const { return m_folder; }
    const std::vector<Entry>& Entries() const { return m_entries; }
    const ThumbnailLoader& Thumbnails() const { return m_thumbnails; }
    void OpenFolder(const std::string& folder);
    void GoUp();

private:
    void Fill();
    void RenderCell(int index, engine::GObject* item);
    void Choose(const Entry& entry);

    Chosen m_chosen;
    std::string m_root;   // the pictures folder: the top the player may go up to
    std::string m_folder; // the folder shown
    std::vector<Entry> m_entries;
    ThumbnailLoader m_thumbnails { ThumbnailSize, ThumbnailSize };
    engine::GList* m_list = nullptr; // child of the content while open
};
