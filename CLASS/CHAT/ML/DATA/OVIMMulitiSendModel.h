#pragma once
// One record of a message sent to many conversations at once: who received it and what was sent.
// A plain value held by the group-send history; main thread.

#include <boost/describe.hpp>
#include <boost/json/object.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "NETWORK/OVApplicationBaseModel.h"

struct OVIMMulitiSendModel : OVApplicationBaseModel {
  std::int64_t batchSendRecordId = 0;
  std::int64_t receiveCount = 0;
  std::string receiveNames;  // joined with ","
  std::shared_ptr<OVIMMessageDataModel> chatMessage;  // none when the record came without one

  // Client-only, never mapped or sent: the receivers line of the record's row is unfolded.
  bool u_unfold = false;

  // An identifier that is no whole number keeps its default.
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVIMMulitiSendModel, (OVApplicationBaseModel),
                      (batchSendRecordId, receiveCount, receiveNames, chatMessage))
