#pragma once
// LanguagePicture: the "PT" picture of a language of the language list, as
// the settings and the language window show it.

#include <string>

class LanguagePicture {
public:
    // "ui://PT/<picture>" of language `index` (LanguageMgr's list order);
    // empty for an index outside the list.
    static std::string Url(int index);
};
