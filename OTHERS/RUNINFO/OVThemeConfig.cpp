#include "RUNINFO/OVApplicationConfigSetting.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "UIKit/Application/Screen.h"

namespace {

ui::Color hex(const char* text, std::source_location caller = std::source_location::current()) {
  return colorWithHexStringOrClear(text, caller);
}

}  // namespace

OVThemeConfig OVApplicationConfigSetting::themeConfig() {
  return {
      {"xPadding", 15.0},
      {"separatorHeight", 1 / ui::Screen::mainScreen().scale()},
      {"mainColor", hex("FFE05D")},
      {"greenColor", hex("20B26C")},
      {"blueColor", hex("3572EF")},
      {"redColor", hex("DA3030")},
      {"blackColor", hex("22242A")},
      {"darkColor", hex("808080")},
      {"goldenColor", hex("f3bd4f")},
      {"backgroundColor", hex("ffffff")},
      {"backgroundColor_new", hex("FAFAFA")},
      {"darkBackgroundColor", hex("F4F4F4")},
      {"disableColor", hex("C0C0C0")},
      {"themeTextColor", hex("0F171B")},
      {"titleColor", hex("0F171B")},
      {"titleColor_new", hex("0F171B")},
      {"subTitleColor", hex("6F7476")},
      {"subTitleColor_new", hex("6F7476")},
      {"subTitleColor_new_lighter", hex("9FA2A4")},
      {"contentTextColor", hex("cccccc")},
      {"navigationBackgroundColor", hex("FFFFFF")},
      {"navigationBackgroundColor_gray", hex("F6F6F6")},
      {"navigationTitleColor", hex("0F171B")},
      {"tabbarBackgroundColor", hex("FFFFFF")},
      {"tabbarTitleColor", hex("0F171B")},
      {"tabbarTitleSelectColor", hex("0F171B")},
      {"errorTipColor", hex("DA3030")},
      {"increasePriceColor", hex("20B26C")},
      {"decreasePriceColor", hex("DA3030")},
      {"zeroPriceColor", hex("22242A")},
      {"separatorColor", ui::Color::black().withAlpha(0.1)},
      {"separatorColor_new", hex("EEEEEE")},
      {"btn_normal_backgroundColor", hex("FFE05D")},
      {"btn_select_backgroundColor", hex("FFE05D")},
      {"btn_normal_titleColor", hex("0F171B")},
      {"btn_select_titleColor", hex("0F171B")},
  };
}
