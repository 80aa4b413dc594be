#pragma once
// The chat folder screens' pictures: a folder row's drag handle and more dots, the new-folder
// plus and the group-send record's grey bin.

#include "AccountArtwork.h"

namespace artwork {

bool drawFolderArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
