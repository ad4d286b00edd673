// Answers of the promotion server and the stored list of promoted games:
// reading never crashes, every game it keeps passes the checks (it may name
// files and reach the store), and what it keeps stores and reads back whole.

#include "game/platform/DesktopUtils.h"
#include "game/promo/MoreGameList.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(const MoreGameList::Parsed& parsed)
{
    if (parsed.games.size() > MoreGameList::MaxGames)
        std::abort();
    for (const MoreGame& game : parsed.games) {
        if (game.id < 1 || !DesktopUtils::IsPackageName(game.pkg_name) || game.name.size() > MoreGameList::MaxNameBytes
            || game.IconFile().find('/') != std::string::npos)
            std::abort();
    }
    const MoreGameList::Parsed again = MoreGameList::FromStored(MoreGameList::ToStored(parsed.games));
    if (!again.ok || again.refused != 0 || again.games.size() != parsed.games.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Check(MoreGameList::FromServer(text));
    Check(MoreGameList::FromStored(text));
    MoreGameList::Count(text);
    return 0;
}
