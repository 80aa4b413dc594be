#pragma once
// The texts the back end writes into its answers (category, menu, message-type, channel and bonus
// record names) in the language a request asks for: the "locale" of its "GeneralParam" header, one
// of the thirteen languages the client offers; English for any other or none.

#include <array>
#include <map>
#include <string>

namespace sim {

struct HttpIn;

// The request's language code as the client sends it ("de", "zh", "zh-Hant-TW", ...); "en" when
// the header names none or one the world does not speak.
std::string requestLanguage(const HttpIn& in);
// `english` in the request's language where the table holds it, else `english` itself.
std::string serverText(const HttpIn& in, const std::string& english);

// A text's translations into the twelve languages after English: de, es, hi, it, ja, ko, ms, pt,
// th, vi, zh, zh-Hant-TW.
using TranslationRow = std::array<const char*, 12>;
// `english` in the request's language from `rows` (keyed by the English text), else `english`.
std::string translatedText(const HttpIn& in, const std::string& english,
                           const std::map<std::string, TranslationRow>& rows);
// The same for a language code ("de", "zh-Hant-TW", ...) instead of a request.
std::string translatedText(const std::string& language, const std::string& english,
                           const std::map<std::string, TranslationRow>& rows);

}  // namespace sim
