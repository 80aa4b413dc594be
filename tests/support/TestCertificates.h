#pragma once
// Test support: a throw-away certificate authority and a server certificate it signed, made with
// OpenSSL when a test runs (no key ever lives in the repository), written as PEM files into a
// temporary folder that is removed with the object. Owned by one test; not thread-safe.

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class TestCertificates {
 public:
  // `names` go into the server certificate's subject alternative names: "DNS:localhost",
  // "IP:127.0.0.1", ... Throws std::runtime_error when OpenSSL fails.
  explicit TestCertificates(const std::vector<std::string>& names);
  ~TestCertificates();
  TestCertificates(const TestCertificates&) = delete;
  TestCertificates& operator=(const TestCertificates&) = delete;

  const std::string& authorityPem() const { return authorityPem_; }
  std::string certificateFile() const { return (dir_ / "server.pem").string(); }
  std::string keyFile() const { return (dir_ / "server.key").string(); }

 private:
  std::filesystem::path dir_;
  std::string authorityPem_;
};

}  // namespace testsupport
