#pragma once
// One item of a rules or explanation text from the server ({"type", "text"}): a title, a subtitle
// or a paragraph, and its styled words followed by an empty line so that joined items stand
// apart. The styled text is built on first read and kept. A plain model; main thread only.

#include "NETWORK/OVApplicationBaseModel.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Text/Font.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

struct OVApplicationAttributeTextModel : OVApplicationBaseModel {
  std::string text;
  std::string type;

  // 0 "title", 1 "subTitle", 2 anything else (an absent type included).
  std::uint64_t textType() const;
  ui::Font font() const;
  ui::Color textColor() const;
  const ui::AttributedString& attributedString();

 private:
  std::optional<ui::AttributedString> attributedString_;
};
BOOST_DESCRIBE_STRUCT(OVApplicationAttributeTextModel, (OVApplicationBaseModel), (text, type))

// The items of a list, each mapped and styled, joined in list order.
ui::AttributedString OVApplicationAttributeTextJoined(const boost::json::array& items);
