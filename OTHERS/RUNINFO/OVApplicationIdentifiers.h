#pragma once
// The advertising, vendor and install-attribution identifiers the application delegate learns at
// launch and activation, kept here so the request header can read them without reaching up to the
// delegate. A change of the advertising identifier posts "kIDFADidChangeNotification"; a change of
// any of the three drops the cached device header, so the next request carries the new values.
// Thread-safe (the tracking answer may arrive off the main thread).

#include <mutex>
#include <string>

class OVApplicationIdentifiers {
 public:
  static OVApplicationIdentifiers& shared();
  OVApplicationIdentifiers(const OVApplicationIdentifiers&) = delete;
  OVApplicationIdentifiers& operator=(const OVApplicationIdentifiers&) = delete;

  std::string idfa() const;
  std::string idfv() const;
  std::string appsFlyerUID() const;

  // Each stores the value; only a value that differs from the stored one has an effect.
  void setIdfa(const std::string& value);
  void setIdfv(const std::string& value);
  void setAppsFlyerUID(const std::string& value);

 private:
  OVApplicationIdentifiers() = default;
  bool store(std::string& field, const std::string& value);

  mutable std::mutex mutex_;
  std::string idfa_, idfv_, appsFlyerUID_;
};
