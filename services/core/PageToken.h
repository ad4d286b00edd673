#pragma once
// PageToken: where the next or previous page of a loaded page starts. It names
// the collection itself (span and period), so paging through yesterday's board
// after midnight stays on yesterday's board. Text form: "1.20454.n.31" (span,
// period, n(ext) or p(revious), rank). Not a secret: anyone may read it.

#include "services/core/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

enum class PageDirection {
    Next,     // rows from `rank` down
    Previous, // rows that end just above `rank`
};

struct PageToken {
    TimeSpan span = TimeSpan::AllTime;
    std::int64_t period = 0;
    PageDirection direction = PageDirection::Next;
    std::int64_t rank = 1;

    std::string ToText() const;
    // Nullopt for anything that ToText() did not write.
    static std::optional<PageToken> Parse(std::string_view text);
};

} // namespace services
