#include "FollowMasters.h"

#include "HomePictures.h"

#include "DemoWorld.h"

#include <cstdlib>
#include <set>

namespace sim {

namespace {

// The master who published order "FO<1000 + i>" (FollowEndpoints.cpp): i's place among the six.
const DemoMaster* masterOfOrder(const std::string& followOrderId) {
  if (followOrderId.size() < 3 || followOrderId.compare(0, 2, "FO") != 0) return nullptr;
  char* end = nullptr;
  const long n = std::strtol(followOrderId.c_str() + 2, &end, 10);
  if (*end != '\0' || n < 1000) return nullptr;
  return &kDemoMasters[(n - 1000) % kFollowMasterCount];
}

}  // namespace

const DemoMaster* demoMaster(const std::string& userId) {
  for (const DemoMaster& m : kDemoMasters)
    if (userId == m.userId) return &m;
  return nullptr;
}

// One face per person, drawn from the name wherever the master shows.
std::string masterPhoto(const DemoMaster& m, const std::string& picturesBase) {
  return picturesBase + personPhotoName(m.nickname);
}

std::int64_t copiersOf(DemoWorld& world, const DemoMaster& m) {
  std::set<std::string> people;
  for (const auto& [order, users] : world.copies())
    if (masterOfOrder(order) == &m) people.insert(users.begin(), users.end());
  return m.copiers + std::int64_t(people.size());
}

std::int64_t orderCopiers(DemoWorld& world, const std::string& followOrderId, std::int64_t followers) {
  const auto it = world.copies().find(followOrderId);
  return followers + (it == world.copies().end() ? 0 : std::int64_t(it->second.size()));
}

std::int64_t watchersOf(DemoWorld& world, const DemoMaster& m) {
  std::int64_t fans = m.fans;
  for (const User& u : world.users())
    if (u.watchedMasters.count(m.userId)) ++fans;
  return fans;
}

}  // namespace sim
