/*
 * Turns res/text.json into a flat map from dotted keys to strings, and fills printf-like patterns
 * with typed arguments. The Texts constructor fills the map, from a static copy if the file's hash
 * is unchanged; tr and trAt then look keys up in the current Texts. fillPattern works apart from
 * the map: it scans a pattern, converts one argument per placeholder and logs a mismatch instead
 * of failing.
 */
#include "conf/text.h"

#include <boost/json/parse.hpp>

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/base/current.h"
#include "engine/base/log.h"
#include "engine/io/files.h"

namespace gb {
namespace {

using Kind = TextArgument::Kind;

// Lists count from 1, so {"a": ["x", "y"]} gives "a.1" and "a.2". Numbers, booleans and nulls are
// left out.
void flatten(const std::string& key, const boost::json::value& value,
             std::map<std::string, std::string, std::less<>>& texts) {
    if (const auto* text = value.if_string()) {
        texts.emplace(key, text->subview());
    } else if (const auto* list = value.if_array()) {
        for (size_t i = 0; i < list->size(); ++i)
            flatten(fmt::format("{}.{}", key, i + 1), (*list)[i], texts);
    } else if (const auto* map = value.if_object()) {
        // The root has an empty key, and its names must not start with a dot.
        const std::string prefix = key.empty() ? key : key + '.';
        for (const auto& [name, entry] : *map) flatten(prefix + std::string(name), entry, texts);
    }
}

template <class Number>
std::string printed(const std::string& format, Number number) {
    char buffer[64];
    // Output longer than 63 characters is cut off, not overrun.
    std::snprintf(buffer, sizeof buffer, format.c_str(), number);
    return buffer;
}

/// `options` is what stands between the percent sign and the conversion letter.
std::optional<std::string> convert(const std::string& options, char conversion,
                                   const TextArgument& argument) {
    // A text fits only %s; its options, such as a width, are ignored.
    if (argument.kind == Kind::text) {
        return conversion == 's' ? std::optional<std::string>(argument.text) : std::nullopt;
    }
    const bool whole = argument.kind == Kind::whole;
    switch (conversion) {
        case 's': return whole ? std::to_string(argument.whole) : numberText(argument.real);
        case 'f': return printed('%' + options + 'f', whole ? double(argument.whole) : argument.real);
        case 'd':
            // The argument is passed as long long, hence the "lld". A real number loses its
            // fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
            return printed<long long>('%' + options + "lld",
                                      whole ? argument.whole : std::llround(std::trunc(argument.real)));
        default: return std::nullopt;
    }
}

}  // namespace

std::string fillPattern(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
    std::string result;
    const TextArgument* next = arguments.begin();
    bool fits = true;
    for (size_t at = 0; at < pattern.size(); ++at) {
        // Skips flags, width and precision to reach the conversion letter: in "%.2f" end lands on
        // the f.
        const size_t end =
            pattern[at] == '%' ? pattern.find_first_not_of("+-.0123456789", at + 1) : pattern.npos;
        const char conversion = end == pattern.npos ? '\0' : pattern[end];
        // Anything else is copied as it stands, including a percent sign with an unknown letter or
        // at the end of the pattern.
        if (conversion != 'd' && conversion != 's' && conversion != 'f') {
            result += pattern[at];
            // "%%" prints one percent sign, so the second is stepped over.
            if (conversion == '%' && end == at + 1) ++at;
            continue;
        }
        const std::string options(pattern.substr(at + 1, end - at - 1));
        // next moves only while arguments remain. Once they run out, each further placeholder
        // prints nothing and marks a misfit.
        const auto text = next == arguments.end() ? std::nullopt : convert(options, conversion, *next++);
        fits = fits && text;
        result += text.value_or("");
        // The loop's own increment then passes the conversion letter.
        at = end;
    }
    if (!fits || next != arguments.end()) log::error("the arguments do not fit the text \"{}\"", pattern);
    return result;
}

std::string numberText(double value) {
    // Fourteen significant digits without trailing zeros: 3.0 prints as "3", and 0.1 + 0.2 as
    // "0.3".
    return fmt::format("{:.14g}", value);
}

Texts::Texts() {
    // The texts of the file read last, by a hash of its contents: the game built anew after an update that
    // has left the file as it was copies them instead of parsing it again.
    static std::pair<size_t, std::map<std::string, std::string, std::less<>>> last;
    auto& [lastHash, lastTexts] = last;
    const std::optional<std::string> file = files().read("res/text.json");
    const size_t hash = std::hash<std::optional<std::string>>()(file);
    // An empty copy is never reused, so a file that gave no texts is parsed and reported again.
    if (!lastTexts.empty() && hash == lastHash) {
        texts_ = lastTexts;
        return;
    }
    boost::json::error_code ignored;
    // A parse error yields a null value, from which flatten takes nothing; the check for an empty
    // map below then reports it.
    flatten("", boost::json::parse(file.value_or(""), ignored), texts_);
    if (texts_.empty()) log::error("res/text.json is missing or unreadable");
    last = {hash, texts_};
}

const std::string* Texts::find(std::string_view key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

std::string Texts::get(std::string_view key) {
    if (const std::string* text = find(key)) return *text;
    // The set remembers each missing key, so it is logged once per Texts object. The caller gets
    // the key itself as the text.
    if (missingKeys_.emplace(key).second) log::debug("there is no text {}", key);
    return std::string(key);
}

Texts& texts() {
    return Current<Texts>::get();
}

std::string tr(std::string_view key) {
    return texts().get(key);
}

std::string trAt(std::string_view key, int64_t entry) {
    // Matches the keys that flatten gives to list entries, so entry counts from 1.
    return tr(fmt::format("{}.{}", key, entry));
}

}  // namespace gb
