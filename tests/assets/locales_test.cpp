// The locale files cfg/locales/<code>: every text the game shows has a
// translation in all 13 languages, each translation keeps the placeholders of
// its source text, and every character of it is in the fonts of its language.
//
// The source texts are collected from three places:
// - the code (game/**/*.cpp and *.h): string literals passed straight to
//   Localization::Translate, TranslateFormat, SetLgeText, SetLgeTextFormat,
//   SetTitle and SetTitleFormat (comments are not read);
// - texts that reach those calls through a variable: a constant whose name
//   ends in "Key" and whose text holds a Chinese character
//       static constexpr const char* TipKey = "欢迎回来";
//   counts by itself; any other text (a table of tab names, a key picked by a
//   condition) is marked where it is written: the comment "// i18n" at the end
//   of a line marks every string literal on that line, and the lines between
//   "// i18n-begin" and "// i18n-end" are marked whole:
//       static const char* const kTabKeys[] = { "商店[大]", "挑战[大]" }; // i18n
// - the UI packages (UI/*.json, hand-written and generated): every "text" and
//   "title" that holds a Chinese character; and the Task table's Name and Desc.

#include "engine/text/CharTraits.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"
#include "game/config/LanguageMgr.h"
#include "game/config/Localization.h"
#include "game/config/TableParser.h"
#include "game/config/Task.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path kDataDir = PUZZLE_ASSETS_DIR;
const fs::path kGeneratedDir = PUZZLE_GEN_ASSETS_DIR;
const fs::path kCode = kDataDir.parent_path() / "game";

using LocaleMap = std::map<std::string, std::string, std::less<>>;

std::string ReadWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Codes()
{
    std::vector<std::string> codes;
    for (const LanguageInfo& language : LanguageMgr::Languages())
        codes.emplace_back(language.code);
    return codes;
}

// The main locale file of a language and its parts ("en@settings"), in the
// order the game reads them.
std::string LocaleText(const std::string& code)
{
    std::string text = ReadWholeFile(kDataDir / "cfg/locales" / code);
    std::set<std::string> parts;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(kDataDir / "cfg/locales", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.starts_with(code + "@"))
            parts.insert(file);
    }
    for (const std::string& part : parts) {
        // Each file's lines stay whole; a file that ends with a line break adds no empty line.
        if (!text.empty() && text.back() != '\n')
            text += '\n';
        text += ReadWholeFile(kDataDir / "cfg/locales" / part);
    }
    return text;
}

LocaleMap LoadLocale(const std::string& code)
{
    LocaleMap map;
    Localization::ParseInto(LocaleText(code), map);
    return map;
}

bool HasCjk(std::string_view text)
{
    const std::vector<char32_t> codes = engine::DecodeUtf8(text);
    return std::any_of(codes.begin(), codes.end(), [](char32_t c) { return engine::IsCjk(c); });
}

// A text worth translating has at least one letter (ASCII or not): "100",
// "+" and "" are shown as they are.
bool HasLetter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80 || std::isalpha(static_cast<unsigned char>(c)); });
}

// A source text and where it was found, for the failure message.
struct SourceText {
    std::string text;
    std::string where;
};

// ---- the code: string literals, comments blanked out -------------------------

// The source with every comment replaced by spaces (newlines kept), so that
// positions and line numbers stay those of the original.
std::string WithoutComments(const std::string& source)
{
    std::string out = source;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i];
            for (++i; i < out.size() && out[i] != quote && out[i] != '\n'; ++i) {
                if (out[i] == '\\')
                    ++i;
            }
        } else if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i)
                out[i] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const size_t end = out.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i) {
                if (out[i] != '\n')
                    out[i] = ' ';
            }
            --i;
        }
    }
    return out;
}

