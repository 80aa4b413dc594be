#pragma once
// Stand-in for the master profile until the masters' screens land: a page that shows the id of
// the master it was opened for. Pushed by the copy-trading screens; main thread only.

#include "BASE/OVApplicationBaseViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Label;
}

class OVMasterInfoController : public OVApplicationBaseViewController {
 public:
  void viewDidLoad() override;
  void setGeniusId(const std::string& geniusId) { this->geniusId = geniusId; }
  // "WEEK", "MONTH" or none.
  void setMasterType(std::optional<std::string> masterType) { this->masterType = std::move(masterType); }

  std::string geniusId;
  std::optional<std::string> masterType;
  std::shared_ptr<ui::Label> idLabel;
};
