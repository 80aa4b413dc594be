#include "USER/AGENT/VW/OVCustomerManagerChatView.h"
#include "USER/AGENT/VW/OVCustomerManagerColors.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/SERVICE/OTHER/OVSupportChannelAction.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

namespace {

constexpr double kRowHeight = 48;

// The composer's end comes back through the row to the screen that presented it, if both remain.
class RowMailDelegate : public ui::MailComposeViewControllerDelegate {
 public:
  explicit RowMailDelegate(const ui::ViewControllerPtr& presenter) : presenter_(presenter) {}
  void mailComposeController(ui::MailComposeViewController&, ui::MailComposeResult result,
                             const std::optional<std::string>& reason) override {
    OVSupportChannelAction::finishMail(presenter_.lock(), result, reason);
  }

 private:
  std::weak_ptr<ui::ViewController> presenter_;
};

}  // namespace

std::shared_ptr<OVCustomerManagerChatView> OVCustomerManagerChatView::init() {
  auto row = std::make_shared<OVCustomerManagerChatView>();
  row->build();
  return row;
}

void OVCustomerManagerChatView::build() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = ui::Screen::mainScreen().shorterSide() - 2 * theme.xPadding;
  setFrame({0, 0, width, kRowHeight});
  setBackgroundColor(theme.backgroundColor);

  imageView = std::make_shared<ui::ImageView>();
  imageView->setFrame({8, 0, kRowHeight, kRowHeight});
  addSubview(imageView);

  chatButton = std::make_shared<ui::Button>();
  chatButton->setTitle(OVLocalizedString("User_Agent_Chat_Now"), ui::ControlStateNormal);
  chatButton->setTitleColor(theme.themeTextColor, ui::ControlStateNormal);
  chatButton->titleLabel()->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  chatButton->setBackgroundColor(theme.mainColor);
  chatButton->setCornerRadius(3);
  const double buttonWidth = chatButton->titleLabel()->intrinsicContentSize().width + 20;
  chatButton->setFrame({width - theme.xPadding - buttonWidth, (kRowHeight - 30) / 2, buttonWidth, 30});
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*chatButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto row = weak.lock()) row->handle();
  });
  addSubview(chatButton);

  const double textX = imageView->frame().maxX() + 10;
  const double textWidth = std::max(0.0, chatButton->frame().minX() - 10 - textX);
  nameLabel = labelWithText("", ui::Font::systemFont(15), theme.titleColor, ui::TextAlignment::Left);
  nameLabel->setFrame({textX, 5, textWidth, 19});
  descLabel = labelWithText("", ui::Font::systemFont(12), ovManagerCaptionColor(),
                            ui::TextAlignment::Left);
  descLabel->setFrame({textX, nameLabel->frame().maxY() + 2, textWidth, 16});
  addSubview(nameLabel);
  addSubview(descLabel);
}

void OVCustomerManagerChatView::setServiceModel(std::shared_ptr<OVSupportModel> model) {
  serviceModel_ = std::move(model);
  if (!serviceModel_) return;
  ov_setImageWithURL(imageView, serviceModel_->icon);
  nameLabel->setText(serviceModel_->u_title());
  descLabel->setText(serviceModel_->u_subtitle());
}

void OVCustomerManagerChatView::handle() {
  if (!serviceModel_) return;
  auto presenter = OVRouter::currentViewController();
  mailDelegate_ = std::make_shared<RowMailDelegate>(presenter);
  OVSupportChannelAction::perform(*serviceModel_, presenter, mailDelegate_);
}
