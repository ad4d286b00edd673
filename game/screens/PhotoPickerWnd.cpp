/*
 * Browses the folders under one root and hands back the path of the picture tapped. OpenFolder and
 * GoUp only settle m_folder; Fill then rebuilds everything shown from it, so the entries, cells,
 * path label and up button change together. Cells refer to m_entries by index, and their
 * thumbnails come later through Tick. Choosing a folder loops back into OpenFolder, while choosing
 * a picture closes the window before the callback runs.
 */
#include "game/screens/PhotoPickerWnd.h"

#include "engine/text/Utf8.h"
#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GList.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GObjectRef.h"
#include "game/platform/UserPictureFolder.h"
#include "game/ui/LgeText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

enum CellKind { PictureCell = 0, FolderCell = 1, UnusableCell = 2 };

void SetPage(engine::GComponent& owner, const char* controller, int page)
{
    if (engine::Controller* c = owner.GetController(controller))
        c->SetSelectedIndex(page);
}

// Judges by the extension alone, in any case, so "A.JPG" passes. The content is not looked at: a
// file that only has the name of a picture is listed, and its cell changes page when the thumbnail
// fails. The unsigned char matters because tolower is undefined for negative values.
bool IsPictureName(const fs::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".jpg" || extension == ".jpeg" || extension == ".png";
}

// A file name as the text field can show it.
std::string Shown(const std::string& name)
{
    if (engine::IsValidUtf8(name))
        return name;
    std::string shown;
    for (unsigned char c : name)
        shown.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return shown;
}

} // namespace

std::vector<PhotoPickerWnd::Entry> PhotoPickerWnd::List(const std::string& folder)
{
    std::vector<Entry> folders, pictures;
    std::error_code error;
    // The error_code forms do not throw. A folder that cannot be opened gives an empty list, and a
    // failed step ends the listing with what was found so far. An error from examining one entry
    // only skips it, since increment resets the code.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        if (name.empty() || name[0] == '.')
            continue;
        if (it->is_directory(error))
            folders.push_back({ path.string(), Shown(name), true });
        else if (it->is_regular_file(error) && IsPictureName(path))
            pictures.push_back({ path.string(), Shown(name), false });
    }
    // Compares bytes of the shown name, so "Zoo" sorts before "apple".
    const auto byName = [](const Entry& a, const Entry& b) { return a.name < b.name; };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(pictures.begin(), pictures.end(), byName);
    folders.insert(folders.end(), pictures.begin(), pictures.end());
    // Cut after joining, so pictures go first: 480 folders and 100 pictures make 580 entries, of
    // which all 480 folders and the first 20 pictures stay.
    if (folders.size() > MaxEntries)
        folders.resize(MaxEntries);
    return folders;
}

bool PhotoPickerWnd::OnOpen()
{
    if (engine::GObject* close = FindChild("_CloseBtn"))
        close->OnClick().Set([this](engine::EventContext&) { Close(); });
    if (engine::GObject* up = FindChild("_UpBtn"))
        up->OnClick().Set([this](engine::EventContext&) { GoUp(); });
    m_list = FindChildAs<engine::GList>("_List");
    if (m_list)
        m_list->SetItemRenderer([this](int index, engine::GObject* item) { RenderCell(index, item); });
    m_root = UserPictureFolder::Find();
    if (!m_root.empty())
        m_root = fs::path(m_root).lexically_normal().string();
    // GoUp and Fill compare paths as strings, so the root must have the form parent_path gives.
    // "/pics/./a/" is normalized to "/pics/a/" and becomes "/pics/a" here; a lone "/" is kept.
    if (m_root.size() > 1 && m_root.back() == '/')
        m_root.pop_back();
    m_folder = m_root;
    Fill();
    return BaseWnd::OnOpen();
}

bool PhotoPickerWnd::OnClose()
{
    m_list = nullptr;
    // The content goes before the thumbnails, so no loader is left showing a texture that has been
    // cleared.
    const bool closed = BaseWnd::OnClose();
    m_thumbnails.Clear();
    m_entries.clear();
    return closed;
}

bool PhotoPickerWnd::Tick(int ms)
{
    m_thumbnails.Poll();
    return BaseWnd::Tick(ms);
}

