#pragma once
// Ready labels in one call, as most screens build them: a plain label with a zero frame and the
// given text, font, colours and alignment. No state; main thread.

#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

std::shared_ptr<ui::Label> labelWithText(const std::string& text, const ui::Font& font, ui::TextAlignment textAlignment);
std::shared_ptr<ui::Label> labelWithText(const std::string& text, const ui::Font& font, const ui::Color& textColor,
                                         ui::TextAlignment textAlignment);
std::shared_ptr<ui::Label> labelWithText(const std::string& text, const ui::Font& font, const ui::Color& textColor,
                                         const ui::Color& backgroundColor, ui::TextAlignment textAlignment);
