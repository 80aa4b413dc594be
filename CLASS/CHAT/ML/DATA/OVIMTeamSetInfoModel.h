#pragma once
// One group chat as the current chat identity sees it: its own role and switches, the group's
// name, photo, introduction and counts. The group settings screen holds it; main thread.

#include <boost/describe.hpp>
#include <boost/json/object.hpp>

#include <cstdint>
#include <string>

#include "NETWORK/OVApplicationBaseModel.h"

struct OVIMTeamSetInfoModel : OVApplicationBaseModel {
  std::int64_t adminCount = 0;
  std::int64_t adminLimitCount = 0;
  std::int64_t totalCount = 0;
  std::int64_t groupUserId = 0;
  std::int64_t groupId = 0;
  std::int64_t groupMemberRecordId = 0;  // the identity's own membership record
  std::int64_t roleLevel = 0;            // the identity's role: 1 owner, 2 admin, 3 member
  bool mute = false;
  bool onlyReceiveAdmin = false;
  bool stickyTop = false;
  bool allBanned = false;
  bool autoGroupProfilePhoto = false;  // the photo is the one composed from members' photos
  std::string groupName;
  std::string groupProfilePhoto;
  std::string introduce;

  // An identifier that is no whole number keeps its default.
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVIMTeamSetInfoModel, (OVApplicationBaseModel),
                      (adminCount, adminLimitCount, totalCount, groupUserId, groupId, groupMemberRecordId, roleLevel,
                       mute, onlyReceiveAdmin, stickyTop, allBanned, autoGroupProfilePhoto, groupName,
                       groupProfilePhoto, introduce))
