#pragma once
// Text helpers every form and label uses: the input rules (password, character classes, special
// characters, emoji), usable-text tests, tidying and signing number texts, relative times,
// per-user storage keys, vertical text and JSON conversion. No state; any thread, except
// appendUserID, which reads the session and runs on the main thread.

#include <boost/json/value.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Storage keys ---
// "<key>_<user id>", or "<key>_UNLOGIN" without a signed-in user record.
std::string appendUserID(std::string_view key);

// Usable-text tests ---
// A text that is not empty and none of "null", "nil", "NULL", "NSNull" (case-sensitive).
bool isEffective(const std::optional<std::string>& text);
// The loose-object form: only a JSON string can be usable.
bool isEffective(const boost::json::value* object);
bool isNotEmptyWithString(const std::optional<std::string>& text);

// Input rules (whole-text matches, counted in UTF-16 units) ---
// 8 to 24 characters, each a digit, a Latin letter or one of ~!/@#$%^&*()-_=+|[{}];:'",<.>?
bool isValidPwd(std::string_view text);
// Type 0 digits, 1 letters, 2 letters and digits, 3 letters and white space, 4 letters, digits
// and white space, 5 that plus the printable symbols. Empty text and other types are valid.
bool isValidString(std::string_view text, std::int64_t type);
// Any one of the punctuation characters ~`!@#$%^&*()_+-=[]|{};':",./<>?
bool containSpecialCharacters(std::string_view text);
// Any character a person sees as an emoji (pictographs, keycaps, presentation sequences, flags).
bool containEmoji(std::string_view text);

// Tidying and signing ---
// White space and line breaks removed at both ends, then every remaining space removed.
std::string trim(std::string_view text);
// "+" before any text without "-".
std::string addSymbol(std::string_view text);

// Relative time of a millisecond time stamp: whole minutes (at least 1), hours or days up to 7
// days, else "yyyy-MM-dd HH:mm:ss". A text that is not a number counts as 0.
std::string timeString(std::string_view milliseconds);

// The characters a person sees (grapheme clusters), in order.
std::vector<std::string> userPerceivedCharacters(std::string_view text);
// The longest start of the text made of whole user-perceived characters within `limit` UTF-16
// units, so that a cut never splits a surrogate pair or a combined emoji.
std::string prefixWithinUTF16Units(std::string_view text, size_t limit);

// Vertical text ---
// The words of the text, one per line (spaces and punctuation dropped).
std::string tokenizer(std::string_view text);
// Every character a person sees, spaces included, one per line.
std::string tokenizerInChinese(std::string_view text);

// JSON ---
std::optional<boost::json::object> toDict(std::string_view text);
std::optional<boost::json::array> toArray(std::string_view text);
// Compact JSON with sorted keys.
std::string jsonString(const boost::json::object& dictionary);

// Standard Base64 decoded, read as UTF-8 and reversed by characters; "" when the text is not
// Base64 or the bytes are not UTF-8.
std::string base64DecodeThenReversed(std::string_view text);
