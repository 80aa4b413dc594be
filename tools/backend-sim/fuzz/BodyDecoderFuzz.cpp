// libFuzzer target: arbitrary requests through the REST pipeline (device header, Base64, cipher,
// padding, form and JSON parameters, multipart), plus arbitrary plain text encrypted the way a
// client does, so the parsers behind a successful decryption are reached too.
#include "BodyCipher.h"
#include "RestApi.h"

#include "testing/ClientRequest.h"

#include <cstdint>
#include <string>

namespace {
// Splits the input at NUL bytes into up to `n` fields.
std::vector<std::string> fields(std::string_view in, std::size_t n) {
  std::vector<std::string> out;
  while (out.size() + 1 < n) {
    const auto z = in.find('\0');
    if (z == std::string_view::npos) break;
    out.emplace_back(in.substr(0, z));
    in.remove_prefix(z + 1);
  }
  out.emplace_back(in);
  out.resize(n);
  return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static sim::DemoWorld world(1, [] { return std::int64_t{1700000000000}; }, 1000);
  static sim::Faults faults;
  static sim::RestApi api(world, faults, testing_sim::kTable);
  const std::string_view in(reinterpret_cast<const char*>(data + 1), size - 1);
  auto f = fields(in, 5);
  static const char* methods[] = {"GET", "POST", "PUT", "DELETE"};
  static const char* paths[] = {"/user/auth/login", "/common/upload", "/market/kLine", "/common/switch/updateSwitch", "/front/common/profitPost"};
  static const char* types[] = {"application/x-www-form-urlencoded", "application/json", "multipart/form-data; boundary=B", ""};
  const char* gp = R"({"appType":"","apiVersion":"9","memberId":"3","appVersion":"","os":"IOS","osVersion":"","deviceId":"",)"
                   R"("aliasId":"","origin":"IOS","appChannel":"","channel":"","manufacturer":"","model":"","zoneOffset":0,)"
                   R"("locale":"","sysRegion":"","idfa":"","idfv":"","appsflyerId":""})";

  sim::HttpIn req;
  req.method = methods[data[0] & 3];
  req.target = std::string(paths[(data[0] >> 2) % 5]) + (f[0].empty() ? "" : "?" + f[0]);
  req.generalParam = (data[0] & 0x80) ? f[1] : std::string(gp);
  req.authorization = f[2];
  req.contentType = types[(data[0] >> 5) & 3];
  if (data[0] & 0x40) {
    // A well-formed encrypted pair around fuzzed plain text.
    const std::string stamp = "1700000000000";
    req.body = "data=" + testing_sim::urlEncode(testing_sim::independentEncrypt(f[3], stamp)) + "&stamp=" + stamp;
  } else {
    req.body = f[3];
  }
  api.handle(req);
  sim::decryptBody(testing_sim::kTable, f[4], f[0]);
  return 0;
}
