#include "NETWORK/NETWORK/OVResponse.h"

#include "Foundation/JsonCoercion.h"
#include "Foundation/JsonLiteralParser.h"
#include "Foundation/JsonRecordListReader.h"
#include "Foundation/JsonScalarCoercion.h"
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

// An envelope whose "data" is a plain list of flat records, its models built as the text is read,
// without a tree. Declines (false) whatever the general reading might read otherwise: a repeated
// code or message, a message that is a number, a page, any other shape, text that is not JSON.
class StraightEnvelope final : public foundation::JsonRecordListEvents {
 public:
  StraightEnvelope(OVResponse& response, OVModelClass::Records& records) : response_(response), records_(records) {}

  bool rootMember(std::string_view key, const foundation::JsonScalar& value) override {
    using Kind = foundation::JsonScalar::Kind;
    if (key == "code") {
      if (codeSeen_) return false;
      codeSeen_ = true;
      response_.responseCode = foundation::int64FromJson(value).value_or(0);
    } else if (key == "msg") {
      if (msgSeen_ || value.kind == Kind::number) return false;
      msgSeen_ = true;
      if (!foundation::textFromJson(value, response_.responseMessage)) response_.responseMessage.clear();
    }
    return true;
  }
  void recordBegin() override { records_.begin(); }
  bool recordMember(std::string_view key, const foundation::JsonScalar& value) override {
    return records_.member(key, value);
  }
  void recordEnd() override { records_.end(); }
  void restart() override {
    codeSeen_ = msgSeen_ = false;
    response_.responseCode = 0;
    response_.responseMessage.clear();
    records_.models.clear();
  }

 private:
  OVResponse& response_;
  OVModelClass::Records& records_;
  bool codeSeen_ = false;
  bool msgSeen_ = false;
};

bool readStraight(const std::string& text, OVModelClass::Records& records, OVResponse& response) {
  StraightEnvelope envelope(response, records);
  if (!foundation::readJsonRecordList(text, "data", envelope)) return false;
  response.responseModels = std::move(records.models);
  return true;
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
  if (auto records = modelClass ? modelClass->records() : nullptr) {
    if (readStraight(*responseObject, *records, r)) return r;
    // Declined part way: start again from nothing the general way.
    r = OVResponse();
    r.originResponseData = responseObject;
  }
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
