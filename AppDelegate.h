#pragma once
// The application delegate: owns the start-up order and the application's life cycle.
// Created once by main on the main thread.

#include <string>
#include <vector>

class AppDelegate {
 public:
  AppDelegate() = default;
  AppDelegate(const AppDelegate&) = delete;
  AppDelegate& operator=(const AppDelegate&) = delete;

  // Runs the application; returns the process exit code.
  int run(const std::vector<std::string>& arguments);
};
