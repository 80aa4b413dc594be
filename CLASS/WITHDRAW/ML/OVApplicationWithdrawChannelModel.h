#pragma once
// One withdrawal channel of "/pay/withdraw/common/channel": its name, icon, note, limits, fee text,
// marker and kind. The kind decides which payee pages the form opens. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVApplicationWithdrawChannelModel : OVApplicationBaseModel {
  std::string id;  // sent as "channelId"
  std::string name;
  std::string icon;
  std::string remark;
  std::string bottom;  // amount limits
  std::string top;
  std::string commission;  // as the server writes it
  std::string tag;         // "hot" inside, in any case, marks a recommended channel
  std::string type;        // "EPAY" or "ZOTA"
  // Derived from `type` on every read, so a reassigned type changes it at once: 1 "EPAY",
  // 2 "ZOTA", 0 any other text (lower case included).
  uint64_t u_type() const { return type == "EPAY" ? 1 : type == "ZOTA" ? 2 : 0; }
};

BOOST_DESCRIBE_STRUCT(OVApplicationWithdrawChannelModel, (OVApplicationBaseModel),
                      (id, name, icon, remark, bottom, top, commission, tag, type))
