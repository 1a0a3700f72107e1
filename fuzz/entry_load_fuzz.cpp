// Any bytes as an entry file and as the result key, loaded by OpenFile. A
// failed load leaves the pool state as it was and says why in one "File Error"
// box; a successful one leaves only picks in their games' ranges and names
// that fit.
#include <cstring>
#include <memory>

#include "fuzz/fuzz_pool.h"

namespace {

struct TPoolSnapshot {
  int16 picks[kRounds][kSlots];
  char last_name[kNameSize];
  char first_name[kNameSize];
  char last_file_name[kFileNameSize];
  int16 not_saved_data;
  int16 file_was_loaded;

  explicit TPoolSnapshot(const TMyWindow& w) {
    std::memcpy(picks, w.team_picks, sizeof picks);
    std::memcpy(last_name, w.last_name, sizeof last_name);
    std::memcpy(first_name, w.first_name, sizeof first_name);
    std::memcpy(last_file_name, w.last_file_name, sizeof last_file_name);
    not_saved_data = w.not_saved_data;
    file_was_loaded = w.file_was_loaded;
  }
  bool operator==(const TPoolSnapshot& o) const {
    return std::memcmp(picks, o.picks, sizeof picks) == 0 &&
           std::strcmp(last_name, o.last_name) == 0 && std::strcmp(first_name, o.first_name) == 0 &&
           std::strcmp(last_file_name, o.last_file_name) == 0 &&
           not_saved_data == o.not_saved_data && file_was_loaded == o.file_was_loaded;
  }
};

// An edited bracket on screen before each load.
void set_known_state(TMyWindow& w) {
  w.clear_team_picks();
  for (int j = 0; j < 32; ++j) w.team_picks[0][j] = static_cast<int16>(2 * j + 1);
  w.team_picks[1][0] = 1;
  std::snprintf(w.last_name, sizeof w.last_name, "%s", "BEFORE");
  std::snprintf(w.first_name, sizeof w.first_name, "%s", "LOAD");
  std::snprintf(w.last_file_name, sizeof w.last_file_name, "%s", "ENTRY042.QVR");
  w.not_saved_data = 1;
  w.file_was_loaded = 0;
}

// The pick check runs its feeder pass before its range pass, once each, so a
// damaged file may leave a later pick whose feeder the range pass cleared;
// only the range rule is sure to hold afterwards.
void check_loaded_state(const TMyWindow& w) {
  FUZZ_CHECK(std::strlen(w.last_name) <= 20);
  FUZZ_CHECK(std::strlen(w.first_name) <= 20);
  for (int r = 0; r < kRounds; ++r) {
    const int width = 2 << r;
    for (int j = 0; j < (kSlots >> r); ++j) {
      const int p = w.team_picks[r][j];
      FUZZ_CHECK(p == -1 || (p >= j * width && p < (j + 1) * width));
    }
  }
  FUZZ_CHECK(w.not_saved_data == 0 && w.file_was_loaded == 1);
}

void load(TMyWindow& w, TScriptedPlatform& ui, int alg, int alg_0) {
  set_known_state(w);
  const TPoolSnapshot before(w);
  ui.Clear();
  char name[20] = "ENTRY000.QVR";
  const int result = w.OpenFile(name, alg, alg_0);
  if (result == 0) {
    FUZZ_CHECK(TPoolSnapshot(w) == before);
    FUZZ_CHECK(ui.messages.size() == 1);
    FUZZ_CHECK(ui.messages[0].caption == "File Error");
    return;
  }
  FUZZ_CHECK(result == 1);
  check_loaded_state(w);
  FUZZ_CHECK(ui.messages.size() == (alg_0 == 101 ? 0u : 1u));
  if (alg == 100) {
    FUZZ_CHECK(std::strcmp(name, "RESULT.QVR") == 0);
    FUZZ_CHECK(std::strcmp(w.first_name, "*** RESULT KEY ***") == 0 && w.last_name[0] == '\0');
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzPool& pool = TFuzzPool::Get();
  TMyWindow* w = &pool.Window();
  pool.Write("ENTRY000.QVR", data, size);
  pool.Write("RESULT.QVR", data, size);
  load(*w, pool.ui, 0, 0);      // File/Open
  load(*w, pool.ui, 100, 101);  // the key, quietly, as a scoring run loads it
  pool.ui.Clear();
  return 0;
}
