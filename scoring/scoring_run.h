// A scoring run over the entry files of a pool folder (the current directory
// unless it is given): the entry lists, the scoring passes, the possible
// outcomes, and the run as a whole.
//
// A run reads each entry file once and keeps it in memory; the lists it
// writes are read back from what it wrote. The files on disk and the
// messages are those of steps that hand each other their data through files.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/bracket.h"
#include "core/folder_entries.h"
#include "core/pool_rules.h"
#include "scoring/entry_score.h"
#include "scoring/run_reporter.h"
#include "scoring/standings_line.h"

class TOutputFile;

constexpr int kMaxEntries = 1000;

// An entry loaded by the run.
struct TRunEntry {
  TEntry entry;                  // names and picks after the pick rules
  std::string file_name;         // the bare file name, as the loader keeps it
  std::string names;             // standings_names of the two names
  std::string file_field;        // standings_file_field of the file name
  bool standard_layout = false;  // the fields have their usual widths
  TEntryMemo memo;
};

// One standings line of a scoring pass, kept in memory.
struct TPassLine {
  std::size_t entry;  // index into the run's entries
  int cntr;
  TEntryScore score;
};

// The lines of one scoring pass, in the order written.
struct TPassOutput {
  // With top_only, lines whose total column cannot be the pass's best are
  // left out: the lines kept are then enough to find the best total's lines.
  bool top_only = false;
  std::vector<TPassLine> lines;
};

class TScoringRun {
 public:
  // team: the 64 team names, for the outcome report. file_save_inx: the
  // number from which a free entry name is sought, advanced as names are
  // taken. folder: the pool folder, "" for the current directory; the run
  // reads and writes its files there, and names them as bare names in its
  // lists and messages.
  TScoringRun(TRunReporter& reporter, int16& file_save_inx, const char (*team)[kTeamNameSize],
              std::string folder = std::string());

  TRunReporter& reporter;
  int16& file_save_inx;
  const char (*team)[kTeamNameSize];
  const std::string folder;
  // name in the run's folder.
  std::string path(const char* name) const { return in_folder(folder, name); }
  // Where the run writes and reads back its own files (the entry lists, the
  // standings, the outcomes): the pool folder, unless a folder of their own
  // is named. Then nothing in the pool folder is written or renamed, and an
  // oddly named entry is scored under its own name.
  std::string run_folder;
  std::string run_file(const char* name) const {
    return in_folder(run_folder.empty() ? folder : run_folder, name);
  }
  bool writes_pool_folder() const { return run_folder.empty(); }
  // The key the run is under: the pool's "RESULT.QVR", unless another file
  // is named (a hypothetical key, its path as given).
  std::string key_file;
  std::string key_path() const;
  // The key file as messages name it.
  std::string key_name() const;

  // The pool's rules the entries are scored under, and the final's total
  // points as the key holds it (kNoTieBreak while unknown): with the
  // final-total tie-breaker, the winners of an outcome tied on points are
  // those whose guesses are nearest it.
  TPoolRules rules;
  int key_total = kNoTieBreak;
  // The standings lines' layout under the rules, as each pass sets it.
  TStandingsLayout layout;

  // Results, as the globals of the same names take them.
  int16 max_score = 0;
  int16 winner_list[kMaxEntries] = {};

  // The entry last loaded by the latest pass, with its picks as scored.
  struct TLast {
    std::size_t entry;
    int16 picks[kRounds][kSlots];
  };
  std::optional<TLast> last;

  const std::vector<TRunEntry>& entries() const { return entries_; }
  TRunEntry& entry(std::size_t index) { return entries_[index]; }

  // The entry named by a list line, loaded on first use; nullopt (and the
  // loader's message reported) when it cannot be loaded.
  std::optional<std::size_t> load(const std::string& list_line);
  // A file renamed to name: what was loaded under that name is stale.
  void forget(const std::string& name);
  // A list this run wrote: its lines, and the entries they name as far as
  // they are loaded.
  struct TWrittenList {
    std::vector<std::string> lines;
    std::vector<std::optional<std::size_t>> entries;  // by line
  };
  TWrittenList* written_list(const std::string& name);
  void record_list(const std::string& name, std::vector<std::string> lines);
  // The memo generation of keys whose first rounds equal key's.
  int memo_generation(const int16 key[][kSlots]);

 private:
  std::vector<TRunEntry> entries_;
  std::unordered_map<std::string, std::size_t> by_line_;
  std::map<std::string, TWrittenList> lists_;
  int16 memo_key_[kMemoRounds][kSlots] = {};
  int generation_ = -1;
};

// Closes a file of the run; when a write to it failed the run cannot go on
// with a list, standings or report that lacks lines.
TRunStatus finish_output(TOutputFile& out);

// The text of a kept line, line end included.
std::string standings_line(const TScoringRun& run, const TPassLine& line);
// A number of a kept line as find_parameter reads it from the line's text
// (3 characters from column).
int standings_field(const TScoringRun& run, const TPassLine& line, int column);
// The kept line as a reader of the file gets it: without its line end, cut
// to size - 1 characters.
void standings_line_as_read(const TScoringRun& run, const TPassLine& line, char* buf,
                            std::size_t size);

// Stops a run whose rules give figures the standings line cannot hold.
TRunStatus check_run_rules(const TScoringRun& run);

// "FILES.LST": every entry file of the run's folder, an oddly named one
// first given the next free regular name.
TRunStatus make_entry_list(TScoringRun& run);
// Scores every entry the list file names against rslt_key under the run's
// rules: one standings line per entry loaded, written to out (when given) and
// kept (when given). Rules whose points the line's fields cannot hold stop it
// before anything is scored.
// max_score becomes the best total; count receives the number of lines.
TRunStatus score_list(TScoringRun& run, const char* file_list_name, const int16 rslt_key[][kSlots],
                      TOutputFile* out, TPassOutput* kept, int* count);
// "NME_FLS.LST": the entries that can still reach the best total.
TRunStatus find_contenders(TScoringRun& run, const int16 rslt_key[][kSlots]);
// "OUTCOMES.TXT": every combination of winners of the open games, and who
// wins the pool in each; winner_list marks them.
TRunStatus compute_outcomes(TScoringRun& run, const int16 result_key[][kSlots]);
// The run of Scoring/Begin once the key is loaded: the outcomes when the time
// has come (else every entry may still win), then "FILES.LST" and
// "SCORE.TXT". count receives the number of entries scored.
TRunStatus run_scoring(TScoringRun& run, const int16 rslt_key[][kSlots], int* count);
