// A temporary pool folder for one test, the scripted user, and a way to see
// the program end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/headless/scripted_platform.h"
#include "support/setup_text.h"

// Thrown by end_program while a TestPool is alive.
struct ProgramEnded {
  int status;
};

class TestPool {
 public:
  // Makes an empty folder, makes it current, installs a scripted platform and
  // an end_program that throws ProgramEnded.
  TestPool();
  ~TestPool();
  TestPool(const TestPool&) = delete;
  TestPool& operator=(const TestPool&) = delete;

  const std::string& dir() const { return dir_; }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  void write(const std::string& name, const std::string& content) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  // Names in the folder, sorted.
  std::vector<std::string> files() const;

  TScriptedPlatform ui;

 private:
  std::string dir_;
  std::string oldCwd_;
};

// The build folder of these tests (screenshots and PDFs for a person to look
// at go there), the bundled demo pool, and the batch driver of this build.
std::string build_dir();
std::string demo_pool_dir();
// A file of the tests' own data, by its path under tests/.
std::string test_data(const std::string& path);
std::string batch_program();

// An entry file in the saved format; picks[r] lists round r's slots.
std::string entry_text(const std::string& header, const std::string& last, const std::string& first,
                       const std::int16_t picks[6][32]);
