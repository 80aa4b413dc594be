#pragma once
// Stand-in for the chat row's display model until the chat screen lands: the display message
// a stored chat message turns into, the per-row view model, and the cached bubble layout.
// Plain values, main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "CHAT/ML/DATA/OVIMSystemLine.h"

struct OVAdvisory {
  std::string from;
  std::string to;
  std::string messageId;
  std::int64_t date = 0;  // whole seconds since 1970
  std::string content;
  std::string type;
  int deliveryState = 0;  // 2: sent
  OVIMSystemLine extensionAttr;
};

struct OVIMMessageModel {
  std::shared_ptr<OVAdvisory> message;
  std::string mediaPath;
  double imageWidth = 0;
  double imageHeight = 0;
  bool isSender = false;
};

struct OVAdvisoryFrame {
  std::shared_ptr<OVIMMessageModel> model;
};
