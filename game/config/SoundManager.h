#pragma once
// SoundManager: the "sound" table. Loading a clip at a record's URL is the
// sound module's job: it holds the audio device, the table does not.

#include "game/config/Sound.h"
#include "game/config/Table.h"

#include <string_view>

class SoundManager : public Table<Sound> {
public:
    using Table<Sound>::GetSingleData;
    // The first record named `name`, or null.
    static const Sound* GetSingleData(std::string_view name) { return FirstNamed(name); }
    // Whether some record's URL is `url`.
    static bool Exsit(std::string_view url) { return HasUrl(url); }
};
