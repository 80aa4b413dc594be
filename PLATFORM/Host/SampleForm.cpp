#include "Host/SampleForm.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/FormEditing.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/TextField.h"

namespace host {

namespace {

using A = ui::LayoutAttribute;

const ui::Color kFormAccent = ui::Color::rgb255(255, 102, 0);
const ui::Color kCaption = ui::Color::white(0.45);
const ui::Color kBorder = ui::Color::white(0.85);

std::shared_ptr<ui::TextField> makeField(const char* name) {
  auto field = std::make_shared<ui::TextField>();
  field->setPlaceholder(name);
  field->setAccessibilityLabel(name);
  field->setFont(ui::Font::systemFont(16));
  field->setBorderWidth(1);
  field->setBorderColor(kBorder);
  field->setCornerRadius(6);
  // Room between the border and the text.
  field->setLeftView(std::make_shared<ui::View>(ui::Rect(0, 0, 12, SampleFormViewController::kFieldHeight)));
  field->setReturnKeyType(ui::ReturnKeyType::Next);
  return field;
}

}  // namespace

const std::vector<const char*>& SampleFormViewController::fieldNames() {
  static const std::vector<const char*> names = {"Mobile number", "Verification code", "Password",
                                                 "Confirm password", "Email", "Invitation code"};
  return names;
}

SampleFormViewController::SampleFormViewController() { setTitle("Sign in"); }

SampleFormViewController::~SampleFormViewController() = default;

void SampleFormViewController::viewDidLoad() {
  const ui::ViewPtr& root = view();
  root->setBackgroundColor(ui::Color::whiteColor());
  scroll_ = std::make_shared<ui::ScrollView>();
  root->addSubview(scroll_);
  ui::makeConstraints(*scroll_, [&](ui::ConstraintMaker& m) { m.edges().equalTo(root); });

  ui::ViewPtr above;
  for (const char* name : fieldNames()) {
    auto caption = std::make_shared<ui::Label>();
    caption->setText(name);
    caption->setFont(ui::Font::systemFont(13));
    caption->setTextColor(kCaption);
    auto field = makeField(name);
    scroll_->addSubview(caption);
    scroll_->addSubview(field);
    ui::makeConstraints(*caption, [&](ui::ConstraintMaker& m) {
      if (above) m.top().equalTo(ui::anchor(above, A::Bottom)).offset(kRowGap);
      else m.top().equalTo(scroll_).offset(kMargin);
      m.left().equalTo(scroll_).offset(kMargin);
    });
    ui::makeConstraints(*field, [&](ui::ConstraintMaker& m) {
      m.top().equalTo(ui::anchor(caption, A::Bottom)).offset(6);
      m.left().equalTo(scroll_).offset(kMargin);
      m.right().equalTo(scroll_).offset(-kMargin);
      m.height().equalTo(kFieldHeight);
    });
    fields_.push_back(field);
    above = field;
  }
  fields_.back()->setReturnKeyType(ui::ReturnKeyType::Done);

  signIn_ = std::make_shared<ui::Button>();
  signIn_->setTitle("Sign in");
  signIn_->setTitleColor(ui::Color::whiteColor());
  signIn_->setBackgroundColor(kFormAccent);
  signIn_->setCornerRadius(6);
  scroll_->addSubview(signIn_);
  ui::makeConstraints(*signIn_, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(above, A::Bottom)).offset(kRowGap);
    m.left().equalTo(scroll_).offset(kMargin);
    m.right().equalTo(scroll_).offset(-kMargin);
    m.height().equalTo(kFieldHeight);
  });
  ui::FormEditing::install(root);
}

void SampleFormViewController::viewDidLayoutSubviews() {
  // The content ends below the button; the scroll view's insets keep it clear of the bars.
  scroll_->layoutIfNeeded();
  scroll_->setContentSize({scroll_->bounds().width(), signIn_->frame().maxY() + kMargin});
}

SampleForm makeSampleForm() {
  SampleForm sample;
  sample.form = std::make_shared<SampleFormViewController>();
  sample.root = std::make_shared<ui::NavigationController>(sample.form);
  return sample;
}

}  // namespace host
