#pragma once
// LanguageWnd (package "PT"): the 13 languages as pictures in "_List", in
// the order of the language list; the one in use is selected. A tap sets that
// language at once (stored, and every open window re-applies its texts,
// this one included); "_OkBtn" closes the window. It lets the window below
// show through.

#include "engine/ui/Forward.h"
#include "game/ui/BaseWnd.h"

class LanguageWnd final : public BaseWnd {
public:
    static constexpr const char* TitleKey = "语言!";
    static constexpr const char* OkKey = "好的";

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "LanguageWnd"; }
    bool IsOpaque() override { return false; }
    bool OnOpen() override;
    bool OnClose() override;
    void ChangeLge() override;

    engine::GList* List() const { return m_list; }

private:
    void RenderEntry(int index, engine::GObject* entry);

    engine::GList* m_list = nullptr; // a child of the content while open
};
