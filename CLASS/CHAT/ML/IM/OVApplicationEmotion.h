#pragma once
// One entry of the chat's emoji catalogue: a custom expression (image name and the code it
// travels as in texts) or a system emoji (its escaped form). Empty texts are absent values.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationEmotion : OVApplicationBaseModel {
  std::string face_name;  // custom expression: "icon_expression_custom_N"
  std::string face_id;    // custom expression: "[emo&N;]"
  std::string code;       // system emoji: escaped form as listed

  // Same picture: equal image names, or else equal escaped forms; an absent value matches nothing.
  bool isEqual(const OVApplicationEmotion& other) const {
    if (!face_name.empty() && face_name == other.face_name) return true;
    return !code.empty() && code == other.code;
  }
};

BOOST_DESCRIBE_STRUCT(OVApplicationEmotion, (OVApplicationBaseModel), (face_name, face_id, code))
