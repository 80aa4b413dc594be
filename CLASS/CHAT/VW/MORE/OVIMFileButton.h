#pragma once
// The content of a file message: the type icon, the name (two lines, cut in the middle), the
// size, the send or download state and a progress bar, laid out from the button's own width
// when its model is set. Owned by the file row; main thread only.

#include "CHAT/ML/IM/OVIMMessageModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressView.h"

#include <cstdint>
#include <memory>
#include <string>

class OVIMFileButton : public ui::Button {
 public:
  static std::shared_ptr<OVIMFileButton> create();

  const std::shared_ptr<OVIMMessageModel>& messageModel() const { return messageModel_; }
  // Reads the file's description from the message's "lnk" and fills and lays out the views.
  void setMessageModel(std::shared_ptr<OVIMMessageModel> model);

  std::shared_ptr<ui::ImageView> imageV;
  std::shared_ptr<ui::Label> nameLabel, sizeLabel, identLabel;
  std::shared_ptr<ui::ProgressView> progressView;

  // Kilobytes up to 1,000, then megabytes, both counted in thousands: 999 → "1.0KB",
  // 10,485,760 → "10.5MB".
  static std::string sizeText(std::uint64_t bytes);

 private:
  std::shared_ptr<OVIMMessageModel> messageModel_;
};
