#pragma once
// The parts every manual-deposit proof card is made of: a floating-placeholder field, the
// 60 by 30 label at a field's right end, the voucher button, the card's vertical arrangement and
// the voucher image loader (https only). Main thread only.

#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/TextField.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
class Label;
class View;
}
class InputAnimationView;

std::shared_ptr<InputAnimationView> ov_proofInput(const char* placeholderKey, ui::KeyboardType keyboard);
std::shared_ptr<ui::Label> ov_proofRightLabel(const std::string& text);
// Titled "Remit_UserInfo_UploadCredentials"; without a title while selected when asked.
std::shared_ptr<ui::Button> ov_proofVoucherButton(bool titleHidesWhenSelected);
// Fields from 5 below the card's top, one under the other (ov_proofFieldsHeight high in all);
// the voucher button 10 below them, 45 % of the card's width high, 10 above the card's bottom.
double ov_proofFieldsHeight(size_t fields);
void ov_layOutProofCard(ui::View& card, const std::vector<std::shared_ptr<InputAnimationView>>& fields,
                        const std::shared_ptr<ui::Button>& upload);
// Loads the voucher at `url`; `done` gets none at once for an empty or refused address.
void ov_loadProofVoucher(const std::string& url, std::function<void(ui::ImagePtr)> done);
