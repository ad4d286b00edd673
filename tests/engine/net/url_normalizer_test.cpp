/*
 * Runs two tables of addresses through Normalize, one it must rewrite or keep and one it must
 * refuse.
 */
#include "engine/net/UrlNormalizer.h"

#include <gtest/gtest.h>

namespace {

using engine::UrlNormalizer;

TEST(UrlNormalizer, EscapesNetworkAddressesAndKeepsLocalOnes)
{
    // Only the path's space is escaped; the bar in the query stays. The scheme is lowered, while
    // the host keeps its capitals and gains the missing slash.
    const std::pair<std::string, std::string> cases[] = {
        {"http://example.com/a b.png", "http://example.com/a%20b.png"},
        {"HTTP://Example.com", "http://Example.com/"},
        {"https://example.com/x?log=1|abc", "https://example.com/x?log=1|abc"},
        {"http://example.com/a/../b", "http://example.com/b"},
        {"file:///data/1_s.png", "file:///data/1_s.png"},
        {"/data/imgs/3.jpg", "/data/imgs/3.jpg"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(UrlNormalizer::Normalize(in).value_or("<none>"), out) << in;
}

TEST(UrlNormalizer, RejectsTextThatIsNoAddress)
{
    for (const char* text : {"", "imgs/3.jpg", "http://", "file://relative/x", "http://exa mple.com/"})
        EXPECT_FALSE(UrlNormalizer::Normalize(text).has_value()) << text;
}

} // namespace
