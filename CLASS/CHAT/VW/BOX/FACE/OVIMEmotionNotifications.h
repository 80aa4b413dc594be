#pragma once
// What the emoji panel announces: a tapped emotion (its fields under NQSelectEmotionKey), the
// delete key and the send button. Posted on the default centre with the panel as the object.

#include "CHAT/ML/IM/OVApplicationEmotion.h"

#include <boost/json/object.hpp>

#include <optional>

inline constexpr const char* NQEmotionDidSelectNotification = "NQEmotionDidSelectNotification";
inline constexpr const char* NQEmotionDidDeleteNotification = "NQEmotionDidDeleteNotification";
inline constexpr const char* NQEmotionDidSendNotification = "NQEmotionDidSendNotification";
inline constexpr const char* NQSelectEmotionKey = "NQSelectEmotionKey";

boost::json::object emotionUserInfo(const OVApplicationEmotion& emotion);
// None when the user info holds no emotion.
std::optional<OVApplicationEmotion> emotionFromUserInfo(const boost::json::object& userInfo);
