/*
 * Describes how an effect record is created and which columns fill its fields; the description is
 * built once, on the first call.
 */
#include "game/config/Effect.h"

const RecordType& Effect::Type()
{
    static const RecordType type {
        "Effect",
        [] { return std::make_unique<Effect>(); },
        {
            IntColumn("ID", &Effect::ID),
            StringColumn("Name", &Effect::Name),
            StringColumn("URL", &Effect::URL),
        },
    };
    return type;
}
