/*
 * Gives a test its own folder as the current directory, with helpers to read, write and compare
 * files. TestFolder changes state of the whole process, the current directory and the end_program
 * handler, and its destructor undoes this before deleting the folder. Two objects alive at once
 * would share that state: the first to go clears the handler for both.
 */
#include "support/test_folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/entry_file.h"
#include "sys/directory.h"
#include "sys/file_output.h"

TestFolder::TestFolder() {
  // mkdtemp overwrites the X's in place, so this must be a writable array. A failure throws before
  // the current directory or the handler has changed, as no destructor would run to restore them.
  char tmpl[] = "/tmp/qvpool-XXXXXX";
  if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  dir_ = tmpl;
  oldCwd_ = std::filesystem::current_path().string();
  std::filesystem::current_path(dir_);
  set_end_program_handler([](int status) { throw ProgramEnded{status}; });
}

TestFolder::~TestFolder() {
  set_end_program_handler(nullptr);
  set_write_fault_hook(nullptr);
  std::error_code ec;
  // The process leaves the folder before it is removed. Errors go to ec because an exception
  // leaving a destructor would end the program.
  std::filesystem::current_path(oldCwd_, ec);
  // Restore permissions a test may have taken away, then remove everything.
  for (auto it = std::filesystem::recursive_directory_iterator(dir_, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // permissions follows links, so a link is skipped lest its target outside the folder be
    // changed. A subfolder gets its rights back before the iterator steps into it.
    if (!it->is_symlink(ec))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
  }
  std::filesystem::remove_all(dir_, ec);
}

void TestFolder::write(const std::string& name, const std::string& content) const {
  std::ofstream out(path(name), std::ios::binary);
  out << content;
}

std::string TestFolder::read(const std::string& name) const {
  std::ifstream in(path(name), std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string read_path(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_path(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

std::map<std::string, TFileState> folder_state(const std::string& dir) {
  std::map<std::string, TFileState> out;
  std::error_code ec;
  // With ec, a folder that cannot be opened gives an empty map instead of an exception.
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    struct stat st {};
    // stat follows links: a link is listed with its target's state, and a dangling one is left
    // out.
    if (stat(e.path().c_str(), &st) != 0) continue;
    // A subfolder is listed too, with empty bytes, so adding or removing one shows in a
    // comparison.
    out[e.path().filename().string()] = {
        S_ISREG(st.st_mode) ? read_path(e.path().string()) : std::string(),
        static_cast<long long>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  }
  return out;
}

bool TestFolder::exists(const std::string& name) const {
  return name_exists(path(name).c_str());
}

std::vector<std::string> TestFolder::files() const {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir_))
    out.push_back(e.path().filename().string());
  // The directory iterator gives no fixed order, so tests could not compare the list unsorted.
  std::sort(out.begin(), out.end());
  return out;
}

std::string build_dir() {
  return QV_TEST_BUILD_DIR;
}

std::string demo_pool_dir() {
  return std::string(QV_TEST_SOURCE_DIR) + "/examples/demo-pool";
}

std::string test_data(const std::string& path) {
  std::ifstream in(std::string(QV_TEST_SOURCE_DIR) + "/tests/" + path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string batch_program() {
  return build_dir() + "/app/quorvane-batch";
}

std::string entry_text(const std::string& header, const std::string& last, const std::string& first,
                       const int16 picks[6][32]) {
  return format_entry_text(header, last, first, picks);
}