// Reads the string literal starting at `pos` (on its opening quote); returns
// its text and moves `pos` past the closing quote.
std::string ReadLiteral(const std::string& code, size_t& pos)
{
    std::string text;
    for (++pos; pos < code.size() && code[pos] != '"'; ++pos) {
        if (code[pos] == '\\' && pos + 1 < code.size()) {
            const char next = code[++pos];
            text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else
            text += code[pos];
    }
    ++pos;
    return text;
}

// The text of an argument made only of string literals ("a" or "a" "b"), or none.
std::optional<std::string> LiteralArgument(const std::string& code, size_t begin, size_t end)
{
    std::string text;
    bool any = false;
    size_t pos = begin;
    while (pos < end) {
        if (std::isspace(static_cast<unsigned char>(code[pos]))) {
            ++pos;
        } else if (code[pos] == '"') {
            text += ReadLiteral(code, pos);
            any = true;
        } else if (code.compare(pos, 3, "u8\"") == 0) {
            pos += 2;
        } else
            return std::nullopt;
    }
    return any ? std::optional<std::string>(text) : std::nullopt;
}

// The first argument that is a plain string literal in the call whose "(" is
// at `open`; none when no argument is.
std::optional<std::string> FirstLiteralArgument(const std::string& code, size_t open)
{
    int depth = 0;
    size_t argBegin = open + 1;
    for (size_t pos = open + 1; pos < code.size(); ++pos) {
        const char c = code[pos];
        if (c == '"') {
            ReadLiteral(code, pos);
            --pos;
        } else if (c == '\'') {
            pos = code.find('\'', pos + (code[pos + 1] == '\\' ? 3 : 2));
            if (pos == std::string::npos)
                return std::nullopt;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if ((c == ',' && depth == 0) || c == ')') {
            if (std::optional<std::string> literal = LiteralArgument(code, argBegin, pos))
                return literal;
            if (c == ')')
                return std::nullopt;
            argBegin = pos + 1;
        }
    }
    return std::nullopt;
}

int LineAt(const std::string& text, size_t pos)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// Every string literal between `begin` and `end` of the comment-free code.
void AddLiterals(const std::string& code, size_t begin, size_t end, const std::string& where,
                 std::vector<SourceText>& out)
{
    for (size_t pos = begin; pos < end && pos < code.size(); ++pos) {
        if (code[pos] == '\'') {
            pos = code.find('\'', pos + (code[pos + 1] == '\\' ? 3 : 2));
            if (pos == std::string::npos)
                return;
        } else if (code[pos] == '"') {
            std::string text = ReadLiteral(code, pos);
            --pos;
            if (HasLetter(text))
                out.push_back({ std::move(text), where });
        }
    }
}

void ScanSource(const fs::path& file, std::vector<SourceText>& out)
{
    const std::string source = ReadWholeFile(file);
    const std::string code = WithoutComments(source);
    const std::string name = fs::relative(file, kCode.parent_path()).string();

    static const std::regex kCall(R"(\b(Translate|TranslateFormat|SetLgeText|SetLgeTextFormat|SetTitle|SetTitleFormat)\s*\()");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), kCall); it != std::sregex_iterator(); ++it) {
        const size_t open = static_cast<size_t>(it->position() + it->length() - 1);
        std::optional<std::string> text = FirstLiteralArgument(code, open);
        if (text && HasLetter(*text))
            out.push_back({ *text, name + ":" + std::to_string(LineAt(code, open)) });
    }

    static const std::regex kKeyConstant(R"(\b[A-Za-z_]\w*Key\s*=\s*")");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), kKeyConstant); it != std::sregex_iterator(); ++it) {
        size_t quote = static_cast<size_t>(it->position() + it->length() - 1);
        const int line = LineAt(code, quote);
        std::string text = ReadLiteral(code, quote);
        if (HasCjk(text))
            out.push_back({ std::move(text), name + ":" + std::to_string(line) });
    }

    // Marked lines: the marker is in a comment, the literals in the code before it.
    bool inBlock = false;
    size_t lineStart = 0;
    for (int line = 1; lineStart < source.size(); ++line) {
        size_t lineEnd = source.find('\n', lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = source.size();
        const std::string_view text(source.data() + lineStart, lineEnd - lineStart);
        const size_t marker = text.find("// i18n");
        const std::string where = name + ":" + std::to_string(line);
        if (marker != std::string_view::npos && text.substr(marker).starts_with("// i18n-begin"))
            inBlock = true;
        else if (marker != std::string_view::npos && text.substr(marker).starts_with("// i18n-end"))
            inBlock = false;
        else if (inBlock || marker != std::string_view::npos)
            AddLiterals(code, lineStart, lineEnd, where, out);
        lineStart = lineEnd + 1;
    }
}

