/*
 * Checks the two parsers that take text from a client: one splits a request target into path
 * segments and query values, the other reads page tokens back. Both return an empty optional for
 * input they refuse.
 */
#include "services/core/PageToken.h"
#include "services/core/RequestTarget.h"

#include <gtest/gtest.h>

namespace {

using services::PageToken;
using services::RequestTarget;

TEST(RequestTargetTest, SplitsThePathAndUnescapesSegmentsAndQuery)
{
    // The path is split before it is unescaped, so "a%2Fb" stays one segment, "a/b". The slash
    // before "?" adds no segment, and "flag" counts as present without "=".
    const std::optional<RequestTarget> target = RequestTarget::Parse("/v1/leaderboards/a%2Fb/scores/?span=daily&name=a+b%21&flag");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Segments(), (std::vector<std::string>{"v1", "leaderboards", "a/b", "scores"}));
    EXPECT_EQ(target->Query("span"), "daily");
    EXPECT_EQ(target->Query("name"), "a b!");
    EXPECT_TRUE(target->HasQuery("flag"));
    EXPECT_EQ(target->Query("rows", "30"), "30");
}

TEST(RequestTargetTest, RefusesWhatIsNoTarget)
{
    // "%4" lacks its second hex digit and "%g0" has a wrong one; a bad escape in the query is
    // refused too. The last text is 2049 characters, slash included.
    for (const std::string& text : {std::string(), std::string("v1/me"), std::string("/v1/%4"), std::string("/v1/%g0"),
                                    std::string("/v1/me?x=%"), "/" + std::string(2048, 'a')})
        EXPECT_FALSE(RequestTarget::Parse(text)) << text.substr(0, 40);
}

TEST(PageTokenTest, ReadsBackWhatItWroteAndNothingElse)
{
    const PageToken token{services::TimeSpan::Weekly, 2922, services::PageDirection::Previous, 31};
    const std::optional<PageToken> read = PageToken::Parse(token.ToText());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToText(), "2.2922.p.31");
    EXPECT_EQ(read->rank, 31);
    // Only the exact spelling that ToText() writes is accepted: a leading zero, a space, rank 0 or
    // a fifth field is refused, and so is the largest 64-bit rank.
    for (const char* text : {"", "2.2922.p", "2.2922.p.0", "2.2922.q.1", "4.1.n.1", "3.5.n.1", "2.-1.n.1", "2.1.n.1.1",
                             "2.1.n.99999999999999999999", "2.1.n.9223372036854775807", "02.1.n.1", "2.1.n. 1"})
        EXPECT_FALSE(PageToken::Parse(text)) << text;
}

} // namespace
