#pragma once
// Stand-in for the copy-trading manager until its feature lands: the publish alert records the
// order it was asked about and sends nothing, as a cancelled alert would. Main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"
#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <string>
#include <vector>

class OVMasterManager {
 public:
  static void showPublishAlert(const std::shared_ptr<ui::ViewController>& /*controller*/, const std::string& orderId,
                               OVCompletionClosure completion) {
    publishStandIn().push_back({orderId, std::move(completion)});
  }
  struct Publish {
    std::string orderId;
    OVCompletionClosure completion;
  };
  // Stand-in only: every alert asked for, in order.
  static std::vector<Publish>& publishStandIn() {
    static std::vector<Publish> asked;
    return asked;
  }
};
