#include "Multipart.h"

#include <algorithm>
#include <cctype>

namespace sim {

namespace {
std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The value of `key="..."` (or key=token) inside a header value.
std::string attribute(std::string_view header, std::string_view key) {
  const std::string low = lower(header);
  std::size_t at = 0;
  while ((at = low.find(key, at)) != std::string::npos) {
    const bool startsWord = at == 0 || low[at - 1] == ';' || low[at - 1] == ' ';
    const std::size_t eq = at + key.size();
    if (startsWord && eq < low.size() && low[eq] == '=') {
      std::size_t v = eq + 1;
      if (v < header.size() && header[v] == '"') {
        const std::size_t end = header.find('"', v + 1);
        if (end == std::string_view::npos) return {};
        return std::string(header.substr(v + 1, end - v - 1));
      }
      const std::size_t end = header.find_first_of("; ", v);
      return std::string(header.substr(v, end == std::string_view::npos ? std::string_view::npos : end - v));
    }
    at = eq;
  }
  return {};
}
}  // namespace

std::optional<std::vector<FormPart>> parseMultipart(std::string_view contentType, std::string_view body) {
  if (lower(contentType).rfind("multipart/form-data", 0) != 0) return std::nullopt;
  const std::string boundary = attribute(contentType, "boundary");
  if (boundary.empty() || boundary.size() > 200) return std::nullopt;
  const std::string delimiter = "--" + boundary;
  std::vector<FormPart> parts;
  std::size_t pos = body.find(delimiter);
  if (pos == std::string_view::npos) return std::nullopt;
  while (true) {
    pos += delimiter.size();
    if (body.substr(pos, 2) == "--") return parts;  // closing delimiter
    if (body.substr(pos, 2) != "\r\n") return std::nullopt;
    pos += 2;
    const std::size_t headEnd = body.find("\r\n\r\n", pos);
    if (headEnd == std::string_view::npos) return std::nullopt;
    FormPart part;
    std::string_view head = body.substr(pos, headEnd - pos);
    while (!head.empty()) {
      std::size_t eol = head.find("\r\n");
      std::string_view line = head.substr(0, eol);
      head = eol == std::string_view::npos ? std::string_view{} : head.substr(eol + 2);
      const std::size_t colon = line.find(':');
      if (colon == std::string_view::npos) return std::nullopt;
      const std::string name = lower(line.substr(0, colon));
      std::string_view value = line.substr(colon + 1);
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      if (name == "content-disposition") {
        part.name = attribute(value, "name");
        part.fileName = attribute(value, "filename");
      } else if (name == "content-type") {
        part.contentType = std::string(value);
      }
    }
    const std::size_t contentStart = headEnd + 4;
    const std::size_t next = body.find("\r\n" + delimiter, contentStart);
    if (next == std::string_view::npos) return std::nullopt;
    part.content = std::string(body.substr(contentStart, next - contentStart));
    parts.push_back(std::move(part));
    pos = next + 2;
  }
}

}  // namespace sim
