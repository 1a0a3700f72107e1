// The entry loader on entry files of every odd kind.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/file_names.h"
#include "support/brackets.h"
#include "support/main_window.h"
#include "support/test_pool.h"
#include "support/window_state.h"

namespace {

// The loader on files of every odd kind: the pool state, the name and the
// messages are those recorded beside this test (from a loader that read the
// file line by line from the stream).
TEST(EntryLoader, LoadsOddFilesAsRecorded) {
  // Maps each case's label to the one-line result expected for it; the labels in the table below
  // must match the first column of the data file.
  std::map<std::string, std::string> recorded;
  {
    std::istringstream in(test_data("ui/data/odd_entry_loads.tsv"));
    for (std::string line; std::getline(in, line);) {
      // Only the first tab splits the line, so further tabs stay in the result.
      const std::size_t tab = line.find('\t');
      recorded[line.substr(0, tab)] = line.substr(tab + 1);
    }
  }
  TPicks p;
  varied_bracket(p, 99);
  const std::string plain = entry_file_text("ENTRY000.QVR", "SMITH", "JOHN", p);
  // Each variant starts from a fresh copy of the plain entry and changes the first match only.
  // Text that is not found gives the plain entry back unchanged.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = plain;
    const std::size_t at = t.find(from);
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  // The names of 96 to 98 characters lie around the 98 characters that the window's line reader
  // hands over in one read: 97 and a line feed just fit, as do 96 with CR LF, while 98, or 97 with
  // CR LF, run over. The NUL name passes its length, 5, because a plain literal would end at the
  // NUL.
  const std::vector<std::pair<const char*, std::string>> files = {
      {"plain", plain},
      {"old line ends", crlf(plain)},
      {"no final line feed", plain.substr(0, plain.size() - 1)},
      {"lines after the last pick", plain + "extra\n\0\0garbage"},
      {"a long header line", replaced("QUORVANE DATA FILE ENTRY000.QVR", std::string(150, 'x'))},
      {"a 96-character name", replaced("SMITH", std::string(96, 'S'))},
      {"a 97-character name", replaced("SMITH", std::string(97, 'S'))},
      {"a 96-character name, old line end", crlf(replaced("SMITH", std::string(96, 'S')))},
      {"a 97-character name, old line end", crlf(replaced("SMITH", std::string(97, 'S')))},
      {"a 98-character name", replaced("SMITH", std::string(98, 'S'))},
      {"a 98-character name, old line end", crlf(replaced("SMITH", std::string(98, 'S')))},
      {"a lone carriage return", replaced("JOHN", "JO\rHN")},
      {"a carriage return at the end", plain.substr(0, plain.size() - 1) + "\r"},
      {"a NUL in a name", replaced("JOHN", std::string("JO\0HN", 5))},
      {"leading blanks", replaced("SMITH", "   SMITH")},
      {"a 30-character name", replaced("JOHN", std::string(30, 'J'))},
      {"a header in small letters", replaced("PICKS-4\n", "picks-4\n")},
      {"a header with more after it", replaced("PICKS-4\n", "PICKS-4 and more\n")},
      {"the final's header as 16", replaced("PICKS-1\n", "PICKS-16\n")},
      {"odd picks", replaced("PICKS-32\n", "PICKS-32\n  7\n+1\n-0001\n99999\nabc\n\n")},
      {"a pick of five digits", replaced("PICKS-1\n", "PICKS-1\n00012\n")},
      {"cut short", plain.substr(0, plain.size() / 3)},
      {"empty", ""},
      {"only line feeds", std::string(80, '\n')},
      {"a huge file", plain + std::string(20000, 'z')},
  };
  for (const auto& [what, content] : files) {
    SCOPED_TRACE(what);
    {
      // A new pool and window for each file, so no load sees what an earlier one left.
      TestPool pool;
      pool.write("SETUP.QVS", standard_setup());
      pool.write("ENTRY000.QVR", content);
      TMyWindow w;
      // Slots start as 0 to 191 (the last is 5 * 32 + 31), a known state that does not depend on
      // what the window starts with.
      for (int r = 0; r < 6; ++r)
        for (int j = 0; j < 32; ++j) w.team_picks[r][j] = static_cast<short>(r * 32 + j);
      // The folder part shows in the result whether the load cut the name in this buffer.
      char name[20] = "./ENTRY000.QVR";
      pool.ui.Clear();
      const int ok = w.OpenFile(name, 0, ALG_QUIET);
      std::string result = std::to_string(ok) + "|" + name + "|" + window_state(w) + "|" +
                           std::to_string(pool.ui.invalidations);
      for (const auto& m : pool.ui.messages) result += "|" + m.caption + ": " + m.text;
      // A label absent from the data file yields an empty string here, and the test fails, since a
      // result has at least its separators.
      EXPECT_EQ(result, recorded[what]);
    }
  }
}

}  // namespace
