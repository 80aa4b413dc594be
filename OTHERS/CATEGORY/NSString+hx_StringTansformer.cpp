#include "CATEGORY/NSString+hx_StringTansformer.h"

#include "Foundation/ICUText.h"

std::string hx_hexStringTransformFromThreeCharacters(std::string_view text) {
  const icu::UnicodeString characters = foundation::toICUString(text);
  if (characters.length() != 4) return std::string(text);
  icu::UnicodeString widened(u'#');
  for (int32_t i = 1; i < 4; ++i) widened.append(characters.charAt(i)).append(characters.charAt(i));
  return foundation::fromICUString(widened);
}
