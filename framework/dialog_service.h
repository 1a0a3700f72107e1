// The dialogs the backend shows: typing a text, choosing files and folders,
// choosing among a few ways on or a row of a list, filling in a grid of
// names, reading a table of results.
#pragma once

#include <string>
#include <vector>

#include "framework/dialogs.h"
#include "framework/pool_dialogs.h"
#include "framework/task_dialogs.h"

class TWindow;

class TDialogService {
 public:
  virtual ~TDialogService() = default;

  // On OK the typed text is copied into buffer (bounded, terminated).
  virtual bool InputDialog(TWindow* parent, const char* caption, const char* prompt, char* buffer,
                           int bufferSize) = 0;
  virtual bool FileOpenDialog(TWindow* parent, TOpenSaveDialog::TData& data) = 0;
  virtual bool SaveFileDialog(TWindow* parent, const char* caption, const char* filter,
                              std::string& path) = 0;
  virtual bool FolderDialog(TWindow* parent, const char* caption, std::string& path,
                            bool may_be_new) = 0;
  virtual int ChoiceDialog(TWindow* parent, const char* caption, const char* text,
                           const std::vector<std::string>& choices, bool cancel_is_default) = 0;
  // A list to choose a row of (framework/pool_dialogs.h); a backend without
  // one goes the other way at once.
  virtual int ChooseRow(TWindow* /*parent*/, const TRowChoice& /*choice*/) { return kChoseOther; }
  virtual bool EditTextGrid(TWindow* parent, const TTextGrid& grid,
                            std::vector<std::string>& values,
                            std::vector<std::string>& group_names) = 0;
  virtual bool EditFieldForm(TWindow* parent, const TFieldForm& form,
                             std::vector<std::string>& values) = 0;
  virtual void ShowTable(TWindow* parent, const TTable& table) = 0;
};

// The installed backend's dialogs.
TDialogService& Dialogs();
