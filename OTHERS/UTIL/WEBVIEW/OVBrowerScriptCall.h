#pragma once
// The scripts the bridge runs in a page to answer it: a call of a function the page named, with
// the reply text as a JSON string argument. A page names its function as plain text, so only a
// plain script name (identifiers joined by ".") is ever placed in a script; anything else could
// carry code. Stateless; any thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace OVBrowerScriptCall {

inline constexpr std::size_t kMaxNameLength = 128;

// Identifiers of ASCII letters, digits, "_" and "$" (not starting with a digit) joined by single
// dots, at most 128 characters: "cb", "app.bridge.onToken", "$_1".
bool isPlainScriptName(std::string_view name);

// `name("text")` with the text JSON-encoded, or `name()` for none or empty text; none when the
// name is not a plain script name.
std::optional<std::string> callScript(std::string_view name, const std::optional<std::string>& text);

}  // namespace OVBrowerScriptCall
