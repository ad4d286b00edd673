/*
 * Builds, on the first call, the shared description by which the parser makes Sound records and
 * fills their three members.
 */
#include "game/config/Sound.h"

const RecordType& Sound::Type()
{
    static const RecordType type {
        "Sound",
        [] { return std::make_unique<Sound>(); },
        {
            IntColumn("ID", &Sound::ID),
            StringColumn("Name", &Sound::Name),
            StringColumn("URL", &Sound::URL),
        },
    };
    return type;
}
