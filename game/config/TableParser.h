#pragma once
// TableParser: turns a configuration table text into records.
//
// Format: line 1 holds captions for people (ignored), line 2 the member
// names separated by tabs, every later line one record whose tab-separated
// cells follow the columns of line 2. Empty lines do not count. A text that
// contains the marker "travune" is the encoded form: the markers are
// removed, the rest is Base64 of the UTF-8 table text.

#include "game/config/RecordType.h"

#include <optional>
#include <string_view>

class TableParser {
public:
    // The records of the resource "cfg/" + tableName, one per value line in
    // file order; std::nullopt (with a log line, except for a missing
    // resource) when the table cannot be read.
    static std::optional<RecordList> Parse(const RecordType& recordType, std::string_view tableName);

    // The same for a text at hand; `tableName` only names the table in log lines.
    static std::optional<RecordList> ParseText(const RecordType& recordType, std::string_view tableName, std::string_view text);
};
