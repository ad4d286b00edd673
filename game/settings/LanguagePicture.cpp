/*
 * Turns a position in the language list into the address of that language's picture.
 */
#include "game/settings/LanguagePicture.h"

#include "game/config/LanguageMgr.h"

std::string LanguagePicture::Url(int index)
{
    const auto& languages = LanguageMgr::Languages();
    // The negative test comes before the cast to an unsigned index below.
    if (index < 0 || index >= static_cast<int>(languages.size()))
        return {};
    return "ui://PT/" + std::string(languages[static_cast<std::size_t>(index)].icon);
}
