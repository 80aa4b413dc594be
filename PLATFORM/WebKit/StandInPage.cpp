#include "WebKit/StandInPage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>

namespace webkit {

namespace {

// The first value (top) and the horizontal one of a CSS box shorthand in pixels ("20px 16px");
// none for a value in another unit (em, %), which the stand-in cannot size.
std::optional<std::pair<double, double>> boxValues(std::string_view value) {
  double found[2] = {0, 0};
  int count = 0;
  for (std::size_t at = 0; at < value.size() && count < 2;) {
    while (at < value.size() && value[at] == ' ') ++at;
    const std::size_t end = std::min(value.find(' ', at), value.size());
    const std::string token(value.substr(at, end - at));
    if (token.empty()) break;
    char* rest = nullptr;
    const double number = std::strtod(token.c_str(), &rest);
    if (rest == token.c_str() || (std::string_view(rest) != "px" && !(number == 0 && *rest == '\0')))
      return std::nullopt;
    found[count++] = std::clamp(number, 0.0, 200.0);
    at = end;
  }
  if (count == 0) return std::nullopt;
  return std::pair{found[0], count > 1 ? found[1] : found[0]};
}

// The margin and padding a "body{...}" rule of the page's first style sheet sets, if any.
void readBodyBox(std::string_view html, StandInPage& page) {
  std::string lower(html.substr(0, std::min<std::size_t>(html.size(), 64 * 1024)));
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  const std::size_t style = lower.find("<style");
  const std::size_t styleEnd = style == std::string::npos ? style : lower.find("</style", style);
  if (styleEnd == std::string::npos) return;
  const std::string_view sheet = std::string_view(lower).substr(style, styleEnd - style);
  std::size_t rule = sheet.find("body");
  while (rule != std::string_view::npos && rule > 0 && (std::isalnum(static_cast<unsigned char>(sheet[rule - 1])) ||
                                                        sheet[rule - 1] == '-' || sheet[rule - 1] == '.'))
    rule = sheet.find("body", rule + 4);
  if (rule == std::string_view::npos) return;
  const std::size_t open = sheet.find('{', rule), close = open == std::string_view::npos ? open : sheet.find('}', open);
  if (close == std::string_view::npos) return;
  const std::string_view block = sheet.substr(open + 1, close - open - 1);
  // Both must be readable where set; a property left out counts as none.
  double top = 0, side = 0;
  bool set = false;
  for (const char* property : {"margin", "padding"}) {
    const std::string key = std::string(property) + ":";
    const std::size_t at = block.find(key);
    if (at == std::string_view::npos || (at > 0 && block[at - 1] == '-')) continue;
    const std::size_t end = std::min(block.find(';', at), block.size());
    const auto box = boxValues(block.substr(at + key.size(), end - at - key.size()));
    if (!box) return;
    top += box->first, side += box->second;
    set = true;
  }
  if (!set) return;
  page.marginTop = top;
  page.marginSide = side;
}

}  // namespace

StandInPage readStandInPage(std::string_view html) {
  StandInPage page;
  std::string& out = page.text;
  bool space = false, block = false;
  // A heading or small print opened: it starts at the next character put.
  int opened = -1;
  std::size_t begin = 0;
  bool begun = false;
  auto put = [&](char c) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      space = !out.empty();
      return;
    }
    if (block) out += "\n\n";
    else if (space) out += ' ';
    space = block = false;
    if (opened >= 0 && !begun) begin = out.size(), begun = true;
    out += c;
  };
  auto breakBlock = [&] { block = !out.empty(); };
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};
  for (std::size_t at = 0; at < html.size();) {
    if (html[at] == '<') {
      const std::size_t end = html.find('>', at);
      if (end == std::string_view::npos) break;
      std::string tag(html.substr(at + 1, end - at - 1));
      for (char& c : tag) c = char(std::tolower(static_cast<unsigned char>(c)));
      at = end + 1;
      for (const char* hidden : {"script", "style"})
        if (tag.starts_with(hidden)) {
          const std::size_t close = html.find(std::string("</") + hidden, at);
          at = close == std::string_view::npos ? html.size() : close;
        }
      if (tag.starts_with("title")) {  // the page's name is its title, not its text
        const std::size_t close = html.find("</", at);
        at = close == std::string_view::npos ? html.size() : close;
        continue;
      }
      const bool closing = tag.starts_with("/");
      const std::string name = tag.substr(closing ? 1 : 0, tag.find_first_of(" /", 1));
      const bool heading = name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
      const int kind = heading && name[1] <= '3' ? name[1] - '0' : name == "small" ? 0 : -1;
      if (kind >= 0 && !closing && opened < 0) opened = kind, begun = false;
      if (kind >= 0 && closing && kind == opened) {
        if (begun && out.size() > begin) page.spans.push_back({begin, out.size(), kind});
        opened = -1;
      }
      if (name == "br")
        put(' ');
      else if (name == "p" || name == "div" || name == "li" || heading)
        breakBlock();
      continue;
    }
    bool entity = false;
    if (html[at] == '&')
      for (const auto& [name, c] : kEntities)
        if (html.substr(at).starts_with(name)) {
          put(c);
          at += name.size();
          entity = true;
          break;
        }
    if (!entity) put(html[at++]);
  }
  readBodyBox(html, page);
  return page;
}

}  // namespace webkit
