#pragma once
// A user-defined folder of conversations, as the folder list and the add-to-folder sheet show it.
// A plain value held by the list that shows it; main thread.

#include <boost/describe.hpp>
#include <boost/json/object.hpp>

#include <cstdint>
#include <string>

#include "NETWORK/OVApplicationBaseModel.h"

struct OVIMCategoryInfoModel : OVApplicationBaseModel {
  bool canAdd = false;  // the given conversations may be put into this folder
  std::int64_t chatCategoryId = 0;
  std::int64_t chatCount = 0;
  std::int64_t unReadChatCount = 0;  // conversations with unread messages
  std::string name;

  // Client-only, never mapped or sent ---
  bool u_isAll = false;  // the synthetic folder of all conversations the message centre puts first
  bool u_selectFlag = false;

  // An identifier that is no whole number keeps its default.
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVIMCategoryInfoModel, (OVApplicationBaseModel),
                      (canAdd, chatCategoryId, chatCount, unReadChatCount, name))
