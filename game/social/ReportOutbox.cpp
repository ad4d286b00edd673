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

std::optional<PendingReport> ReadReport(const nlohmann::json& entry)
{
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
    return report;
}

} // namespace

void ReportOutbox::Load()
{
    m_reports.clear();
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

std::optional<PendingReport> ReportOutbox::Next(bool skipScores) const
{
    const auto first = std::find_if(m_reports.begin(), m_reports.end(), [skipScores](const PendingReport& report) {
        return !skipScores || report.kind != PendingReport::Kind::Score;
    });
    if (first == m_reports.end())
        return std::nullopt;
    PendingReport next = *first;
    if (next.kind == PendingReport::Kind::Steps)
        next.amount = std::min(next.amount, MaxStepsPerReport);
    return next;
}

void ReportOutbox::Delivered(const PendingReport& sent)
{
    const auto waiting = Find(sent.kind, sent.id);
    if (waiting == m_reports.end())
        return;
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
        stored.push_back(std::move(entry));
    }
    PlayerPrefsMgr::SetString(Key, stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), true);
}
