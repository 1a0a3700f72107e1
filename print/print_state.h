// The state of the print job under way: whether one runs, what it prints and
// which page is being painted. Printing sets it; painting reads it.
#pragma once

#include <cstdint>

class TStandingsRanking;

extern std::int16_t in_print_mode;          // 1 while any print job runs
extern std::int16_t print_results_flag;     // 1 while the standings are printed
extern char prt_name[20];                   // job title
extern std::int16_t current_print_page_no;  // page being painted, from 1

// While a print job of the standings runs, every standings page is drawn from
// one reading of the standings file, taken when the first page is drawn.
class TStandingsJob {
 public:
  TStandingsJob();
  ~TStandingsJob();
  TStandingsJob(const TStandingsJob&) = delete;
  TStandingsJob& operator=(const TStandingsJob&) = delete;

  // The ranking of the running job, loaded from file_name on first use;
  // nullptr when no job runs.
  static const TStandingsRanking* Current(const char* file_name);

 private:
  struct TState;
  TState* state_;
  TStandingsJob* outer_;
};
