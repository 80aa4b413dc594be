// libFuzzer target over the REST answer decoder: the input is taken as a response body and
// decoded into an envelope with and without model classes (flat, nested and list-holding
// models, and bars read straight from the text), the way every REST completion receives it. Built by tools/fuzz-envelope.sh, not by
// the main build.

#include "CHART/Model/KLineData.h"
#include "NETWORK/NETWORK/OVResponse.h"
#include "USER/ML/OVCustomerModel.h"
#include "RUNINFO/OVApplicationRegionModel.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto body = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
  const OVResponse plain = OVResponse::responseResultWithOCResponseObject(body, std::nullopt);
  const OVResponse user =
      OVResponse::responseResultWithOCResponseObject(body, std::nullopt, OVModelClass::of<OVCustomerModel>());
  const OVResponse regions =
      OVResponse::responseResultWithOCResponseObject(body, std::nullopt, OVModelClass::of<OVApplicationRegionModel>());
  // The same body decodes to the same envelope whatever the model class.
  if (plain.responseCode != user.responseCode || plain.responseCode != regions.responseCode) __builtin_trap();
  if (plain.haveNext != user.haveNext || plain.responseMessage != regions.responseMessage) __builtin_trap();
  if (plain.responseData != user.responseData) __builtin_trap();
  const OVResponse bars =
      OVResponse::responseResultWithOCResponseObject(body, std::nullopt, OVModelClass::of<KLineData>());
  if (plain.responseCode != bars.responseCode || plain.responseMessage != bars.responseMessage) __builtin_trap();
  if (plain.haveNext != bars.haveNext) __builtin_trap();
  // Only a list is read without its tree; anything else keeps the payload as the others do.
  if (plain.responseData != bars.responseData && !(bars.responseData.is_null() && plain.responseData.is_array()))
    __builtin_trap();
  if (bars.responseData.is_null() && plain.responseData.is_array() &&
      bars.models<KLineData>().size() !=
          OVModelClass::modelsOf<KLineData>(OVModelClass::of<KLineData>().map(plain.responseData)).size())
    __builtin_trap();
  // Models come only from objects and lists.
  if (!plain.responseData.is_object() && !plain.responseData.is_array() &&
      !std::holds_alternative<std::monostate>(user.responseModels))
    __builtin_trap();
  return 0;
}
