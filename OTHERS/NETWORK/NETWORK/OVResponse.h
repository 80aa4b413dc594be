#pragma once
// The decoded answer of one REST call: the back end's {"code","msg","data"} envelope with the
// paging rule applied, or the failure envelope made up after a transport failure (code 500,
// "Net_Error"). After the pipeline's mapping, objects and lists of the payload are also held as
// models of the request's model class. A plain value handed to one completion; main thread.

#include "NETWORK/OVModelClass.h"
#include "UTIL/QDLNetWorkManager/QDLNetWorkError.h"

#include <boost/json/value.hpp>

namespace foundation {
class JsonNumberLiterals;
}

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class OVResponse {
 public:
  // "msg", or the localised "Net_Error" after a transport failure.
  std::string responseMessage;
  // True when "data" was a page object whose "haveNext" is true.
  bool haveNext = false;
  // "data" (for a page its "list"); null when absent or JSON null, and when "data" was a list read
  // straight onto a model class that maps from the text (OVModelClass::records): its models are
  // the payload then.
  boost::json::value responseData;
  // The payload mapped onto the request's model class: one model for an object, a list for an
  // array; nothing otherwise.
  OVModelClass::Mapped responseModels;
  // "code" as an integer; 500 after a transport failure; 0 when the body carried none.
  std::int64_t responseCode = 0;
  // The raw body as received; empty after a transport failure.
  std::shared_ptr<const std::string> originResponseData;

  template <class T>
  std::shared_ptr<T> model() const {
    return OVModelClass::modelOf<T>(responseModels);
  }
  template <class T>
  std::vector<std::shared_ptr<T>> models() const {
    return OVModelClass::modelsOf<T>(responseModels);
  }

  // Decoding ---

  // The envelope of a transport result: an error or no body gives the failure envelope; bytes
  // that are not one JSON object give code 0 with no message and no data. `modelClass`, when
  // given, maps the payload with the document's number literals.
  static OVResponse responseResultWithOCResponseObject(const std::shared_ptr<const std::string>& responseObject,
                                                       const std::optional<QDLNetWorkError>& error,
                                                       const std::optional<OVModelClass>& modelClass = std::nullopt);
  // Fills code, message, data and the paging flag from a decoded envelope object. With the
  // document's number literals, a "code" beyond 64 bits reads as absent (0).
  static void parseOCResponesDic(const boost::json::object& dic, OVResponse& responseResut,
                                 const foundation::JsonNumberLiterals* literals = nullptr);
  // The failure envelope: 500 and the localised "Net_Error" text.
  static OVResponse failure();
};
