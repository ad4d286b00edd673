/*
 * Steps the game until a simulated ad reaches the wanted state, then reports whether it did within
 * its time limit. Showing and closing are separate waits, so an ad that never appeared is not
 * taken for one that has closed.
 */
#include "e2e/support/HouseAds.h"

#include "e2e/support/TestDriver.h"

#include "app/GameSession.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GObject.h"
#include "engine/ui/GRoot.h"
#include "game/core/MessageSender.h"

namespace house_ads {

namespace {

bool AdShows(TestDriver& game)
{
    return game.RunUntil([&] { return game.WindowIsUp("HouseAdWnd"); }, 2.0);
}

// Also true when no ad ever showed, so callers check AdShows first.
bool AdGone(TestDriver& game, double seconds)
{
    return game.RunUntil([&] { return game.Find("HouseAdWnd") == nullptr; }, seconds);
}

} // namespace

bool BannerShown(TestDriver& game)
{
    engine::GObject* layer = game.Session().Root().GetChild("BannerLayer");
    engine::GComponent* banners = layer ? layer->AsComponent() : nullptr;
    engine::GObject* strip = banners ? banners->GetChild("HouseBanner") : nullptr;
    return strip && strip->IsShown();
}

bool WaitForBanner(TestDriver& game)
{
    if (!game.RunUntil([&] { return BannerShown(game); }, 10.0))
        return false;
    // One more frame, for the windows to make room for the strip.
    game.Step();
    return true;
}

bool WaitForVideo(TestDriver& game)
{
    return game.RunUntil([] { return MessageSender::VideoReady(); }, 60.0);
}

bool WatchToTheEnd(TestDriver& game) { return AdShows(game) && AdGone(game, 10.0); }

bool CloseEarly(TestDriver& game)
{
    if (!AdShows(game))
        return false;
    engine::GObject* close = game.Find("HouseAdWnd/_CloseBtn");
    // The button may appear later than its window, so it is waited for before the tap.
    return close && game.RunUntil([&] { return close->IsShown(); }, 2.0) && game.Tap("HouseAdWnd/_CloseBtn") &&
           AdGone(game, 2.0);
}

} // namespace house_ads
