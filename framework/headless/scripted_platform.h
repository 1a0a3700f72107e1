// A backend without a screen: a scripted user answers every message box and
// dialog, and everything shown is recorded for tests to look at.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/headless/recording_dc.h"
#include "framework/message_box.h"
#include "framework/platform.h"
#include "framework/print_job.h"  // RunPrintout

struct TMessageRecord {
  std::string text;
  std::string caption;
  unsigned type = 0;
  int answer = 0;
  std::string subject;  // the file the message is about, when it names one
};

struct TInputRecord {
  std::string caption;
  std::string prompt;
  std::string initialText;
  int limit = 0;  // the most bytes the field takes
};

struct TPrintJobRecord {
  std::string title;
  bool prompted = false;
  std::string outputFile;
  std::string suggestedFile;  // the file the print dialog offered
  bool preview = false;       // shown in a preview rather than printed
  TPageOrientation orientation = TPageOrientation::Portrait;
  std::vector<TRecordingDC> pages;  // one per PrintPage call
  std::vector<int> pageNumbers;
};

class TScriptedPlatform : public TPlatform {
 public:
  int MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) override;
  int MessageBoxAbout(TWindow* owner, const char* subject, const char* text, const char* caption,
                      unsigned type) override;
  void Invalidate(TWindow* window, bool erase) override;
  bool InputDialog(TWindow* parent, const char* caption, const char* prompt, char* buffer,
                   int bufferSize) override;
  bool FileOpenDialog(TWindow* parent, TOpenSaveDialog::TData& data) override;
  bool Print(TWindow* parent, TPrinter& printer, TPrintout& printout, bool prompt) override;
  // Runs the work here; with cancelProgress the user has pressed Cancel
  // before it starts.
  void RunWithProgress(TWindow* parent, const char* caption, const char* label,
                       const std::function<void(TProgress&)>& work) override;
  void ShowTable(TWindow* parent, const TTable& table) override;
  std::string Setting(const std::string& key) override;
  void SetSetting(const std::string& key, const std::string& value) override;
  int ChoiceDialog(TWindow* parent, const char* caption, const char* text,
                   const std::vector<std::string>& choices, bool cancel_is_default) override;
  bool FolderDialog(TWindow* parent, const char* caption, std::string& path,
                    bool may_be_new) override;
  int ChooseRow(TWindow* parent, const TRowChoice& choice) override;
  bool EditTextGrid(TWindow* parent, const TTextGrid& grid, std::vector<std::string>& values,
                    std::vector<std::string>& group_names) override;
  bool EditFieldForm(TWindow* parent, const TFieldForm& form,
                     std::vector<std::string>& values) override;
  bool SaveFileDialog(TWindow* parent, const char* caption, const char* filter,
                      std::string& path) override;
  // Recorded as a job that was shown, not printed.
  bool PrintPreview(TWindow* parent, TPrinter& printer, TPrintout& printout) override;
  void SetBusy(bool busy) override;
  int Run(TApplication& app) override;
  // Done at once, result and all, unless deferTasks holds it for RunTasks.
  std::unique_ptr<TBackgroundTask> StartTask(TTaskWork work) override;

  // Background tasks: with deferTasks each is held as it starts, and RunTasks
  // does the work of those not stopped meanwhile, in the order they started,
  // and runs their results; it returns how many results ran.
  bool deferTasks = false;
  int RunTasks();
  int HeldTasks() const;  // held and not stopped
  int tasksStarted = 0;

  // Answers for message boxes, taken in order. When none is queued, an OK box
  // answers IDOK and a question answers defaultQuestionAnswer.
  std::deque<int> answers;
  int defaultQuestionAnswer = IDNO;
  std::vector<TMessageRecord> messages;
  // Called for every message box as it is shown (the batch driver prints it).
  std::function<void(const TMessageRecord&)> onMessage;

  // Input dialogs: nullopt = Cancel, a text = typed text and OK. None queued
  // answers Cancel.
  std::deque<std::optional<std::string>> inputs;
  std::vector<TInputRecord> inputLog;

  // File-open dialog: nullopt = Cancel, a path = chosen (several, one a
  // line, where the dialog takes many). Choosing a file makes its directory
  // current, as the desktop dialog does.
  std::deque<std::optional<std::string>> fileChoices;
  std::vector<std::string> fileDialogOffers;  // the name each dialog offered

  // Printing: each job's pages are painted into recording contexts of
  // pageSize device units. With acceptPrint false the dialog is cancelled.
  TSize pageSize{2400, 3150};
  bool acceptPrint = true;
  std::vector<TPrintJobRecord> printJobs;
  // When set, replaces the recording print (the batch driver prints to PDF).
  std::function<bool(TWindow*, TPrinter&, TPrintout&, bool)> printHandler;

  // Tables shown, in order. onTable, when set, plays the user at each table
  // (it may press its buttons).
  std::vector<TTable> tables;
  // Settings, held in memory.
  std::map<std::string, std::string> settings;
  // Choice boxes: the index to press (-1 closes the box); none queued: -1.
  std::deque<int> choices;
  std::vector<std::string> choiceLog;  // the text of each choice box
  // Row lists: the answer of each (a row, -1 for Cancel, kChoseOther); none
  // queued: kChoseOther, the way a backend without such a list goes.
  std::deque<int> rowChoices;
  std::vector<TRowChoice> rowChoiceLog;
  // Folder dialogs: nullopt = Cancel, a path = chosen. None queued: Cancel.
  std::deque<std::optional<std::string>> folderChoices;
  // Grid dialogs: each answer is the values typed (nullopt = Cancel); the
  // grid's check is run as OK would run it, and a refusal is recorded in
  // gridRefusals (the dialog then counts as cancelled). A value longer than
  // the grid's field_bytes cannot be typed: it is recorded as a refusal too.
  // gridNameAnswers, when one is queued, holds the groups' names typed
  // (else they stay as offered).
  std::deque<std::optional<std::vector<std::string>>> gridAnswers;
  std::vector<TTextGrid> grids;
  std::vector<std::vector<std::string>> gridOffers;  // the values each grid showed
  std::deque<std::vector<std::string>> gridNameAnswers;
  std::vector<std::vector<std::string>> gridNameOffers;  // the group names each grid showed
  std::vector<std::string> gridRefusals;
  // Field forms: each answer is the values typed or chosen (nullopt =
  // Cancel); a value of a chosen field that is not among its choices cannot
  // be chosen and is recorded as a refusal. The check is run as OK runs it,
  // a refusal recorded in formRefusals (the form then counts as cancelled).
  // formPreviews holds the preview line of the values offered, then that of
  // each answer.
  std::deque<std::optional<std::vector<std::string>>> formAnswers;
  std::vector<TFieldForm> forms;
  std::vector<std::vector<std::string>> formOffers;
  std::vector<std::string> formPreviews;
  std::vector<std::string> formRefusals;
  bool cancelProgress = false;
  int progressRuns = 0;
  std::function<void(const TTable&)> onTable;
  // Save dialogs: nullopt = Cancel, a path = chosen. None queued: Cancel.
  std::deque<std::optional<std::string>> saveChoices;
  // Every job's pages, as a print job or a preview paints them.
  TPrintJobRecord RecordJob(TPrinter& printer, TPrintout& printout, bool prompt);

  int invalidations = 0;
  int busyDepth = 0;
  int busyCalls = 0;

  std::vector<std::string> Texts() const;  // the text of every message, in order
  void Clear();

 private:
  struct THeldTask {
    std::shared_ptr<std::atomic<bool>> stop;
    TTaskWork work;
  };

  std::string subject_;  // of the message box being shown
  std::deque<THeldTask> heldTasks_;
};

// The record of a message box answered by script: the next queued answer,
// else IDOK for an OK box and defaultQuestionAnswer for a question.
TMessageRecord answer_by_script(std::deque<int>& answers, int defaultQuestionAnswer,
                                const char* text, const char* caption, unsigned type);
// A choice box answered by script: its text logged, the next queued index
// pressed, else -1 (the box closed).
int choose_by_script(std::deque<int>& choices, std::vector<std::string>& log, const char* text);
