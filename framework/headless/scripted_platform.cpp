/*
 * Plays the user for every service of the platform without a screen. Each dialog first logs what
 * it was offered where a log is kept for it, then takes the front entry of its own answer queue;
 * an empty queue gives a fixed default, mostly a cancel. Output parameters are left alone when a
 * dialog is cancelled, and the queues are consumed strictly in call order, so answers must be
 * queued before the code under test runs. Printing paints into recorded pages, and background work
 * runs on the calling thread, either at once or when RunTasks is called.
 */
#include "framework/headless/scripted_platform.h"

#include <algorithm>
#include <cstdio>

#include "framework/message_box.h"
#include "sys/directory.h"

TMessageRecord answer_by_script(std::deque<int>& answers, int defaultQuestionAnswer,
                                const char* text, const char* caption, unsigned type) {
  TMessageRecord rec{text ? text : "", caption ? caption : "", type, IDOK};
  // The mask drops the icon and default-button bits: 0x124 (yes/no, question icon, second button)
  // leaves 0x04, MB_YESNO.
  const unsigned buttons = type & MB_TYPEMASK;
  // A queued answer is used up by a box of any type, a plain OK box included, so a script must
  // count those boxes too.
  if (!answers.empty()) {
    rec.answer = answers.front();
    answers.pop_front();
  } else if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) {
    rec.answer = defaultQuestionAnswer;
  }
  return rec;
}

int TScriptedPlatform::MessageBox(TWindow*, const char* text, const char* caption, unsigned type) {
  messages.push_back(answer_by_script(answers, defaultQuestionAnswer, text, caption, type));
  messages.back().subject = subject_;
  // The callback runs after the record is stored with its subject and answer, so it sees the
  // complete entry.
  if (onMessage) onMessage(messages.back());
  return messages.back().answer;
}

int TScriptedPlatform::MessageBoxAbout(TWindow* owner, const char* subject, const char* text,
                                       const char* caption, unsigned type) {
  subject_ = subject ? subject : "";
  // Through MessageBox, which a scripted user may answer in its own way.
  const int answer = MessageBox(owner, text, caption, type);
  // Cleared so that a later plain MessageBox is not recorded with this subject.
  subject_.clear();
  return answer;
}

void TScriptedPlatform::Invalidate(TWindow*, bool) {
  ++invalidations;
}

bool TScriptedPlatform::InputDialog(TWindow*, const char* caption, const char* prompt, char* buffer,
                                    int bufferSize) {
  // The limit is one less than the buffer, which leaves a byte for the terminating null.
  inputLog.push_back(
      {caption ? caption : "", prompt ? prompt : "", buffer ? buffer : "", bufferSize - 1});
  if (inputs.empty()) return false;
  std::optional<std::string> answer = inputs.front();
  inputs.pop_front();
  if (!answer || !buffer || bufferSize < 1) return false;
  // Longer text is cut to fit and still terminated: with bufferSize 4, "hello" is stored as "hel".
  std::snprintf(buffer, static_cast<std::size_t>(bufferSize), "%s", answer->c_str());
  return true;
}

bool TScriptedPlatform::FileOpenDialog(TWindow*, TOpenSaveDialog::TData& data) {
  fileDialogOffers.push_back(data.FileName);
  // Up to the two cancel returns data is unchanged; FileNames is cleared only once a choice is
  // known.
  if (fileChoices.empty()) return false;
  std::optional<std::string> choice = fileChoices.front();
  fileChoices.pop_front();
  if (!choice) return false;
  // A choice of several files is their paths, one a line.
  data.FileNames.clear();
  std::size_t from = 0;
  while (from <= choice->size()) {
    // When no newline is left, find returns npos and min turns it into the size, so the last path
    // ends at the end of the text. "a\nb" gives ends 1 and 3; from then becomes 4 and the loop
    // stops. Blank lines are skipped by the test below.
    const std::size_t end = std::min(choice->find('\n', from), choice->size());
    if (end > from) data.FileNames.push_back(choice->substr(from, end - from));
    from = end + 1;
  }
  if (data.FileNames.empty()) return false;
  // A dialog that takes one file keeps just the first path of the script's choice.
  if (!(data.Flags & OFN_ALLOWMULTISELECT)) data.FileNames.resize(1);
  *choice = data.FileNames.front();
  data.FileName = *choice;
  const std::size_t sep = choice->find_last_of('/');
  // The first file decides the directory: "/tmp/a.txt" makes "/tmp" current, "/a.txt" makes "/"
  // current, and a bare name changes nothing.
  if (sep != std::string::npos) change_dir(sep == 0 ? "/" : choice->substr(0, sep).c_str());
  return true;
}

