#pragma once
// Where a floating control may rest without hiding what a view shows: the frames of the texts,
// pictures and controls inside a view, and the nearest place above a wanted one that clears them.
// No state of their own; main thread.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The frames, in `space`'s coordinates, of the shown texts (non-empty labels), pictures (image
// views holding an image) and switches inside `root`, `root` itself left out; hidden or
// transparent views and what they hold are skipped, and so is `leftOut` with what it holds.
std::vector<ui::Rect> ov_contentFrames(const ui::View& root, const ui::View& space, const ui::View* leftOut = nullptr);
// The frames, likewise, of the enabled controls and the views a tap recognizer makes controls (a
// banner, a card, a grid entry) that are none of those; lists are left out.
std::vector<ui::Rect> ov_tappableFrames(const ui::View& root, const ui::View& space, const ui::View* leftOut = nullptr);

// The bottom edge nearest to `box`'s own, at or above it, at which `box` (moved up only) overlaps
// none of `frames` and lies across none of `areas` (wholly inside one is fine: a card's blank
// part); nullopt when its top would have to rise above `highestTop`.
std::optional<double> ov_clearBottom(const std::vector<ui::Rect>& frames, const ui::Rect& box, double highestTop,
                                     const std::vector<ui::Rect>& areas = {});

// Where a passing notice (a toast, a message) of `box`'s size and x shows over `space` (on a
// window) in `space`'s coordinates: in the lowest band below the navigation bar where it hides
// no text, picture or control the window shows, nor lies across a view a tap makes a control
// (`notice` itself left out), at most 8 points above the tab bar shown, or the bottom safe area;
// where pictures leave no such band, the lowest that hides no text or control; that lowest place
// when no band is free. Without a window, `box`.
ui::Rect ov_noticeFrame(const ui::View& space, const ui::Rect& box, const ui::View* notice);

// Where a notice rests over the page's texts or controls (`box`, window coordinates: no band was
// free), the list under it makes room while it shows: scrolled on just far enough that what lies
// under the notice ends above it, its bottom inset grown where it stood at its end; with nested
// lists the innermost that can go that far moves. Once per notice; the room goes when the notice
// leaves its window (the list back where it stood, unless the user moved it meanwhile). A list
// whose content runs on more than a quarter of the window below the notice is left alone: it
// would jump farther than the eye follows.
// True when a list moved.
bool ov_makeRoomUnderNotice(const std::shared_ptr<ui::View>& notice, const ui::Rect& box);

// Runs `place` on `notice` every `interval` seconds while it stays on a window: a notice placed as
// a screen was still being pushed or popped finds its band again once the new page has settled.
inline constexpr double kNoticeReplaceInterval = 0.2;
void ov_keepNoticePlaced(const std::shared_ptr<ui::View>& notice, std::function<void(ui::View&)> place,
                         double interval = kNoticeReplaceInterval);