std::vector<SourceText> CodeTexts()
{
    std::vector<SourceText> texts;
    if (!fs::is_directory(kCode))
        return texts;
    for (const auto& entry : fs::recursive_directory_iterator(kCode)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
            ScanSource(entry.path(), texts);
    }
    return texts;
}

// ---- the UI packages and the tables --------------------------------------------

void CollectUiTexts(const nlohmann::json& node, const std::string& where, std::vector<SourceText>& out)
{
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if ((key == "text" || key == "title") && value.is_string() && HasCjk(value.get<std::string>()))
                out.push_back({ value.get<std::string>(), where });
            else
                CollectUiTexts(value, where, out);
        }
    } else if (node.is_array()) {
        for (const auto& value : node)
            CollectUiTexts(value, where, out);
    }
}

std::vector<SourceText> UiTexts()
{
    std::vector<SourceText> texts;
    for (const fs::path& root : { kDataDir, kGeneratedDir }) {
        if (!fs::is_directory(root / "UI"))
            continue;
        for (const auto& entry : fs::directory_iterator(root / "UI")) {
            if (entry.path().extension() != ".json")
                continue;
            nlohmann::json package = nlohmann::json::parse(ReadWholeFile(entry.path()), nullptr, false);
            EXPECT_FALSE(package.is_discarded()) << entry.path() << " is not valid JSON";
            CollectUiTexts(package, "UI/" + entry.path().filename().string(), texts);
        }
    }
    return texts;
}

std::vector<SourceText> TaskTexts()
{
    std::vector<SourceText> texts;
    std::optional<RecordList> rows = TableParser::ParseText(Task::Type(), "Task", ReadWholeFile(kDataDir / "cfg/Task"));
    EXPECT_TRUE(rows && !rows->empty()) << "cfg/Task has no rows";
    if (!rows)
        return texts;
    for (const auto& record : *rows) {
        const Task& task = static_cast<const Task&>(*record);
        const std::string where = "cfg/Task row " + std::to_string(task.ID);
        texts.push_back({ task.Name, where + " Name" });
        texts.push_back({ task.Desc, where + " Desc" });
    }
    return texts;
}

