// The state of the print job under way: whether one runs, what it prints and
// which page is being painted. The print job classes below set it (and the
// printout the page number); painting reads it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "scoring/standings_ranking.h"

extern std::int16_t in_print_mode;          // 1 while any print job runs
extern std::int16_t print_results_flag;     // 1 while the standings are printed
extern char prt_name[20];                   // job title
extern std::int16_t current_print_page_no;  // page being painted, from 1
// The characters of the standings' finalist and runner-up cells on the page
// being painted: 10, or more while a page with room prints them in full.
extern std::int16_t printed_team_chars;

// While a print job of the standings runs, every standings page is drawn from
// one reading of the standings file, taken when the first page is drawn.
class TStandingsJob {
 public:
  TStandingsJob();
  ~TStandingsJob();
  TStandingsJob(const TStandingsJob&) = delete;
  TStandingsJob& operator=(const TStandingsJob&) = delete;

  // The ranking of the running job, loaded from file_name on first use,
  // tied totals ranked by what ties gives then (when set); nullptr when no
  // job runs.
  static const TStandingsRanking* Current(const char* file_name,
                                          const std::function<TTieRanks()>& ties = {},
                                          const TStandingsLayout& layout = {});
  // The line under the contestants that tells of the entries' lock, made by
  // make on first use (it reads every entry file); nullptr when no job runs.
  static const std::string* LockLine(const std::function<std::string()>& make);

 private:
  struct TState;
  TState* state_;
  TStandingsJob* outer_;
};

// A print job (or its preview, which paints its pages while it is open) for
// as long as it lives: in_print_mode raised, and prt_name the job's title,
// "Print Results" while the standings are printed, else "Print Team Picks".
class TPrintJobState {
 public:
  TPrintJobState();
  ~TPrintJobState();
  TPrintJobState(const TPrintJobState&) = delete;
  TPrintJobState& operator=(const TPrintJobState&) = delete;
};

// The standings printed, for as long as it lives: print_results_flag raised,
// and every page drawn from one reading of the standings file.
class TStandingsPrintState {
 public:
  TStandingsPrintState();
  ~TStandingsPrintState();
  TStandingsPrintState(const TStandingsPrintState&) = delete;
  TStandingsPrintState& operator=(const TStandingsPrintState&) = delete;

 private:
  TStandingsJob job_;
};
