#pragma once
// Serialization: the JSON shapes in which lists and maps are kept in the
// key-value store.
//
//   Serialization<T>            {"target":[...]}
//   Serialization<TKey, TValue> {"keys":[...],"values":[...]}
//
// Texts are written with no white space and the members in declaration
// order (ordered_json keeps it). A record element needs to_json/from_json:
// written for nlohmann::ordered_json its members keep declaration order; the
// NLOHMANN_DEFINE_TYPE_* macros of our nlohmann version only make the
// nlohmann::json ones, which work too but write members alphabetically.
// Reading never throws: a text that is not JSON, or not of the shape, gives
// std::nullopt and a log line.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace SerializationJson {

using Json = nlohmann::ordered_json;

void LogBadJson(std::string_view reason, std::string_view text);
// The parsed text, or std::nullopt (logged) when it is not a JSON object.
std::optional<Json> ParseObject(std::string_view text);
std::string Dump(const Json& json);

// Reads one element, refusing values of another kind or out of range rather
// than converting them (nlohmann would cast 1e20 into an int).
template <class T>
bool ReadValue(const Json& json, T& out)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean())
            return false;
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return false;
            out = static_cast<T>(value);
            return true;
        }
        if (!json.is_number_integer())
            return false;
        const auto value = json.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
                return false;
        } else {
            if (value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<T>::max())
                return false;
        }
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number())
            return false;
        const double value = json.get<double>();
        if (value < -static_cast<double>(std::numeric_limits<T>::max()) || value > static_cast<double>(std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string())
            return false;
        out = json.get<std::string>();
        return true;
    } else {
        try {
            if constexpr (requires { json.template get<T>(); })
                out = json.get<T>();
            else
                out = nlohmann::json(json).get<T>();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
}

template <class T>
Json WriteValue(const T& value)
{
    if constexpr (std::is_constructible_v<Json, const T&>)
        return Json(value);
    else
        return Json(nlohmann::json(value));
}

// The array member `name` of `object` read as a list of T, or std::nullopt.
template <class T>
std::optional<std::vector<T>> ReadList(const Json& object, const char* name)
{
    const auto member = object.find(name);
    if (member == object.end() || !member->is_array())
        return std::nullopt;
    std::vector<T> list;
    list.reserve(member->size());
    for (const Json& element : *member) {
        T value {};
        if (!ReadValue(element, value))
            return std::nullopt;
        list.push_back(std::move(value));
    }
    return list;
}

template <class T>
Json WriteList(const std::vector<T>& list)
{
    Json array = Json::array();
    for (const T& value : list)
        array.push_back(WriteValue(value));
    return array;
}

} // namespace SerializationJson

template <class TKeyOrItem, class TValue = void>
class Serialization;

// The list form: {"target":[...]}.
template <class T>
class Serialization<T, void> {
public:
    std::vector<T> target;

    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}

    std::string ToJson() const
    {
        SerializationJson::Json json = SerializationJson::Json::object();
        json["target"] = SerializationJson::WriteList(target);
        return SerializationJson::Dump(json);
    }

    static std::optional<Serialization> FromJson(std::string_view text)
    {
        const std::optional<SerializationJson::Json> json = SerializationJson::ParseObject(text);
        if (!json)
            return std::nullopt;
        std::optional<std::vector<T>> list = SerializationJson::ReadList<T>(*json, "target");
        if (!list) {
            SerializationJson::LogBadJson("\"target\" is not a list of the expected values", text);
            return std::nullopt;
        }
        return Serialization(std::move(*list));
    }

    const std::vector<T>& ToList() const { return target; }
};

// The map form: {"keys":[...],"values":[...]}; `target` itself is not written.
// On reading, the pairs below the shorter list's length make the map; a key
// that comes twice keeps its later value.
template <class TKey, class TValue>
class Serialization {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;
    std::map<TKey, TValue> target;

    Serialization() = default;
    explicit Serialization(std::map<TKey, TValue> map) : target(std::move(map)) {}

    // Fills keys and values from target in its order, then writes them.
    std::string ToJson()
    {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
        SerializationJson::Json json = SerializationJson::Json::object();
        json["keys"] = SerializationJson::WriteList(keys);
        json["values"] = SerializationJson::WriteList(values);
        return SerializationJson::Dump(json);
    }

    static std::optional<Serialization> FromJson(std::string_view text)
    {
        const std::optional<SerializationJson::Json> json = SerializationJson::ParseObject(text);
        if (!json)
            return std::nullopt;
        std::optional<std::vector<TKey>> readKeys = SerializationJson::ReadList<TKey>(*json, "keys");
        std::optional<std::vector<TValue>> readValues = SerializationJson::ReadList<TValue>(*json, "values");
        if (!readKeys || !readValues) {
            SerializationJson::LogBadJson("\"keys\" or \"values\" is not a list of the expected values", text);
            return std::nullopt;
        }
        Serialization result;
        result.keys = std::move(*readKeys);
        result.values = std::move(*readValues);
        const size_t pairs = std::min(result.keys.size(), result.values.size());
        for (size_t i = 0; i < pairs; ++i)
            result.target.insert_or_assign(result.keys[i], result.values[i]);
        return result;
    }

    const std::map<TKey, TValue>& ToDictionary() const { return target; }
};
