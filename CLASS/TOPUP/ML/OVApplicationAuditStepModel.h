#pragma once
// One step of a funds order's progress timeline: title, one line of content, an optional icon in
// place of the dot, and the step status (0 still ahead, 1 done, 2 current or reached, 3 failed)
// that colours the title. Shared by the deposit and withdrawal progress screens. Main thread.

#include "NETWORK/OVApplicationBaseModel.h"
#include "UIKit/Drawing/Color.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct OVApplicationAuditStepModel : OVApplicationBaseModel {
  std::string title;
  std::string content;
  std::string imageName;  // empty: the dot
  int64_t status = 0;
  std::optional<ui::Color> textColor;  // none for an unknown status: the label's own colour

  static std::shared_ptr<OVApplicationAuditStepModel> step(std::string title, std::string content,
                                                           std::string imageName, int64_t status);
};
