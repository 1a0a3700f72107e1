#include "framework/task_dialogs.h"

#include "framework/platform.h"

void RunWithProgress(TWindow* parent, const char* caption, const char* label,
                     const std::function<void(TProgress&)>& work) {
  Platform().RunWithProgress(parent, caption ? caption : "", label ? label : "", work);
}

void ShowTable(TWindow* parent, const TTable& table) {
  Platform().ShowTable(parent, table);
}

bool SaveFileDialog(TWindow* parent, const char* caption, const char* filter, std::string& path) {
  return Platform().SaveFileDialog(parent, caption ? caption : "", filter ? filter : "", path);
}