void TScriptedPlatform::RunWithProgress(TWindow*, const char*, const char*,
                                        const std::function<void(TProgress&)>& work) {
  ++progressRuns;
  TProgress progress;
  // Set before the work starts, so work that checks the flag sees the cancel at its first look.
  progress.cancel = cancelProgress;
  work(progress);
}

std::unique_ptr<TBackgroundTask> TScriptedPlatform::StartTask(TTaskWork work) {
  ++tasksStarted;
  // The flag is shared between the returned handle and the held task, so either may go away first.
  auto stop = std::make_shared<std::atomic<bool>>(false);
  if (deferTasks) {
    heldTasks_.push_back({stop, std::move(work)});
  } else if (TTaskResult result = work(*stop)) {
    result();
  }
  return std::make_unique<TStoppingTask>(std::move(stop));
}

int TScriptedPlatform::RunTasks() {
  int results = 0;
  while (!heldTasks_.empty()) {
    // Taken off the queue before it runs, because the work or its result may start further tasks;
    // those join the end and are run by this same loop.
    THeldTask task = std::move(heldTasks_.front());
    heldTasks_.pop_front();
    if (*task.stop) continue;
    TTaskResult result = task.work(*task.stop);
    // The flag is read again because the work itself may have led to a stop; the result is then
    // dropped and not counted.
    if (result && !*task.stop) {
      result();
      ++results;
    }
  }
  return results;
}

int TScriptedPlatform::HeldTasks() const {
  int n = 0;
  // Stopped tasks stay in the queue until RunTasks discards them, so the queue's size would count
  // too many.
  for (const THeldTask& task : heldTasks_) n += *task.stop ? 0 : 1;
  return n;
}

std::string TScriptedPlatform::Setting(const std::string& key) {
  // Looked up with find, since operator[] would add an entry for a key that was merely asked for.
  const auto it = settings.find(key);
  return it == settings.end() ? "" : it->second;
}

void TScriptedPlatform::SetSetting(const std::string& key, const std::string& value) {
  settings[key] = value;
}

int choose_by_script(std::deque<int>& choices, std::vector<std::string>& log, const char* text) {
  log.push_back(text ? text : "");
  if (choices.empty()) return -1;
  const int answer = choices.front();
  choices.pop_front();
  return answer;
}

int TScriptedPlatform::ChoiceDialog(TWindow*, const char*, const char* text,
                                    const std::vector<std::string>&, bool) {
  return choose_by_script(choices, choiceLog, text);
}

int TScriptedPlatform::ChooseRow(TWindow*, const TRowChoice& choice) {
  rowChoiceLog.push_back(choice);
  // The default is kChoseOther (-2), distinct from the -1 a script queues for Cancel.
  if (rowChoices.empty()) return kChoseOther;
  const int answer = rowChoices.front();
  rowChoices.pop_front();
  return answer;
}

bool TScriptedPlatform::FolderDialog(TWindow*, const char*, std::string& path, bool) {
  if (folderChoices.empty()) return false;
  std::optional<std::string> choice = folderChoices.front();
  folderChoices.pop_front();
  if (!choice) return false;
  path = *choice;
  return true;
}

bool TScriptedPlatform::EditTextGrid(TWindow*, const TTextGrid& grid,
                                     std::vector<std::string>& values,
                                     std::vector<std::string>& group_names) {
  grids.push_back(grid);
  gridOffers.push_back(values);
  gridNameOffers.push_back(group_names);
  if (gridAnswers.empty()) return false;
  std::optional<std::vector<std::string>> answer = gridAnswers.front();
  gridAnswers.pop_front();
  // Names are worked on in a copy, so a refusal leaves the caller's group_names as offered.
  std::vector<std::string> names = group_names;
  // Taken before the cancel test below, so a cancelled answer still uses up its names and the two
  // queues stay in step.
  if (!gridNameAnswers.empty()) {
    names = gridNameAnswers.front();
    gridNameAnswers.pop_front();
  }
  if (!answer) return false;
  if (grid.field_bytes > 0)
    for (const std::string& v : *answer)
      if (v.size() > grid.field_bytes) {
        gridRefusals.push_back("too long to type: " + v);
        return false;
      }
  if (grid.check) {
    const std::string refusal = grid.check(*answer, names);
    if (!refusal.empty()) {
      gridRefusals.push_back(refusal);
      return false;
    }
  }
  values = *answer;
  group_names = names;
  return true;
}

