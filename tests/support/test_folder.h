// A temporary pool folder for one test and the files of the tests' own data:
// plain files and values, nothing of the window or the framework.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/setup_text.h"

// Thrown by end_program while a TestFolder is alive.
struct ProgramEnded {
  int status;
};

class TestFolder {
 public:
  // Makes an empty folder, makes it current and installs an end_program that
  // throws ProgramEnded.
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::string& dir() const { return dir_; }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  void write(const std::string& name, const std::string& content) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  // Names in the folder, sorted.
  std::vector<std::string> files() const;

 private:
  std::string dir_;
  std::string oldCwd_;
};

// The bytes of the file at path ("" when it cannot be read), and a file
// written there.
std::string read_path(const std::string& path);
void write_path(const std::string& path, const std::string& content);

// Every file of the folder dir (not its subfolders' files) by name: its
// bytes and its modification time, to hold a folder unchanged.
struct TFileState {
  std::string bytes;
  long long mtime_ns = 0;
  bool operator==(const TFileState&) const = default;
};
std::map<std::string, TFileState> folder_state(const std::string& dir);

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
