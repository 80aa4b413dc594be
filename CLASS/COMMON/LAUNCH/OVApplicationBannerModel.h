#pragma once
// A banner the server sends ({"img", "link"}): the launch advertisement ("START") and the Home
// tab's banners. The launch advertisement is kept in the defaults store for the next launch,
// its picture with the address it was downloaded from, so that a picture only ever shows with
// its own banner's link. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"
#include "UIKit/Drawing/Image.h"

#include <boost/json/object.hpp>

#include <memory>
#include <string>

inline constexpr const char* kLaunchBannerModelKey = "kLaunchBannerModelKey";
inline constexpr const char* kLaunchBannerImageKey = "kLaunchBannerImageKey";
inline constexpr const char* kLaunchBannerImageURLKey = "kLaunchBannerImageURLKey";

struct OVApplicationBannerModel : OVApplicationBaseModel {
  std::string img;   // picture address
  std::string link;  // route opened on tap; may be empty

  // The stored launch advertisement; none when nothing is stored.
  static std::shared_ptr<OVApplicationBannerModel> cachedLaunchModel();
  // "img" and "link" become empty text when absent or not text.
  static std::shared_ptr<OVApplicationBannerModel> modelWithDict(const boost::json::object& dict);
  boost::json::object model2Dict() const;

  // Stores this as the launch advertisement and starts the picture download; the bytes are
  // stored with their address when the download delivers them.
  void cache() const;
  // The stored picture when it came from `img` and decodes; none otherwise.
  ui::ImagePtr cachedImage() const;
};

BOOST_DESCRIBE_STRUCT(OVApplicationBannerModel, (OVApplicationBaseModel), (img, link))