// The placeholders "{0}", "{1}", ... of a text, each once.
std::set<std::string> Placeholders(const std::string& text)
{
    static const std::regex kPlaceholder(R"(\{[0-9]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// ---- the checks ------------------------------------------------------------------

bool Padded(const std::string& text)
{
    return !text.empty()
        && (std::isspace(static_cast<unsigned char>(text.front())) || std::isspace(static_cast<unsigned char>(text.back())));
}

// The problems of one locale file's lines that the game's parser would hide:
// a line without "=", a value cut at a second "=", a repeated key (its second
// value is ignored) and spaces around "=" (the value is read untrimmed).
std::string LineProblems(const std::string& text)
{
    std::string problems;
    std::istringstream lines(text);
    std::string line;
    std::set<std::string> seen;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string at = "\n  line " + std::to_string(number) + ": ";
        const size_t eq = line.find('=');
        if (std::count(line.begin(), line.end(), '=') != 1) {
            problems += at + "not one \"=\": " + line;
            continue;
        }
        const std::string key = line.substr(0, eq);
        if (!seen.insert(key).second)
            problems += at + "repeats the key " + key;
        if (Padded(key) || Padded(line.substr(eq + 1)))
            problems += at + "space around \"=\" or at the end: " + line;
        if (line.find('\r') != std::string::npos)
            problems += at + "carriage return";
    }
    return problems;
}

TEST(Locales, EveryFileParsesWithTheSameKeysAndNoEmptyValue)
{
    std::map<std::string, LocaleMap> files;
    std::set<std::string> allKeys;
    for (const std::string& code : Codes()) {
        const std::string text = LocaleText(code);
        EXPECT_FALSE(text.empty()) << "cfg/locales/" << code << " is missing or empty";
        const std::string problems = LineProblems(text);
        EXPECT_TRUE(problems.empty()) << "cfg/locales/" << code << ":" << problems;
        Localization::ParseInto(text, files[code]);
        for (const auto& [key, value] : files[code])
            allKeys.insert(key);
    }
    ASSERT_GT(allKeys.size(), 50u) << "the locale files are nearly empty";

    for (const auto& [code, map] : files) {
        std::string missing;
        std::string bad;
        for (const std::string& key : allKeys) {
            auto it = map.find(key);
            if (it == map.end())
                missing += "\n  " + key;
            else if (it->second.empty() || it->second.find("[大]") != std::string::npos)
                bad += "\n  " + key + "=" + it->second;
        }
        EXPECT_TRUE(missing.empty()) << "cfg/locales/" << code << " lacks keys the other files have:" << missing;
        EXPECT_TRUE(bad.empty()) << "cfg/locales/" << code << ": empty values, or \"[大]\" (it belongs in the key only):" << bad;
    }
}

TEST(Locales, EverySourceTextOfTheCodeUiAndTablesIsTranslatedInAllLanguages)
{
    std::vector<SourceText> texts = CodeTexts();
    const size_t fromCode = texts.size();
    for (std::vector<SourceText> more : { UiTexts(), TaskTexts() })
        texts.insert(texts.end(), more.begin(), more.end());
    ASSERT_GT(texts.size(), fromCode) << "no texts found in the UI packages or cfg/Task";

    for (const std::string& code : Codes()) {
        const LocaleMap map = LoadLocale(code);
        std::string missing;
        std::set<std::string> reported;
        for (const SourceText& text : texts) {
            if (!map.count(text.text) && reported.insert(text.text).second)
                missing += "\n  " + text.text + "   (" + text.where + ")";
        }
        EXPECT_TRUE(missing.empty()) << "cfg/locales/" << code << " lacks:" << missing;
    }
}

TEST(Locales, TranslationsKeepThePlaceholdersOfTheirKey)
{
    for (const std::string& code : Codes()) {
        for (const auto& [key, value] : LoadLocale(code)) {
            EXPECT_EQ(Placeholders(value), Placeholders(key))
                << "cfg/locales/" << code << ": " << key << " = " << value;
        }
    }
}

TEST(Locales, EveryCharacterIsInTheFontsOfItsLanguage)
{
    engine::FontLibrary fonts;
    for (const std::string& code : Codes()) {
        // The language's own chain: its font, then the shared fallbacks the
        // renderer tries first. Stricter than FontLibrary::Covers, which also
        // accepts any other installed font: a character found only there would
        // be drawn in a stray face.
        const std::vector<engine::FontFace>& chain = fonts.Faces(code);
        ASSERT_FALSE(chain.empty()) << "no font for " << code;
        for (const auto& [key, value] : LoadLocale(code)) {
            std::string missing;
            for (char32_t c : engine::DecodeUtf8(value)) {
                if (c < 0x20 || engine::IsSpace(c))
                    continue;
                if (std::none_of(chain.begin(), chain.end(), [&](const engine::FontFace& f) { return fonts.Has(f, c); })) {
                    char hex[16];
                    std::snprintf(hex, sizeof hex, " U+%04X ", static_cast<unsigned>(c));
                    engine::AppendUtf8(missing, c);
                    missing += hex;
                }
            }
            EXPECT_TRUE(missing.empty()) << "cfg/locales/" << code << ": " << key << " = " << value
                                         << "\n  not in " << chain.front().family << " or its fallbacks: " << missing;
        }
    }
}

} // namespace
