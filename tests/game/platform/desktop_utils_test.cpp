/*
 * Runs the desktop bridge against system services that only record, and checks what a call leaves
 * behind: opened addresses, the window title, the overlay, saved values and the list of calls.
 * BridgeRun adds SDKUtils to a host, which creates the bridge, and the tests pick that up through
 * ISDKUtils::Current. Screen answers travel from the bridge to the IGameMain component on the same
 * host. The system services and the other components must be in place before SDKUtils is added.
 */
#include "game/platform/DesktopUtils.h"

#include "engine/core/SystemServices.h"
#include "engine/ui/GRoot.h"
#include "game/core/IGameMain.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/core/support/ComponentRun.h"
#include "game/platform/SDKUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for MainScript: writes down the screen reports.
class ScreenReports final : public engine::Component, public IGameMain {
public:
    // Keeps whole reports in order, so that an unwanted second report shows up as an extra entry.
    void GameMain(const std::vector<int>& values) override { reports.push_back(values); }
    std::vector<std::vector<int>> reports;
};

struct BridgeRun {
    BridgeRun()
    {
        run.resources.AddRoot(PUZZLE_ASSETS_DIR); // settings.json
        // Set before the bridge exists, so that the calls it makes while starting, Init and Fit,
        // are noted as well.
        run.runtime.SetSystem(&system);
        screen = run.host.AddComponent(std::make_unique<ScreenReports>());
        run.host.AddComponent(std::make_unique<PlayerPrefsMgr>());
        // Adding the holder also creates the bridge. The fixed 720 and 1280 become the first two
        // numbers of a screen report.
        holder = run.host.AddComponent(std::make_unique<SDKUtils>([] { return ScreenPixels { 720, 1280 }; }));
        // Gives null when the current bridge is of another type; the first test below checks for
        // that.
        bridge = dynamic_cast<DesktopUtils*>(ISDKUtils::Current());
    }
    ComponentRun run;
    engine::RecordingSystemServices system;
    ScreenReports* screen = nullptr;
    SDKUtils* holder = nullptr;
    DesktopUtils* bridge = nullptr;
};

TEST(DesktopUtils, TheHolderPutsTheBridgeOnTheHostAndTheFirstScreenReportWins)
{
    BridgeRun b;
    ASSERT_NE(b.bridge, nullptr);
    EXPECT_EQ(b.holder->Bridge(), b.bridge);
    // The inset is the third field, so 96 ends up behind the width and the height.
    b.bridge->GetFitHeight("notch|1|96");
    b.run.Frame(200); // past the 0.1 s fallback
    b.bridge->GetFitHeight("a|b|40");
    // One entry in all: neither the fallback nor the later answer of 40 may add another.
    EXPECT_EQ(b.screen->reports, (std::vector<std::vector<int>> { { 720, 1280, 96 } }));
}

TEST(DesktopUtils, AnUnreadableNotchAnswerReportsNoInset)
{
    // Among the cases are too few fields, a word in place of the number, and a number with text
    // behind it. "96px" counts as unreadable and is not taken as 96.
    for (const char* answer : { "", "1|2", "a|b|tall", "a|b|96px" }) {
        // A new run per answer, because a run accepts just its first screen report.
        BridgeRun b;
        b.bridge->GetFitHeight(answer);
        EXPECT_EQ(b.screen->reports, (std::vector<std::vector<int>> { { 720, 1280, 0 } })) << answer;
    }
}

TEST(DesktopUtils, StorePagesAndMailGoThroughTheSystemsAddressOpener)
{
    BridgeRun b;
    b.bridge->JumpAppStore();
    // Characters with a meaning in an address are percent-encoded: @ becomes %40, a space %20, &
    // %26 and the line break %0A. An unencoded & would cut the subject short. The last argument
    // does not appear in the address.
    b.bridge->SendEmail("feedback@picturepuzzle.example.org", "Feedback & more", "line 1\nline 2", "no mail");
    b.bridge->JumpAppStoreUrl("file:///etc/passwd");
    b.bridge->JumpYoutubeURL("@picturepuzzle-example");
    b.bridge->JumpYoutubeURL("x\"; rm -rf /");
    // The whole list is compared, so a refused address would show up as an extra entry.
    EXPECT_EQ(b.system.OpenedAddresses(),
              (std::vector<std::string> {
                  "https://store.example.org/apps/org.example.picturepuzzle",
                  "mailto:feedback%40picturepuzzle.example.org?subject=Feedback%20%26%20more&body=line%201%0Aline%202",
                  "https://www.youtube.com/@picturepuzzle-example" }))
        << "a local file and an id that is not one are not opened";
}

TEST(DesktopUtils, TheBadgeShowsInTheWindowTitleAndTheSameNumberChangesNothing)
{
    BridgeRun b;
    b.bridge->SetBadger(3);
    EXPECT_EQ(b.system.WindowTitle(), "Puzzle (3)");
    b.bridge->SetBadger(3);
    // Zero takes the brackets out of the title and does not show "(0)".
    b.bridge->SetBadger(0);
    EXPECT_EQ(b.system.WindowTitle(), "Puzzle");
    int badgeCalls = 0;
    // Three calls were made but two are recorded, since the repeated 3 ends before it is written
    // down. The comparison adds 1 or 0.
    for (const std::string& call : b.bridge->Calls())
        badgeCalls += call.starts_with("SetBadger");
    EXPECT_EQ(badgeCalls, 2);
}

