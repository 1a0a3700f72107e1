// quorvane-batch chances: who can still win, how often, and what they need,
// into CHANCES.TXT (and a CSV file when asked).
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/batch_chances_parts.h"
#include "app/batch_chances_pool.h"
#include "app/batch_commands.h"
#include "core/file_names.h"
#include "core/report_file.h"
#include "core/setup_file.h"
#include "scoring/chances.h"
#include "scoring/chances_command.h"
#include "sys/scratch_folder.h"
#include "ui/message_boxes.h"

namespace {

// Works out the chances of a pool's entries from the command line and hands them on as a table, as
// CSV files or as one shard's part file. Arguments pass first through take_chances_parts, and what
// that leaves over through parse_args; the pool is gathered only when both succeed. run_chances
// then gathers the pool into a TChancesCommand and writes a part, plays the run out, or gives the
// command a result merged from parts. The table and the CSV text are made by the command from its
// result, so playing out or merging has to come before them.
struct TChancesArgs {
  TChancesOptions options;
  std::string csv;
  std::string rooting;  // the rooting guide's CSV
  std::string key;      // a key of its own instead of RESULT.QVR
};

// Takes plain digits only. strtoull alone would also accept leading blanks and a sign, and would
// turn -1 into the largest value, so the text is tested first. With least 1 the text "0" is
// refused. On failure out keeps the value it had.
bool parse_count(const std::string& text, std::uint64_t& out, std::uint64_t least) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // strtoull reports overflow through errno and never clears it, so an ERANGE left by an earlier
  // call would refuse a good number. Twenty nines, beyond 64 bits, do end in ERANGE here.
  errno = 0;
  const unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
  if (errno == ERANGE || v < least) return false;
  out = v;
  return true;
}

// Reads option and value in pairs, with --exact moving the pairing on by one: in "--exact --seed
// 7" i goes from 0 to 1, --seed takes the 7 and i ends at 3. An option given twice keeps its last
// value.
bool parse_args(const std::vector<std::string>& args, TChancesArgs& out) {
  for (std::size_t i = 0; i < args.size(); i += 2) {
    while (i < args.size() && args[i] == "--exact") {  // the one option without a value
      out.options.exact_beyond = true;
      ++i;
    }
    // Reached when --exact was the last argument, which leaves no pair to read.
    if (i == args.size()) break;
    if (i + 1 >= args.size()) return false;
    const std::string& option = args[i];
    const std::string& value = args[i + 1];
    std::uint64_t n = 0;
    // A value that fails its test falls through to the final else, as no later branch has the same
    // option name: --threads 0 and --threads 2000 both return false.
    if (option == "--threads" && parse_count(value, n, 1) && n <= 1024) {
      out.options.threads = static_cast<int>(n);
    } else if (option == "--samples" && parse_count(value, n, 1)) {
      if (n > kMaxSamples) {
        std::fprintf(stderr, "quorvane-batch: chances draws at most %llu samples\n",
                     static_cast<unsigned long long>(kMaxSamples));
        return false;
      }
      out.options.samples = n;
    } else if (option == "--seed" && parse_count(value, n, 0)) {
      out.options.seed = n;
    } else if (option == "--csv" && !value.empty()) {
      out.csv = value;
    } else if (option == "--rooting" && !value.empty()) {
      out.rooting = value;
    } else if (option == "--key" && !value.empty()) {
      out.key = value;
    } else {
      return false;
    }
  }
  return true;
}

// A line on standard error, when it is a terminal and the run has taken more
// than a second: how far it is, how fast, and how long it has left.
class TProgressLine {
 public:
  // Caps the time before it is cast to long long, since converting a double beyond that type's
  // range is undefined. It is 1000 years of 365 days, 31,536,000,000 seconds.
  static constexpr double kMostSecondsLeft = 60.0 * 60 * 24 * 365 * 1000;

  TProgressLine() : start_(std::chrono::steady_clock::now()), tty_(isatty(STDERR_FILENO) == 1) {}
  // Update leaves the cursor on its line, so the line is ended here, but only if one was shown.
  ~TProgressLine() {
    if (shown_) std::fputs("\n", stderr);
  }
  // Takes the speed so far as the speed to come: a quarter done after 30 seconds leaves 30 * 0.75
  // / 0.25 = 90 seconds, shown as 1:30. At fraction 0 the time left is given as 0 instead of
  // dividing by it.
  void Update(double fraction, std::uint64_t outcomes) {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (!tty_ || seconds < 1.0) return;
    const double rate = outcomes / seconds;
    // Early in a long run the time left can be beyond any count of seconds.
    const double left =
        std::min(fraction > 0 ? seconds * (1 - fraction) / fraction : 0, kMostSecondsLeft);
    const long long whole = static_cast<long long>(left);
    // The carriage return writes each update over the last one, and the blanks at the end cover
    // what a longer line left behind.
    std::fprintf(stderr, "\r%3.0f%% done, %.3g outcomes a second, %lld:%02lld left   ",
                 100 * fraction, rate, whole / 60, whole % 60);
    shown_ = true;
  }

 private:
  std::chrono::steady_clock::time_point start_;
  bool tty_;
  bool shown_ = false;
};

