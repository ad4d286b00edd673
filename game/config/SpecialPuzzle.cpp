/*
 * Ties the three integer columns of a puzzle row to record members, in a description built on
 * first use and then shared.
 */
#include "game/config/SpecialPuzzle.h"

const RecordType& SpecialPuzzle::Type()
{
    static const RecordType type {
        "SpecialPuzzle",
        [] { return std::make_unique<SpecialPuzzle>(); },
        {
            IntColumn("_ID", &SpecialPuzzle::_ID),
            IntColumn("_Condition", &SpecialPuzzle::_Condition),
            IntColumn("_Value", &SpecialPuzzle::_Value),
        },
    };
    return type;
}
