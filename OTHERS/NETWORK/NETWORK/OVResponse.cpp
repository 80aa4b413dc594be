#include "NETWORK/NETWORK/OVResponse.h"

#include "Foundation/JsonCoercion.h"
#include "Foundation/JsonLiteralParser.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

void mapPayload(OVResponse& response, const OVModelClass& modelClass, const foundation::JsonNumberLiterals* literals,
                const boost::json::value& data) {
  if (data.is_object() || data.is_array()) response.responseModels = modelClass.map(data, literals);
}

// Where "data" (or its page list) sits in the parsed document, so mapping sees its literals.
const boost::json::value* payloadIn(const boost::json::object& dic) {
  auto it = dic.find("data");
  if (it == dic.end()) return nullptr;
  const boost::json::value& data = it->value();
  if (data.is_object()) {
    const auto& page = data.get_object();
    auto list = page.find("list");
    if (list != page.end() && page.contains("haveNext")) return &list->value();
  }
  return &data;
}

// Code, message and the paging flag; the payload is the caller's to copy or move.
void readEnvelope(const boost::json::object& dic, OVResponse& response, const foundation::JsonNumberLiterals* literals) {
  response.responseCode = 0;
  if (auto it = dic.find("code"); it != dic.end()) response.responseCode = foundation::int64FromJson(it->value(), literals).value_or(0);
  response.responseMessage.clear();
  if (auto it = dic.find("msg"); it != dic.end()) response.responseMessage = foundation::textFromJson(it->value(), nullptr).value_or("");
  response.haveNext = false;
  response.responseData = nullptr;
  const boost::json::value* payload = payloadIn(dic);
  auto data = dic.find("data");
  if (payload && payload != &data->value())
    response.haveNext = foundation::boolFromJson(data->value().get_object().at("haveNext")).value_or(false);
}

}  // namespace

OVResponse OVResponse::failure() {
  OVResponse r;
  r.responseCode = 500;
  r.responseMessage = OVLocalizedString("Net_Error");
  return r;
}

void OVResponse::parseOCResponesDic(const boost::json::object& dic, OVResponse& responseResut,
                                    const foundation::JsonNumberLiterals* literals) {
  readEnvelope(dic, responseResut, literals);
  if (const boost::json::value* payload = payloadIn(dic)) responseResut.responseData = *payload;
}

OVResponse OVResponse::responseResultWithOCResponseObject(const std::shared_ptr<const std::string>& responseObject,
                                                          const std::optional<QDLNetWorkError>& error,
                                                          const std::optional<OVModelClass>& modelClass) {
  if (error || !responseObject) {
    OVResponse r = failure();
    // A missing item is no network fault, and trying again will not bring it.
    if (error && error->kind == QDLNetWorkError::Kind::HttpStatus && error->httpStatus == 404) {
      r.responseCode = 404;
      r.responseMessage = OVLocalizedString("Net_Not_Found");
    }
    r.originResponseData = responseObject;
    return r;
  }
  OVResponse r;
  r.originResponseData = responseObject;
  foundation::JsonParseResult parsed = foundation::parseJson(*responseObject);
  if (!parsed) return r;
  const boost::json::value& root = parsed.document->root();
  if (root.is_null()) {
    OVResponse f = failure();
    f.originResponseData = responseObject;
    return f;
  }
  if (!root.is_object()) return r;
  const boost::json::object& dic = root.get_object();
  readEnvelope(dic, r, &parsed.document->literals());
  if (const boost::json::value* payload = payloadIn(dic)) {
    if (modelClass) mapPayload(r, *modelClass, &parsed.document->literals(), *payload);
    // Mapped: the document is done with, so its payload moves into the answer instead of a copy.
    r.responseData = parsed.document->takeOut(*payload);
  }
  return r;
}
