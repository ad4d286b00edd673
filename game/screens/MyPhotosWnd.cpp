/*
 * Shows the album as a list of cards and keeps one status line in step with the importer. The
 * window holds no copy of the photos: Refresh reads their count, RenderCard reads one photo by
 * index, and a removal, or an addition while open, runs Refresh again. Outcomes are stored in
 * m_messageKey even while closed; the importing text is shown in its place without overwriting it.
 * Thumbnails arrive through Tick. The difficulty window and the picker are made on first use and
 * then reused.
 */
#include "game/screens/MyPhotosWnd.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GList.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GObjectRef.h"
#include "game/progress/PhotoAlbum.h"
#include "game/screens/DiffLevelWnd.h"
#include "game/screens/PhotoPickerWnd.h"
#include "game/ui/LgeText.h"

namespace {

void SetPage(engine::GComponent& owner, const char* controller, int page)
{
    if (engine::Controller* c = owner.GetController(controller))
        c->SetSelectedIndex(page);
}

// Replaces the click handlers of `owner`'s child `name`; the tap goes no further up.
void OnChildClick(engine::GComponent& owner, const char* name, std::function<void()> action)
{
    engine::GObject* child = owner.GetChild(name);
    if (!child)
        return;
    child->OnClick().Set([action = std::move(action)](engine::EventContext& event) {
        // The card has a click handler of its own; without this a tap on "_DelBtn" would also open
        // the photo.
        event.StopPropagation();
        action();
    });
}

} // namespace

const char* MyPhotosWnd::OutcomeKey(PhotoImporter::Outcome outcome)
{
    using Outcome = PhotoImporter::Outcome;
    switch (outcome) {
    case Outcome::Added: return "照片已添加"; // i18n
    case Outcome::AlbumFull: return "照片已满，请先删除一些照片"; // i18n
    case Outcome::NoAlbum: return "这里无法保存照片"; // i18n
    case Outcome::Unreadable: return "无法打开这个文件"; // i18n
    case Outcome::TooLargeFile: return "文件太大（最大50 MB）"; // i18n
    case Outcome::NotAPicture: return "这不是JPEG或PNG图片"; // i18n
    case Outcome::TooManyPixels: return "图片太大（最大12000×12000像素）"; // i18n
    case Outcome::Damaged: return "图片已损坏，无法读取"; // i18n
    case Outcome::NotSaved: return "照片保存失败"; // i18n
    }
    return "";
}

MyPhotosWnd::MyPhotosWnd(PhotoImporter& importer) : m_importer(importer) {}

MyPhotosWnd::~MyPhotosWnd() = default;

bool MyPhotosWnd::OnOpen()
{
    OnChildClick(*GetContent(), "_CloseBtn", [this] { Close(); });
    OnChildClick(*GetContent(), "_AddBtn", [this] { OpenPicker(); });
    m_list = FindChildAs<engine::GList>("_List");
    // The renderer is in place before Refresh sets the number of items it will be called for.
    if (m_list)
        m_list->SetItemRenderer([this](int index, engine::GObject* item) { RenderCard(index, item); });
    Refresh();
    ShowMessage(m_importer.Busy() ? ImportingKey : m_messageKey);
    return BaseWnd::OnOpen();
}

bool MyPhotosWnd::OnClose()
{
    m_list = nullptr;
    const bool closed = BaseWnd::OnClose();
    // After the content: no loader shows a thumbnail any more.
    m_thumbnails.Clear();
    return closed;
}

bool MyPhotosWnd::Tick(int ms)
{
    m_thumbnails.Poll();
    return BaseWnd::Tick(ms);
}

void MyPhotosWnd::ChangeLge()
{
    SetLgeText(FindChild("_TitleLab"), TitleKey);
    SetLgeText(FindChild("_AddBtn"), AddKey);
    SetLgeText(FindChild("_HintLab"), HintKey);
    SetLgeText(FindChild("_EmptyLab"), EmptyKey);
    ShowMessage(m_messageKey);
    if (m_list)
        m_list->Refresh();
    BaseWnd::ChangeLge();
}

// When nothing is on its way, the last outcome comes back instead of a blank line.
void MyPhotosWnd::ShowImporting(bool importing) { ShowMessage(importing ? ImportingKey : m_messageKey); }

