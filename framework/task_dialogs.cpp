/*
 * Passes each dialog request on to the task runner or the dialog service, turning a null caption,
 * label or filter into an empty string first; path goes by reference, so the choice reaches the
 * caller.
 */
#include "framework/task_dialogs.h"

#include "framework/dialog_service.h"
#include "framework/task_runner.h"

void RunWithProgress(TWindow* parent, const char* caption, const char* label,
                     const std::function<void(TProgress&)>& work) {
  TaskRunner().RunWithProgress(parent, caption ? caption : "", label ? label : "", work);
}

void ShowTable(TWindow* parent, const TTable& table) {
  Dialogs().ShowTable(parent, table);
}

bool SaveFileDialog(TWindow* parent, const char* caption, const char* filter, std::string& path) {
  return Dialogs().SaveFileDialog(parent, caption ? caption : "", filter ? filter : "", path);
}
