#include "COMMON/LAUNCH/OVApplicationBannerModel.h"

#include "Foundation/UserDefaults.h"
#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"

namespace {

foundation::UserDefaults& defaults() { return foundation::UserDefaults::standardUserDefaults(); }

std::string textAt(const boost::json::object& dict, const char* key) {
  const auto* value = dict.if_contains(key);
  return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

}  // namespace

std::shared_ptr<OVApplicationBannerModel> OVApplicationBannerModel::cachedLaunchModel() {
  const auto stored = defaults().jsonForKey(kLaunchBannerModelKey);
  if (!stored || !stored->is_object()) return nullptr;
  return modelWithDict(stored->as_object());
}

std::shared_ptr<OVApplicationBannerModel> OVApplicationBannerModel::modelWithDict(const boost::json::object& dict) {
  auto model = std::make_shared<OVApplicationBannerModel>();
  model->img = textAt(dict, "img");
  model->link = textAt(dict, "link");
  return model;
}

boost::json::object OVApplicationBannerModel::model2Dict() const { return {{"img", img}, {"link", link}}; }

void OVApplicationBannerModel::cache() const {
  defaults().setJSON(model2Dict(), kLaunchBannerModelKey);
  defaults().synchronize();
  const std::string address = img;
  if (!OVImageDownloader::acceptsMessageURL(address)) return;
  OVImageDownloader::sharedDownloader().downloadDataWithURL(address, [address](std::optional<std::string> data) {
    if (!data || data->empty()) return;
    defaults().setData(foundation::Bytes(data->begin(), data->end()), kLaunchBannerImageKey);
    defaults().setString(address, kLaunchBannerImageURLKey);
    defaults().synchronize();
  });
}

ui::ImagePtr OVApplicationBannerModel::cachedImage() const {
  if (img.empty() || defaults().stringForKey(kLaunchBannerImageURLKey).value_or("") != img) return nullptr;
  const auto bytes = defaults().dataForKey(kLaunchBannerImageKey);
  if (!bytes || bytes->empty()) return nullptr;
  return ui::Image::fromEncoded(*bytes);
}
