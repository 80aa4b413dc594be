#pragma once
// The byte form of keyed archives (the platform's keyed archiver): named entries, each a JSON
// value, wrapped with a marker and a version so that other bytes are recognised as no archive.

#include "Foundation/JsonDocument.h"

#include <boost/json/object.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

std::string keyedArchiveBytes(boost::json::object entries);

// Archived entries read back; the document keeps their number literals. Move-only, any thread.
class KeyedArchive {
 public:
  explicit KeyedArchive(JsonDocument document) : document_(std::move(document)) {}
  const boost::json::object& entries() const;
  const JsonNumberLiterals& literals() const { return document_.literals(); }

 private:
  JsonDocument document_;
};

// The outcome of reading archive bytes: the archive, or why the bytes are none. A plain value
// returned to the reader.
struct KeyedArchiveResult {
  std::optional<KeyedArchive> archive;
  std::string error;

  explicit operator bool() const { return archive.has_value(); }
};

// Bytes that are not an archive of ours give an error, never a partial archive.
KeyedArchiveResult readKeyedArchive(std::string_view bytes);

}  // namespace foundation
