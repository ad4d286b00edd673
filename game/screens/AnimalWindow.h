#pragma once
// AnimalWindow (package "PT", component "AnimalWnd"): the 16 baby-animal
// levels of special series 0, each with its picture and its stars
// ("_Star"); all are open. An entry opens the difficulty window for its
// level (kind 1); a level started there closes this window and the card
// window under it, as a series level does.

#include "engine/ui/Forward.h"
#include "game/screens/PictureThumbnails.h"
#include "game/ui/BaseWnd.h"

#include <memory>

class DiffLevelWnd;

class AnimalWindow final : public BaseWnd {
public:
    static constexpr const char* TitleKey = "特别拼图[大]";
    static constexpr int _LevelNum = 16;

    AnimalWindow();
    ~AnimalWindow() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "AnimalWnd"; }
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;
    void ChangeLge() override;

    // The picture of animal level i: "dongwu" + (i + 1).
    static std::string PictureName(int level) { return "dongwu" + std::to_string(level + 1); }

    DiffLevelWnd* Difficulty() const { return m_diffLevelWnd.get(); }
    engine::GList* List() const { return m_list; }

private:
    void RenderEntry(int index, engine::GObject* entry);
    void ChooseDifficulty(int level);

    int _BeginIndex = 0;
    std::unique_ptr<DiffLevelWnd> m_diffLevelWnd;
    PictureThumbnails m_pictures;
    engine::GList* m_list = nullptr; // a child of the content while open
};
