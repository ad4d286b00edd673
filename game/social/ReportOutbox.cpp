/*
 * Keeps unsent reports in memory and writes them to the player prefs after each change. Add merges
 * a report into the one waiting with its kind and id, Next hands out the oldest, and Delivered or
 * Drop settles it by the same pair. For steps, amount is the whole waiting total, while number and
 * sending describe the part already sent out; Load restores all of this.
 */
#include "game/social/ReportOutbox.h"

#include "game/core/PlayerPrefsMgr.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

const char* KindName(PendingReport::Kind kind)
{
    switch (kind) {
    case PendingReport::Kind::Score: return "score";
    case PendingReport::Kind::Percent: return "percent";
    case PendingReport::Kind::Steps: return "steps";
    }
    return "";
}

// A missing or non-integer field reads as 0, which ReadReport takes as no number given yet.
std::int64_t IntegerOf(const nlohmann::json& entry, const char* key)
{
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

std::optional<PendingReport> ReadReport(const nlohmann::json& entry)
{
    // value() throws on anything but an object, so that test comes first; its null default makes a
    // missing field fail is_string.
    if (!entry.is_object() || !entry.value("kind", nlohmann::json()).is_string() || !entry.value("id", nlohmann::json()).is_string())
        return std::nullopt;
    PendingReport report;
    report.id = entry["id"].get<std::string>();
    const std::string kind = entry["kind"].get<std::string>();
    const nlohmann::json value = entry.value(kind == "percent" ? "percent" : "amount", nlohmann::json());
    if (kind == "percent" && value.is_number()) {
        report.kind = PendingReport::Kind::Percent;
        report.percent = value.get<double>();
    } else if ((kind == "score" || kind == "steps") && value.is_number_integer()) {
        report.kind = kind == "score" ? PendingReport::Kind::Score : PendingReport::Kind::Steps;
        report.amount = value.get<std::int64_t>();
    } else {
        return std::nullopt;
    }
    if (report.id.empty() || report.amount < 0 || report.amount > ReportOutbox::MaxWaitingAmount)
        return std::nullopt;
    if (report.kind == PendingReport::Kind::Steps) {
        report.number = IntegerOf(entry, "number");
        report.sending = IntegerOf(entry, "sending");
        // number and sending count only as a pair, and no more can be on its way than is waiting.
        // Otherwise both go back to 0 and Next numbers the steps afresh.
        if (report.number <= 0 || report.sending <= 0 || report.sending > report.amount)
            report.number = report.sending = 0;
    }
    return report;
}

} // namespace

void ReportOutbox::Load()
{
    m_reports.clear();
    // Read before the list, so numbering goes on from the stored value even when the list is
    // missing or unreadable.
    m_lastNumber = std::max<std::int64_t>(0, PlayerPrefsMgr::GetInt(NumberKey, 0));
    // With exceptions off, bad text gives a discarded value, which is not an array, and the outbox
    // starts out empty.
    const nlohmann::json stored = nlohmann::json::parse(PlayerPrefsMgr::GetString(Key), nullptr, false);
    if (!stored.is_array())
        return;
    for (const nlohmann::json& entry : stored) {
        if (std::optional<PendingReport> report = ReadReport(entry))
            Add(*report);
    }
}

std::vector<PendingReport>::iterator ReportOutbox::Find(PendingReport::Kind kind, const std::string& id)
{
    return std::find_if(m_reports.begin(), m_reports.end(),
                        [&](const PendingReport& report) { return report.kind == kind && report.id == id; });
}

void ReportOutbox::Add(const PendingReport& report)
{
    const auto waiting = Find(report.kind, report.id);
    if (waiting == m_reports.end())
        m_reports.push_back(report);
    else if (report.kind == PendingReport::Kind::Steps)
        waiting->amount = std::min(waiting->amount + report.amount, MaxWaitingAmount);
    else if (report.kind == PendingReport::Kind::Score)
        waiting->amount = std::max(waiting->amount, report.amount);
    else
        waiting->percent = std::max(waiting->percent, report.percent);
    Save();
}

std::optional<PendingReport> ReportOutbox::Next(bool skipScores)
{
    const auto first = std::find_if(m_reports.begin(), m_reports.end(), [skipScores](const PendingReport& report) {
        return !skipScores || report.kind != PendingReport::Kind::Score;
    });
    if (first == m_reports.end())
        return std::nullopt;
    // A report that already has a number skips this and goes out again as it was. With 2,500,000
    // steps waiting, the first report carries 1,000,000 and the rest waits for later numbers.
    if (first->kind == PendingReport::Kind::Steps && first->number == 0) {
        // Numbered before it leaves, and both kept, so a lost answer cannot make it count twice.
        first->number = ++m_lastNumber;
        first->sending = std::min(first->amount, MaxStepsPerReport);
        PlayerPrefsMgr::SetInt(NumberKey, static_cast<int>(std::min<std::int64_t>(m_lastNumber, INT32_MAX)), true);
        Save();
    }
    // A copy, so that amount can be cut to the part being sent while the entry keeps its full
    // total.
    PendingReport next = *first;
    if (next.kind == PendingReport::Kind::Steps)
        next.amount = next.sending;
    return next;
}

void ReportOutbox::Delivered(const PendingReport& sent)
{
    const auto waiting = Find(sent.kind, sent.id);
    if (waiting == m_reports.end())
        return;
    // An answer to another number must not take steps away: after the first answer to number 7 the
    // entry holds 0 or a newer number, so a repeated one stops here.
    if (sent.kind == PendingReport::Kind::Steps && waiting->number != sent.number)
        return;
    if (sent.kind == PendingReport::Kind::Steps)
        waiting->number = waiting->sending = 0;
    // The steps branch also subtracts: 5 sent and 3 added meanwhile leave 8 - 5 = 3, and the entry
    // stays. A score of 900 merged in while 700 was on its way stays too, since 900 is above what
    // was sent.
    const bool done = sent.kind == PendingReport::Kind::Steps ? (waiting->amount -= sent.amount) <= 0
                      : sent.kind == PendingReport::Kind::Score ? waiting->amount <= sent.amount
                                                                : waiting->percent <= sent.percent;
    if (done)
        m_reports.erase(waiting);
    Save();
}

void ReportOutbox::Drop(const PendingReport& sent)
{
    const auto waiting = Find(sent.kind, sent.id);
    if (waiting != m_reports.end())
        m_reports.erase(waiting);
    Save();
}

void ReportOutbox::Save() const
{
    nlohmann::json stored = nlohmann::json::array();
    for (const PendingReport& report : m_reports) {
        nlohmann::json entry = {{"kind", KindName(report.kind)}, {"id", report.id}};
        if (report.kind == PendingReport::Kind::Percent)
            entry["percent"] = report.percent;
        else
            entry["amount"] = report.amount;
        if (report.number > 0) {
            entry["number"] = report.number;
            entry["sending"] = report.sending;
        }
        stored.push_back(std::move(entry));
    }
    // The replace handler swaps invalid UTF-8 in an id for a replacement character, where the
    // default would throw and nothing would be saved.
    PlayerPrefsMgr::SetString(Key, stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), true);
}
