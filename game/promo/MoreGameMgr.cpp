/*
 * Owns the one vector of promoted games that the ready list and the window point into. Init fills
 * it from the store and hooks up the messages; the first Tick then starts a chain in which each
 * answer begins the next step: count, list, icons. Between ticks the chain lives in
 * m_iconStepPending and m_nextIcon. Worker callbacks write only to shared result objects, and the
 * answer callbacks touch members after checking that the module is still there. The ready list
 * holds raw pointers, so BuildReady closes each branch that ends the chain.
 */
#include "game/promo/MoreGameMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/kv/KeyValueStore.h"
#include "engine/net/FileSaver.h"
#include "engine/res/Texture.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/platform/AppFolders.h"
#include "game/platform/DownloadJson.h"
#include "game/platform/ISDKUtils.h"
#include "game/platform/ServiceAddress.h"
#include "game/promo/MoreGameWnd2.h"

#include <algorithm>

namespace {

engine::KeyValueStore* Store()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? &run->Store() : nullptr;
}

// What the worker made of an icon's bytes.
struct IconOutcome {
    // Filled on the worker and read by the answer callback through a shared pointer; it stays
    // false unless both the encoding and the file write succeed.
    bool saved = false;
    std::string error;
};

// On the download worker: only a picture of a sensible size is written, as PNG.
void SaveIcon(const std::string& bytes, const std::string& folder, const std::string& file, IconOutcome& outcome)
{
    std::unique_ptr<engine::Texture> picture = engine::Texture::DecodeBytes(bytes, outcome.error);
    if (!picture) {
        outcome.error = "not a picture (" + outcome.error + ")";
        return;
    }
    // Each side is held to the limit on its own: 512 x 512 passes, 513 x 10 is refused.
    if (picture->Width() > MoreGameMgr::MaxIconSide || picture->Height() > MoreGameMgr::MaxIconSide) {
        outcome.error = "a picture of " + std::to_string(picture->Width()) + " x " + std::to_string(picture->Height())
            + " pixels is no icon";
        return;
    }
    std::string png;
    // The && keeps a failed encoding from reaching the disk; whichever step fails leaves its
    // reason in the same error text.
    outcome.saved = picture->EncodePng(png, outcome.error) && engine::FileSaver::Save(folder, file, png, outcome.error);
}

} // namespace

MoreGameMgr::MoreGameMgr() = default;

MoreGameMgr::~MoreGameMgr() = default;

void MoreGameMgr::Init()
{
    if (ISDKUtils* bridge = ISDKUtils::Current()) {
        const std::string sign = bridge->RequestSign();
        // The key is the text between the first and the second '|': "a|b|c" gives "b". With only
        // one '|' the length computed from npos is huge and substr cuts it at the end, so "a|b"
        // gives "b" too. Without any '|' the key stays empty.
        const size_t first = sign.find('|');
        if (first != std::string::npos)
            m_analyticsKey = sign.substr(first + 1, sign.find('|', first + 1) - first - 1);
    }
    m_server = ServiceAddress::Read(ServerSetting);
    // Has to come before the reserve below: Load replaces m_stored by a move, and the reserved
    // capacity would go with the old vector.
    Load();
    // The list never grows past this, so the ready list and the window may
    // point into it for the whole run.
    m_stored.reserve(MoreGameList::MaxGames);
    BuildReady();
    RegisterHandler<MessageId::OpenMoreGameWnd>([this](CallbackMessage& m) { OpenWindow(m.Callback); });
    RegisterHandler<MessageId::QueryMoreGamesReady>([this](SignalMessage&) { return BoolResult::Create(IsReady()); });
    RegisterHandler<MessageId::AppFocused>([this](SignalMessage&) {
        if (m_window && m_window->IsOpen())
            m_window->Fill();
    });
    RegisterHandler<MessageId::MoreGamesChanged>([this](SignalMessage&) { Save(); });
    RegisterHandler<MessageId::MoreGamesNewUsers>([this](IntMessage& m) { ReportNewUsers(m.Value); });
    // Comes last because it sends MoreGamesNewUsers, which the handler registered just above turns
    // into a report that needs m_server, m_analyticsKey and the loaded list.
    CheckInstalls();
}

void MoreGameMgr::Load()
{
    engine::KeyValueStore* store = Store();
    const std::string text = store ? store->GetString(StoreKey).value_or("") : "";
    if (text.empty())
        return;
    MoreGameList::Parsed parsed = MoreGameList::FromStored(text);
    // Refused records are only logged; the good ones of the same text are still taken.
    if (const std::string refused = MoreGameList::Refusals(parsed, "the stored list"); !refused.empty())
        engine::Log::Warning(refused);
    m_stored = std::move(parsed.games);
}

