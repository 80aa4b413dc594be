#pragma once
// The notifications of one message type (the system messages from the message centre), titled
// with the type's name; the route "/message/list" makes it from "msgType" and "typeDesc". Main
// thread only.

#include "ADVISORY/VC/OVAdvisoryMessageListController.h"

#include <map>
#include <memory>
#include <string>

class OVAdvisoryListController : public OVAdvisoryMessageListController {
 public:
  static std::shared_ptr<OVAdvisoryListController> initWithMessageType(const std::string& type,
                                                                       const std::string& typeDesc);
  // The route's "msgType" and "typeDesc"; without a type, the system messages. The price alerts
  // ("QUOTATION") get their own list, which reads each alert instead of showing its JSON.
  static ui::ViewControllerPtr instanceWithParms(const std::map<std::string, std::string>& query);
  void viewDidLoad() override;
  std::string msgType;

 protected:
  void requestPage(OVCompletionClosure done) override;
};
