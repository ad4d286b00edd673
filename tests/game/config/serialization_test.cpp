/*
 * Turns lists and maps into JSON text and back, checking the exact text first and then that the
 * data read back is equal. A list goes under "target", while a map is split into parallel "keys"
 * and "values" lists that are paired up again on reading. Struct elements go through the to_json
 * and from_json functions beside them, which the library finds by argument type, so both must stay
 * in the same namespace as their struct. The error tests expect an empty result rather than an
 * exception.
 */
#include "engine/core/Log.h"
#include "game/config/Serialization.h"

#include <gtest/gtest.h>

namespace {

// Members deliberately out of alphabetical order: the text must keep this order.
struct Entry {
    int zeta = 0;
    std::string alpha;
    bool operator==(const Entry&) const = default;
};

// Each two-element brace whose first part is a string becomes a member, so the outer braces build
// an object. ordered_json keeps insertion order, which is why "zeta" is written before "alpha".
void to_json(nlohmann::ordered_json& json, const Entry& entry) { json = { { "zeta", entry.zeta }, { "alpha", entry.alpha } }; }

void from_json(const nlohmann::ordered_json& json, Entry& entry)
{
    // at() throws when the member is missing and get_to() throws when its type is wrong. The error
    // tests rely on both being turned into an empty result.
    json.at("zeta").get_to(entry.zeta);
    json.at("alpha").get_to(entry.alpha);
}

// An element with only the nlohmann::json conversions the library's macro makes.
struct PlainEntry {
    int zeta = 0;
    int alpha = 0;
    bool operator==(const PlainEntry&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlainEntry, zeta, alpha)

TEST(SerializationList, WritesExactTextAndReadsItBack)
{
    EXPECT_EQ(Serialization<int>({ 1, 2, 3 }).ToJson(), R"({"target":[1,2,3]})");
    EXPECT_EQ(Serialization<int>().ToJson(), R"({"target":[]})");

    const std::vector<Entry> entries = { { 2, "a\"b" }, { -1, "中文" } };
    const std::string text = Serialization<Entry>(entries).ToJson();
    EXPECT_EQ(text, R"({"target":[{"zeta":2,"alpha":"a\"b"},{"zeta":-1,"alpha":"中文"}]})");
    const auto back = Serialization<Entry>::FromJson(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToList(), entries);
}

TEST(SerializationList, ElementsWithPlainJsonConversionsWorkToo)
{
    const std::string text = Serialization<PlainEntry>({ { 1, 2 } }).ToJson();
    // Here the members come out sorted by name, unlike Entry: nlohmann::json keeps object keys
    // sorted, so declaration order is lost.
    EXPECT_EQ(text, R"({"target":[{"alpha":2,"zeta":1}]})");
    const auto back = Serialization<PlainEntry>::FromJson(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToList(), (std::vector<PlainEntry> { { 1, 2 } }));
    // The macro's reader demands every listed member, so a missing "zeta" fails the whole list
    // instead of leaving 0.
    EXPECT_FALSE(Serialization<PlainEntry>::FromJson(R"({"target":[{"alpha":2}]})"));
}

TEST(SerializationMap, WritesKeysAndValuesInMapOrderAndReadsThemBack)
{
    // std::map sorts 30, 2, 11 into 2, 11, 30, and the values must move with their keys: 3, 2, 1.
    Serialization<int, int> wrapper(std::map<int, int> { { 30, 1 }, { 2, 3 }, { 11, 2 } });
    const std::string text = wrapper.ToJson();
    EXPECT_EQ(text, R"({"keys":[2,11,30],"values":[3,2,1]})");
    EXPECT_EQ(wrapper.keys, (std::vector<int> { 2, 11, 30 }));

    const auto back = Serialization<int, int>::FromJson(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToDictionary(), wrapper.target);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_EQ((Serialization<std::string, std::string>(std::map<std::string, std::string> { { "k", "v" } }).ToJson()), R"({"keys":["k"],"values":["v"]})");
}

TEST(SerializationMap, PairsStopAtTheShorterList)
{
    const auto threeKeys = Serialization<int, int>::FromJson(R"({"keys":[1,2,3],"values":[10,20]})");
    ASSERT_TRUE(threeKeys);
    EXPECT_EQ(threeKeys->ToDictionary(), (std::map<int, int> { { 1, 10 }, { 2, 20 } }));
    // The surplus 20 and 30 are dropped. "values" also stands before "keys" here, so members are
    // found by name, not by position.
    const auto threeValues = Serialization<int, int>::FromJson(R"({"values":[10,20,30],"keys":[5]})");
    ASSERT_TRUE(threeValues);
    EXPECT_EQ(threeValues->ToDictionary(), (std::map<int, int> { { 5, 10 } }));
}

TEST(SerializationMap, RepeatedKeyKeepsItsLaterValue)
{
    const auto map = Serialization<int, int>::FromJson(R"({"keys":[1,1],"values":[10,20]})");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->ToDictionary(), (std::map<int, int> { { 1, 20 } }));
}

TEST(SerializationErrors, BadTextOrShapeGivesNoneAndALogLine)
{
    // Numbers must fit the element type exactly: 1.5 is not truncated, and 2147483648, one above
    // the largest 32-bit int, does not wrap.
    const char* listTexts[] = {
        "", "{", "not json", "[1,2]", "5", "{}", R"({"target":5})", R"({"target":{"a":1}})",
        R"({"target":["1"]})", R"({"target":[1.5]})", R"({"target":[1e20]})", R"({"target":[2147483648]})",
        R"({"target":[null]})", R"({"target":[1,2)",
    };
    for (const char* text : listTexts) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        EXPECT_FALSE(Serialization<int>::FromJson(text));
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    const char* mapTexts[] = {
        R"({"keys":[1]})", R"({"values":[1]})", R"({"keys":[1],"values":"x"})", R"({"keys":["a"],"values":[1]})",
    };
    for (const char* text : mapTexts) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        EXPECT_FALSE((Serialization<int, int>::FromJson(text)));
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    engine::LogCapture log;
    EXPECT_FALSE(Serialization<Entry>::FromJson(R"({"target":[{"zeta":"x","alpha":"a"}]})"));
    EXPECT_FALSE(Serialization<Entry>::FromJson(R"({"target":[{"alpha":"a"}]})"));
    // -1 must be refused rather than wrapped to 255.
    EXPECT_FALSE(Serialization<std::uint8_t>::FromJson(R"({"target":[-1]})"));
}

TEST(SerializationErrors, WritingBadUtf8DoesNotThrow)
{
    std::string text;
    // The byte FF never occurs in valid UTF-8, and the library's default dump throws on it. The
    // replacement text is left open; it only has to be readable again.
    EXPECT_NO_THROW(text = Serialization<std::string>({ std::string("a\xFF") }).ToJson());
    EXPECT_TRUE(Serialization<std::string>::FromJson(text));
}

} // namespace
