#include "CHAT/VW/BOX/FACE/OVIMEmotionNotifications.h"

boost::json::object emotionUserInfo(const OVApplicationEmotion& emotion) {
  boost::json::object fields{{"face_name", emotion.face_name}, {"face_id", emotion.face_id}, {"code", emotion.code}};
  return {{NQSelectEmotionKey, std::move(fields)}};
}

std::optional<OVApplicationEmotion> emotionFromUserInfo(const boost::json::object& userInfo) {
  const auto* entry = userInfo.if_contains(NQSelectEmotionKey);
  if (!entry || !entry->is_object()) return std::nullopt;
  const auto& fields = entry->as_object();
  auto text = [&](const char* key) -> std::string {
    const auto* v = fields.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
  };
  OVApplicationEmotion emotion;
  emotion.face_name = text("face_name");
  emotion.face_id = text("face_id");
  emotion.code = text("code");
  return emotion;
}
