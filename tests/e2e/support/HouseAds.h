#pragma once
// The simulated ads as a player meets them in an end-to-end test: waiting for
// a rewarded video to load, and a video shown either watched to its end (it
// closes by itself and pays out) or closed early (it pays nothing).

class TestDriver;

namespace house_ads {

// The bottom banner strip is on screen.
bool BannerShown(TestDriver& game);
// The bottom banner has come (up to 10 s of game time) and the windows have
// made room for it: a tap planned before it came could land elsewhere.
bool WaitForBanner(TestDriver& game);
// A rewarded video is loaded (up to 60 s of game time: a load that gets no
// ad is tried again 20 s later).
bool WaitForVideo(TestDriver& game);
// The video just asked for shows, plays to its end and closes by itself.
bool WatchToTheEnd(TestDriver& game);
// The video just asked for shows and the player closes it at once.
bool CloseEarly(TestDriver& game);

} // namespace house_ads
