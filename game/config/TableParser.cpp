/*
 * Turns the text of a table file into records. Parse loads the file through the current run's
 * resources and hands it to ParseText, which decodes it if needed and splits it into lines that
 * are views into the text. The second line is matched against the record type to bind cell
 * positions to columns, and each line after it becomes one record. A cell that does not convert is
 * logged and skipped, while a failure of the whole file gives std::nullopt.
 */
#include "game/config/TableParser.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "game/config/EncodedText.h"

#include <string>
#include <vector>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct BoundColumn {
    size_t index;               // position of the cell in a value line
    // Points into the RecordType's own column list, so that type must outlive the binding.
    const TableColumn* column;
};

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        // Dropping empty pieces also absorbs the gap inside "\r\n". Line positions therefore count
        // non-empty lines only.
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Fills `cells` (reused from line to line to spare allocations).
void SplitCells(std::string_view line, std::vector<std::string_view>& cells)
{
    cells.clear();
    size_t start = 0;
    while (true) {
        const size_t end = line.find('\t', start);
        if (end == std::string_view::npos) {
            // What follows the last tab is a cell even when empty: "a\t" gives "a" and "".
            cells.push_back(line.substr(start));
            return;
        }
        cells.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

// Empty names are dropped before numbering, so the k-th name binds cell k.
std::vector<BoundColumn> BindColumns(const RecordType& recordType, std::string_view nameLine)
{
    std::vector<BoundColumn> bound;
    std::vector<std::string_view> names;
    SplitCells(nameLine, names);
    size_t index = 0;
    for (std::string_view name : names) {
        if (name.empty())
            continue;
        if (const TableColumn* column = recordType.FindColumn(name))
            bound.push_back({ index, column });
        // A name the record type does not know still uses up a number, which keeps later columns
        // aligned. With the names "ID", "", "Foo", "Name" and no column Foo, ID binds cell 0 and
        // Name cell 2.
        ++index;
    }
    return bound;
}

// Row and column are logged counting from 1: the row among non-empty lines, the column among
// non-empty names.
void LogBadCell(size_t lineIndex, const BoundColumn& bound, std::string_view cell)
{
    std::string line = "表数据错误: Row=" + std::to_string(lineIndex + 1) + " Column=" + std::to_string(bound.index + 1)
        + " Name=" + bound.column->name + " Want=" + bound.column->typeName + " Get=";
    line.append(cell);
    engine::Log::Error(line);
}

std::unique_ptr<TableRecord> ReadRecord(const RecordType& recordType, const std::vector<BoundColumn>& bound,
    std::string_view line, size_t lineIndex, std::vector<std::string_view>& cells)
{
    std::unique_ptr<TableRecord> record = recordType.create();
    SplitCells(line, cells);
    for (const BoundColumn& column : bound) {
        // A short line or an empty cell is no error: the member keeps the value create() gave it.
        if (column.index >= cells.size() || cells[column.index].empty())
            continue;
        if (!column.column->assign(*record, cells[column.index]))
            LogBadCell(lineIndex, column, cells[column.index]);
    }
    return record;
}

} // namespace

std::optional<RecordList> TableParser::Parse(const RecordType& recordType, std::string_view tableName)
{
    if (tableName.empty()) {
        engine::Log::Error("表名有问题");
        return std::nullopt;
    }
    engine::Runtime* run = engine::Runtime::Current();
    if (!run)
        return std::nullopt;
    const std::optional<std::string> text = run->GetResources().LoadText("cfg/" + std::string(tableName));
    if (!text)
        return std::nullopt;
    return ParseText(recordType, tableName, *text);
}

std::optional<RecordList> TableParser::ParseText(const RecordType& recordType, std::string_view tableName, std::string_view text)
{
    // Declared outside the branch because text, and later every line and cell, views into it until
    // the last record is read.
    std::optional<std::string> decoded;
    if (EncodedText::IsEncoded(text)) {
        decoded = EncodedText::Decode(text);
        if (!decoded) {
            engine::Log::Error("表格文件解码失败（不是Base64编码的UTF-8文本）：" + std::string(tableName));
            return std::nullopt;
        }
        text = *decoded;
    }
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());

    const std::vector<std::string_view> lines = SplitLines(text);
    // The first line is counted but its content is not used. Two heading lines without a value
    // line are an error, not an empty table.
    if (lines.size() <= 2) {
        engine::Log::Error("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：" + std::string(tableName));
        return std::nullopt;
    }
    const std::vector<BoundColumn> bound = BindColumns(recordType, lines[1]);
    RecordList records;
    records.reserve(lines.size() - 2);
    std::vector<std::string_view> cells;
    for (size_t i = 2; i < lines.size(); ++i)
        records.push_back(ReadRecord(recordType, bound, lines[i], i, cells));
    return records;
}
