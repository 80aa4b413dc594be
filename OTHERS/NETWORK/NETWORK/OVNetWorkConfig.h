#pragma once
// The two standard request headers and the encrypted body: "GeneralParam" (the device and
// application, JSON text built once and cached until "kIDFADidChangeNotification" or a reset),
// "Authorization" (the bearer token, present and empty when logged out), and the {"data","stamp"}
// pair that replaces POST and PUT parameters. Class operations only; any thread (the cache is
// guarded by a lock). Neither parameters, bodies, tokens nor keys are ever logged.

#include "UTIL/QDLNetWorkManager/QDLNetWorkManager.h"

#include <boost/json/object.hpp>

#include <optional>
#include <string>
#include <string_view>

class OVNetWorkConfig {
 public:
  OVNetWorkConfig() = delete;

  // Headers ---

  // {"GeneralParam": text}, built first when the cache is empty.
  static QDLHeaders requestGeneralDeviceInfoHeaderFiled();
  static void resetGeneralDeviceInfoHeaderFiled();
  // Drops the cache; runs on "kIDFADidChangeNotification".
  static void reset();
  // {"Authorization": "Bearer " + token}, or {"Authorization": ""} without a token.
  static QDLHeaders requestAppAccountHeaderFiled(const std::optional<std::string>& token);

  // Body ---

  // Method 1, form text.
  static QDLParams encryptRequestArgument(const std::optional<QDLParams>& parms);
  // Method 1: "key=value" pairs in the parameters' order, text values percent-encoded, numbers in
  // their decimal text, booleans 1 and 0; method 2: compact JSON text; other methods: "".
  static QDLParams encryptRequestArgument(const std::optional<QDLParams>& parms, unsigned method);
  static QDLParams encryptRequestArgumentString(std::string_view text);
  // The same with a given stamp (the known-answer test and the benchmark).
  static QDLParams encryptRequestArgumentString(std::string_view text, const std::string& stamp);
  // The serialised parameters before encryption.
  static std::string serializedArgument(const std::optional<QDLParams>& parms, unsigned method);
  // The current time in milliseconds since 1970 as decimal text.
  static std::string currentStamp();

  // URLs ---

  // Domain followed by the path ("/" put in front of a path without one); none when either is empty.
  static std::optional<std::string> urlWithDomian(std::string_view domain, std::string_view path);
};
