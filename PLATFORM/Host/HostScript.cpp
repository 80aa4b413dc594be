#include "Host/HostScript.h"

#include "Host/BackNavigation.h"
#include "Host/HeadlessHost.h"
#include "Host/KeyboardCover.h"
#include "Host/ShotAudit.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Gestures/TouchInjector.h"
#include "UIKit/Application/Window.h"
#include "Foundation/Clock.h"
#include "Foundation/Log.h"

#include <charconv>
#include <chrono>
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

std::optional<ui::Point> pointOf(const Words& w, size_t first) {
  if (w.quoted[first] || w.quoted[first + 1]) return std::nullopt;
  auto x = number(w.words[first]), y = number(w.words[first + 1]);
  if (!x || !y) return std::nullopt;
  return ui::Point{*x, *y};
}

// A point (two bare numbers) or a view's name (one word; a lone bare number is a point that
// lost its y, not a name) after a verb.
bool pointOrView(const Words& w, ScriptStep& step, ScriptStep::Kind atPoint, ScriptStep::Kind onView) {
  const size_t args = w.words.size() - 1;
  if (args == 2) {
    auto p = pointOf(w, 1);
    if (!p) return false;
    step.kind = atPoint;
    step.point = *p;
    return true;
  }
  if (args == 1 && !w.words[1].empty() && (w.quoted[1] || !number(w.words[1]))) {
    step.kind = onView;
    step.text = w.words[1];
    return true;
  }
  return false;
}

// A word of the file as an error may show it: at most kExcerptBytes, every byte outside
// printable ASCII escaped, so a file that is no script (a process's environment) is not echoed.
constexpr size_t kExcerptBytes = 24;

std::string excerptOf(std::string_view raw) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < raw.size() && i < kExcerptBytes; ++i) {
    const auto c = static_cast<unsigned char>(raw[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  if (raw.size() > kExcerptBytes) out += "...";
  return out;
}

// The step a line names, or why it names none.
std::optional<std::string> parseLine(const Words& w, ScriptStep& step, const std::vector<ExtraScriptStep>& extra) {
  using Kind = ScriptStep::Kind;
  const std::string& verb = w.words[0];
  const size_t args = w.words.size() - 1;
  if (verb == "tap") {
    if (pointOrView(w, step, Kind::TapPoint, Kind::TapView)) return std::nullopt;
    return "tap takes two numbers or one name";
  }
  if (verb == "long-press") {
    if (pointOrView(w, step, Kind::LongPressPoint, Kind::LongPressView)) return std::nullopt;
    return "long-press takes two numbers or one name";
  }
  if (verb == "swipe" || verb == "drag") {
    auto from = args == 4 ? pointOf(w, 1) : std::nullopt;
    auto to = args == 4 ? pointOf(w, 3) : std::nullopt;
    if (!from || !to) return verb + " takes four numbers: from x y, to x y";
    step.kind = verb == "swipe" ? Kind::Swipe : Kind::Drag;
    step.point = *from;
    step.to = *to;
    return std::nullopt;
  }
  if (verb == "type") {
    if (args != 1) return "type takes one text (quote it when it has spaces)";
    step.kind = Kind::Type;
    step.text = w.words[1];
    return std::nullopt;
  }
  if (verb == "back") {
    if (args != 0) return "back takes nothing";
    step.kind = Kind::Back;
    return std::nullopt;
  }
  if (verb == "wait") {
    const bool real = args == 2 && w.words[2] == "real";
    auto s = args == 1 || real ? number(w.words[1]) : std::nullopt;
    if (!s || *s < 0 || *s > 60) return "wait takes seconds from 0 to 60, and \"real\" to wait them all";
    step.kind = Kind::Wait;
    step.seconds = *s;
    step.realTime = real;
    return std::nullopt;
  }
  if (verb == "shot") {
    if (args != 1 || !isPlainShotName(w.words[1])) return "shot takes a plain file name ending in .png";
    step.kind = Kind::Shot;
    step.text = w.words[1];
    return std::nullopt;
  }
  for (const ExtraScriptStep& e : extra) {
    if (verb != e.verb) continue;
    step.kind = Kind::Extra;
    step.text = verb;
    step.words.assign(w.words.begin() + 1, w.words.end());
    return e.check ? e.check(step.words) : std::nullopt;
  }
  return "unknown step \"" + excerptOf(verb) + "\"";
}

}  // namespace

ParsedScript parseHostScript(std::string_view script, const std::vector<ExtraScriptStep>& extraSteps) {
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
    if (auto why = parseLine(w, step, extraSteps)) return fail(*why);
    out.steps.push_back(std::move(step));
  }
  return out;
}

