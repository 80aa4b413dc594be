#include "UIKit/Views/AccessibilityName.h"

#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"

namespace ui {

std::string accessibilityName(const View& view) {
  if (!view.accessibilityLabel().empty()) return view.accessibilityLabel();
  if (auto* label = dynamic_cast<const Label*>(&view)) return label->text();
  if (auto* button = dynamic_cast<const Button*>(&view)) return button->currentTitle().value_or("");
  if (auto* field = dynamic_cast<const TextField*>(&view)) return field->placeholder();
  return "";
}

}  // namespace ui
