// Text from outside (arguments, file names, file contents) made safe to show in a message on a
// terminal.
//
// Well-formed UTF-8 passes through; control characters (C0, DEL and the C1 range U+0080-U+009F) and
// bytes that are not well-formed UTF-8 (stray continuation bytes, overlong forms, surrogates, code
// points past U+10FFFF, cut sequences) are written as "\xNN" per byte, so nothing reaches the terminal
// that could steer it. A long text is cut after whole characters and marked with "...".
//
//     escapedForMessage("caf\xc3\xa9\x1b[2J");   // "café\x1b[2J" with the escape written out
//     escapedForMessage(text, 64);               // at most 64 characters, then "..."
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantro {

std::string escapedForMessage(std::string_view text, std::size_t maxCharacters = 64);

} // namespace vantro
