#include "CATEGORY/NSString+Format.h"

#include <cctype>
#include <charconv>

std::string ov_stringWithFormat(const std::string& format, const std::vector<std::string>& args) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 == format.size()) {
      out += format[i];
      continue;
    }
    std::size_t j = i + 1;
    if (format[j] == '%') {
      out += '%';
      i = j;
      continue;
    }
    std::size_t position = next;
    std::size_t k = j;
    while (k < format.size() && std::isdigit(static_cast<unsigned char>(format[k]))) ++k;
    if (k > j && k < format.size() && format[k] == '$') {
      std::size_t n = 0;
      std::from_chars(format.data() + j, format.data() + k, n);
      position = n - 1;  // "%0$@" wraps to an index that is never filled
      j = k + 1;
    }
    while (j < format.size() && format[j] == 'l') ++j;
    if (j < format.size() && (format[j] == '@' || format[j] == 'd')) {
      if (position < args.size()) out += args[position];
      if (position == next) ++next;
      i = j;
    } else {
      out += format[i];
    }
  }
  return out;
}
