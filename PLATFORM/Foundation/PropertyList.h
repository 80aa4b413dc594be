#pragma once
// Reading the XML property lists the application ships: only the form the resources use, a root
// array of strings. Stateless; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// The strings of a root <array> of <string> elements, entities decoded; none when the text is no
// such list (another root, another element kind, an unclosed element).
std::optional<std::vector<std::string>> stringArrayFromPropertyList(std::string_view xml);

}  // namespace foundation
