#include "CATEGORY/UIScreen+Adaptive.h"

#include "UIKit/Application/Screen.h"

ui::Rect mx_bounds() { return ui::Screen::mainScreen().bounds(); }
ui::Size mx_size() { return mx_bounds().size; }
double mx_width() { return mx_size().width; }
double mx_height() { return mx_size().height; }

bool mx_is320w() { return mx_width() == 320; }
bool mx_is375w() { return mx_width() == 375; }
bool mx_is414w() { return mx_width() == 414; }
bool mx_is812w() { return mx_width() == 812; }
bool mx_is480h() { return mx_height() == 480; }
bool mx_is568h() { return mx_height() == 568; }
bool mx_is667h() { return mx_height() == 667; }
bool mx_is736h() { return mx_height() == 736; }
bool mx_is812h() { return mx_height() == 812; }

double mx_scaleValueBaseOnWidth(double value, double baseWidth) { return value / baseWidth * mx_width(); }
double mx_scaleValueBaseOnHeight(double value, double baseHeight) { return value / baseHeight * mx_height(); }
