#include "UTIL/SOCKET/OVMarketsPushBodyReader.h"

#include "Foundation/JsonFlatObjectReader.h"
#include "Foundation/JsonScalarCoercion.h"

using foundation::JsonScalar;

namespace {

// A later value of the key replaces an earlier one, even when it cannot be read.
void assign(std::string& field, const JsonScalar& value) {
  if (!foundation::textFromJson(value, field)) field.clear();
}

void assign(double& field, const JsonScalar& value) { field = foundation::doubleFromJson(value).value_or(0); }

template <class Record, class AssignMember>
bool read(std::string_view body, Record& record, AssignMember assignMember) {
  auto onMember = [&](std::string_view key, const JsonScalar& value) {
    if (key.size() == 1) assignMember(record, key.front(), value);
  };
  return foundation::flatObjectReader().read(body, onMember);
}

}  // namespace

bool readLatestMarketModel(std::string_view body, OVLatestMarketModel& quote) {
  return read(body, quote, [](OVLatestMarketModel& q, char key, const JsonScalar& value) {
    switch (key) {
      case 's': return assign(q.s, value);
      case 't': return assign(q.t, value);
      case 'a': return assign(q.a, value);
      case 'b': return assign(q.b, value);
      default: return;
    }
  });
}

bool readLatestRateModel(std::string_view body, OVLatestRateModel& rate) {
  return read(body, rate, [](OVLatestRateModel& r, char key, const JsonScalar& value) {
    switch (key) {
      case 'c': return assign(r.c, value);
      case 'a': return assign(r.a, value);
      case 'b': return assign(r.b, value);
      default: return;
    }
  });
}
