/*
 * Keeps the print job's flags, title and page number in globals, which the state classes set when
 * constructed and reset when destroyed. TPrintJobState picks its title from print_results_flag, so
 * that flag must already be raised when a standings job is made. Current and LockLine fill the
 * running job's state on first use and then hand out the same data.
 */
#include "print/print_state.h"

#include <cstdio>

#include "scoring/standings_ranking.h"

std::int16_t in_print_mode = 0;
std::int16_t print_results_flag = 0;
char prt_name[20] = "";
std::int16_t current_print_page_no = 0;
std::int16_t printed_team_chars = 10;

namespace {
// The innermost running job, or null. Each job keeps the one before it in outer_ and puts it back
// at its end, so jobs must end in the reverse order of their creation.
TStandingsJob* g_job = nullptr;

// Job titles.
constexpr char kResultsTitle[] = "Print Results";
constexpr char kTeamPicksTitle[] = "Print Team Picks";
}  // namespace

TPrintJobState::TPrintJobState() {
  in_print_mode = 1;
  std::snprintf(prt_name, sizeof prt_name, "%s",
                print_results_flag == 1 ? kResultsTitle : kTeamPicksTitle);
}

TPrintJobState::~TPrintJobState() {
  in_print_mode = 0;
}

TStandingsPrintState::TStandingsPrintState() {
  print_results_flag = 1;
}

TStandingsPrintState::~TStandingsPrintState() {
  print_results_flag = 0;
}

struct TStandingsJob::TState {
  TStandingsRanking ranking;
  bool read = false;
  std::string lock_line;
  bool lock_read = false;
};

TStandingsJob::TStandingsJob() : state_(new TState), outer_(g_job) {
  g_job = this;
}

TStandingsJob::~TStandingsJob() {
  g_job = outer_;
  delete state_;
}

const TStandingsRanking* TStandingsJob::Current(const char* file_name,
                                                const std::function<TTieRanks()>& ties,
                                                const TStandingsLayout& layout) {
  if (!g_job) return nullptr;
  if (!g_job->state_->read) {
    g_job->state_->ranking.Load(file_name, ties ? ties() : TTieRanks{}, layout);
    // Set whatever Load returned, so later pages of the job do not try the file again.
    g_job->state_->read = true;
  }
  return &g_job->state_->ranking;
}

const std::string* TStandingsJob::LockLine(const std::function<std::string()>& make) {
  if (!g_job) return nullptr;
  // A separate flag, because an empty line is a valid result and must not be made again.
  if (!g_job->state_->lock_read) {
    g_job->state_->lock_line = make();
    g_job->state_->lock_read = true;
  }
  return &g_job->state_->lock_line;
}