bool isPlainShotName(std::string_view name) {
  return name.size() > 4 && name.ends_with(".png") && name.find_first_of("/\\") == std::string_view::npos &&
         name.front() != '.';
}

ScriptRunner::ScriptRunner(ScriptTarget& target, std::filesystem::path outputFolder, ExtraRunner runExtra)
    : target_(target), folder_(std::move(outputFolder)), runExtra_(std::move(runExtra)), auditFile_(shotAuditFile()) {}

std::optional<ScriptError> ScriptRunner::run(const std::vector<ScriptStep>& steps) {
  stopped_ = false;
  for (const ScriptStep& step : steps) {
    if (stopRequested()) {
      stopped_ = true;
      foundation::log::info("script ended before line {}", step.line);
      return std::nullopt;
    }
    const auto started = std::chrono::steady_clock::now();
    auto why = runStep(step);
    // A step the stop cut short (a wait, a look for a view) did not fail.
    if (stopRequested()) {
      stopped_ = true;
      foundation::log::info("script ended at line {}", step.line);
      return std::nullopt;
    }
    if (why) return ScriptError{step.line, std::move(*why)};
    // Where a tour spends its time, for whoever makes it quicker (log level debug).
    foundation::log::debug("script line {} took {:.2f} s", step.line,
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
  return std::nullopt;
}

namespace {
// A screen that opens late on a loaded machine (a sanitizer build under a full test run) still
// counts; the look ends as soon as it shows.
constexpr double kNamedViewPatience = 40;
constexpr double kNamedViewPoll = 0.1;
// A picture shows a screen at rest: what is on its way (a toast sliding in late on a loaded
// machine) lands first. Long moves are cut off so a slow one cannot hold the script.
constexpr double kRestPatience = 3;
constexpr double kRestPoll = 0.02;
}  // namespace

std::optional<std::string> ScriptRunner::runStep(const ScriptStep& step) {
  using Kind = ScriptStep::Kind;
  auto& touches = target_.touches();
  auto view = [&]() { return findVisibleView(target_.scriptWindow(), step.text); };
  // A device lays out every frame before it takes a touch; without a display the last layout may be
  // stale (a title restored since then still has no width to be hit in).
  if (step.kind != Kind::Wait && step.kind != Kind::Shot) target_.scriptWindow().layoutIfNeeded();
  switch (step.kind) {
    case Kind::TapPoint: touches.tap(step.point); break;
    case Kind::LongPressPoint: touches.longPress(step.point); break;
    case Kind::TapView:
    case Kind::LongPressView: {
      auto found = view();
      // A screen that opens on an answer or after an animation may come late on a busy machine:
      // a named touch looks again for a while before it gives up.
      for (double waited = 0; !found && waited < kNamedViewPatience && !stopRequested(); waited += kNamedViewPoll) {
        target_.wait(kNamedViewPoll);
        target_.scriptWindow().layoutIfNeeded();
        found = view();
      }
      if (!found) return "no visible view named \"" + step.text + "\"";
      if (step.kind == Kind::TapView) touches.tap(*found);
      else touches.longPress(*found);
      break;
    }
    case Kind::Swipe: touches.swipe(step.point, step.to); break;
    case Kind::Drag: touches.pan(step.point, step.to, 0.3, 0.3); break;
    case Kind::Type:
      if (!typeIntoFirstResponder(step.text)) return "nothing takes text input";
      break;
    case Kind::Back:
      if (!goBack(target_.scriptWindow())) return "nothing to go back from";
      break;
    case Kind::Wait:
      if (step.realTime) target_.wait(step.seconds);
      else target_.waitUntilIdle(step.seconds);
      break;
    case Kind::Shot: {
      std::error_code ec;
      std::filesystem::create_directories(folder_, ec);
      auto path = folder_ / step.text;
      target_.settle();
      double waited = 0;
      for (; ui::finiteAnimationsUnderWay() && waited < kRestPatience && !stopRequested(); waited += kRestPoll) {
        target_.wait(kRestPoll);
        target_.settle();
      }
      if (waited >= kRestPatience) foundation::log::info("{}: still moving after {} s, taken as it is", step.text, kRestPatience);
      // The picture and its audit show one moment.
      foundation::HeldTime oneMoment;
      if (ec || !writeScreenPng(target_.scriptWindow(), path.string())) return "cannot write " + path.string();
      if (!auditFile_.empty() && !auditShot(target_.scriptWindow(), step.text, auditFile_))
        return "cannot write the audit's findings to " + auditFile_.string();
      shots_.push_back(path);
      break;
    }
    case Kind::Extra:
      if (!runExtra_) return "unknown step \"" + step.text + "\"";
      if (auto why = runExtra_(step)) return why;
      break;
  }
  target_.settle();
  return std::nullopt;
}

}  // namespace host
