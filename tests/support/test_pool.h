// A temporary pool folder for one test with the scripted user.
#pragma once

#include "framework/headless/scripted_platform.h"
#include "support/test_folder.h"

class TestPool : public TestFolder {
 public:
  // A TestFolder with a scripted platform installed.
  TestPool();
  ~TestPool();

  TScriptedPlatform ui;
};
