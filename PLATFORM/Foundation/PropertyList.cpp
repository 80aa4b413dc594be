#include "Foundation/PropertyList.h"

#include "Foundation/UTF8.h"

namespace foundation {

namespace {

// "&lt;" and friends, and decimal or hexadecimal character references; none for a broken one.
std::optional<std::string> decodeEntities(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const size_t end = text.find(';', i);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view name = text.substr(i + 1, end - i - 1);
    if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "amp") out += '&';
    else if (name == "quot") out += '"';
    else if (name == "apos") out += '\'';
    else if (name.size() > 1 && name[0] == '#') {
      unsigned long code = 0;
      try {
        code = name[1] == 'x' ? std::stoul(std::string(name.substr(2)), nullptr, 16) : std::stoul(std::string(name.substr(1)));
      } catch (...) {
        return std::nullopt;
      }
      if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
      appendUTF8(out, char32_t(code));
    } else {
      return std::nullopt;
    }
    i = end;
  }
  return out;
}

// Moves past blanks, comments, the XML declaration and the document type.
void skipMisc(std::string_view xml, size_t& at) {
  for (;;) {
    while (at < xml.size() && std::string_view(" \t\r\n").find(xml[at]) != std::string_view::npos) ++at;
    if (xml.substr(at, 4) == "<!--") {
      const size_t end = xml.find("-->", at);
      at = end == std::string_view::npos ? xml.size() : end + 3;
    } else if (xml.substr(at, 2) == "<?" || xml.substr(at, 2) == "<!") {
      const size_t end = xml.find('>', at);
      at = end == std::string_view::npos ? xml.size() : end + 1;
    } else {
      return;
    }
  }
}

bool take(std::string_view xml, size_t& at, std::string_view token) {
  if (xml.substr(at, token.size()) != token) return false;
  at += token.size();
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> stringArrayFromPropertyList(std::string_view xml) {
  size_t at = 0;
  skipMisc(xml, at);
  if (xml.substr(at, 6) == "<plist") {
    const size_t end = xml.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    at = end + 1;
    skipMisc(xml, at);
  }
  std::vector<std::string> strings;
  if (take(xml, at, "<array/>")) return strings;
  if (!take(xml, at, "<array>")) return std::nullopt;
  for (;;) {
    skipMisc(xml, at);
    if (take(xml, at, "</array>")) return strings;
    if (take(xml, at, "<string/>")) {
      strings.emplace_back();
      continue;
    }
    if (!take(xml, at, "<string>")) return std::nullopt;
    const size_t end = xml.find("</string>", at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view raw = xml.substr(at, end - at);
    auto text = raw.find('<') == std::string_view::npos ? decodeEntities(raw) : std::nullopt;
    if (!text) return std::nullopt;
    strings.push_back(std::move(*text));
    at = end + 9;
  }
}

}  // namespace foundation
