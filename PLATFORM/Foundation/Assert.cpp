#include "Foundation/Assert.h"

#include <stdexcept>

namespace foundation {
void assertionFailed(const char* message) { throw std::logic_error(message); }
}  // namespace foundation
