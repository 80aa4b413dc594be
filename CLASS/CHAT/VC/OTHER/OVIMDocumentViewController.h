#pragma once
// Where a chat file to send would be chosen: for now an empty list that reports no choice.
// Presented in a navigation stack of its own by the chat input. Main thread.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <string>

class OVIMDocumentDelegate {
 public:
  virtual ~OVIMDocumentDelegate() = default;
  virtual void selectedFileName(const std::string& /*fileName*/) {}
};

class OVIMDocumentViewController : public OVApplicationBaseTableViewController {
 public:
  std::weak_ptr<OVIMDocumentDelegate> delegate;
};
