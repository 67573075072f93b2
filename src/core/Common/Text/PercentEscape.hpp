// Percent-escaping of a text for a URL: every byte other than A-Z a-z 0-9 - . _ ~ becomes %XX
// (upper-case hex), so that UTF-8 text goes into a path segment or a query value unchanged in meaning.
//
//     percentEscaped("a b/é");   // "a%20b%2F%C3%A9"
#pragma once

#include <string>
#include <string_view>

namespace vantro {

std::string percentEscaped(std::string_view text);

} // namespace vantro
