#include "USER/ME/VW/OVApplicationFeedbackView.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+SpringAnimation.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "NETWORK/NETWORK/OVResponse.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UIKit/Text/TextUnits.h"
#include "UIKit/Views/Label.h"
#include "USER/API/OVCustomerNetService.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"

#include <algorithm>

namespace {
using A = ui::LayoutAttribute;
constexpr std::uint64_t kFeedbackUploadType = 4;  // "FEED_BACK"
}  // namespace

std::shared_ptr<OVApplicationFeedbackView> OVApplicationFeedbackView::create() {
  auto form = std::make_shared<OVApplicationFeedbackView>();
  form->p_setupViews();
  return form;
}

const ui::ParagraphStyle& OVApplicationFeedbackView::paragraphStyle() { return ov_formParagraphStyle(); }

void OVApplicationFeedbackView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double s = std::min(screen.width, screen.height);
  const double margin = theme.xPadding;
  // The faded title as a solid tone that still reads as small text on the page.
  const ui::Color faint =
      OVApplicationThemeManager::textToneOn(ui::compositeOver(theme.titleColor.withAlpha(0.4), theme.backgroundColor), theme.backgroundColor);
  const ui::Color field = colorWithHexStringOrClear("f8f8f8");
  const ui::Font headingFont = ui::Font::systemFont(16, ui::FontWeight::Medium);
  auto self = std::static_pointer_cast<OVApplicationFeedbackView>(shared_from_this());
  setFrame({{0, 0}, {s, 620}});

  auto heading = labelWithText(OVLocalizedString("FeedBack_Problem_Description"), headingFont, theme.titleColor,
                               ui::TextAlignment::Left);
  addSubview(heading);
  ui::makeConstraints(*heading, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(margin);
    m.top().equalTo(margin);
    m.height().equalTo(22);
  });

  textView = std::make_shared<ui::TextView>();
  textView->setTextContainerInset({10, 5, 10, 5});
  textView->setTextColor(theme.titleColor);
  textView->setFont(ui::Font::systemFont(13));
  textView->setBackgroundColor(field);
  textView->setCornerRadius(8);
  textView->setClipsToBounds(true);
  textView->setAccessibilityIdentifier("feedback description");
  textView->setAccessibilityLabel(OVLocalizedString("FeedBack_Problem_Placeholder"));
  ui::TextAttributes placeholder;
  placeholder.paragraphStyle = paragraphStyle();
  placeholder.foregroundColor = faint;
  placeholder.font = ui::Font::systemFont(13);
  textView->setAttributedPlaceholder(
      ui::AttributedString(OVLocalizedString("FeedBack_Problem_Placeholder"), placeholder));
  textView->setDelegate(std::static_pointer_cast<ui::TextViewDelegate>(self));
  addSubview(textView);
  ui::makeConstraints(*textView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(margin);
    m.right().equalTo(-margin);
    m.top().equalTo(ui::anchor(heading, A::Bottom)).offset(10);
    m.height().equalTo(154);
  });

  auto picturesHeading =
      labelWithText(OVLocalizedString("FeedBack_Upload_Image"), headingFont, theme.titleColor, ui::TextAlignment::Left);
  addSubview(picturesHeading);
  ui::makeConstraints(*picturesHeading, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(margin);
    m.height().equalTo(22);
    m.top().equalTo(ui::anchor(textView, A::Bottom)).offset(15);
  });
  const std::string tip = OVLocalizedString("FeedBack_Image_Tip");
  auto picturesNote = labelWithText("", ui::Font::systemFont(12), faint, ui::TextAlignment::Left);
  ui::AttributedString tipText(tip);
  if (tip.find('3') != std::string::npos) {
    ui::TextAttributes number;
    number.foregroundColor = theme.mainTextColor;
    changeWithText(tipText, "3", number);
  }
  picturesNote->setAttributedText(tipText);
  addSubview(picturesNote);
  ui::makeConstraints(*picturesNote, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(picturesHeading, A::Right));
    m.height().equalTo(20);
    m.centerY().equalTo(ui::anchor(picturesHeading, A::CenterY));
  });

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
  layout->setItemSize(OVApplicationFeedbackImageCell::itemSize());
  layout->setMinimumLineSpacing(0);
  layout->setMinimumInteritemSpacing(0);
  collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
  collection->setBackgroundColor(field);
  collection->setContentInset({0, 4.5, 0, 4.5});
  collection->setShowsHorizontalScrollIndicator(false);
  collection->registerClass<OVApplicationFeedbackImageCell>(OVApplicationFeedbackImageCell::cellID());
  collection->setDataSource(self);
  collection->setDelegate(std::static_pointer_cast<ui::CollectionViewDelegate>(self));
  addSubview(collection);
  ui::makeConstraints(*collection, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(margin);
    m.right().equalTo(-margin);
    m.height().equalTo((s - 30 - 30 - 24) / 3 + 20);
    m.top().equalTo(ui::anchor(picturesHeading, A::Bottom)).offset(10);
  });

  auto contactHeading =
      labelWithText(OVLocalizedString("FeedBack_Contact"), headingFont, theme.titleColor, ui::TextAlignment::Left);
  addSubview(contactHeading);
  ui::makeConstraints(*contactHeading, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(margin);
    m.height().equalTo(22);
    m.top().equalTo(ui::anchor(collection, A::Bottom)).offset(15);
  });
  auto contactNote =
      labelWithText(OVLocalizedString("FeedBack_Contact_Tip"), ui::Font::systemFont(12), faint, ui::TextAlignment::Left);
  addSubview(contactNote);
  ui::makeConstraints(*contactNote, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(contactHeading, A::Right));
    m.height().equalTo(20);
    m.centerY().equalTo(ui::anchor(contactHeading, A::CenterY));
  });

  contactTextField = std::make_shared<ui::TextField>();
  contactTextField->setBackgroundColor(field);
  contactTextField->setTextColor(theme.titleColor);
  contactTextField->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  contactTextField->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(self));
  contactTextField->setPlaceholder(OVLocalizedString("FeedBack_Contact_Tip"));
  contactTextField->setPlaceholderColor(faint);
  contactTextField->setAccessibilityIdentifier("feedback contact");
  contactTextField->setLeftView(std::make_shared<ui::View>(ui::Rect{{0, 0}, {8, 36}}), ui::TextFieldViewMode::Always);
  contactTextField->setRightView(std::make_shared<ui::View>(ui::Rect{{0, 0}, {8, 36}}), ui::TextFieldViewMode::Always);
  addSubview(contactTextField);
  ui::makeConstraints(*contactTextField, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(margin);
    m.right().equalTo(-margin);
    m.height().equalTo(36);
    m.top().equalTo(ui::anchor(contactHeading, A::Bottom)).offset(10);
  });

  const std::string adopt = OVLocalizedString("FeedBack_Adopt_Tip");
  const auto important = OVCommon::findImportantTextIn(adopt);
  ui::TextAttributes adoptStyle;
  adoptStyle.paragraphStyle = paragraphStyle();
  ui::AttributedString adoptText(OVCommon::removeImportantTagIn(adopt), adoptStyle);
  for (const std::string& part : important) {
    ui::TextAttributes highlighted;
    highlighted.foregroundColor = theme.mainTextColor;
    changeWithText(adoptText, part, highlighted);
  }
  auto adoptNote = labelWithText("", ui::Font::systemFont(12), faint, ui::TextAlignment::Natural);
  adoptNote->setNumberOfLines(0);
  adoptNote->setAttributedText(adoptText);
  addSubview(adoptNote);
  ui::makeConstraints(*adoptNote, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(margin);
    m.right().equalTo(-margin);
    m.top().equalTo(ui::anchor(contactTextField, A::Bottom)).offset(15);
  });

  confirmB = std::make_shared<TransitionButton>();
  confirmB->setBackgroundColor(theme.mainColor);
  confirmB->setTitle(OVLocalizedString("Btn_Confirm"), ui::ControlStateNormal);
  confirmB->setTitleColor(theme.themeTextColor, ui::ControlStateNormal);
  confirmB->titleLabel()->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  confirmB->setCornerRadius(18);
  confirmB->setClipsToBounds(true);
  confirmB->setAccessibilityIdentifier("send feedback");
  mx_addTouchUpSpringAnimation(*confirmB);
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*confirmB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto form = weak.lock()) form->p_confirmAction();
  });
  addSubview(confirmB);
  ui::makeConstraints(*confirmB, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(25);
    m.right().equalTo(-25);
    m.height().equalTo(36);
    m.top().equalTo(ui::anchor(adoptNote, A::Bottom)).offset(35);
  });
}

