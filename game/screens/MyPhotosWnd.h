#pragma once
// MyPhotosWnd (package "PT"): the "My photos" series, the player's own
// photos. A grid of cards ("_List", items "PhotoCard"): the photo, its best
// stars (controller "_Star") and a remove button ("_DelBtn", then "_YesBtn"
// or "_NoBtn" on the card's "_Confirm" page). A tap on a card opens the
// difficulty window for that photo; the level starts when one is chosen
// and this window closes. "_AddBtn" opens the picker of the pictures folder;
// a picture dropped on the game's window comes in through the photos module.
// "_MsgLab" says how the last picture went.
//
// The cards' pictures are thumbnails made on the workers (ThumbnailLoader),
// polled by Tick.

#include "engine/ui/Forward.h"
#include "game/screens/PhotoImporter.h"
#include "game/screens/ThumbnailLoader.h"
#include "game/ui/BaseWnd.h"

#include <memory>
#include <string>

class DiffLevelWnd;
class PhotoPickerWnd;

class MyPhotosWnd final : public BaseWnd {
public:
    static constexpr const char* TitleKey = "我的照片";
    static constexpr const char* AddKey = "添加照片";
    static constexpr const char* HintKey = "点击“添加照片”，或把图片拖到游戏窗口上";
    static constexpr const char* EmptyKey = "还没有照片";
    static constexpr const char* ConfirmKey = "删除这张照片？";
    static constexpr const char* ImportingKey = "正在添加照片…";
    static constexpr const char* RemovedKey = "照片已删除";
    static constexpr int ThumbnailWidth = 180;
    static constexpr int ThumbnailHeight = 246;

    // The text key that tells the player how an import went.
    static const char* OutcomeKey(PhotoImporter::Outcome outcome);

    explicit MyPhotosWnd(PhotoImporter& importer);
    ~MyPhotosWnd() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "MyPhotosWnd"; }
    bool OnOpen() override;
    bool OnClose() override;
    bool Tick(int ms) override;
    void ChangeLge() override;

    // A picture is on its way (true) or the queue is empty.
    void ShowImporting(bool importing);
    // How an import went; an added photo is scrolled into view.
    void ShowOutcome(PhotoImporter::Outcome outcome, int id);

    engine::GList* List() const { return m_list; }
    PhotoPickerWnd* Picker() const { return m_picker.get(); }
    DiffLevelWnd* DiffLevel() const { return m_diffLevel.get(); }
    const ThumbnailLoader& Thumbnails() const { return m_thumbnails; }

private:
    void Refresh();
    void RenderCard(int index, engine::GObject* item);
    void OpenPhoto(int id);
    void RemovePhoto(int id);
    void OpenPicker();
    void ShowMessage(const char* key);

    PhotoImporter& m_importer; // the module's, which owns this window
    ThumbnailLoader m_thumbnails { ThumbnailWidth, ThumbnailHeight };
    std::unique_ptr<DiffLevelWnd> m_diffLevel;
    std::unique_ptr<PhotoPickerWnd> m_picker;
    const char* m_messageKey = nullptr; // shown again at the next opening
    engine::GList* m_list = nullptr;    // child of the content while open
};