TEST(DesktopUtils, TheAppOpenAdMayShowAtTheSplashFromTheFourthLaunchOn)
{
    // Carries the launch count from one run to the next, since a BridgeRun starts with a store of
    // its own, like a newly started app.
    engine::MemoryStore save;
    std::vector<bool> open;
    for (int launch = 1; launch <= 5; ++launch) {
        BridgeRun b;
        // The earlier count must be in the store before SetAbOpen(true) and AdOpen use it. On the
        // first launch there is none, so it begins at 0.
        b.run.store.SetInt(DesktopUtils::OpenScreenNumKey, save.GetInt(DesktopUtils::OpenScreenNumKey).value_or(0));
        b.bridge->SetAbOpen(true);
        open.push_back(b.bridge->AdOpen());
        // Closing must win on launches four and five too, where the count alone would allow the
        // ad.
        b.bridge->SetAbOpen(false);
        EXPECT_FALSE(b.bridge->AdOpen()) << "never once the splash has shown";
        save.SetInt(DesktopUtils::OpenScreenNumKey, PlayerPrefsMgr::GetInt(DesktopUtils::OpenScreenNumKey, 0));
    }
    // Launches one to three stay closed; four and five are open.
    EXPECT_EQ(open, (std::vector<bool> { false, false, false, true, true }));
}

TEST(DesktopUtils, TheDeviceIdIsMadeOnceAndKeptInTheSave)
{
    BridgeRun b;
    const std::string id = b.bridge->GetDeviceID();
    EXPECT_EQ(id.size(), 32u);
    // The second call must return the saved id and not make a new one.
    EXPECT_EQ(b.bridge->GetDeviceID(), id);
    EXPECT_EQ(b.run.store.GetString(DesktopUtils::DeviceIdKey), id);
    EXPECT_FALSE(b.bridge->CheckAppInstalled("org.example.other"));
}

TEST(DesktopUtils, TheBrightnessIsADarkOverlayOverTheWholeWindow)
{
    BridgeRun b;
    // The root is local to the test and is destroyed before the run, which is why it is taken off
    // the runtime again at the end.
    engine::GRoot root(b.run.resources);
    b.run.runtime.SetUiRoot(&root);
    // The alpha is the missing brightness times 255, rounded: 0.5 gives 127.5 and so 128, 0.01
    // gives 252. The value -1 puts no overlay on at all, just like full brightness. Neighbouring
    // pairs differ in alpha, so each step is a visible change.
    for (const auto& [brightness, alpha] : std::vector<std::pair<float, int>> { { 0.01f, 252 }, { 0.5f, 128 },
                                                                                { -1.0f, 0 }, { 0.0f, 255 }, { 1.0f, 0 } }) {
        // Cleared first, so that a redraw request can come only from the call below.
        root.ClearDirty();
        b.bridge->SetApplicationBrightnessTo(brightness);
        EXPECT_EQ(root.Overlay().a, alpha) << brightness;
        EXPECT_EQ(root.Overlay().r + root.Overlay().g + root.Overlay().b, 0);
        EXPECT_TRUE(root.NeedsRedraw()) << brightness;
    }
    b.run.runtime.SetUiRoot(nullptr);
}

TEST(DesktopUtils, TheBadgeIsClearedWhenTheWindowHasTheFocusAgain)
{
    BridgeRun b;
    b.bridge->SetBadger(2);
    // Losing the focus must leave the badge alone; it goes when the player comes back.
    b.run.host.SetFocus(false);
    EXPECT_EQ(b.system.WindowTitle(), "Puzzle (2)");
    b.run.host.SetFocus(true);
    EXPECT_EQ(b.system.WindowTitle(), "Puzzle");
}

TEST(DesktopUtils, EveryCallIsRecordedAndNotedToTheSystemServices)
{
    BridgeRun b;
    b.bridge->GetPkgName();
    b.bridge->RequestSign();
    b.bridge->GetDeviceID();
    b.bridge->IsOpenAdAvailable();
    b.bridge->SetVibrator(3, 140);
    b.bridge->ShowOpenAd();
    // The first two entries come from start-up, before the test's own calls. Arguments follow the
    // name, separated by spaces.
    const std::vector<std::string> expected { "Init", "Fit", "GetPkgName", "RequestSign", "GetDeviceID",
                                              "IsOpenAdAvailable", "SetVibrator 3 140", "ShowOpenAd" };
    EXPECT_EQ(b.bridge->Calls(), expected);
    EXPECT_EQ(b.system.Notes(), expected) << "headless these are logged";
}

TEST(DesktopUtils, AnotherGamesStorePageIsOpenedOnlyForAPackageNameAndItsReferrer)
{
    BridgeRun b;
    const std::string referrer = "&referrer=utm_source=org_example_picturepuzzle&utm_medium=org_example_picturepuzzle";
    // The first & of the text becomes the ? that starts the query, because the package name is
    // placed in the path of the store address.
    b.bridge->JumpAppStoreUrl("org.example.other" + referrer);
    b.bridge->JumpAppStoreUrl("org.example.plain");
    // Refused are, among others, path steps, spaces, empty parts between dots, a leading dot, a
    // referrer with characters outside the plain set, a parameter other than referrer, and another
    // scheme.
    for (const char* refused : { "../etc", "org.example.x y", "org..example", ".org.x", "org.x&referrer=<script>",
                                 "org.x&other=1", "javascript:alert(1)", "" })
        b.bridge->JumpAppStoreUrl(refused);
    EXPECT_EQ(b.system.OpenedAddresses(),
              (std::vector<std::string> {
                  "https://store.example.org/apps/org.example.other?referrer=utm_source=org_example_picturepuzzle&utm_medium=org_example_picturepuzzle",
                  "https://store.example.org/apps/org.example.plain" }));
}

} // namespace
