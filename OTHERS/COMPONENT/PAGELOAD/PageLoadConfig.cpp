#include "COMPONENT/PAGELOAD/PageLoadConfig.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
ui::AttributedString tipText(const std::string& key) {
  ui::TextAttributes attributes;
  attributes.foregroundColor = ui::Color::black().withAlpha(0.56);  // reads on the grey pages as on white
  return ui::AttributedString(OVLocalizedString(key), attributes);
}
}  // namespace

std::shared_ptr<PageLoadConfig> PageLoadConfig::config(bool isLoading, std::optional<ui::AttributedString> titleAttr,
                                                       std::optional<std::string> imageName,
                                                       std::optional<std::string> buttonTitle, Action buttonAction) {
  auto c = std::make_shared<PageLoadConfig>();
  c->isLoading = isLoading;
  c->titleAttr = std::move(titleAttr);
  c->imageName = std::move(imageName);
  c->buttonTitle = std::move(buttonTitle);
  c->buttonActionBlock = std::move(buttonAction);
  return c;
}

std::shared_ptr<PageLoadConfig> PageLoadConfig::loadingConfig() {
  return config(true, tipText("Load_Loading"), std::nullopt, std::nullopt, {});
}

std::shared_ptr<PageLoadConfig> PageLoadConfig::emptyConfig(Action block) {
  return config(false, tipText("Load_Tip_Empty"), "zud_load_nodata", std::nullopt, std::move(block));
}

std::shared_ptr<PageLoadConfig> PageLoadConfig::emptyConfigWithTip(const std::string& text) {
  auto empty = emptyConfig();
  ui::TextAttributes attributes;
  attributes.font = ui::Font::systemFont(14);
  attributes.foregroundColor = OVApplicationThemeManager::sharedManager().subTitleColor;
  empty->titleAttr = ui::AttributedString(text, attributes);
  empty->buttonTitle.reset();
  empty->buttonActionBlock = nullptr;
  return empty;
}

std::shared_ptr<PageLoadConfig> PageLoadConfig::failedConfig(Action block) {
  return config(false, tipText("Load_Tip_Failed"), "zud_load_nosignal", OVLocalizedString("Load_Btn_Retry"),
                std::move(block));
}

std::shared_ptr<PageLoadConfig> PageLoadConfig::netErrorConfig(Action block) {
  return config(false, tipText("Load_Tip_NetError"), "zud_load_nosignal", OVLocalizedString("Load_Btn_Retry"),
                std::move(block));
}

std::shared_ptr<PageLoadConfig> PageLoadConfig::noMessageConfig(Action block) {
  return config(false, tipText("Load_Tip_Empty"), "zud_load_message_nodata", std::nullopt, std::move(block));
}

std::shared_ptr<PageLoadConfig> PageLoadConfig::noPositionConfig(Action block) {
  return config(false, tipText("Load_Tip_Empty"), "zud_load_trade_nodata", std::nullopt, std::move(block));
}
