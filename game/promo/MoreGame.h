#pragma once
// MoreGame: one promoted game of the maker, as the promotion server lists it
// (id, pkg_name, name, game_type, game_group, version) and as the game keeps
// it (bg_img_1, bg_img_2, img: its pictures are stored; _ClickNum: taps since
// it was last found installed). Its small icon is the file "<id>_s.png" in
// the data folder.

#include <string>

struct MoreGame {
    int id = 0;
    std::string pkg_name;
    std::string name;
    int game_type = 0;   // MoreGameType: 0 PUZZLE
    int game_group = 0;  // the window shows one game per group
    int version = 0;     // a new version fetches the pictures again
    int bg_img_1 = 0;
    int bg_img_2 = 0;
    int img = 0;
    int _ClickNum = 0;

    // Ready to be shown: its icon is stored.
    bool _IsDone() const { return img == 1; }
    std::string IconFile() const { return std::to_string(id) + "_s.png"; }
};
