#pragma once
// The fixed texts of the Home tab's answers (notices, live rooms, banner pictures) in the request's language.

#include <string>

namespace sim {

struct HttpIn;

// `english` in the request's language where the Home table holds it, else `english` itself.
std::string homeText(const HttpIn& in, const std::string& english);
// The same for a language code, as a banner picture's name carries it.
std::string homeText(const std::string& language, const std::string& english);

}  // namespace sim
