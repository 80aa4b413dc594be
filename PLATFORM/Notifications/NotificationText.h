#pragma once
// What a notification banner shows of a text a server or a peer wrote: plain text cut to what a
// phone or desktop banner usually shows (a line of title, a few lines of body), with "…" where it
// was cut, and without control characters. A desktop service that reads markup gets the text
// escaped, so a peer's tags show as typed. Plain functions, any thread.

#include <cstddef>
#include <string>
#include <string_view>

namespace notifications {

inline constexpr std::size_t kTitleCharacters = 64;
inline constexpr std::size_t kBodyCharacters = 256;

// One line: line breaks and tabs become spaces.
std::string shownTitle(std::string_view text);
// Line breaks stay; other control characters go.
std::string shownBody(std::string_view text);
// "&", "<", ">", quotes as entities.
std::string markupEscaped(std::string_view text);

}  // namespace notifications
