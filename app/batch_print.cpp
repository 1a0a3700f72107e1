// quorvane-batch print and print-score: File/Print of one entry and
// Scoring/Print Score, into a PDF file or as plain text, without a dialog.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/batch_commands.h"
#include "core/report_file.h"
#include "print/text_print.h"
#include "sys/directory.h"
#include "sys/scratch_folder.h"
#include "ui/command_ids.h"
#include "ui/my_window.h"
#if QV_WITH_QT
#include "framework/qt/qt_offscreen_app.h"
#include "framework/qt/qt_print.h"
#endif

namespace {

enum class TOutput { Pdf, Text };

struct TPrintRequest {
  TOutput output;
  std::string file;  // as given, relative to the folder the run started in
};

// "--pdf FILE" or "--text FILE" (text only where allowed).
bool parse_output(const std::string& option, const std::string& file, bool text_allowed,
                  TPrintRequest& out) {
  if (file.empty()) return false;
  if (option == "--pdf") {
    out.output = TOutput::Pdf;
  } else if (option == "--text" && text_allowed) {
    out.output = TOutput::Text;
  } else {
    return false;
  }
  out.file = file;
  return true;
}

// A printout never takes the place of one of the pool's files.
bool refuse_pool_file(const TPrintRequest& request) {
  return refuse_pool_file_name(request.file, "print into");
}

// The folder the run started in, kept open so that the run can come back to
// it however deep it lies (its path may be longer than any path may be).
class TStartFolder {
 public:
  TStartFolder() : fd_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~TStartFolder() {
    if (fd_ >= 0) close(fd_);
  }
  TStartFolder(const TStartFolder&) = delete;
  TStartFolder& operator=(const TStartFolder&) = delete;
  bool back() const { return fd_ >= 0 && fchdir(fd_) == 0; }

 private:
  int fd_;
};

// Points the session's print jobs at the requested output. printed becomes
// the number of pages of the last job (0 when nothing could be printed).
void route_print_jobs(TBatchSession& session, const TPrintRequest& request, int& printed) {
  session.ui().printHandler = [&request, &printed](TWindow*, TPrinter& printer, TPrintout& printout,
                                                   bool) {
    printed = 0;
    if (request.output == TOutput::Text) {
      int pages = 0;
      const std::string text = print_to_text(printout, &pages);
      if (pages == 0) return false;
      if (write_report_file(request.file, text) != TReportWrite::Ok) {
        printer.FailedOutputFile = request.file;
        return false;
      }
      printed = pages;
      return true;
    }
#if QV_WITH_QT
    const TPdfResult result = qt_print_to_pdf(printout, printer.OutputFileName);
    if (result == TPdfResult::WriteFailed) printer.FailedOutputFile = printer.OutputFileName;
    if (result == TPdfResult::Ok) printed = 1;
    return printed > 0;
#else
    std::fputs("quorvane-batch: this build prints no PDF files (built without Qt)\n", stderr);
    return false;
#endif
  };
}

int finish(TBatchSession& session, const TPrintRequest& request, int printed) {
  if (printed == 0) {
    std::fprintf(stderr, "quorvane-batch: nothing was printed into %s\n", request.file.c_str());
    return kBatchFailed;
  }
  std::printf("Printed into %s\n", request.file.c_str());
  return session.status(true);
}

int run_print_score(TBatchSession& session, const std::vector<std::string>& args) {
  TPrintRequest request;
  std::string key;
  bool output = false;
  bool usage = args.size() != 2 && args.size() != 4;
  for (std::size_t i = 0; !usage && i + 1 < args.size(); i += 2) {
    if (args[i] == "--key" && key.empty() && !args[i + 1].empty())
      key = args[i + 1];
    else if (!output && parse_output(args[i], args[i + 1], true, request))
      output = true;
    else
      usage = true;
  }
  if (usage || !output) {
    std::fputs("quorvane-batch: print-score takes [--key FILE] --pdf FILE or --text FILE\n",
               stderr);
    return kBatchUsage;
  }
  if (refuse_pool_file(request)) return kBatchUsage;
  // Under a key of its own the run keeps its lists and standings out of the
  // pool folder.
  std::optional<TScratchFolder> scratch;
  if (!key.empty() && !scratch.emplace().ok()) {
    std::fputs(kMsgNoScratchFolder, stderr);
    return kBatchFailed;
  }
#if QV_WITH_QT
  TQtOffscreenApp qt;
#endif
  TMyWindow window;
  if (!key.empty()) {
    window.hypothetical_key_file = key;
    window.hypothetical_run_folder = scratch->path();
  }
  int printed = 0;
  route_print_jobs(session, request, printed);
  if (window.Printer) window.Printer->OutputFileName = request.file;
  window.HandleCommand(CM_SCOREPRINT);
  if (window.scoring_done != 1) {
    std::fputs("quorvane-batch: scoring did not complete\n", stderr);
    return kBatchFailed;
  }
  return finish(session, request, printed);
}

int run_print(TBatchSession& session, const std::vector<std::string>& args) {
  TPrintRequest request;
  if (args.size() != 3 || args[0].empty() || !parse_output(args[1], args[2], false, request)) {
    std::fputs("quorvane-batch: print takes ENTRY.QVR --pdf FILE\n", stderr);
    return kBatchUsage;
  }
  if (refuse_pool_file(request)) return kBatchUsage;
#if QV_WITH_QT
  TQtOffscreenApp qt;
#endif
  TMyWindow window;
  // File/Open, with the entry chosen in the dialog: the dialog makes the
  // entry's folder current, so it is given the bare name from there. Names
  // stay relative, and work in a folder of any depth.
  const TStartFolder start;
  const std::string& entry = args[0];
  const std::size_t slash = entry.rfind('/');
  if (slash != std::string::npos &&
      !change_dir(slash == 0 ? "/" : entry.substr(0, slash).c_str())) {
    std::fprintf(stderr, "quorvane-batch: could not open %s\n", entry.c_str());
    return kBatchFailed;
  }
  session.ui().fileChoices.push_back(slash == std::string::npos ? entry : entry.substr(slash + 1));
  window.HandleCommand(CM_FILEOPEN);
  const bool opened = !session.failed() && window.file_was_loaded == 1;
  if (!start.back() || !opened) {
    std::fprintf(stderr, "quorvane-batch: could not open %s\n", entry.c_str());
    return kBatchFailed;
  }
  int printed = 0;
  route_print_jobs(session, request, printed);
  if (window.Printer) window.Printer->OutputFileName = request.file;
  window.HandleCommand(CM_FILEPRINT);
  return finish(session, request, printed);
}

const TBatchCommandRegistration kPrintScore{
    "print-score",
    "print-score [--key FILE] --pdf FILE | --text FILE\n"
    "                         Scoring/Print Score: a scoring run, then the ranked standings "
    "into a PDF file, or as plain text (pages separated by form feeds); --key: under the key "
    "FILE instead of RESULT.QVR, writing nothing into the pool folder",
    &run_print_score};

const TBatchCommandRegistration kPrint{
    "print", "print ENTRY.QVR --pdf FILE  File/Open of the entry, then File/Print into a PDF file",
    &run_print};

}  // namespace
