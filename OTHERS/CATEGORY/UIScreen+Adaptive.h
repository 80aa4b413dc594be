#pragma once
// Queries on the main screen's size for layout code: bounds, width and height in points, exact
// size tests and scaling a design value by the screen's width or height. No state; main thread.

#include "UIKit/Drawing/Geometry.h"

ui::Rect mx_bounds();
ui::Size mx_size();
double mx_width();
double mx_height();

bool mx_is320w();
bool mx_is375w();
bool mx_is414w();
bool mx_is812w();
bool mx_is480h();
bool mx_is568h();
bool mx_is667h();
bool mx_is736h();
bool mx_is812h();

// `value` measured on a design of `baseWidth` points, for this screen's width (or height).
double mx_scaleValueBaseOnWidth(double value, double baseWidth);
double mx_scaleValueBaseOnHeight(double value, double baseHeight);
