#pragma once
// Reads a multipart/form-data body (the upload request) into its named parts. Stateless.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct FormPart {
  std::string name;
  std::string fileName;
  std::string contentType;
  std::string content;
};

// Empty optional when the content type has no boundary or the body does not follow it.
std::optional<std::vector<FormPart>> parseMultipart(std::string_view contentType, std::string_view body);

}  // namespace sim
