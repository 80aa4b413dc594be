#pragma once
// The application's progress HUD on any view: the spinner while a request runs, a message or a
// check mark that hide themselves after 2 seconds. One HUD per view: each show restyles the HUD
// already there. The class forms act on the key window. Main thread only.

#include "UIKit/Views/ProgressHUD.h"

#include <optional>
#include <string>

// The HUD on the view, or a new spinner HUD (black box at 80 %) added to it; none without a view,
// and the forms below then show nothing.
std::shared_ptr<ui::ProgressHUD> hudForView(const ui::ViewPtr& view);
// The spinner with the localised "Load_Loading".
void ov_showHUDLoading(const ui::ViewPtr& view);
// The spinner, with the text when one is given.
void ov_showHUDLoading(const ui::ViewPtr& view, const std::optional<std::string>& text);
void ov_showHUDMessage(const ui::ViewPtr& view, const std::string& text);
void ov_showHUDSuccess(const ui::ViewPtr& view, const std::optional<std::string>& text);
void ov_dismissHUDLoading(const ui::ViewPtr& view);
void ov_dismissHUDLoadingAnimated(const ui::ViewPtr& view, bool animated);

// On the key window; nothing without one.
void ov_showHUDMessage(const std::string& text);
void ov_dismissHUDLoading();
void ov_showHUDSuccess(const std::optional<std::string>& text);

// How long the message and success forms stay.
inline constexpr double kHUDMessageDuration = 2;