ui::CollectionViewCellPtr OVApplicationFeedbackView::cellForItemAtIndexPath(ui::CollectionView& list,
                                                                           const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVApplicationFeedbackImageCell>(
      list.dequeueReusableCellWithReuseIdentifier(OVApplicationFeedbackImageCell::cellID(), path));
  const auto index = size_t(path.row);
  cell->handleWithImages(images, int32_t(index));
  auto weak = foundation::weakSelf(this);
  cell->deleteBlock = [weak, index] {
    auto form = weak.lock();
    if (!form || index >= form->images.size()) return;
    form->images.erase(form->images.begin() + std::ptrdiff_t(index));
    form->collection->reloadData();
  };
  return cell;
}

void OVApplicationFeedbackView::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) {
  if (size_t(path.row) != images.size() || images.size() >= kMaxImages) return;
  auto parent = weakParentViewController.lock();
  if (!parent) return;
  auto weak = foundation::weakSelf(this);
  OVUploadImageHelper::doImageSelectOnSender(
      parent, int(kMaxImages - images.size()), false, [weak](const std::vector<ui::ImagePtr>& picked) {
        auto form = weak.lock();
        if (!form) return;
        for (const auto& image : picked)
          if (image && form->images.size() < kMaxImages) form->images.emplace_back(image);
        form->collection->reloadData();
      });
}

