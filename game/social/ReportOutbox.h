#pragma once
// ReportOutbox: the reports on their way to the game services, kept in the
// save under "_ServicesOutbox" so that none is lost while the services cannot
// be reached, nor when the game ends first. Reports of the same kind and id
// merge while they wait: a score keeps the highest (a board keeps only the
// best), so does a percent; steps add up. A report leaves the outbox when the
// services have taken it (Delivered: what was added meanwhile stays) or have
// refused it for good (Drop), and not before, so each is sent until it
// arrives and never again after. Steps are not idempotent: a steps report
// gets a number when it is first sent and goes again with that number and
// amount (the services count a number once); steps added meanwhile wait.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PendingReport {
    enum class Kind { Score, Percent, Steps };

    Kind kind = Kind::Score;
    std::string id;          // the leaderboard or the achievement
    std::int64_t amount = 0; // the score, or the steps
    double percent = 0.0;
    // Steps: the number and amount of the report on its way (0: none yet).
    std::int64_t number = 0;
    std::int64_t sending = 0;
};

class ReportOutbox {
public:
    static constexpr const char* Key = "_ServicesOutbox";
    // The last number given to a steps report.
    static constexpr const char* NumberKey = "_ServicesReportNumber";
    // The most steps one report carries: the rest waits for the next.
    static constexpr std::int64_t MaxStepsPerReport = 1'000'000;
    // Steps stop adding up past this (a save cannot make them overflow).
    static constexpr std::int64_t MaxWaitingAmount = 1'000'000'000'000;

    // Reads what the save holds (entries that do not read as reports are left out).
    void Load();

    // Amounts below 0 are not reports: the caller never adds them.
    void Add(const PendingReport& report);
    // The oldest waiting report, as it is to be sent now; the scores passed
    // over when `skipScores` (while the services refuse them as too fast).
    // A steps report gets its number here, and keeps it until Delivered.
    std::optional<PendingReport> Next(bool skipScores = false);
    void Delivered(const PendingReport& sent);
    void Drop(const PendingReport& sent);
    bool Empty() const { return m_reports.empty(); }
    const std::vector<PendingReport>& Reports() const { return m_reports; }

private:
    std::vector<PendingReport>::iterator Find(PendingReport::Kind kind, const std::string& id);
    void Save() const;

    std::vector<PendingReport> m_reports; // in the order they first came
    std::int64_t m_lastNumber = 0;
};
