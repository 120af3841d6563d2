#include "batch/quoted_name.h"

#include <locale.h>
#include <wctype.h>

#include <cctype>
#include <cstdio>

#include "batch/utf8.h"

namespace kelno::batch {

namespace {

// What a shell reads as more than itself anywhere in a word; and the colon,
// which a message puts after the name.
constexpr std::string_view shell_special = " !\"$&'()*;<=>?[\\^`|:";
// What stands inside double quotes as it does inside single ones.
constexpr std::string_view plain_in_double_quotes = " %+,-./:@]_'";

// Printable as glibc's UTF-8 locales have it, whatever the user's locale,
// so that a message is the same everywhere.
bool printable(char32_t code) {
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (utf8 == nullptr) return code >= 0xa0;
    return ::iswprint_l(static_cast<wint_t>(code), utf8) != 0;
}

// The bytes of the printable character at `at`; 0 for a control
// character or a byte that is no character.
std::size_t printable_length(std::string_view name, std::size_t at) {
    const auto byte = static_cast<unsigned char>(name[at]);
    if (byte < 0x80) return byte >= 0x20 && byte < 0x7f ? 1 : 0;
    const std::size_t length = utf8_length(name, at);
    return length > 0 && printable(utf8_code_point(name, at, length)) ? length : 0;
}

// "#" and "~" mean more only at a word's start, "{" and "}" only alone.
bool special_at(std::string_view name, std::size_t at) {
    const char c = name[at];
    if (c == '#' || c == '~') return at == 0;
    if (c == '{' || c == '}') return name.size() == 1;
    return shell_special.find(c) != std::string_view::npos;
}

bool needs_quotes(std::string_view name) {
    if (name.empty()) return true;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = printable_length(name, at);
        if (length == 0 || special_at(name, at)) return true;
        at += length;
    }
    return false;
}

// A name with a single quote reads better in double quotes, where nothing
// else in it means more than itself.
bool suits_double_quotes(std::string_view name) {
    if (name.find('\'') == std::string_view::npos) return false;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = printable_length(name, at);
        if (length == 0) return false;
        const char c = name[at];
        const bool plain = length > 1 || std::isalnum(static_cast<unsigned char>(c)) != 0 ||
                           plain_in_double_quotes.find(c) != std::string_view::npos ||
                           ((c == '#' || c == '~') && at == 0);
        if (!plain) return false;
        at += length;
    }
    return true;
}

void append_escape(std::string& out, unsigned char byte) {
    static constexpr std::string_view named = "\aa\bb\ff\nn\rr\tt\vv";
    for (std::size_t i = 0; i < named.size(); i += 2) {
        if (static_cast<unsigned char>(named[i]) != byte) continue;
        out += '\\';
        out += named[i + 1];
        return;
    }
    char octal[8];
    std::snprintf(octal, sizeof octal, "\\%03o", byte);
    out += octal;
}

// In single quotes, a single quote as '\'' and each run of other bytes as
// one $'...'.
std::string single_quoted(std::string_view name) {
    std::string out = "'";
    bool escaping = false;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = printable_length(name, at);
        if (length == 0) {
            if (!escaping) out += "'$'";
            escaping = true;
            append_escape(out, static_cast<unsigned char>(name[at++]));
            continue;
        }
        if (name[at] == '\'') {
            out += "'\\''";
        } else {
            if (escaping) out += "''";
            out.append(name.substr(at, length));
        }
        escaping = false;
        at += length;
    }
    return out + "'";
}

}  // namespace

std::string quoted_name(std::string_view name) {
    if (!needs_quotes(name)) return std::string(name);
    if (suits_double_quotes(name)) return "\"" + std::string(name) + "\"";
    return single_quoted(name);
}

}  // namespace kelno::batch
