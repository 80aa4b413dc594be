#include "AppScript.h"

#include "Host/HostScript.h"

#include <charconv>
#include <sstream>

namespace {

std::optional<std::string> parseLine(const std::vector<std::string>& words, AppScriptStep& step) {
  const std::string& verb = words.front();
  const size_t arguments = words.size() - 1;
  step.words.assign(words.begin() + 1, words.end());
  if (verb == "login") {
    if (arguments != 2) return "login takes a mobile number and a password";
    step.kind = AppScriptStep::Kind::Login;
  } else if (verb == "open") {
    if (arguments != 1) return "open takes one link";
    step.kind = AppScriptStep::Kind::Open;
  } else if (verb == "tab") {
    step.kind = AppScriptStep::Kind::Tab;
    const std::string& text = arguments == 1 ? words[1] : std::string();
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), step.tab);
    if (arguments != 1 || ec != std::errc() || end != text.data() + text.size() || step.tab < 0 || step.tab > 4)
      return "tab takes an index from 0 to 4";
  } else if (verb == "wait") {
    step.kind = AppScriptStep::Kind::Wait;
    const std::string& text = arguments == 1 ? words[1] : std::string();
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), step.seconds);
    if (arguments != 1 || ec != std::errc() || end != text.data() + text.size() || !(step.seconds >= 0) ||
        step.seconds > 60)
      return "wait takes seconds from 0 to 60";
  } else if (verb == "shot") {
    if (arguments != 1 || !host::isPlainShotName(words[1])) return "shot takes a plain file name ending in .png";
    step.kind = AppScriptStep::Kind::Shot;
  } else {
    return "unknown step \"" + verb + "\"";
  }
  return std::nullopt;
}

}  // namespace

AppScript parseAppScript(std::string_view text) {
  AppScript script;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    if (words.empty() || words.front().front() == '#') continue;
    AppScriptStep step;
    step.line = number;
    if (auto problem = parseLine(words, step)) {
      script.steps.clear();
      script.error = "line " + std::to_string(number) + ": " + *problem;
      return script;
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}
