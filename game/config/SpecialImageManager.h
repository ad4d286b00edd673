#pragma once
// SpecialImageManager: the "SpecialImage" table of the special series' pictures.

#include "game/config/SpecialImage.h"
#include "game/config/Table.h"

class SpecialImageManager : public Table<SpecialImage> {
public:
    // The record keyed (i mod n) + 1, n being the number of records, so any
    // index — negative ones too — wraps around the table. Null when empty.
    static const SpecialImage* GetSingleData(int i);
};
