#pragma once
// The vocabulary the chat's message views share: the message type codes (the chat screen's
// reuse identifiers), the chat event names and their user-info keys, and OVAdvisoryHelper's
// class operations (the legacy message factories, the numeric message kinds, the time and
// duration texts, the file categories with their icons, and the removal of a message's media
// file). Stateless; main thread.

#include "CHAT/ML/IM/OVAdvisoryFrame.h"
#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/UIKitForward.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

// Message type codes ---
inline constexpr const char* TypeText = "TEXT";
inline constexpr const char* TypePic = "IMAGE";
inline constexpr const char* TypeVoice = "AUDIO";
inline constexpr const char* TypeQuote = "QUOTE";
inline constexpr const char* TypeGroupCreate = "GROUP_CREATED";
inline constexpr const char* TypeGroupInvite = "GROUP_MEMBER_INVITED";
inline constexpr const char* TypeDate = "Date";
inline constexpr const char* TypeVideo = "NQVideo";
inline constexpr const char* TypeFile = "NQFile";
inline constexpr const char* TypeSystem = "NQSystem";
inline constexpr const char* TypePicText = "NQPicText";

// User-info keys ---
inline constexpr const char* MessageKey = "NQMessageKey";
inline constexpr const char* VideoPathKey = "VideoPathKey";
inline constexpr const char* VoiceIcon = "NQVoiceIcon";
inline constexpr const char* RedView = "NQRedView";
inline constexpr const char* MessageTypeKey = "NQMessageTypeKey";

// Chat event names (their values are their names) ---
inline constexpr const char* NQRouterEventURLSkip = "NQRouterEventURLSkip";
inline constexpr const char* NQRouterEventScanFile = "NQRouterEventScanFile";
inline constexpr const char* NQRouterEventShareTapEvent = "NQRouterEventShareTapEvent";
inline constexpr const char* NQRouterEventVideoRecordFinish = "NQRouterEventVideoRecordFinish";
inline constexpr const char* NQRouterEventVideoRecordExit = "NQRouterEventVideoRecordExit";
inline constexpr const char* NQRouterEventVideoRecordCancel = "NQRouterEventVideoRecordCancel";
inline constexpr const char* NQRouterEventVoiceTapEventName = "NQRouterEventVoiceTapEventName";
inline constexpr const char* NQRouterEventImageTapEventName = "NQRouterEventImageTapEventName";
inline constexpr const char* NQRouterEventTextUrlTapEventName = "NQRouterEventTextUrlTapEventName";
inline constexpr const char* NQRouterEventMenuTapEventName = "NQRouterEventMenuTapEventName";
inline constexpr const char* NQRouterEventVideoTapEventName = "NQRouterEventVideoTapEventName";
inline constexpr const char* NQRouterEventVideoRecordStart = "NQRouterEventVideoRecordStart";

class OVAdvisoryHelper {
 public:
  OVAdvisoryHelper() = delete;

  // Factories of rows built on the device (no caller in the chat screen) ---
  static std::shared_ptr<OVAdvisoryFrame> createMessageFrame(const std::string& type, const std::string& content,
                                                             const std::string& path, const std::string& from,
                                                             const std::string& to, const std::string& fileKey,
                                                             bool isSender, bool receivedSenderByYourself);
  // The same, with the placeholder text of a file.
  static std::shared_ptr<OVAdvisoryFrame> createTimeMessageFrame(const std::string& type, const std::string& content,
                                                                 const std::string& path, const std::string& from,
                                                                 const std::string& to, const std::string& fileKey,
                                                                 bool isSender, bool receivedSenderByYourself);
  static std::shared_ptr<OVAdvisoryFrame> createMessageMeReceiverFrame(const std::string& type,
                                                                       const std::string& content,
                                                                       const std::string& path,
                                                                       const std::string& from,
                                                                       const std::string& fileKey);
  static std::shared_ptr<OVAdvisory> createSendMessage(const std::string& type, const std::string& content,
                                                       const std::string& fileKey, const std::string& from,
                                                       const std::string& to, const std::string& lnk, int status);

  // Kinds and file categories ---
  // "1" to "5" as their type codes; any other text unchanged.
  static std::string cellTypeWithMessageType(const std::string& type);
  // Extension (lower case) to category 1 to 8; a new table on every call.
  static std::map<std::string, int> fileTypeDictionary();
  // No case folding: "PDF" has none.
  static std::optional<int> fileType(const std::string& extension);
  static std::string allocationImageName(int category);
  static ui::ImagePtr allocationImage(int category);

  // Times ---
  // Milliseconds since 1970, whole seconds × 1000.
  static std::int64_t currentMessageTime();
  // "HH:mm" of milliseconds since 1970, in the device's locale and zone.
  static std::string timeFormatWithDate(std::int64_t milliseconds);
  // "yy/MM/dd HH:mm" of the same.
  static std::string timeFormatWithDate2(std::int64_t milliseconds);
  // Whole minutes (not wrapped into hours) and the remaining seconds, two digits each: 3725 → "62:05".
  static std::string timeDurationFormatter(std::uint64_t seconds);
  // Whole seconds of the media file; 0 when it cannot be read.
  static double getVoiceTimeLengthWithPath(const std::string& path);

  // Geometry ---
  static ui::Rect photoFramInWindow(const ui::View& view);
  // The full-screen frame of the button's background picture: full width, centred when shorter.
  static ui::Rect photoLargerInWindow(const ui::Button& button);

  // Removes the media file of the row, only when it lies inside the chat's cache folders.
  static bool deleteMessage(const OVIMMessageModel& model);
};
