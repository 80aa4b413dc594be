#pragma once
// The pickers' and group chats' pictures: the three tick marks of a picker row, the add and
// remove tiles of a member grid, the group photo button's camera and the message centre's more
// button and menu icons.

#include "AccountArtwork.h"

namespace artwork {

bool drawGroupArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
