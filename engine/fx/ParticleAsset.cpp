/*
 * Turns JSON text into particle emitter settings. Load fetches the text through the current
 * UIContext and hands it to Parse, which checks the outer shape and passes each emitter object to
 * ReadEmitter. The small readers used there keep the setting's default when a key is missing or
 * holds the wrong type, so one mistake costs one value and not the asset. Texture names become
 * pointers through a resolver; the one Load supplies adds UI packages as they are needed.
 */
#include "engine/fx/ParticleAsset.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/ui/PackageItem.h"
#include "engine/ui/UIContext.h"
#include "engine/ui/UIPackage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

using json = nlohmann::json;

// More particles than this in one emitter, or per second, or in one burst, is
// a slip of the pen that would stall the frame; such values are cut to it.
constexpr float kMostParticles = 10000.0f;

// A number a float holds: a larger one (JSON allows 1e400) would make
// infinities, and from them NaNs, in the particles' motion and colours.
bool IsFloat(const json& value)
{
    // The type test comes first because get<double>() throws on a value such as a string.
    return value.is_number() && std::isfinite(value.get<double>()) &&
           std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

bool IsFloatPair(const json& value)
{
    return value.is_array() && value.size() == 2 && IsFloat(value[0]) && IsFloat(value[1]);
}

// A count between 0 and kMostParticles, whatever number `value` holds.
int ToCount(float value)
{
    // Clamping has to precede the cast, since converting a float outside int's range is undefined:
    // 1e20 gives 10000, -5 gives 0, and 2.9 gives 2.
    return static_cast<int>(std::clamp(value, 0.0f, kMostParticles));
}

// Takes one number for a fixed value or a pair for a range: 2 sets both ends to 2, while [1, 3]
// sets 1 and 3. Anything else leaves both as they were. The pair is not sorted, so low may come
// out above high.
void ReadRange(const json& emitter, const char* key, float& low, float& high)
{
    const auto it = emitter.find(key);
    if (it == emitter.end())
        return;
    if (IsFloat(*it)) {
        low = high = it->get<float>();
    } else if (IsFloatPair(*it)) {
        low = (*it)[0].get<float>();
        high = (*it)[1].get<float>();
    }
}

// The fallback also covers a number too large for a float.
float ReadFloat(const json& emitter, const char* key, float fallback)
{
    const auto it = emitter.find(key);
    return it != emitter.end() && IsFloat(*it) ? it->get<float>() : fallback;
}

// json::value throws when the key holds another type; these fall back instead.
bool ReadBool(const json& emitter, const char* key, bool fallback)
{
    const auto it = emitter.find(key);
    return it != emitter.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// A value of another type counts as missing, so a number under the key gives the fallback.
std::string ReadString(const json& emitter, const char* key, const std::string& fallback)
{
    const auto it = emitter.find(key);
    return it != emitter.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Both components are replaced or neither: [5] and [5, "a"] keep the whole fallback.
Vec2 ReadVec(const json& emitter, const char* key, Vec2 fallback)
{
    float x = fallback.x, y = fallback.y;
    const auto it = emitter.find(key);
    if (it != emitter.end() && IsFloatPair(*it)) {
        x = (*it)[0].get<float>();
        y = (*it)[1].get<float>();
    }
    return { x, y };
}

// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ParseColor(const json& value, Color& out)
{
    if (!value.is_string())
        return false;
    const std::string text = value.get<std::string>();
    if (text.size() != 7 && text.size() != 9)
        return false;
    if (text[0] != '#')
        return false;
    char* end = nullptr;
    const unsigned long bits = std::strtoul(text.c_str() + 1, &end, 16);
    // strtoul stops at the first character that is not a hex digit, so "#12345G" ends early and is
    // refused.
    if (end != text.c_str() + text.size())
        return false;
    // The casts keep the low byte of each shift: "#FF8000" gives 255, 128 and 0, with full alpha
    // added. With nine characters the alpha is the lowest byte, so each colour sits eight bits
    // higher.
    if (text.size() == 7)
        out = { static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 8),
                static_cast<std::uint8_t>(bits), 255 };
    else
        out = { static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
                static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits) };
    return true;
}

ParticleEmitterSettings ReadEmitter(const json& e, const ParticleAsset::TextureResolver& resolve,
                                    std::string_view source)
{
    ParticleEmitterSettings s;
    if (const auto it = e.find("textures"); it != e.end() && it->is_array()) {
        for (const json& name : *it) {
            // With an empty resolver each name ends in the warning below. Names that fail are left
            // out, so positions in the list count only the textures found.
            Texture* texture = name.is_string() && resolve ? resolve(name.get<std::string>()) : nullptr;
            if (texture)
                s.textures.push_back(texture);
            else
                Log::Warning(std::string(source) + ": no texture " + name.dump());
        }
    }
    // Any other word leaves the blend mode at its default.
    if (ReadString(e, "blend", "alpha") == "additive")
        s.blend = BlendMode::Additive;
    s.duration = ReadFloat(e, "duration", s.duration);
    // The rate stays a float, unlike the counts below, so 0.5 is not cut to 0.
    s.rate = std::min(ReadFloat(e, "rate", s.rate), kMostParticles);
    if (const auto it = e.find("bursts"); it != e.end() && it->is_array()) {
        for (const json& burst : *it) {
            // The second number of a burst is a count: [0.5, 20000] is kept as 0.5 and 10000.
            // Malformed entries are skipped.
            if (IsFloatPair(burst))
                s.bursts.push_back({ burst[0].get<float>(), ToCount(burst[1].get<float>()) });
        }
    }
    // The default passes through the same limit as a value from the file.
    s.maxParticles = ToCount(ReadFloat(e, "max", static_cast<float>(s.maxParticles)));
    s.spawnBox = ReadVec(e, "spawnBox", s.spawnBox);
    s.spawnRadius = ReadFloat(e, "spawnRadius", s.spawnRadius);
    ReadRange(e, "lifetime", s.lifetimeMin, s.lifetimeMax);
    ReadRange(e, "speed", s.speedMin, s.speedMax);
    s.angle = ReadFloat(e, "angle", s.angle);
    s.spread = ReadFloat(e, "spread", s.spread);
    s.gravity = ReadVec(e, "gravity", s.gravity);
    s.drag = ReadFloat(e, "drag", s.drag);
    s.size = ReadFloat(e, "size", s.size);
    ReadRange(e, "startScale", s.startScaleMin, s.startScaleMax);
    s.endScale = ReadFloat(e, "endScale", s.endScale);
    ReadRange(e, "spin", s.spinMin, s.spinMax);
    s.randomRotation = ReadBool(e, "randomRotation", s.randomRotation);
    ReadRange(e, "flip", s.flipMin, s.flipMax);
    if (const auto it = e.find("colors"); it != e.end() && it->is_array()) {
        // A list in the file replaces the default colours instead of adding to them.
        s.startColors.clear();
        for (const json& value : *it) {
            Color color;
            if (ParseColor(value, color))
                s.startColors.push_back(color);
        }
        // An empty list, or one with no readable colour, becomes plain white so that there is at
        // least one start colour.
        if (s.startColors.empty())
            s.startColors.push_back({ 255, 255, 255, 255 });
    }
    // An unreadable colour turns the tint off and leaves endColor as it was; a missing key changes
    // neither.
    if (const auto it = e.find("endColor"); it != e.end())
        s.tintToEnd = ParseColor(*it, s.endColor);
    // Here the pair means start and end, not least and most, so [1, 0] is valid and a single
    // number keeps the alpha constant.
    ReadRange(e, "alpha", s.startAlpha, s.endAlpha);
    s.fadeIn = ReadFloat(e, "fadeIn", s.fadeIn);
    return s;
}

// Resolves a texture name given as a package URL. Null, for a malformed address or an unknown
// item, makes ReadEmitter log a warning and go on.
Texture* PackageTexture(std::string_view address)
{
    std::string package, name;
    if (!UIPackage::ParseURL(address, package, name))
        return nullptr;
    // The package has to be present before the item lookup below, so it is added on first use: a
    // package named Fx is added from "UI/Fx".
    if (!UIPackage::GetByName(package))
        UIPackage::AddPackage("UI/" + package);
    const std::shared_ptr<PackageItem> item = UIPackage::GetItemByURL(address);
    return item ? item->GetTexture() : nullptr;
}

} // namespace

