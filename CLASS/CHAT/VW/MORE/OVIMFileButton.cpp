#include "CHAT/VW/MORE/OVIMFileButton.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "CHAT/TOOL/OVApplicationFileTool.h"

#include <algorithm>
#include <cstdio>

namespace {

std::int64_t integerOf(const boost::json::object& o, const char* key) {
  const auto* v = o.if_contains(key);
  if (!v) return 0;
  if (v->is_int64()) return v->as_int64();
  if (v->is_uint64()) return static_cast<std::int64_t>(v->as_uint64());
  if (v->is_double()) return static_cast<std::int64_t>(v->as_double());
  return 0;
}

}  // namespace

std::shared_ptr<OVIMFileButton> OVIMFileButton::create() {
  auto button = std::make_shared<OVIMFileButton>();
  button->imageV = std::make_shared<ui::ImageView>();
  button->nameLabel = std::make_shared<ui::Label>();
  button->nameLabel->setFont(ui::Font::systemFont(16));
  button->nameLabel->setTextColor(colorWithHexStringOrClear("262626"));
  button->nameLabel->setNumberOfLines(2);
  button->nameLabel->setLineBreakMode(ui::LineBreakMode::TruncateMiddle);
  button->sizeLabel = std::make_shared<ui::Label>();
  button->sizeLabel->setFont(ui::Font::systemFont(11));
  button->sizeLabel->setTextColor(colorWithHexStringOrClear("707070"));
  button->progressView = std::make_shared<ui::ProgressView>();
  button->progressView->setHidden(true);
  button->progressView->setProgressTintColor(ui::Color::rgb255(52, 199, 89));
  button->identLabel = std::make_shared<ui::Label>();
  button->identLabel->setFont(ui::Font::systemFont(11));
  button->identLabel->setTextColor(colorWithHexStringOrClear("707070"));
  button->identLabel->setTextAlignment(ui::TextAlignment::Right);
  for (const ui::ViewPtr& v : {ui::ViewPtr(button->imageV), ui::ViewPtr(button->nameLabel), ui::ViewPtr(button->sizeLabel),
                               ui::ViewPtr(button->progressView), ui::ViewPtr(button->identLabel)})
    button->addSubview(v);
  return button;
}

// One size rule for every file the chat shows: the file tool's (kilobytes of 1024 bytes).
std::string OVIMFileButton::sizeText(std::uint64_t bytes) { return OVApplicationFileTool::fileSizeWithInteger(bytes); }

void OVIMFileButton::setMessageModel(std::shared_ptr<OVIMMessageModel> model) {
  messageModel_ = std::move(model);
  const auto description =
      messageModel_ && messageModel_->message ? toDict(messageModel_->message->lnk) : std::nullopt;
  const boost::json::object info = description.value_or(boost::json::object{});
  const auto* name = info.if_contains("n");
  const std::int64_t bytes = std::max<std::int64_t>(0, integerOf(info, "s"));
  imageV->setImage(OVAdvisoryHelper::allocationImage(static_cast<int>(integerOf(info, "x"))));
  nameLabel->setText(name && name->is_string() ? std::string(name->as_string()) : std::string());
  sizeLabel->setText(sizeText(static_cast<std::uint64_t>(bytes)));

  const double W = bounds().size.width, H = bounds().size.height;
  imageV->setFrame({15, 13, 68, 68});
  const ui::Rect icon = imageV->frame();
  nameLabel->setFrame({icon.maxX() + 10, icon.origin.y + 3, 150, 18});
  nameLabel->sizeToFit();
  sizeLabel->setFrame({icon.maxX() + 10, icon.maxY() - 3 - 12, 50, 12});
  sizeLabel->sizeToFit();
  identLabel->setFrame({W - 12 - 50, icon.maxY() - 3 - 12, 40, 12});
  progressView->setFrame({15, icon.maxY() + 10, W - 30, 8});
  const ui::Rect bar = progressView->frame();
  progressView->setFrame({bar.origin.x, icon.maxY() + (H - icon.maxY()) / 2 - bar.size.height / 2, bar.size.width,
                          bar.size.height});
}