int run_chances(TBatchSession& session, const std::vector<std::string>& args) {
  TChancesArgs parsed;
  TChancesParts parts;
  std::vector<std::string> rest;
  // Goes first because parse_args refuses --shard, --out and --merge as unknown. It has already
  // printed its own reason when it fails, so the usage text is not added.
  if (!take_chances_parts(args, parts, rest)) return kBatchUsage;
  if (!parse_args(rest, parsed)) {
    std::fputs(
        "quorvane-batch: chances takes [--key FILE] [--threads N] [--csv FILE] [--rooting FILE] "
        "[--samples N] [--seed N] [--exact] [--shard K/N --out PART | --merge PART...]\n",
        stderr);
    return kBatchUsage;
  }
  // Names are checked before the pool is gathered, so a long run is not spent on a file that will
  // be refused.
  for (const std::string* csv : {&parsed.csv, &parsed.rooting})
    if (!csv->empty() && refuse_pool_file_name(*csv, "write the CSV into")) return kBatchUsage;
  if (!parsed.csv.empty() && parsed.csv == parsed.rooting) {
    std::fputs("quorvane-batch: --csv and --rooting name the same file; give each its own\n",
               stderr);
    return kBatchUsage;
  }

  // Under a key of its own the run keeps its lists out of the pool folder,
  // and the table goes to standard output in place of CHANCES.TXT.
  const bool own_key = !parsed.key.empty();
  // Declared ahead of command, so it is destroyed after it and the folder object outlives the run
  // that keeps its lists there. It stays empty without --key.
  std::optional<TScratchFolder> scratch;
  if (own_key && !scratch.emplace().ok()) {
    std::fputs(kMsgNoScratchFolder, stderr);
    return kBatchFailed;
  }
  TWindow owner;
  TChancesCommand command;
  if (!gather_batch_chances(owner, command, parsed.key, own_key ? scratch->path() : std::string()))
    return kBatchFailed;

  // The open games are known only once the key is gathered. The test stands before the shard,
  // merge and play-out paths and so holds for all three.
  if (const int open = chances_open_games(command.pool().key());
      parsed.options.exact_beyond && open > kMaxExactBeyondGames) {
    std::fprintf(stderr,
                 "quorvane-batch: --exact plays out at most %d open games, and the key has %d: "
                 "leave --exact out to sample them\n",
                 kMaxExactBeyondGames, open);
    return kBatchFailed;
  }
  TProgressLine progress;
  // The callback holds a reference to the local progress, so these options must not be used after
  // this function returns.
  parsed.options.progress = [&progress](double f, std::uint64_t n) { progress.Update(f, n); };
  const TPool& pool = command.pool();
  // Holds a pointer, spans and a reference into the pool, not copies: command must stay alive and
  // keep its pool while part_pool is in use.
  const TChancesPartsPool part_pool{pool.key(),   pool.brackets(), pool.files(),
                                    pool.teams(), pool.rules(),    pool.key_total()};
  // A shard ends here with its part file; the table and the CSV files need the figures of the
  // whole run.
  if (parts.shard)
    return session.status(write_chances_part_file(
        parts, part_pool, parsed.options, [&](const TMessage& m) { show_message(owner, m); }));
  // Both branches leave a result in command. A merge takes its figures from the part files and is
  // not given parsed.options.
  if (parts.merge.empty()) {
    command.play_out(parsed.options);
  } else {
    TChancesResult merged;
    if (!merge_chances_part_files(parts, part_pool, merged)) return kBatchFailed;
    command.take_result(std::move(merged));
  }
  const TChancesResult& result = command.result();
  // make_table only builds the text, which is printed further down; write_table is the one that
  // can stop the command.
  if (own_key) {
    command.make_table();
  } else if (TRunStatus st = command.write_table(); st.stopped) {
    if (st.message) show_message(owner, *st.message);
    return kBatchFailed;
  }
  // Each CSV text is built only if its file was asked for, and both are ready before the first is
  // written.
  const std::pair<const std::string*, std::string> csvs[] = {
      {&parsed.csv, parsed.csv.empty() ? "" : command.csv()},
      {&parsed.rooting, parsed.rooting.empty() ? "" : command.rooting_csv()}};
  for (const auto& [path, csv] : csvs) {
    if (path->empty()) continue;
    if (const TReportWrite written = write_report_file(*path, csv); written != TReportWrite::Ok) {
      show_message(owner, report_write_message(written, *path));
      return kBatchFailed;
    }
  }
  // Printed after the CSV files, so a run that fails on one of them puts no table on standard
  // output.
  if (own_key) std::fputs(command.table().c_str(), stdout);
  std::printf("Chances %s %s: %d open games, %llu outcomes %s\n", own_key ? "under" : "written to",
              own_key ? parsed.key.c_str() : chances_file, result.open_games,
              static_cast<unsigned long long>(result.outcomes),
              result.exact ? "played out (exact)" : "sampled (estimated)");
  // Even a completed run exits with kBatchFailed if a message box reported a failure on the way,
  // for instance while the pool was gathered.
  return session.status(true);
}

// Constructing this object registers the command, so nothing refers to it by name. The 31 and 55
// in the text are typed in, not taken from constants such as kMaxExactBeyondGames, and have to be
// kept in step by hand.
const TBatchCommandRegistration kChances{
    "chances",
    "chances [--key FILE] [--threads N] [--csv FILE] [--rooting FILE] [--samples N] [--seed N]\n"
    "                         [--exact] [--shard K/N --out PART | --merge PART...]\n"
    "                         who can still win: for every entry its chance of finishing "
    "first, best and worst place and what it needs, into CHANCES.TXT (and FILE as CSV); "
    "--rooting: its chance if either team wins each next game, as CSV; --shard: the K-th of "
    "N slices of the run into PART; --merge: the parts of every slice into what one run writes; "
    "--exact: every outcome played out beyond 31 open games too (up to 55), for shards; "
    "--key: under the key FILE instead of RESULT.QVR, the table on standard output and nothing "
    "written into the pool folder",
    &run_chances};

}  // namespace