bool TScriptedPlatform::EditFieldForm(TWindow*, const TFieldForm& form,
                                      std::vector<std::string>& values) {
  forms.push_back(form);
  formOffers.push_back(values);
  // The offered values are previewed even when no answer is queued.
  if (form.preview) formPreviews.push_back(form.preview(values));
  if (formAnswers.empty()) return false;
  std::optional<std::vector<std::string>> answer = formAnswers.front();
  formAnswers.pop_front();
  if (!answer) return false;
  // A short answer is filled up with empty texts and a long one cut, so the loop below can index
  // by field. An empty text put in for a field with choices is refused unless it is among them.
  answer->resize(form.fields.size());
  for (std::size_t i = 0; i < form.fields.size(); ++i) {
    const std::vector<std::string>& choices = form.fields[i].choices;
    if (!choices.empty() &&
        std::find(choices.begin(), choices.end(), (*answer)[i]) == choices.end()) {
      formRefusals.push_back("not a choice: " + (*answer)[i]);
      return false;
    }
  }
  // Reached once every chosen value is valid, but before the check, so a refused answer may still
  // leave its preview.
  if (form.preview) formPreviews.push_back(form.preview(*answer));
  if (form.check) {
    const std::string refusal = form.check(*answer);
    if (!refusal.empty()) {
      formRefusals.push_back(refusal);
      return false;
    }
  }
  values = *answer;
  return true;
}

void TScriptedPlatform::ShowTable(TWindow*, const TTable& table) {
  tables.push_back(table);
  if (onTable) onTable(tables.back());
}

bool TScriptedPlatform::SaveFileDialog(TWindow*, const char*, const char*, std::string& path) {
  if (saveChoices.empty()) return false;
  std::optional<std::string> choice = saveChoices.front();
  saveChoices.pop_front();
  if (!choice) return false;
  path = *choice;
  return true;
}

TPrintJobRecord TScriptedPlatform::RecordJob(TPrinter& printer, TPrintout& printout, bool prompt) {
  TPrintJobRecord job;
  job.title = printout.GetTitle();
  job.prompted = prompt;
  job.outputFile = printer.OutputFileName;
  job.suggestedFile = printer.SuggestedFileName;
  job.orientation = printout.Orientation();
  // A cancelled print is still recorded, with its title and files but no pages.
  if (prompt && !acceptPrint) return job;
  // Up to 64 pages can be added without moving those already recorded, whose addresses the
  // callback hands out.
  job.pages.reserve(64);
  RunPrintout(
      printout,
      [&job](int pageNo) -> TDC* {
        job.pages.emplace_back();
        job.pageNumbers.push_back(pageNo);
        return &job.pages.back();
      },
      pageSize);
  return job;
}

bool TScriptedPlatform::Print(TWindow* parent, TPrinter& printer, TPrintout& printout,
                              bool prompt) {
  // A handler takes over entirely: nothing is added to printJobs and acceptPrint is not consulted
  // here.
  if (printHandler) return printHandler(parent, printer, printout, prompt);
  printJobs.push_back(RecordJob(printer, printout, prompt));
  return !(prompt && !acceptPrint);
}

bool TScriptedPlatform::PrintPreview(TWindow*, TPrinter& printer, TPrintout& printout) {
  // Passing false for prompt means acceptPrint cannot cancel a preview.
  printJobs.push_back(RecordJob(printer, printout, false));
  printJobs.back().preview = true;
  return true;
}

void TScriptedPlatform::SetBusy(bool busy) {
  // Depth follows nesting while busyCalls counts starts: two nested busy spans end with depth 0
  // and two calls.
  busyDepth += busy ? 1 : -1;
  if (busy) ++busyCalls;
}

int TScriptedPlatform::Run(TApplication&) {
  // There are no events to wait for, so the loop ends at once with a success status.
  return 0;
}

std::vector<std::string> TScriptedPlatform::Texts() const {
  std::vector<std::string> out;
  for (const auto& m : messages) out.push_back(m.text);
  return out;
}

// Queued answers, settings and held tasks survive this, and so does busyDepth, which a pending
// SetBusy(false) still has to bring down.
void TScriptedPlatform::Clear() {
  messages.clear();
  inputLog.clear();
  fileDialogOffers.clear();
  printJobs.clear();
  tables.clear();
  choiceLog.clear();
  invalidations = 0;
  busyCalls = 0;
}
