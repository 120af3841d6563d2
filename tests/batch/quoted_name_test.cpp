// File names in messages are quoted as GNU's tools quote them: each case
// below is what coreutils 9 (cat, in a UTF-8 locale) writes for the name.
#include <gtest/gtest.h>

#include <string>

#include "batch/quoted_name.h"

namespace kelno::batch {
namespace {

struct Case {
    std::string name;
    std::string quoted;
};

const Case cases[] = {
    {"plain.txt", "plain.txt"},
    {"-", "-"},
    {"a,b%+@]_-.txt", "a,b%+@]_-.txt"},
    {"a#b~{}", "a#b~{}"},
    {"caf\xc3\xa9", "caf\xc3\xa9"},
    {"", "''"},
    {"a b", "'a b'"},
    {"a:b", "'a:b'"},
    {"#a", "'#a'"},
    {"~home", "'~home'"},
    {"{", "'{'"},
    {"$HOME", "'$HOME'"},
    {"a*?[b]", "'a*?[b]'"},
    {"a\\b", "'a\\b'"},
    {"x\"y", "'x\"y'"},
    {"it's", "\"it's\""},
    {"it's a b", "\"it's a b\""},
    {"~it's", "\"~it's\""},
    {"it's~", "'it'\\''s~'"},
    {"it's a$", "'it'\\''s a$'"},
    {"a\nb", "'a'$'\\n''b'"},
    {"tab\there", "'tab'$'\\t''here'"},
    {"a\x01\x02" "b", "'a'$'\\001\\002''b'"},
    {"\x01z", "''$'\\001''z'"},
    {"\x01", "''$'\\001'"},
    {"a\n", "'a'$'\\n'"},
    {"\a\b\f\v\r", "''$'\\a\\b\\f\\v\\r'"},
    {"a\x1b" "b", "'a'$'\\033''b'"},
    {"del\x7f", "'del'$'\\177'"},
    {"bad\xff", "'bad'$'\\377'"},
    {"\xc3", "''$'\\303'"},
    {"c1\xc2\x85", "'c1'$'\\302\\205'"},
    {"\xe2\x80\xa8", "''$'\\342\\200\\250'"},
    {"\xed\xa0\x80", "''$'\\355\\240\\200'"},
    {"'\n", "''\\'''$'\\n'"},
    {"x\n'\ny", "'x'$'\\n'\\'''$'\\n''y'"},
};

TEST(QuotedName, QuotesAsGnuToolsDo) {
    for (const Case& c : cases) EXPECT_EQ(quoted_name(c.name), c.quoted) << c.name;
}

}  // namespace
}  // namespace kelno::batch
