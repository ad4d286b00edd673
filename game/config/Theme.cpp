/*
 * Binds the columns of the Theme table to the members they fill, in one description built on the
 * first Type() call and then reused.
 */
#include "game/config/Theme.h"

const RecordType& Theme::Type()
{
    static const RecordType type {
        "Theme",
        [] { return std::make_unique<Theme>(); },
        {
            IntColumn("_ID", &Theme::_ID),
            StringColumn("_Res", &Theme::_Res),
            StringColumn("_SmallRes", &Theme::_SmallRes),
            IntColumn("_Type", &Theme::_Type),
            IntColumn("_Song", &Theme::_Song),
        },
    };
    return type;
}
