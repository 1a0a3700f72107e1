// The commands of quorvane-batch and the scripted user they run with.
//
// A command lives in its own app/batch_<name>.cpp and registers itself there
// with one line:
//   static const TBatchCommandRegistration kPrint{"print", "print ENTRY.QVR --pdf FILE  ...",
//   &run_print};
#pragma once

#include <string>
#include <vector>

#include "framework/headless/scripted_platform.h"

// Exit statuses of quorvane-batch.
constexpr int kBatchOk = 0;
constexpr int kBatchFailed = 1;  // a message reported a failure, or the command did not complete
constexpr int kBatchUsage = 2;   // no command, an unknown one, or wrong arguments
constexpr int kBatchEndedEarly = 3;  // the program ended at once after a message

class TBatchSession;

// Runs a command with the arguments that follow its name; returns the exit status.
using TBatchCommandFn = int (*)(TBatchSession& session, const std::vector<std::string>& args);

struct TBatchCommand {
  const char* name;
  const char* usage;  // the command's line in the usage text, arguments and what it does
  TBatchCommandFn run;
};

struct TBatchCommandRegistration {
  TBatchCommandRegistration(const char* name, const char* usage, TBatchCommandFn run);
};

// A file the command would write (a printout, a CSV file) that is one of the
// pool's own files is refused before anything is done: says so on standard
// error ("print into" a file of another name) and returns true.
bool refuse_pool_file_name(const std::string& file, const char* write_into);

// Said when a run under a key of its own finds no place for its files.
inline constexpr char kMsgNoScratchFolder[] =
    "quorvane-batch: could not make a temporary folder for the run's files\n";

// Every registered command, by name.
std::vector<TBatchCommand> batch_commands();

// The user of a batch run: every message box goes to standard error as
// "caption: text", every question is answered No (Cancel where it offers
// one), and a message that reports a failure (is_error_caption) marks the run
// as failed.
// Ending the program at once exits with kBatchEndedEarly.
class TBatchSession {
 public:
  TBatchSession();
  ~TBatchSession();
  TBatchSession(const TBatchSession&) = delete;
  TBatchSession& operator=(const TBatchSession&) = delete;

  TScriptedPlatform& ui() { return ui_; }
  bool failed() const { return failed_; }
  // kBatchOk when the command completed and no message reported a failure.
  int status(bool completed) const { return completed && !failed_ ? kBatchOk : kBatchFailed; }

 private:
  class TBatchPlatform : public TScriptedPlatform {
   public:
    int MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) override;
  };
  TBatchPlatform ui_;
  bool failed_ = false;
};
