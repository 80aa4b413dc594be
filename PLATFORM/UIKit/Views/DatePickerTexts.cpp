#include "UIKit/Views/DatePickerTexts.h"

#include <array>

namespace ui {
namespace {

struct Entry {
  const char* language;
  DatePickerTexts texts;
};

const std::array<Entry, 13>& entries() {
  static const std::array<Entry, 13> table{{
      {"en", {"Cancel", "Confirm"}},
      {"zh-Hans", {"取消", "确定", "年", "月", "日", "时", "分"}},
      {"zh-Hant-TW", {"取消", "確定", "年", "月", "日", "時", "分"}},
      {"ja", {"キャンセル", "確定", "年", "月", "日", "時", "分"}},
      {"ko", {"취소", "확인", "년", "월", "일", "시", "분"}},
      {"th", {"ยกเลิก", "ยืนยัน"}},
      {"vi", {"Hủy", "Xác nhận"}},
      {"de", {"Abbrechen", "Bestätigen"}},
      {"es", {"Cancelar", "Confirmar"}},
      {"it", {"Annulla", "Conferma"}},
      {"pt-PT", {"Cancelar", "Confirmar"}},
      {"ms", {"Batal", "Sahkan"}},
      {"hi", {"रद्द करें", "पुष्टि करें"}},
  }};
  return table;
}

const DatePickerTexts* find(std::string_view language) {
  for (const auto& entry : entries()) {
    if (language == entry.language) return &entry.texts;
  }
  return nullptr;
}

}  // namespace

const std::string& DatePickerTexts::unitFor(foundation::CalendarUnit unit) const {
  static const std::string none;
  switch (unit) {
    case foundation::CalendarUnit::year: return year;
    case foundation::CalendarUnit::month: return month;
    case foundation::CalendarUnit::day: return day;
    case foundation::CalendarUnit::hour: return hour;
    case foundation::CalendarUnit::minute: return minute;
    default: return none;
  }
}

const DatePickerTexts& DatePickerTexts::forLanguage(std::string_view language) {
  if (const auto* texts = find(language)) return *texts;
  // "zh-Hant-HK" reads as Traditional Chinese, "zh" and "zh-CN" as Simplified, "pt-BR" as "pt-PT".
  const std::string_view base = language.substr(0, language.find_first_of("-_"));
  if (base == "zh") {
    return *find(language.find("Hant") != std::string_view::npos ? "zh-Hant-TW" : "zh-Hans");
  }
  if (base == "pt") return *find("pt-PT");
  if (const auto* texts = find(base)) return *texts;
  return *find("en");
}

}  // namespace ui