void MyPhotosWnd::ShowOutcome(PhotoImporter::Outcome outcome, int id)
{
    m_messageKey = OutcomeKey(outcome);
    // With two pictures queued, the first report still finds the importer busy, so the line goes
    // on saying that photos are being added; the second finds the queue empty and shows its own
    // outcome.
    ShowMessage(m_importer.Busy() ? ImportingKey : m_messageKey);
    if (outcome != PhotoImporter::Outcome::Added || !IsOpen())
        return;
    // The list must count the new photo before it can scroll to its index.
    Refresh();
    const PhotoAlbum* album = PhotoAlbum::Current();
    if (m_list && album)
        m_list->ScrollToView(album->IndexOf(id));
}

void MyPhotosWnd::ShowMessage(const char* key)
{
    // The key is null until the first outcome or removal, which gives an empty line.
    if (IsOpen())
        SetLgeText(FindChild("_MsgLab"), key ? key : "");
}

void MyPhotosWnd::Refresh()
{
    const PhotoAlbum* album = PhotoAlbum::Current();
    const int count = album ? static_cast<int>(album->Photos().size()) : 0;
    if (engine::GObject* empty = FindChild("_EmptyLab"))
        empty->SetVisible(count == 0);
    if (m_list)
        m_list->SetNumItems(count);
}

void MyPhotosWnd::RenderCard(int index, engine::GObject* item)
{
    const PhotoAlbum* album = PhotoAlbum::Current();
    engine::GComponent* card = item ? item->AsComponent() : nullptr;
    if (!album || !card || index < 0 || index >= static_cast<int>(album->Photos().size()))
        return;
    // A copy, and the handlers below keep the id rather than the index: removing a photo shifts
    // the indices of those after it, while an id still names the same photo.
    const PhotoAlbum::Photo photo = album->Photos()[index];
    SetPage(*card, "_Star", photo.stars);
    // A reused card may still be on the confirm page of the photo it showed before.
    SetPage(*card, "_Confirm", 0);
    SetLgeText(card->GetChild("_ConfirmLab"), ConfirmKey);
    card->OnClick().Set([this, id = photo.id](engine::EventContext&) { OpenPhoto(id); });
    OnChildClick(*card, "_DelBtn", [card] { SetPage(*card, "_Confirm", 1); });
    OnChildClick(*card, "_NoBtn", [card] { SetPage(*card, "_Confirm", 0); });
    OnChildClick(*card, "_YesBtn", [this, id = photo.id] { RemovePhoto(id); });

    auto* icon = card->GetChildAs<engine::GLoader>("icon");
    if (!icon)
        return;
    // The cell is reused for another photo: it shows nothing until that one's thumbnail is made.
    icon->SetTexture(nullptr);
    // The texture comes in a later Poll, when the loader may be gone; the weak reference then
    // yields null and the result is dropped.
    m_thumbnails.Request(PhotoAlbum::FileOf(photo.id), card, [ref = icon->WeakRef()](engine::Texture* texture) {
        if (auto* loader = dynamic_cast<engine::GLoader*>(ref.Get()))
            loader->SetTexture(texture);
    });
}

void MyPhotosWnd::OpenPhoto(int id)
{
    if (!m_diffLevel)
        m_diffLevel = std::make_unique<DiffLevelWnd>();
    m_diffLevel->Open();
    // The callback closes this window whatever its argument; until it runs, the photo list stays
    // open behind the difficulty window.
    m_diffLevel->ShowLevel(id, DiffLevelWnd::KindPhoto, [this](bool) { Close(); });
}

void MyPhotosWnd::RemovePhoto(int id)
{
    PhotoAlbum* album = PhotoAlbum::Current();
    // A failed removal leaves the cards and the message as they were.
    if (!album || !album->Remove(id))
        return;
    m_messageKey = RemovedKey;
    ShowMessage(m_messageKey);
    Refresh();
}

void MyPhotosWnd::OpenPicker()
{
    if (!m_picker)
        m_picker = std::make_unique<PhotoPickerWnd>();
    m_picker->Open();
    m_picker->SetOnChosen([this](const std::string& path) {
        // Import may refuse at once and report through ShowOutcome. Busy() is then false if
        // nothing else is queued, so the next line shows that refusal again rather than hiding it.
        m_importer.Import(path);
        ShowImporting(m_importer.Busy());
    });
}
