/*
 * Describes, once and on first use, how the parser creates a SpecialImage and which two columns
 * fill it.
 */
#include "game/config/SpecialImage.h"

const RecordType& SpecialImage::Type()
{
    static const RecordType type {
        "SpecialImage",
        [] { return std::make_unique<SpecialImage>(); },
        {
            IntColumn("_ID", &SpecialImage::_ID),
            StringColumn("_Res", &SpecialImage::_Res),
        },
    };
    return type;
}
