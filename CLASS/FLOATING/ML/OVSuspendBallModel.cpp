#include "FLOATING/ML/OVSuspendBallModel.h"

#include "Foundation/KeyedArchive.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace {

constexpr const char* kListKey = "floatingWindowModels";

std::optional<double> number(const boost::json::value& v) {
  if (v.is_double()) return v.get_double();
  if (v.is_int64()) return double(v.get_int64());
  if (v.is_uint64()) return double(v.get_uint64());
  return std::nullopt;
}

std::optional<std::string> text(const boost::json::object& o, const char* key) {
  const auto* v = o.if_contains(key);
  if (!v) return std::string();
  if (!v->is_string()) return std::nullopt;
  return std::string(v->get_string());
}

}  // namespace

boost::json::value OVSuspendBallModel::archived() const {
  return boost::json::object{
      {"targetViewController", nullptr},
      {"frame", boost::json::array{frame.origin.x, frame.origin.y, frame.size.width, frame.size.height}},
      {"price", price},
      {"yc", yc},
      {"symbolCode", symbolCode}};
}

std::optional<OVSuspendBallModel> OVSuspendBallModel::unarchived(const boost::json::value& entry) {
  const auto* o = entry.if_object();
  if (!o) return std::nullopt;
  OVSuspendBallModel m;
  auto code = text(*o, "symbolCode"), price = text(*o, "price"), yc = text(*o, "yc");
  if (!code || !price || !yc || code->empty()) return std::nullopt;
  m.symbolCode = *code, m.price = *price, m.yc = *yc;
  const auto* f = o->if_contains("frame");
  const auto* a = f ? f->if_array() : nullptr;
  if (!a || a->size() != 4) return std::nullopt;
  double r[4];
  for (size_t i = 0; i < 4; ++i) {
    auto n = number((*a)[i]);
    if (!n) return std::nullopt;
    r[i] = *n;
  }
  m.frame = {r[0], r[1], r[2], r[3]};
  return m;
}

std::string OVSuspendBallModel::archivedList(const std::vector<std::shared_ptr<OVSuspendBallModel>>& list) {
  boost::json::array entries;
  for (const auto& m : list)
    if (m) entries.push_back(m->archived());
  return foundation::keyedArchiveBytes(boost::json::object{{kListKey, std::move(entries)}});
}

std::optional<std::vector<std::shared_ptr<OVSuspendBallModel>>> OVSuspendBallModel::unarchivedList(
    std::string_view bytes) {
  auto result = foundation::readKeyedArchive(bytes);
  if (!result) return std::nullopt;
  const auto* list = result.archive->entries().if_contains(kListKey);
  const auto* array = list ? list->if_array() : nullptr;
  if (!array) return std::nullopt;
  std::vector<std::shared_ptr<OVSuspendBallModel>> records;
  for (const auto& entry : *array) {
    auto m = unarchived(entry);
    if (!m) return std::nullopt;
    records.push_back(std::make_shared<OVSuspendBallModel>(std::move(*m)));
  }
  return records;
}
