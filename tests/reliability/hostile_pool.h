// A pool folder with things in it that an operator's folder may hold: a
// scripted user, a watchdog that fails the test instead of letting it hang, a
// folder outside the pool for links to point at, and the pool's usual files.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/main_window.h"
#include "support/test_pool.h"

class HostilePool : public ::testing::Test {
 protected:
  HostilePool();
  ~HostilePool() override;

  // SETUP.QVS, a key with no game decided, and good entries ENTRY000.QVR and
  // the names given.
  void write_pool_files();
  // A good entry file of the contestant's names.
  static std::string good_entry(const std::string& last, const std::string& first);
  // A key with every game up to the semifinals decided, the final open, so
  // that a run plays out the possible outcomes.
  void write_key_with_final_open();

  // Scoring/Begin; true when the run got to its end, false when the program ended.
  bool run_scoring();
  // File/Open with the dialog answering path.
  void open_via_dialog(const std::string& path);
  // Lines of a file of the pool (0 when it is missing).
  int lines_of(const std::string& name) const;
  // Whether any message shown so far has this text.
  bool shown(const std::string& text) const;

  // A folder beside the pool, for links that point out of it.
  std::string outside(const std::string& name) const { return outside_ + "/" + name; }
  void write_outside(const std::string& name, const std::string& content) const;
  std::string read_outside(const std::string& name) const;

  TestPool pool;
  std::unique_ptr<TMyWindow> w;

 private:
  std::string outside_;
};

// Bytes read by this process so far (the kernel's count of read calls).
long long bytes_read_so_far();
