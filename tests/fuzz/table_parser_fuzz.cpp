// Table texts from anywhere: the parser must never crash, and the encoded
// form of a text must parse exactly like the text itself.
//
// Each input is parsed three ways: as given (plain, or encoded when it holds
// the marker), behind a marker (the decoder meets arbitrary bytes), and as
// its own Base64 with markers cut in at places the input picks.

#include "engine/core/Base64.h"
#include "game/config/TableParser.h"
#include "game/config/Task.h"
#include "engine/text/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string Fingerprint(const std::optional<RecordList>& records)
{
    if (!records)
        return "none";
    std::string out;
    for (const auto& record : *records) {
        const Task& task = static_cast<const Task&>(*record);
        out += std::to_string(task.ID) + '|' + task.Name + '|' + task.Desc + '|' + std::to_string(task.Reward) + '|'
            + task.StrParams + '|' + std::to_string(task.lv) + '|' + task.achievement + '\n';
    }
    return out;
}

std::string WithMarkers(const std::string& encoded, const std::string& input)
{
    std::string out;
    for (size_t i = 0; i < encoded.size(); ++i) {
        // A marker before the characters whose input byte is odd, at most a few.
        if (!input.empty() && (static_cast<unsigned char>(input[i % input.size()]) & 1) && i % 5 == 0)
            out += "travune";
        out += encoded[i];
    }
    return out + "travune";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string plain = Fingerprint(TableParser::ParseText(Task::Type(), "fuzz", input));
    TableParser::ParseText(Task::Type(), "fuzz", "travune" + input);

    // The encoded form only carries UTF-8, and a text holding the marker is
    // itself read as encoded, so only those inputs have a plain twin.
    if (input.find("travune") == std::string::npos && engine::IsValidUtf8(input)) {
        const std::string encoded = WithMarkers(engine::Base64::Encode(input), input);
        if (Fingerprint(TableParser::ParseText(Task::Type(), "fuzz", encoded)) != plain)
            std::abort();
    }
    return 0;
}
