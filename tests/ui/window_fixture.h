// A main window on a temporary pool with the 64 standard team names, and
// helpers to set up and compare brackets.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "support/brackets.h"
#include "support/main_window.h"
#include "support/test_pool.h"

using Picks = std::array<std::array<int16, kSlots>, kRounds>;

class WindowTest : public ::testing::Test {
 protected:
  WindowTest();
  TMyWindow& w() { return *window_; }

  TestPool pool;

 private:
  std::unique_ptr<TMyWindow> window_;
};

Picks picks_of(const TMyWindow& w);
// The picks of an empty bracket: all -1.
Picks no_picks();
