#include "UTIL/SOCKET/OVMarketsPushBodyReader.h"

#include "Foundation/JsonFlatObjectReader.h"
#include "Foundation/JsonScalarCoercion.h"

using foundation::JsonScalar;

namespace {

// A later value of the key replaces an earlier one, even when it cannot be read.
void assign(std::string& field, const JsonScalar& value) {
  if (auto text = foundation::textFromJson(value)) field = std::move(*text);
  else field.clear();
}

void assign(double& field, const JsonScalar& value) { field = foundation::doubleFromJson(value).value_or(0); }

template <class Record, class AssignMember>
std::optional<Record> read(std::string_view body, AssignMember assignMember) {
  Record record;
  auto onMember = [&](std::string_view key, const JsonScalar& value) {
    if (key.size() == 1) assignMember(record, key.front(), value);
  };
  if (!foundation::flatObjectReader().read(body, onMember)) return std::nullopt;
  return record;
}

}  // namespace

std::optional<OVLatestMarketModel> latestMarketModelFromBody(std::string_view body) {
  return read<OVLatestMarketModel>(body, [](OVLatestMarketModel& quote, char key, const JsonScalar& value) {
    switch (key) {
      case 's': return assign(quote.s, value);
      case 't': return assign(quote.t, value);
      case 'a': return assign(quote.a, value);
      case 'b': return assign(quote.b, value);
      default: return;
    }
  });
}

std::optional<OVLatestRateModel> latestRateModelFromBody(std::string_view body) {
  return read<OVLatestRateModel>(body, [](OVLatestRateModel& rate, char key, const JsonScalar& value) {
    switch (key) {
      case 'c': return assign(rate.c, value);
      case 'a': return assign(rate.a, value);
      case 'b': return assign(rate.b, value);
      default: return;
    }
  });
}
