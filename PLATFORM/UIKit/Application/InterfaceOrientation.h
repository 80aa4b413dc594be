#pragma once
// Orientation masks for what a screen supports, and the status-bar styles a screen may prefer.
// The bit values are the platform's (portrait 2, landscape left 16, landscape right 8), because
// screens answer them as plain numbers. Plain values: any thread.

#include "UIKit/Application/Screen.h"

#include <cstdint>

namespace ui {

enum InterfaceOrientationMask : uint32_t {
  InterfaceOrientationMaskPortrait = 1u << 1,
  InterfaceOrientationMaskLandscapeRight = 1u << 3,
  InterfaceOrientationMaskLandscapeLeft = 1u << 4,
  InterfaceOrientationMaskLandscape = InterfaceOrientationMaskLandscapeLeft | InterfaceOrientationMaskLandscapeRight,
  InterfaceOrientationMaskAllButUpsideDown = InterfaceOrientationMaskPortrait | InterfaceOrientationMaskLandscape,
};

constexpr uint32_t orientationMask(InterfaceOrientation o) {
  switch (o) {
    case InterfaceOrientation::Portrait: return InterfaceOrientationMaskPortrait;
    case InterfaceOrientation::LandscapeLeft: return InterfaceOrientationMaskLandscapeLeft;
    case InterfaceOrientation::LandscapeRight: return InterfaceOrientationMaskLandscapeRight;
  }
  return 0;
}

constexpr bool supportsOrientation(uint32_t mask, InterfaceOrientation o) { return (mask & orientationMask(o)) != 0; }

// Values as the platform numbers them (screens pass 1 for light content); Default (0) is dark
// content on a light background.
enum class StatusBarStyle { Default = 0, LightContent = 1, DarkContent = 3 };

}  // namespace ui