void MoreGameMgr::CheckInstalls()
{
    int found = 0;
    for (MoreGame& game : m_stored) {
        if (game._ClickNum <= 0 || !IsInstalled(game))
            continue;
        // Back to 0 so that one install counts once; the zero reaches the store through the Save
        // in ReportNewUsers.
        game._ClickNum = 0;
        ++found;
        MessageSender::Send<MessageId::TaskProgress>(TaskType::Download, found, true);
    }
    // Sent even when nothing was found: ReportNewUsers then adds 0 but tries again to deliver a
    // count still owed from an earlier run.
    MessageSender::Send<MessageId::MoreGamesNewUsers>(found);
}

bool MoreGameMgr::Tick(int)
{
    if (!m_fetchStarted) {
        // Set before the attempt, so a start without a server or downloads is not repeated on
        // later ticks.
        m_fetchStarted = true;
        StartFetch();
    }
    // At most one step a tick. While an icon is being fetched the flag is false, so no second
    // fetch starts beside it; OnIcon raises it again.
    if (m_iconStepPending)
        IconStep();
    return true;
}

void MoreGameMgr::StartFetch()
{
    DownloadJson* downloads = DownloadJson::Current();
    if (m_server.empty() || !downloads)
        return;
    downloads->ServiceText(m_server + CountPath, [this, alive = Alive()](const std::string& answer) {
        if (!alive.expired())
            OnCount(answer);
    });
}

void MoreGameMgr::OnCount(const std::string& answer)
{
    const std::optional<int> count = MoreGameList::Count(answer);
    DownloadJson* downloads = DownloadJson::Current();
    // A bad count, a count of 0 and missing downloads all end the chain here, with the stored
    // games still offered. Only a non-empty answer that is no number is logged.
    if (!count || *count == 0 || !downloads) {
        if (!answer.empty() && !count)
            engine::Log::Warning("more games: the game count is not a number, no list fetched");
        BuildReady();
        return;
    }
    // Read and checked on the download worker: a long answer costs no frame.
    auto parsed = std::make_shared<MoreGameList::Parsed>();
    engine::FetchRequest request;
    request.url = m_server + ListPath;
    request.normalize = true;
    // Captures the shared result but not `this`, so it can run on the worker without touching the
    // module.
    request.onWorker = [parsed](engine::FetchResult& result) {
        *parsed = MoreGameList::FromServer(result.body);
        result.body.clear();
    };
    const std::string url = request.url;
    downloads->ServiceFetch(std::move(request), [this, alive = Alive(), parsed, url](engine::FetchResult& result) {
        if (alive.expired())
            return;
        if (!result.Ok()) {
            engine::Log::Warning("more games: no list from " + url + " (" + result.Describe() + ")");
            BuildReady();
            return;
        }
        OnList(*parsed);
    });
}

void MoreGameMgr::OnList(const MoreGameList::Parsed& parsed)
{
    if (const std::string refused = MoreGameList::Refusals(parsed, "the server's list"); !refused.empty())
        engine::Log::Warning(refused);
    for (const MoreGame& record : parsed.games) {
        // Skips known games as well as new ones: an installed game already in m_stored keeps its
        // old fields.
        if (IsInstalled(record))
            continue;
        // Searching m_stored itself also covers an id sent twice: the second record finds the
        // entry the first one just added and updates it.
        const auto known = std::find_if(m_stored.begin(), m_stored.end(),
                                        [&](const MoreGame& game) { return game.id == record.id; });
        if (known == m_stored.end()) {
            // At 100 games new ids are dropped while known ones still update. Staying within the
            // reserved capacity keeps push_back from moving the entries the window points to.
            if (m_stored.size() < MoreGameList::MaxGames)
                m_stored.push_back(record);
            continue;
        }
        known->pkg_name = record.pkg_name;
        known->name = record.name;
        known->game_type = record.game_type;
        known->game_group = record.game_group;
        // Any difference counts, up or down: going from 3 to 4 clears the picture marks, so
        // IconStep fetches the icon again. With an equal version the marks stay, and _ClickNum is
        // kept either way.
        if (known->version != record.version) {
            known->img = known->bg_img_1 = known->bg_img_2 = 0;
            known->version = record.version;
        }
    }
    // The list may have grown: no pointer into the old one may stay.
    BuildReady();
    m_iconStepPending = !parsed.games.empty();
    // The walk covers the whole stored list from the front, so games left without an icon by an
    // earlier run get another try.
    m_nextIcon = 0;
}

