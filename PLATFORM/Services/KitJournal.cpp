#include "Services/KitJournal.h"

#include "Foundation/Log.h"
#include "Foundation/LogText.h"

namespace {
std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}
}  // namespace

void KitJournal::note(std::string line) {
  foundation::log::debug("kit: {}", foundation::logText(line));
  journal().push_back(std::move(line));
}

const std::vector<std::string>& KitJournal::lines() { return journal(); }

void KitJournal::clear() { journal().clear(); }
