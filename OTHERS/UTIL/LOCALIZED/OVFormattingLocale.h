#pragma once
// The locale that dates, durations and plural forms are written in: the application language
// the texts come from (ICU's name for it, "pt_PT", "zh_Hant_TW"), "en_US" before one is applied.
// Main thread, like the texts.

#include <string>
#include <string_view>

std::string OVFormattingLocale();
// The ICU name of an application language code ("zh-Hans" gives "zh_Hans", "en" gives "en_US").
std::string OVFormattingLocaleOf(std::string_view languageCode);
