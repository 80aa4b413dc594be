#include "USER/MANAGER/OVBearerToken.h"

namespace OVBearerToken {

namespace {

bool isTokenChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '+' || c == '/';
}

}  // namespace

bool isAcceptable(std::string_view token) {
  if (token.empty() || token.size() > kMaxLength) return false;
  std::size_t i = 0;
  while (i < token.size() && isTokenChar(token[i])) ++i;
  if (i == 0) return false;  // padding alone is no token
  while (i < token.size() && token[i] == '=') ++i;
  return i == token.size();
}

}  // namespace OVBearerToken
