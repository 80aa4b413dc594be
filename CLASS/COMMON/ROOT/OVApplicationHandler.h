#pragma once
// Rebuilds the application as a whole: the resets of run-time state, and a new root tab bar that
// replaces the window's root one second later, after a language or rise/fall colour change. The
// old root and its screens are released with the swap. Class operations only; main thread only.

class OVApplicationHandler {
 public:
  OVApplicationHandler() = delete;

  // Run-time information and configuration, the device header, the symbol catalogue.
  static void reset();
  // After the new language is stored: ends on the Me tab with the settings screen pushed.
  static void onChangeAppLanguage();
  // After the new scheme is stored: ends on Markets when the change was made there, else on Me
  // with the settings screen pushed.
  static void onChangeAppRiseFallColor(bool fromMarkets);

  // How long the loading indicator covers the rebuild.
  static constexpr double kRebuildDelay = 1;
};
