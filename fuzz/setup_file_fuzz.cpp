// Any bytes as the setup file. Every team name fits its slot; at most
// "Not enough teams in the setup file" is shown, and then at most the one
// warning of blank and extra lines.
#include <cstring>
#include <memory>

#include "fuzz/fuzz_pool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzPool& pool = TFuzzPool::Get();
  TMyWindow* w = &pool.Window();
  pool.Write("SETUP.QVS", data, size);
  for (auto& name : w->team) std::memset(name, 'x', sizeof name);
  for (auto& name : w->team) name[0] = '\0';
  pool.ui.Clear();
  w->load_setup_file();
  FUZZ_CHECK(pool.ui.messages.size() <= 2);
  std::size_t i = 0;
  if (i < pool.ui.messages.size() && pool.ui.messages[i].caption == "File Error")
    FUZZ_CHECK(pool.ui.messages[i++].text == "Not enough teams in the setup file");
  if (i < pool.ui.messages.size())
    FUZZ_CHECK(pool.ui.messages[i++].caption == "Setup File Warning");
  FUZZ_CHECK(i == pool.ui.messages.size());
  for (const auto& name : w->team) FUZZ_CHECK(std::memchr(name, '\0', sizeof name) != nullptr);
  return 0;
}
