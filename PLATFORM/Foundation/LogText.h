#pragma once
// Outside text (a script's words, a server's message or address) made safe for one log line:
// control characters (C0, DEL, C1), bytes that are no UTF-8, and the marks that reorder text on a
// terminal are written as escapes ("\x1B", "\u0085", "\u202E"; a backslash doubled), so such
// text can neither forge a line, nor drive the terminal, nor hide what follows. Printable text,
// any script, stays as it is.
// Stateless; any thread.

#include <string>
#include <string_view>

namespace foundation {

std::string logText(std::string_view text);

}  // namespace foundation