void PhotoPickerWnd::ChangeLge()
{
    SetLgeText(FindChild("_TitleLab"), TitleKey);
    SetLgeText(FindChild("_EmptyLab"), m_root.empty() ? NoFolderKey : EmptyKey);
    BaseWnd::ChangeLge();
}

void PhotoPickerWnd::OpenFolder(const std::string& folder)
{
    // Copied before Fill runs: `folder` may be the path of an element of m_entries, which Fill
    // replaces.
    m_folder = folder;
    Fill();
}

void PhotoPickerWnd::GoUp()
{
    if (m_folder == m_root)
        return;
    // Lexically, the way the player came down, and never above the top.
    const fs::path parent = fs::path(m_folder).parent_path();
    // With root "/pics", going up from "/pics/a/b" gives "a", so "/pics/a" opens; from "/pics/a"
    // it gives "." and the root opens. A folder outside, such as "/x/y", gives "../x" and also
    // lands on the root, as does an empty result, when no relative path exists.
    const fs::path below = parent.lexically_relative(m_root);
    const bool top = below.empty() || below == "." || *below.begin() == "..";
    OpenFolder(top ? m_root : parent.string());
}

void PhotoPickerWnd::Fill()
{
    if (!IsOpen())
        return;
    m_entries = m_folder.empty() ? std::vector<Entry>() : List(m_folder);
    // The cells let go of the last folder's thumbnails before they are freed.
    if (m_list)
        m_list->SetNumItems(0);
    m_thumbnails.Clear();
    if (m_list) {
        // The entries are already the new folder's, and the old thumbnails are gone, so what
        // RenderCell requests from here on is not cleared again.
        m_list->SetNumItems(static_cast<int>(m_entries.size()));
        m_list->SetScrollY(0.0f);
    }
    const bool atTop = m_folder == m_root;
    if (engine::GObject* up = FindChild("_UpBtn"))
        up->SetVisible(!atTop);
    SetUiText(FindChild("_PathLab"), atTop || m_folder.empty() ? std::string() : Shown(fs::path(m_folder).filename().string()));
    if (engine::GObject* empty = FindChild("_EmptyLab")) {
        empty->SetVisible(m_entries.empty());
        SetLgeText(empty, m_root.empty() ? NoFolderKey : EmptyKey);
    }
}

void PhotoPickerWnd::RenderCell(int index, engine::GObject* item)
{
    engine::GComponent* cell = item ? item->AsComponent() : nullptr;
    if (!cell || index < 0 || index >= static_cast<int>(m_entries.size()))
        return;
    const Entry& entry = m_entries[index];
    SetUiText(cell->GetChild("title"), entry.name);
    SetPage(*cell, "_Kind", entry.folder ? FolderCell : PictureCell);
    cell->OnClick().Set([this, index](engine::EventContext&) {
        // The entries may have been replaced or cleared since this cell was rendered, so the index
        // is checked again at the tap.
        if (index < static_cast<int>(m_entries.size()))
            Choose(m_entries[index]);
    });
    auto* icon = cell->GetChildAs<engine::GLoader>("icon");
    if (icon)
        icon->SetTexture(nullptr);
    if (!icon || entry.folder) {
        // A reused cell may have asked for a picture's thumbnail before; as a folder it must not
        // receive it.
        m_thumbnails.Forget(cell);
        return;
    }
    m_thumbnails.Request(entry.path, cell, [ref = cell->WeakRef(), iconRef = icon->WeakRef()](engine::Texture* texture) {
        auto* loader = dynamic_cast<engine::GLoader*>(iconRef.Get());
        engine::GObject* shown = ref.Get();
        // The cell or its icon may be gone by the time the thumbnail is ready.
        if (!loader || !shown)
            return;
        loader->SetTexture(texture);
        // A null texture means no thumbnail could be made. The next render of the cell sets the
        // page anew.
        if (!texture)
            SetPage(*shown->AsComponent(), "_Kind", UnusableCell);
    });
}

void PhotoPickerWnd::Choose(const Entry& entry)
{
    if (entry.folder) {
        OpenFolder(entry.path);
        // `entry` belonged to the list that OpenFolder has just replaced, so it must not be used
        // after that call.
        return;
    }
    // The path outlives the entries, which closing clears.
    CloseThen([this, path = entry.path] {
        // Calling an empty std::function would throw, and the window can be opened without a
        // callback.
        if (m_chosen)
            m_chosen(path);
    });
}
