#pragma once
// ThemeMgr: the theme window and the special-puzzle window. Its face is its
// messages:
//
//   OpenThemeWnd (close mode: 0 from the bar, 1 from the board)  -> 1
//       the theme window, made once, opened in that close mode
//   OpenSpecialPuzzleWnd   -> none   the special-puzzle window, made on first use
//   CloseSpecialPuzzleWnd  -> none   closes it if open and forgets it, so the
//                                    next opening makes a new one
//
// A forgotten special-puzzle window may be the one whose child window is
// just closing (a level start closes them from the difficulty window's close
// step), so it is dropped only at the next opening or with the module.

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

#include <memory>

class SpecialPuzzleWnd;
class ThemeWnd;

class ThemeMgr final : public MessageModule, public IModule {
public:
    ThemeMgr();
    ~ThemeMgr() override;

    void Init() override;
    void Release() override;

    ThemeWnd* Themes() const { return m_themeWnd.get(); }
    SpecialPuzzleWnd* SpecialPuzzles() const { return m_specialPuzzleWnd.get(); }

private:
    void OpenSpecialPuzzles();
    void CloseSpecialPuzzles();

    std::unique_ptr<ThemeWnd> m_themeWnd;
    std::unique_ptr<SpecialPuzzleWnd> m_specialPuzzleWnd;
    std::unique_ptr<SpecialPuzzleWnd> m_forgotten;
};
