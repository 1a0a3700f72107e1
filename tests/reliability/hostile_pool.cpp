/*
 * Sets up and tears down the folders, watchdog and window that the reliability tests share. A test
 * writes its files, puts a window in w, then drives it through run_scoring or open_via_dialog,
 * both of which dereference w unchecked. Each clears the scripted user's messages first, so shown
 * afterwards sees only what came since that call.
 */
#include "reliability/hostile_pool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/brackets.h"

namespace {
// Far longer than any of these tests takes; a hang ends the test program.
constexpr unsigned kWatchdogSeconds = 60;
}  // namespace

HostilePool::HostilePool() {
  char tmpl[] = "/tmp/qvoutside-XXXXXX";
  if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  outside_ = tmpl;
  alarm(kWatchdogSeconds);
}

HostilePool::~HostilePool() {
  // Stops the clock first, since alarm would otherwise go off in a later test of the same process.
  alarm(0);
  w.reset();
  std::error_code ec;
  std::filesystem::remove_all(outside_, ec);
}

std::string HostilePool::good_entry(const std::string& last, const std::string& first) {
  TPicks p;
  first_team_bracket(p);
  return entry_file_text("ENTRY000.QVR", last, first, p);
}

void HostilePool::write_pool_files() {
  pool.write("SETUP.QVS", standard_setup());
  TPicks key;
  clear_picks(key);
  write_key(pool, key);
  pool.write("ENTRY000.QVR", good_entry("ADAMS", "ANN"));
}

void HostilePool::write_key_with_final_open() {
  TPicks key;
  first_team_key(key, 6);
  // Index 5 is the sixth round, the final; -1 leaves it undecided.
  key[5][0] = -1;
  write_key(pool, key);
}

bool HostilePool::run_scoring() {
  pool.ui.Clear();
  try {
    w->CmScoreBegin();
  } catch (const ProgramEnded&) {
    return false;
  }
  return true;
}

void HostilePool::open_via_dialog(const std::string& path) {
  pool.ui.Clear();
  pool.ui.fileChoices.push_back(path);
  w->not_saved_data = 0;
  w->CmFileOpen();
}

int HostilePool::lines_of(const std::string& name) const {
  if (!pool.exists(name)) return 0;
  const std::string text = pool.read(name);
  int n = 0;
  // Counts line feeds, so "a\nb" gives 1: an unterminated last line is left out.
  for (char c : text) n += c == '\n';
  return n;
}

bool HostilePool::shown(const std::string& text) const {
  for (const auto& m : pool.ui.messages)
    if (m.text == text) return true;
  return false;
}

void HostilePool::write_outside(const std::string& name, const std::string& content) const {
  std::ofstream out(outside(name), std::ios::binary);
  out << content;
}

std::string HostilePool::read_outside(const std::string& name) const {
  std::ifstream in(outside(name), std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

long long bytes_read_so_far() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  // No rchar line could be read, so callers must check for -1 before subtracting two readings.
  return -1;
}
