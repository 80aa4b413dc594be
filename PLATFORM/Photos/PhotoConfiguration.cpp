#include "Photos/PhotoConfiguration.h"

namespace photos {

std::string PhotoConfiguration::cancelTitle() const {
  // English is the only table the component carries; the system language falls back to it.
  return "Cancel";
}

const std::shared_ptr<PhotoConfiguration>& PhotoConfiguration::defaultConfiguration() {
  static const std::shared_ptr<PhotoConfiguration> shared = std::make_shared<PhotoConfiguration>();
  return shared;
}

}  // namespace photos
