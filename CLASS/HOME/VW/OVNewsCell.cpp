#include "HOME/VW/OVNewsCell.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "HOME/ML/OVHomeNews.h"
#include "UIKit/Layout/Constraint.h"

OV_REGISTER_TABLE_CELL(OVNewsCell);
OV_REGISTER_TABLE_CELL(OVNewsImageCell);
OV_REGISTER_TABLE_CELL(OVNewsBigImageCell);

using NewsAttr = ui::LayoutAttribute;

void OVNewsCell::qrn_onInitViews() {
  OVHomeFeedCell::qrn_onInitViews();
  auto content = contentView();
  line = p_addHairline();
  p_makeFeedViews();
  titleL->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  titleL->setTextAlignment(ui::TextAlignment::Justified);
  titleL->setNumberOfLines(2);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{titleL, timeL, seeB, likeB}) content->addSubview(v);

  auto title = titleL;
  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(20);
    m.right().equalTo(content).offset(-20);
    m.top().equalTo(content).offset(12);
  });
  ui::makeConstraints(*timeL, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(title);
    m.top().equalTo(ui::anchor(title, NewsAttr::Bottom)).offset(8);
    m.height().equalTo(16);
  });
  ui::makeConstraints(*seeB, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(title);
    m.bottom().equalTo(content).offset(-10);
    m.height().equalTo(16);
  });
  ui::makeConstraints(*likeB, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(90);
    m.bottom().equalTo(content).offset(-10);
    m.height().equalTo(16);
  });
}

void OVNewsCell::setModel(const std::shared_ptr<OVHomeNews>& model) {
  if (!model) return;
  model_ = model;
  titleL->setAttributedText(p_feedText(model->title, ui::LineBreakMode::TruncateTail));
  timeL->setText(ov_dateTextFromMilliseconds(model->time, OVDateShown::dayAndTime));
  p_showCounts(model->support, model->supportFlag, model->pageviews);
  seeB->setSelected(false);
}

void OVNewsImageCell::qrn_onInitViews() {
  OVNewsCell::qrn_onInitViews();
  auto content = contentView();
  coverImageView = std::make_shared<ui::ImageView>();
  coverImageView->setCornerRadius(6);
  coverImageView->setClipsToBounds(true);
  coverImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  content->addSubview(coverImageView);
  auto cover = coverImageView;
  ui::makeConstraints(*coverImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{106, 72});
    m.right().equalTo(content).offset(-20);
    m.top().equalTo(content).offset(12);
  });
  ui::remakeConstraints(*titleL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(20);
    m.right().equalTo(ui::anchor(cover, NewsAttr::Left)).offset(-10);
    m.top().equalTo(content).offset(12);
  });
}

void OVNewsImageCell::setModel(const std::shared_ptr<OVHomeNews>& model) {
  OVNewsCell::setModel(model);
  if (model && !model->thumbnail.empty()) ov_setImageWithURL(coverImageView, model->thumbnail);
}

const std::string& OVNewsBigImageCell::pictureURL(const OVHomeNews& news) {
  return news.bannerImg.empty() ? news.thumbnail : news.bannerImg;
}

void OVNewsBigImageCell::qrn_onInitViews() {
  OVNewsImageCell::qrn_onInitViews();
  auto content = contentView();
  line->setHidden(true);
  titleL->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  titleL->setNumberOfLines(1);
  auto cover = coverImageView;
  auto like = likeB;
  ui::remakeConstraints(*coverImageView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(content).offset(5);
    m.left().equalTo(content).offset(20);
    m.right().equalTo(content).offset(-20);
    m.height().equalTo(146);
  });
  ui::remakeConstraints(*titleL, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(cover);
    m.top().equalTo(ui::anchor(cover, NewsAttr::Bottom)).offset(13);
    m.height().equalTo(20);
  });
  ui::remakeConstraints(*likeB, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(content).offset(-20);
    m.bottom().equalTo(content).offset(-10);
    m.height().equalTo(16);
  });
  ui::remakeConstraints(*seeB, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(content).offset(-90);
    m.bottom().height().equalTo(like);
  });
  ui::remakeConstraints(*timeL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(20);
    m.centerY().equalTo(like);
  });
}

void OVNewsBigImageCell::setModel(const std::shared_ptr<OVHomeNews>& model) {
  OVNewsCell::setModel(model);
  if (model && !pictureURL(*model).empty()) ov_setImageWithURL(coverImageView, pictureURL(*model));
}
