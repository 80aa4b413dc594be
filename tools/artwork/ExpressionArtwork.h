#pragma once
// The 27 custom expressions of the chat and the live room ("icon_expression_custom_0" to "_26"):
// stickers with a white rim, twelve faces, four hand gestures and eleven market symbols.

#include "AccountArtwork.h"

namespace artwork {

bool drawExpressionArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
