#pragma once
// The select-all button of the conversation pickers: a tap ticks every row, or unticks them all
// once every row is ticked, and the title names what the next tap does. No state of its own;
// main thread (it touches the button).

#include "CHAT/ML/DATA/OVIMListModel.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <memory>

// True when there is at least one conversation and every one is ticked.
template <class Rows>
bool ovAdvisoryAllTicked(const Rows& rows) {
  bool any = false;
  for (const auto& row : rows) {
    auto chat = std::dynamic_pointer_cast<OVIMListModel>(row);
    if (!chat) continue;
    if (!chat->u_selectFlag) return false;
    any = true;
  }
  return any;
}

// What the button does when tapped.
template <class Rows>
void ovAdvisoryToggleAll(const Rows& rows) {
  const bool tick = !ovAdvisoryAllTicked(rows);
  for (const auto& row : rows)
    if (auto chat = std::dynamic_pointer_cast<OVIMListModel>(row)) chat->u_selectFlag = tick;
}

// The button's title after any change of the ticks; it keeps its place in the bar at its new width.
inline void ovAdvisoryShowSelectAll(ui::Button* button, bool allTicked) {
  if (!button) return;
  const std::string title = OVLocalizedString(allTicked ? "Message_Deselect_All" : "Message_Select_All");
  if (button->titleForState(ui::ControlStateNormal).value_or("") == title) return;
  button->setTitle(title);
  button->sizeToFit();
  if (auto bar = button->superview()) bar->setNeedsLayout();
}
