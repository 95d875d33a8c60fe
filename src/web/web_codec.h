// What the browser module's functions take and give: JSON texts (UTF-8) and
// file contents as base64, without any library. The reader takes the small
// documents the page sends (objects, arrays, strings, numbers, true, false,
// null); the writer's pieces build the answers.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace honegumi::web {

struct Json {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<Json> array;
    std::map<std::string, Json> object;

    // The member, or a null value when there is none (or this is no object).
    const Json& operator[](const std::string& key) const;
    bool has(const std::string& key) const { return type == Type::Object && object.count(key) > 0; }
    int toInt(int fallback = 0) const;
    bool toBool(bool fallback = false) const;
    std::string toString() const;  // a string's text, a number's digits, else ""
};

// Parses a whole document; throws std::runtime_error on bad JSON.
Json parseJson(const std::string& text);

// A string as a JSON string literal: quotes, backslashes and control
// characters escaped, everything else (UTF-8) as it is.
std::string jsonQuote(const std::string& s);

std::string base64Encode(const std::string& bytes);
// Throws std::runtime_error on a character outside the alphabet.
std::string base64Decode(const std::string& text);

}  // namespace honegumi::web
