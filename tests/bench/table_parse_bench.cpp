// Parsing a 1,000-row task table, as the first access to "cfg/Task" does.
// Target: at most 2 ms for the plain text.

#include "engine/core/Base64.h"
#include "game/config/TableParser.h"
#include "game/config/Task.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds the table as one string: a line of Chinese headings, a line of field names, then one line
// per row from 1 to rows. Each line has twelve tab-separated columns and ends in CRLF, so a column
// added here has to go into both header lines and the row below.
std::string TaskTable(int rows)
{
    std::string text = "编号\t名称\t描述\t类型\t星数\t每日\t奖励\t整数参数\t字符串参数\t共存\t等级\t成就\r\n"
                       "ID\tName\tDesc\tbType\tStarNum\tIsDaily\tReward\tIntParams\tStrParams\tUICoexist\tlv\tachievement\r\n";
    for (int i = 1; i <= rows; ++i) {
        const std::string n = std::to_string(i);
        // The description is a quoted field with doubled quotes inside, so the parser's unquoting
        // is timed as well. Row 15 gets type 1, 0 stars, daily 1, reward 150 and level 1.
        text += n + "\t通关任务" + n + "\t\"完成\"\"" + n + "\"\"关\"\t" + std::to_string(i % 7) + "\t" + std::to_string(i % 3)
            + "\t" + std::to_string(i % 2) + "\t" + std::to_string(10 * i) + "\t" + n + "\tlevel_" + n + "\t1\t"
            + std::to_string(i / 10) + "\tCgkI_" + n + "\r\n";
    }
    return text;
}

void BM_ParsePlainTaskTable(benchmark::State& state)
{
    const std::string text = TaskTable(1000);
    for (auto _ : state) {
        auto records = TableParser::ParseText(Task::Type(), "Task", text);
        benchmark::DoNotOptimize(records);
    }
    // Counts UTF-8 bytes, not characters, so the reported throughput includes the multi-byte
    // Chinese text.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParsePlainTaskTable)->Unit(benchmark::kMillisecond);

void BM_ParseEncodedTaskTable(benchmark::State& state)
{
    const std::string encoded = engine::Base64::Encode(TaskTable(1000));
    // Splices seven extra characters in after the first 100 of the Base64 text, so the input is
    // not plain Base64 as it stands. This happens before the loop, which leaves encoding out of
    // the timing.
    const std::string text = encoded.substr(0, 100) + "travune" + encoded.substr(100);
    for (auto _ : state) {
        auto records = TableParser::ParseText(Task::Type(), "Task", text);
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_ParseEncodedTaskTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
