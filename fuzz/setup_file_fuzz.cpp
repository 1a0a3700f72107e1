// Any bytes as the setup file. Every team name fits its slot, and at most one
// message ("Not enough teams in the setup file") is shown.
#include <cstring>
#include <memory>

#include "fuzz/fuzz_pool.h"
#include "ui/my_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzPool& pool = TFuzzPool::Get();
  TMyWindow* w = &pool.Window();
  pool.Write("SETUP.QVS", data, size);
  for (auto& name : w->team) std::memset(name, 'x', sizeof name);
  for (auto& name : w->team) name[0] = '\0';
  pool.ui.Clear();
  w->load_setup_file();
  FUZZ_CHECK(pool.ui.messages.size() <= 1);
  if (!pool.ui.messages.empty())
    FUZZ_CHECK(pool.ui.messages[0].text == "Not enough teams in the setup file");
  for (const auto& name : w->team) FUZZ_CHECK(std::memchr(name, '\0', sizeof name) != nullptr);
  return 0;
}
