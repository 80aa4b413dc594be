#include "UIKit/Views/DatePickerTexts.h"

#include "Foundation/LanguageTable.h"

#include <array>

namespace ui {
namespace {

using Entry = foundation::LanguageRow<DatePickerTexts>;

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
  return foundation::rowForLanguage(entries(), language).texts;
}

}  // namespace ui