std::optional<ParticleAsset> ParticleAsset::Parse(std::string_view text, const TextureResolver& resolve,
                                                  std::string_view source)
{
    // The false turns exceptions off, so malformed text yields a discarded value, which the check
    // below catches.
    const json root = json::parse(text, nullptr, false);
    const auto emitters = root.is_object() ? root.find("emitters") : root.end();
    // The order matters: emitters may be dereferenced only once it is known not to be end().
    if (root.is_discarded() || !root.is_object() || emitters == root.end() || !emitters->is_array()) {
        Log::Error(std::string(source) + ": not a particle asset (needs an \"emitters\" list)");
        return std::nullopt;
    }
    ParticleAsset asset;
    for (const json& emitter : *emitters) {
        // Entries that are not objects are dropped without a message, and an empty list still
        // gives a valid asset with no emitters.
        if (emitter.is_object())
            asset.emitters.push_back(ReadEmitter(emitter, resolve, source));
    }
    return asset;
}

std::optional<ParticleAsset> ParticleAsset::Load(std::string_view path)
{
    UIContext* context = UIContext::Current();
    if (!context) {
        Log::Error("particle asset " + std::string(path) + ": no UI context");
        return std::nullopt;
    }
    // The path comes without its extension: "fx/star" reads "fx/star.json", and messages from
    // Parse carry that full name.
    const std::string file = std::string(path) + ".json";
    const std::optional<std::string> text = context->GetResources().LoadText(file);
    if (!text) {
        Log::Error("particle asset not found: " + file);
        return std::nullopt;
    }
    return Parse(*text, &PackageTexture, file);
}

} // namespace engine
