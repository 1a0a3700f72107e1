// Any bytes as the entry list that compute_results works through. The folder
// holds good entries, a damaged one and the key. Every listed name that loads
// gives one standings line, every other one message; the program ends only
// after more than 1000 entries.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz/fuzz_pool.h"
#include "support/brackets.h"
#include "sys/file_output.h"

namespace {

// Names stay inside the pool folder: a line that starts at the root or climbs
// out of the folder has its slashes made into underscores.
std::string keep_inside(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (!line.empty() && (line[0] == '/' || line.find("..") != std::string::npos))
      std::replace(text.begin() + static_cast<long>(start), text.begin() + static_cast<long>(end),
                   '/', '_');
    start = end + 1;
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzPool& pool = TFuzzPool::Get();
  TMyWindow* w = &pool.Window();
  static bool written = false;
  if (!written) {
    pool.Write("ENTRY000.QVR", fuzz_valid_entry("SMITH", "JOHN"));
    pool.Write("ENTRY001.QVR", fuzz_valid_entry("A LAST NAME OF MORE THAN TWENTY", "X"));
    pool.Write("ENTRY002.QVR", "QUORVANE DATA FILE\nDAMAGED\nENTRY\nPICKS-32\n1\n");
    pool.Write("entry003.qvr", fuzz_valid_entry("LOWER", "CASE"));
    pool.Write("RESULT.QVR", fuzz_valid_entry("", "*** RESULT KEY ***"));
    written = true;
  }
  const std::string list = keep_inside(data, size);
  pool.Write("FILES.LST", list);

  TPicks key;
  first_team_key(key, 1);

  pool.ui.Clear();
  TOutputFile out("SCORE.TXT");
  FUZZ_CHECK(out.is_open());
  int cntr = -1;
  bool ended = false;
  try {
    cntr = w->compute_results("FILES.LST", key, &out);
  } catch (const TFuzzProgramEnded&) {
    ended = true;
  }
  FUZZ_CHECK(out.close());
  if (ended) {
    FUZZ_CHECK(!pool.ui.messages.empty());
    FUZZ_CHECK(pool.ui.messages.back().text ==
               "Too many files found (> 1000) in the default directory");
  } else {
    FUZZ_CHECK(cntr >= 0);
    std::FILE* in = std::fopen("SCORE.TXT", "r");
    FUZZ_CHECK(in != nullptr);
    char line[400];
    int lines = 0;
    while (std::fgets(line, sizeof line, in)) {
      ++lines;
      const std::size_t len = std::strlen(line);
      FUZZ_CHECK(len == 91 && line[90] == '\n');
    }
    std::fclose(in);
    FUZZ_CHECK(lines == cntr);
    const int list_lines = static_cast<int>(std::count(list.begin(), list.end(), '\n')) + 1;
    FUZZ_CHECK(cntr + static_cast<int>(pool.ui.messages.size()) <= list_lines);
  }
  pool.ui.Clear();
  return 0;
}
