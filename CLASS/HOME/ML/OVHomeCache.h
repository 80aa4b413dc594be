#pragma once
// The Home tab's last good content (banners, notices, profit posts, copy-trading orders, analyses),
// one keyed archive under "_ZUDHomeCacheKey_" in the defaults store, shared by every user of the
// device, so the next launch shows it before the network answers. Each archived element carries
// its class, and a read refuses (and deletes) a record holding an element of another class. Any
// list may be absent. A plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct OVApplicationBannerModel;
struct OVHomeNotice;
struct OVHomeProfitPost;
struct OVHomeAnalyze;
struct OVMasterFollowListModel;

inline constexpr const char* kZUDHomeCacheKey = "_ZUDHomeCacheKey_";

class OVHomeCache : public OVApplicationBaseModel {
 public:
  template <class T>
  using List = std::optional<std::vector<std::shared_ptr<T>>>;

  OVHomeCache() = default;
  OVHomeCache(List<OVApplicationBannerModel> banners, List<OVHomeNotice> notices, List<OVHomeProfitPost> profits,
              List<OVMasterFollowListModel> follows, List<OVHomeAnalyze> analyzes);

  List<OVApplicationBannerModel> banners;
  List<OVHomeNotice> notices;
  List<OVHomeProfitPost> profits;
  List<OVMasterFollowListModel> follows;
  List<OVHomeAnalyze> analyzes;

  // Archives the record over the stored one and synchronises the store.
  void cache() const;
  // Removes the stored record and synchronises.
  static void clear();
  // The stored record: none when nothing is stored or the bytes are no archive (they stay
  // stored); none, and the record deleted, when a list holds an element of another class.
  static std::shared_ptr<OVHomeCache> getCache();

  // The archive bytes of the record.
  std::string archiveBytes() const;
};
