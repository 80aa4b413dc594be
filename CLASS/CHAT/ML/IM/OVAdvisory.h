#pragma once
// What one chat row shows, taken from a stored message when its layout is first asked for: the
// sender and receiver ids, the text, the display type, the time and the delivery state. A plain
// snapshot owned by the row's view model; main thread.

#include <cstdint>
#include <string>

#include "CHAT/ML/DATA/OVIMSystemLine.h"

struct OVAdvisory {
  std::string senderName;
  std::string from;       // the sender's chat-user id
  std::string to;         // the receiver's chat-user id
  std::string messageId;  // the send time in milliseconds, as text
  int deliveryState = 0;  // 1 sending, 2 sent, 3 failed
  std::int64_t date = 0;  // seconds since 1970 (milliseconds when made by the helper's factories); 0 unknown
  std::string localMsgId;
  std::string content;  // the text; a day row's day
  std::string fileKey;
  std::string type;  // display type code
  std::string lnk;   // a file's description as JSON text
  int status = 0;
  OVIMSystemLine extensionAttr;  // a group system line, ready to draw

  // `date` as "MM-dd HH:mma" (a 24-hour clock before the marker: "03-15 14:05PM"), Gregorian,
  // "en_US", the device's time zone; "--" for an unknown date. Computed on every read.
  std::string dateString() const;
};
