#include "Host/HostScript.h"

#include "Host/HeadlessHost.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace host {

namespace {

// The rest of a line split into words; a double-quoted word may hold spaces, \" and \\.
struct Words {
  std::vector<std::string> words;
  std::vector<bool> quoted;
  std::optional<std::string> error;
};

Words splitWords(std::string_view line) {
  Words out;
  size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      bool closed = false;
      for (++i; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          word += line[++i];
        } else if (c == '"') {
          closed = true;
          ++i;
          break;
        } else {
          word += c;
        }
      }
      if (!closed) {
        out.error = "unclosed quote";
        return out;
      }
      out.quoted.push_back(true);
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
      out.quoted.push_back(false);
    }
    out.words.push_back(std::move(word));
  }
  return out;
}

std::optional<double> number(const std::string& s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The step a line names, or why it names none.
std::optional<std::string> parseLine(const Words& w, ScriptStep& step) {
  const std::string& verb = w.words[0];
  size_t args = w.words.size() - 1;
  if (verb == "tap") {
    if (args == 2 && !w.quoted[1] && !w.quoted[2]) {
      auto x = number(w.words[1]), y = number(w.words[2]);
      if (!x || !y) return "tap takes two numbers or one name";
      step.kind = ScriptStep::Kind::TapPoint;
      step.point = {*x, *y};
      return std::nullopt;
    }
    // A lone bare number is a point that lost its y, not a name.
    if (args == 1 && !w.words[1].empty() && (w.quoted[1] || !number(w.words[1]))) {
      step.kind = ScriptStep::Kind::TapView;
      step.text = w.words[1];
      return std::nullopt;
    }
    return "tap takes two numbers or one name";
  }
  if (verb == "type") {
    if (args != 1) return "type takes one text (quote it when it has spaces)";
    step.kind = ScriptStep::Kind::Type;
    step.text = w.words[1];
    return std::nullopt;
  }
  if (verb == "wait") {
    auto s = args == 1 ? number(w.words[1]) : std::nullopt;
    if (!s || *s < 0) return "wait takes a number of seconds, 0 or more";
    step.kind = ScriptStep::Kind::Wait;
    step.seconds = *s;
    return std::nullopt;
  }
  if (verb == "shot") {
    if (args != 1) return "shot takes one file name";
    if (!isPlainShotName(w.words[1])) return "shot takes a plain file name ending in .png";
    step.kind = ScriptStep::Kind::Shot;
    step.text = w.words[1];
    return std::nullopt;
  }
  return "unknown step \"" + verb + "\"";
}

}  // namespace

ParsedScript parseHostScript(std::string_view script) {
  ParsedScript out;
  int lineNumber = 0;
  size_t start = 0;
  while (start <= script.size()) {
    size_t end = script.find('\n', start);
    if (end == std::string_view::npos) end = script.size();
    std::string_view line = script.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    start = end + 1;
    Words w = splitWords(line);
    auto fail = [&](std::string message) {
      out.steps.clear();
      out.error = ScriptError{lineNumber, std::move(message)};
      return out;
    };
    if (w.error) return fail(*w.error);
    if (w.words.empty() || (!w.quoted[0] && w.words[0].starts_with('#'))) continue;
    ScriptStep step{};
    step.line = lineNumber;
    if (auto why = parseLine(w, step)) return fail(*why);
    out.steps.push_back(std::move(step));
  }
  return out;
}

bool isPlainShotName(std::string_view name) {
  return name.size() > 4 && name.ends_with(".png") && name.find_first_of("/\\") == std::string_view::npos &&
         name.front() != '.';
}

ScriptRunner::ScriptRunner(HeadlessHost& host, std::filesystem::path outputFolder)
    : host_(host), folder_(std::move(outputFolder)) {}

std::optional<ScriptError> ScriptRunner::run(const std::vector<ScriptStep>& steps) {
  for (const ScriptStep& step : steps)
    if (auto why = runStep(step)) return ScriptError{step.line, std::move(*why)};
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::runStep(const ScriptStep& step) {
  using Kind = ScriptStep::Kind;
  switch (step.kind) {
    case Kind::TapPoint: host_.touches().tap(step.point); break;
    case Kind::TapView: {
      auto view = host_.findView(step.text);
      if (!view) return "no visible view named \"" + step.text + "\"";
      host_.touches().tap(*view);
      break;
    }
    case Kind::Type:
      if (!host_.typeText(step.text)) return "nothing takes text input";
      break;
    case Kind::Wait: host_.wait(step.seconds); break;
    case Kind::Shot: {
      std::error_code ec;
      std::filesystem::create_directories(folder_, ec);
      auto path = folder_ / step.text;
      if (ec || !host_.renderToPng(path.string())) return "cannot write " + path.string();
      shots_.push_back(path);
      break;
    }
  }
  host_.settle();
  return std::nullopt;
}

}  // namespace host
