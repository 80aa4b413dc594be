#include "Foundation/KeyedArchive.h"

#include "Foundation/JsonLiteralParser.h"
#include "Foundation/JsonText.h"

namespace foundation {
namespace {

constexpr std::string_view kMarkerKey = "$archiver";
constexpr std::string_view kMarker = "vuvuz.keyed";
constexpr std::string_view kVersionKey = "$version";
constexpr std::int64_t kVersion = 1;
constexpr std::string_view kEntriesKey = "$top";

}  // namespace

std::string keyedArchiveBytes(boost::json::object entries) {
  boost::json::object archive;
  archive[kMarkerKey] = kMarker;
  archive[kVersionKey] = kVersion;
  archive[kEntriesKey] = std::move(entries);
  return jsonText(archive);
}

const boost::json::object& KeyedArchive::entries() const {
  return document_.root().get_object().find(kEntriesKey)->value().get_object();
}

KeyedArchiveResult readKeyedArchive(std::string_view bytes) {
  KeyedArchiveResult result;
  JsonParseResult parsed = parseJson(bytes);
  if (!parsed) {
    result.error = "not a keyed archive: " + parsed.error;
    return result;
  }
  const boost::json::value& root = parsed.document->root();
  const boost::json::object* object = root.if_object();
  const boost::json::value* marker = object ? object->if_contains(kMarkerKey) : nullptr;
  const boost::json::value* version = object ? object->if_contains(kVersionKey) : nullptr;
  const boost::json::value* entries = object ? object->if_contains(kEntriesKey) : nullptr;
  if (!marker || !marker->is_string() || marker->get_string() != kMarker) {
    result.error = "not a keyed archive";
  } else if (!version || !version->is_int64() || version->get_int64() != kVersion) {
    result.error = "keyed archive of an unknown version";
  } else if (!entries || !entries->is_object()) {
    result.error = "keyed archive without entries";
  } else {
    result.archive.emplace(std::move(*parsed.document));
  }
  return result;
}

}  // namespace foundation
