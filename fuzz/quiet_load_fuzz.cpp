// Any bytes as an entry file, loaded the two ways a quiet load can go: by the
// scoring pass's one-read loader and by OpenFile itself. Both must give the
// same result, the same pool state, the same messages and the same repaints.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_pool.h"
#include "scoring/entry_reader.h"
#include "ui/my_window.h"

namespace {

struct TLoadOutcome {
  int result;
  std::string state;  // every byte of the pool state the loader may change
  std::vector<std::string> messages;
  int invalidations;
  std::string file_name;
};

void set_known_state(TMyWindow& w) {
  w.clear_team_picks();
  for (int j = 0; j < 32; ++j) w.team_picks[0][j] = static_cast<int16>(2 * j + 1);
  std::snprintf(w.last_name, sizeof w.last_name, "%s", "BEFORE");
  std::snprintf(w.first_name, sizeof w.first_name, "%s", "LOAD");
  std::snprintf(w.last_file_name, sizeof w.last_file_name, "%s", "ENTRY042.QVR");
  w.not_saved_data = 1;
  w.file_was_loaded = 0;
}

TLoadOutcome load(TMyWindow& w, TScriptedPlatform& ui, bool one_read) {
  set_known_state(w);
  ui.Clear();
  const int invalidations = ui.invalidations;
  char name[20] = "ENTRY000.QVR";
  TLoadOutcome out;
  out.result = one_read ? load_entry_quietly(w, name) : w.OpenFile(name, 0, 101);
  out.state.append(reinterpret_cast<const char*>(w.team_picks), sizeof w.team_picks);
  out.state += std::string(w.last_name) + '|' + w.first_name + '|' + w.last_file_name + '|';
  out.state += std::to_string(w.not_saved_data) + std::to_string(w.file_was_loaded);
  for (const auto& m : ui.messages) out.messages.push_back(m.caption + ": " + m.text);
  out.invalidations = ui.invalidations - invalidations;
  out.file_name = name;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzPool& pool = TFuzzPool::Get();
  TMyWindow* w = &pool.Window();
  pool.Write("ENTRY000.QVR", data, size);
  const TLoadOutcome by_loader = load(*w, pool.ui, false);
  const TLoadOutcome by_one_read = load(*w, pool.ui, true);
  FUZZ_CHECK(by_one_read.result == by_loader.result);
  FUZZ_CHECK(by_one_read.state == by_loader.state);
  FUZZ_CHECK(by_one_read.messages == by_loader.messages);
  FUZZ_CHECK(by_one_read.invalidations == by_loader.invalidations);
  FUZZ_CHECK(by_one_read.file_name == by_loader.file_name);
  pool.ui.Clear();
  return 0;
}
