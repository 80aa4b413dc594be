#pragma once
// The payee screens' pictures: the header band behind the form and summary, and the form's clear icon.

#include "AccountArtwork.h"

namespace artwork {

bool drawPayeeArtwork(const std::string& dir, const PngWriter& png);

}  // namespace artwork
