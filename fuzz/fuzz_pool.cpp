/*
 * Sets up the one folder and window that a fuzz target works in for the whole process. The first
 * Get makes the folder, enters it and installs the scripted platform and the throwing end handler;
 * file names given to Write and Remove are then relative to it. The window is built later, on
 * first request, and keeps its state from one input to the next.
 */
#include "fuzz/fuzz_pool.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/platform.h"
#include "support/brackets.h"
#include "support/setup_text.h"
#include "sys/directory.h"

namespace {

std::string make_private_dir() {
  struct stat st;
  std::string base = "/dev/shm";
  if (stat(base.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || access(base.c_str(), W_OK) != 0) {
    const char* tmp = std::getenv("TMPDIR");
    base = tmp && *tmp ? tmp : "/tmp";
  }
  // mkdtemp replaces the six X's in place, so tmpl holds the real folder name when it is returned.
  std::string tmpl = base + "/qvfuzz-XXXXXX";
  if (!mkdtemp(tmpl.data())) fuzz_fail("cannot make the pool folder");
  return tmpl;
}

std::string& pool_dir_to_remove() {
  static std::string dir;
  return dir;
}

void remove_pool_dir() {
  std::error_code ec;
  if (!pool_dir_to_remove().empty()) std::filesystem::remove_all(pool_dir_to_remove(), ec);
}

}  // namespace

TFuzzPool& TFuzzPool::Get() {
  static TFuzzPool* pool = new TFuzzPool;  // lives until exit, removed by atexit
  return *pool;
}

TFuzzPool::TFuzzPool() : dir_(make_private_dir()) {
  // This first call constructs the static string before atexit registers the handler; exit runs in
  // reverse order, so the string still exists when remove_pool_dir reads it.
  pool_dir_to_remove() = dir_;
  std::atexit(remove_pool_dir);
  if (chdir(dir_.c_str()) != 0) fuzz_fail("cannot enter the pool folder");
  SetPlatform(&ui);
  set_end_program_handler([](int status) { throw TFuzzProgramEnded{status}; });
}

void TFuzzPool::Write(const char* name, const std::uint8_t* data, std::size_t size) const {
  // Mode "wb" empties an existing file, so no bytes of a longer earlier input remain.
  std::FILE* fh = std::fopen(name, "wb");
  if (!fh) fuzz_fail("cannot write a file of the pool");
  if (size && std::fwrite(data, 1, size, fh) != size) fuzz_fail("short write in the pool");
  std::fclose(fh);
}

void TFuzzPool::Write(const char* name, const std::string& text) const {
  Write(name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void TFuzzPool::Remove(const char* name) const {
  std::remove(name);
}

TMyWindow& TFuzzPool::Window() {
  if (!window_) {
    // The setup file has to be in the folder before the window is constructed on it.
    Write("SETUP.QVS", standard_setup());
    window_ = std::make_unique<TMyWindow>();
  }
  return *window_;
}

std::string fuzz_valid_entry(const char* last, const char* first) {
  TPicks p;
  first_team_bracket(p);
  return entry_file_text("X", last, first, p);
}

void fuzz_fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}
