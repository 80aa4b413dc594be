#pragma once
// One room chat message of a live room, as pushed or listed. The sender's badge, shown name and
// the predicates that pick its line layout derive from `level` and `masterFlag` at every read.
// Made once per message and never changed; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <optional>
#include <string>

struct OVIMModel : OVApplicationBaseModel {
  std::string content;
  std::string id;
  std::string level;  // "999" the host, "0" to "5" VIP levels, "-1" masters
  std::string nickname;
  std::string roomId;
  std::string time;
  std::string userId;
  bool masterFlag = false;

  // The platform's integer reading of `level`: blanks skipped, then the leading integer with an
  // optional sign; 0 when there is none.
  std::int64_t levelValue() const;
  // The name a line shows: the host's is the localised "Living_Host".
  std::string displayNickname() const;
  bool isHost() const;
  bool isHostOrVip() const;
  bool isMaster() const;
  bool isVipAndMaster() const;
  std::optional<std::string> levelImageName() const;

  // The line size a cell class measured for this message, with what it was measured for; a
  // message never changes, so it is measured once per screen side and shown name.
  struct MeasuredSize {
    double shorterSide = 0;
    std::string name;
    double width = 0, height = 0;
  };
  mutable std::optional<MeasuredSize> u_measuredSize;
};

BOOST_DESCRIBE_STRUCT(OVIMModel, (OVApplicationBaseModel),
                      (content, id, level, nickname, roomId, time, userId, masterFlag))
