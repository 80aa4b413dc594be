#pragma once
// The rule texts of the bonus centre (front configuration 104, seven texts: banner title,
// introduction, emphasised sentence, rules box, three closing paragraphs) and of friends help
// (105, exactly three). A list of another length gives a model whose texts are all empty, which
// `isEmpty` tells so screens never show it as present. Plain models; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/json/array.hpp>

#include <memory>
#include <string>

struct OVCustomerRewardRuleModel : OVApplicationBaseModel {
  std::string content1, content2, content3, content4, content5, content6, content7;
  // Entries 0 to 6 of a list of at least seven texts; a shorter list, or a non-text entry, gives empty texts.
  static std::shared_ptr<OVCustomerRewardRuleModel> initWithArray(const boost::json::array& list);
  bool isEmpty() const;
};

BOOST_DESCRIBE_STRUCT(OVCustomerRewardRuleModel, (OVApplicationBaseModel),
                      (content1, content2, content3, content4, content5, content6, content7))

struct OVCustomerRewardFriendsRuleModel : OVApplicationBaseModel {
  std::string content1, content2, content3;
  // Only a list of exactly three texts fills the model.
  static std::shared_ptr<OVCustomerRewardFriendsRuleModel> initWithArray(const boost::json::array& list);
  bool isEmpty() const { return content1.empty() && content2.empty() && content3.empty(); }
};

BOOST_DESCRIBE_STRUCT(OVCustomerRewardFriendsRuleModel, (OVApplicationBaseModel), (content1, content2, content3))
