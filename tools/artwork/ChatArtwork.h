#pragma once
// The chat's voice and media pictures (recording panel, audio player, failed picture, video play
// badge).

#include "AccountArtwork.h"

namespace artwork {

// The bin outline of the delete icons (a 24-point box), for the caller to stroke.
void chatBinPath(cairo_t* cr);

bool drawChatArtwork(const std::string& dir, const PngWriter& png);
// The message rows' and the image browser's pictures (drawn by drawChatArtwork).
bool drawChatMessageArtwork(const std::string& dir, const PngWriter& png);
// The chat screen's title-bar buttons and sheet icons (drawn by drawChatArtwork).
bool drawChatScreenArtwork(const std::string& dir, const PngWriter& png);
bool drawChatInputArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