void OVApplicationFeedbackView::textViewDidChange(ui::TextView& view) {
  if (view.markedTextRange()) return;
  if (ui::utf16Length(view.text()) > kMaxDescriptionUnits)
    view.setText(prefixWithinUTF16Units(view.text(), kMaxDescriptionUnits));
}

void OVApplicationFeedbackView::p_confirmAction() {
  const std::string content = textView->text();
  if (content.empty()) {
    ov_showHUDMessage(shared_from_this(), OVLocalizedString("FeedBack_Content_Empty_Tip"));
    return;
  }
  const std::string contact = contactTextField->text();
  confirmB->startBtnAnimation();

  // Addresses in the order the uploads finish; the first failure's message stops the send.
  struct Uploads {
    std::vector<std::string> addresses;
    std::optional<std::string> failure;
  };
  auto uploads = std::make_shared<Uploads>();
  auto group = OVDispatchGroup::create();
  for (const auto& entry : images) {
    if (const auto* address = std::get_if<std::string>(&entry)) {
      uploads->addresses.push_back(*address);
      continue;
    }
    group->enter();
    OVUploadImageHelper::doUploadImage(
        std::get<ui::ImagePtr>(entry), kFeedbackUploadType, nullptr,
        [uploads, group](const ui::ImagePtr&, const std::optional<std::string>& url,
                         const std::optional<std::string>& message) {
          if (url && !url->empty())
            uploads->addresses.push_back(*url);
          else if (!uploads->failure)
            uploads->failure = message && !message->empty() ? *message : OVLocalizedString("Net_Error");
          group->leave();
        });
  }
  auto weak = foundation::weakSelf(this);
  group->notify([weak, uploads, content, contact] {
    auto form = weak.lock();
    if (!form) return;
    if (uploads->failure) {
      form->confirmB->stopFailedActionAnimationWithCompletion(nullptr);
      ov_showHUDMessage(form, *uploads->failure);
      return;
    }
    form->p_send(content, contact, uploads->addresses);
  });
}

void OVApplicationFeedbackView::p_send(const std::string& content, const std::string& contact,
                                       const std::vector<std::string>& addresses) {
  QDLParams params;
  params["content"] = content;
  if (!contact.empty()) params["contact"] = contact;
  std::string img;
  for (const auto& address : addresses) img += (img.empty() ? "" : ",") + address;
  if (!img.empty()) params["img"] = img;
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::feedbackWithParams(params, [weak](const OVResponse& response) {
    auto form = weak.lock();
    if (!form) return;
    if (response.responseCode != 200) {
      form->confirmB->stopFailedActionAnimationWithCompletion(nullptr);
      return;
    }
    form->confirmB->stopSuccessActionAnimationWithCompletion(nullptr);
    auto parent = form->weakParentViewController.lock();
    if (!parent) return;
    // On the form's own screen, over the blank band below its button, and it leaves with the screen:
    // the Me tab the screen goes back to has no free band for it and it lay over its grid.
    ov_showHUDSuccess(parent->view(), OVLocalizedString("Feedback_Sent_Toast"));
    std::weak_ptr<ui::ViewController> weakParent = parent;
    dispatch::main().after(0.5, [weakParent] {
      auto screen = weakParent.lock();
      if (!screen) return;
      if (auto* navigation = screen->navigationController()) navigation->popViewController(true);
    });
  });
}
