#pragma once
// The one property-list shape the resources use: an XML plist whose root is an array of
// strings. Resource files ship with the app, but the reader still takes any text without
// crashing. Stateless; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// The strings of the root array in file order, XML entities decoded; none when the text holds
// no root <array> or an entry is not a closed <string>.
std::optional<std::vector<std::string>> stringArrayFromPropertyList(std::string_view xml);

}  // namespace foundation