void MoreGameMgr::IconStep()
{
    // Cleared first, so each way out that does not raise it again ends the icons of this run.
    m_iconStepPending = false;
    if (m_nextIcon >= m_stored.size()) {
        Save();
        BuildReady();
        return;
    }
    // The answer gets the index, not a reference. After Load, entries are only appended or changed
    // in place, so it still names the same game then.
    const std::size_t index = m_nextIcon;
    const MoreGame& game = m_stored[index];
    // A game that has its icon costs one tick and no fetch.
    if (game._IsDone()) {
        m_nextIcon = index + 1;
        m_iconStepPending = true;
        return;
    }
    const std::string folder = AppFolders::PersistentDataPath();
    const std::string file = game.IconFile();
    DownloadJson* downloads = DownloadJson::Current();
    // The name goes into both the address and the file path, so one that FileSaver rejects ends
    // the icon run before anything is fetched.
    if (folder.empty() || !downloads || !engine::FileSaver::IsSafeName(file)) {
        Save();
        BuildReady();
        return;
    }
    auto outcome = std::make_shared<IconOutcome>();
    engine::FetchRequest request;
    request.url = m_server + IconPath + file;
    request.normalize = true;
    request.onWorker = [outcome, folder, file](engine::FetchResult& result) {
        SaveIcon(result.body, folder, file, *outcome);
        result.body.clear();
    };
    const std::string url = request.url;
    downloads->ServiceFetch(std::move(request), [this, alive = Alive(), outcome, index, url](engine::FetchResult& result) {
        if (alive.expired())
            return;
        if (!result.Ok())
            engine::Log::Warning("more games: no icon from " + url + " (" + result.Describe() + ")");
        else if (!outcome->saved)
            engine::Log::Warning("more games: icon " + url + " refused: " + outcome->error);
        OnIcon(index, result.Ok() && outcome->saved);
    });
}

void MoreGameMgr::OnIcon(std::size_t index, bool saved)
{
    if (saved && index < m_stored.size()) {
        m_stored[index].img = 1;
        // Saved after each icon, so a run cut short keeps the ones it has. The ready list waits:
        // it is rebuilt when IconStep passes the last game or an icon fails.
        Save();
        m_nextIcon = index + 1;
        m_iconStepPending = true;
        return;
    }
    // The remaining icons wait for the next run.
    Save();
    BuildReady();
}

void MoreGameMgr::BuildReady()
{
    // Built anew each time rather than patched, so a game whose marks were cleared by a new
    // version drops out until its icon is back.
    m_ready.clear();
    ISDKUtils* bridge = ISDKUtils::Current();
    const std::string own = bridge ? bridge->GetPkgName() : std::string();
    for (MoreGame& game : m_stored) {
        if (game._IsDone() && game.pkg_name != own)
            m_ready.push_back(&game);
    }
}

void MoreGameMgr::Save()
{
    if (engine::KeyValueStore* store = Store())
        store->SetString(StoreKey, MoreGameList::ToStored(m_stored));
}

void MoreGameMgr::ReportNewUsers(int newUsers)
{
    engine::KeyValueStore* store = Store();
    if (!store)
        return;
    // Added in 64 bits because the stored count may already be at the int limit: 2147483647 + 1
    // would overflow an int. The sum is cut back to that limit below.
    const long long total = static_cast<long long>(store->GetInt(NewUsersKey).value_or(0)) + newUsers;
    if (total <= 0)
        return;
    Save();
    const int owed = static_cast<int>(std::min<long long>(total, INT32_MAX));
    DownloadJson* downloads = DownloadJson::Current();
    if (m_server.empty() || !downloads) {
        // Nobody to report to: the sum stays in the store and is added to the next report.
        store->SetInt(NewUsersKey, owed);
        return;
    }
    const std::string url = m_server + CounterPath + "?log=" + ServiceAddress::Encoded(std::to_string(owed) + "|" + m_analyticsKey);
    // Needs no `this`, so an answer that comes after the module is gone still settles the count;
    // the store is looked up afresh for the same reason. With 2 owed and 1 new, 3 is sent: "Ok"
    // followed by a line break stores 0, any other answer stores 3.
    downloads->ServiceText(url, [owed](const std::string& answer) {
        const size_t end = answer.find_last_not_of(" \r\n");
        const bool acknowledged = answer.substr(0, end == std::string::npos ? 0 : end + 1) == "Ok";
        if (engine::KeyValueStore* saved = Store())
            saved->SetInt(NewUsersKey, acknowledged ? 0 : owed);
    });
}

bool MoreGameMgr::IsInstalled(const MoreGame& game)
{
    ISDKUtils* bridge = ISDKUtils::Current();
    // Without a platform bridge no game counts as installed.
    return bridge && bridge->CheckAppInstalled(game.pkg_name);
}

std::string MoreGameMgr::Referrer(const std::string& ownPackage)
{
    std::string source = ownPackage;
    // "com.a.b" becomes "com_a_b" in all five fields. The result starts with '&' because TapGame
    // appends it straight to the package name.
    std::replace(source.begin(), source.end(), '.', '_');
    return "&referrer=utm_source=" + source + "&utm_medium=" + source + "&utm_term=" + source + "&utm_content=" + source
        + "&utm_campaign=" + source;
}

void MoreGameMgr::OpenWindow(BoolCallback onClosed)
{
    // Made at the first opening and reused after that; the new callback replaces the former one
    // before the window opens.
    if (!m_window)
        m_window = std::make_unique<MoreGameWnd2>(*this);
    m_window->SetOnClosed(std::move(onClosed));
    m_window->Open();
}
