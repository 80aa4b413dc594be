#pragma once
// The mail composer's own words in the application's languages: the bar's buttons and title and
// the captions of the address and subject rows. Languages by the application's codes; a code
// outside the list falls back on its base language, then English.

#include <string>
#include <string_view>

namespace ui {

struct MailComposeTexts {
  std::string cancel;
  std::string send;
  std::string title;
  std::string to;
  std::string ccBcc;
  std::string subject;

  static const MailComposeTexts& forLanguage(std::string_view language);
};

}  // namespace ui
