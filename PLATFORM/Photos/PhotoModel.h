#pragma once
// One picture the photo component shows: where it comes from and what kind it is. Plain value;
// any thread.

#include <string>

namespace photos {

// The kinds keep the component's numbers, because callers hand them over as plain values.
enum class PhotoKind : int {
  Image = 0,         // a library photo; the full-screen viewer has no source for it
  NetworkImage = 6,  // fetched by address through the configuration's loader
};

struct PhotoModel {
  std::string url;
  PhotoKind type = PhotoKind::NetworkImage;
  friend bool operator==(const PhotoModel&, const PhotoModel&) = default;
};

}  // namespace photos
