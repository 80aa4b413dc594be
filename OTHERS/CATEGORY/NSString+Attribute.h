#pragma once
// Attributed texts built in one line: from a plain text and one attribute set, from a text with
// important-text marks ("{{" "}}") whose parts get their own attributes, by restyling the first
// or every occurrence of a word, and by appending an inline image. Restyling replaces a part's
// attributes entirely. No state; any thread.

#include "UIKit/Text/AttributedString.h"

#include <optional>
#include <string_view>

using OVAttributes = std::optional<ui::TextAttributes>;

ui::AttributedString toAttrMWith(std::string_view text, const OVAttributes& attributes);
// Marks removed; each marked part (its first occurrence) gets exactly the important attributes.
// A text without marks keeps any unpaired or empty marks.
ui::AttributedString toAttrMWith(std::string_view text, const OVAttributes& attributes,
                                 const OVAttributes& importantAttributes);
// The first exact (case-sensitive) occurrence; nothing when the text does not occur.
void changeWithText(ui::AttributedString& target, std::string_view text, const OVAttributes& attributes);
// Every non-overlapping occurrence, ignoring the case of Latin letters.
void changeAllWithText(ui::AttributedString& target, std::string_view text, const OVAttributes& attributes);
// One attachment character with the bundle image (none when missing) and these bounds.
void appendImageWithImageName(ui::AttributedString& target, const std::string& name, const ui::Rect& bounds);
// A link's trailing chevron (the link buttons' own) as an inline image `size` points high in
// `color`, after a space, centred on a line of `font`.
void ov_appendChevron(ui::AttributedString& target, const ui::Color& color, const ui::Font& font, double size = 9);
// The forms' paragraphs: justified, with 3 points between lines.
const ui::ParagraphStyle& ov_formParagraphStyle();
