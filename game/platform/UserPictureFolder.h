#pragma once
// UserPictureFolder: where the player keeps pictures, as the desktop says:
// XDG_PICTURES_DIR from the user's "user-dirs.dirs" (in $XDG_CONFIG_HOME, or
// ~/.config), else ~/Pictures. Read afresh at each call: the photo picker
// starts there.

#include <string>
#include <string_view>

class UserPictureFolder {
public:
    // The folder when it exists; empty when there is none.
    static std::string Find();
    // XDG_PICTURES_DIR's value in the text of a "user-dirs.dirs" file, with
    // "$HOME" expanded to `home`; empty when the file does not set it.
    static std::string FromUserDirs(std::string_view text, const std::string& home);
};
