/*
 * Keeps the scripted platform installed while a TestPool lives.
 */
#include "support/test_pool.h"

TestPool::TestPool() {
  SetPlatform(&ui);
}

TestPool::~TestPool() {
  SetPlatform(nullptr);
}
