#pragma once
// The per-row view model: the display message, on which side the row stands, and the media the
// row shows with the picture's stored size. A plain snapshot owned by the row's layout; main thread.

#include "CHAT/ML/IM/OVAdvisory.h"

#include <memory>
#include <string>

struct OVIMMessageModel {
  bool isSender = false;  // the signed-in user sent it: the row stands on the right
  std::shared_ptr<OVAdvisory> message;
  std::string mediaPath;  // address or path of the picture or voice file
  double imageWidth = 0;
  double imageHeight = 0;
};
