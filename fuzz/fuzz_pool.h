// A private pool folder for a fuzz target: made in memory (/dev/shm when it
// exists), made current, with a scripted user answering every message box and
// an end_program that throws instead of ending the fuzzer. It is removed when
// the fuzzer exits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/headless/scripted_platform.h"
#include "support/main_window.h"

// Thrown by end_program inside a fuzz target.
struct TFuzzProgramEnded {
  int status;
};

class TFuzzPool {
 public:
  // The one pool of this process, made on first use.
  static TFuzzPool& Get();

  void Write(const char* name, const std::uint8_t* data, std::size_t size) const;
  void Write(const char* name, const std::string& text) const;
  void Remove(const char* name) const;

  // The main window of the fuzz target, built once on the standard setup file.
  TMyWindow& Window();

  const std::string& Dir() const { return dir_; }
  TScriptedPlatform ui;

 private:
  TFuzzPool();
  std::string dir_;
  std::unique_ptr<TMyWindow> window_;
};

// A valid entry file whose picks all follow the first team of each game.
std::string fuzz_valid_entry(const char* last, const char* first);

// Stops the fuzzer with a message when a property of the program fails.
[[noreturn]] void fuzz_fail(const char* what);
#define FUZZ_CHECK(cond)                            \
  do {                                              \
    if (!(cond)) fuzz_fail("check failed: " #cond); \
  } while (0)
