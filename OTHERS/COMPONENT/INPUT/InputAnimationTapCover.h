#pragma once
// For an input the user does not type in (a value picked elsewhere): the field stops taking
// text and a clear button over the field's band of the input runs `tap`. The input owns the
// button. Main thread.

#include <functional>
#include <memory>

namespace ui {
class Button;
}
class InputAnimationView;

std::shared_ptr<ui::Button> ov_addTapCover(InputAnimationView& input, std::function<void()> tap);
