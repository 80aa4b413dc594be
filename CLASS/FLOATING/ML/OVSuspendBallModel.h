#pragma once
// The record of one floating symbol window: the symbol, the last bid the bubble shows, the
// previous close that tints it, where the bubble sits, and the screen a tap brings back. The
// screen is never stored, so a restored record has none. Held by the manager and its bubble
// (the same object); main thread only.

#include "NETWORK/OVApplicationBaseModel.h"
#include "UIKit/Drawing/Geometry.h"

#include <boost/json/value.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class ViewController;
}

struct OVSuspendBallModel : OVApplicationBaseModel {
  std::string symbolCode;
  std::string price;  // as received, never reformatted
  std::string yc;
  ui::Rect frame;     // in window coordinates; follows the bubble at every move
  std::shared_ptr<ui::ViewController> targetViewController;

  // The stored form: "targetViewController" (always empty), "frame", "price", "yc", "symbolCode".
  boost::json::value archived() const;
  // None when the entry is not a record of this form.
  static std::optional<OVSuspendBallModel> unarchived(const boost::json::value& entry);

  // The byte form of an ordered list (a keyed archive), and back; unreadable bytes give none.
  static std::string archivedList(const std::vector<std::shared_ptr<OVSuspendBallModel>>& list);
  static std::optional<std::vector<std::shared_ptr<OVSuspendBallModel>>> unarchivedList(std::string_view bytes);
};
