#pragma once
// Stand-in for the list of one notification type until it lands: shows the type's name. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <map>
#include <memory>
#include <string>

class OVAdvisoryListController : public OVPlaceholderController {
 public:
  OVAdvisoryListController() : OVPlaceholderController("Message list") {}
  static std::shared_ptr<OVAdvisoryListController> initWithMessageType(const std::string& type, const std::string& desc) {
    auto list = std::make_shared<OVAdvisoryListController>();
    list->msgType = type;
    list->setPlaceholderName(desc);
    return list;
  }
  // The route's "msgType" and "typeDesc".
  static std::shared_ptr<OVAdvisoryListController> instanceWithParms(const std::map<std::string, std::string>& query) {
    auto text = [&](const char* key) {
      const auto found = query.find(key);
      return found == query.end() ? std::string() : found->second;
    };
    return initWithMessageType(text("msgType"), text("typeDesc"));
  }
  std::string msgType;
};
