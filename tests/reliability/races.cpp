/*
 * Forks one child per body, holds them at a pipe until the last is forked, then collects their
 * exit statuses. The other functions ready a window for a new entry and read back which
 * contestants the entry files hold.
 */
#include "reliability/races.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/brackets.h"
#include "support/main_window.h"

std::vector<int> run_together(const std::vector<std::function<int()>>& bodies) {
  int go[2];
  if (pipe(go) != 0) return {};
  std::vector<pid_t> pids;
  for (const auto& body : bodies) {
    const pid_t pid = fork();
    if (pid == 0) {
      close(go[1]);
      char c;
      // Waits for this child's one byte from the parent; end of file means no start came, and the
      // child exits with 90.
      if (read(go[0], &c, 1) != 1) _exit(90);
      int status = 91;
      try {
        status = body();
      } catch (...) {
      }
      // _exit skips the stdio flush and the exit handlers inherited from the parent, so output is
      // flushed by hand.
      std::fflush(nullptr);
      _exit(status);
    }
    pids.push_back(pid);
  }
  close(go[0]);
  const std::string start(bodies.size(), 'x');
  if (write(go[1], start.data(), start.size()) != static_cast<ssize_t>(start.size())) return {};
  close(go[1]);
  std::vector<int> statuses;
  for (const pid_t pid : pids) {
    int raw = 0;
    waitpid(pid, &raw, 0);
    statuses.push_back(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1);
  }
  return statuses;
}

std::vector<std::string> entry_contestants(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string f = e.path().filename().string();
    // ENTRY001.QVR passes: 12 characters, then ENTRY, then .QVR from index 8. Testing the size
    // first keeps substr(8) from throwing on short names.
    if (f.size() != 12 || f.rfind("ENTRY", 0) != 0 || f.substr(8) != ".QVR") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto lines = lines_of(text.str());
    out.push_back(lines.size() > 2 ? lines[1] + "," + lines[2] : "?");
  }
  std::sort(out.begin(), out.end());
  return out;
}

void prepare_new_entry(TMyWindow& w, const char* last) {
  first_team_bracket(w.team_picks);
  std::snprintf(w.last_name, sizeof w.last_name, "%s", last);
  std::snprintf(w.first_name, sizeof w.first_name, "%s", "RACE");
  w.file_was_loaded = 0;
  w.not_saved_data = 1;
}
