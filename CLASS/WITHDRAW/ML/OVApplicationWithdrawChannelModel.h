#pragma once
// Stand-in until the withdrawal form lands: a withdrawal channel with the fields the channel rows
// and the chooser sheet read. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVApplicationWithdrawChannelModel : OVApplicationBaseModel {
  std::string id;
  std::string name;
  std::string icon;
  std::string remark;
  std::string bottom;  // amount limits
  std::string top;
  std::string commission;  // as the server writes it
  std::string tag;         // "hot" inside marks a recommended channel
  std::string type;
  // 1 "EPAY", 2 "ZOTA", 0 any other type.
  uint64_t u_type() const { return type == "EPAY" ? 1 : type == "ZOTA" ? 2 : 0; }
};

BOOST_DESCRIBE_STRUCT(OVApplicationWithdrawChannelModel, (OVApplicationBaseModel),
                      (id, name, icon, remark, bottom, top, commission, tag, type))
