#include "framework/pool_dialogs.h"

#include "framework/platform.h"

std::string Setting(const char* key) {
  return Platform().Setting(key ? key : "");
}

void SetSetting(const char* key, const std::string& value) {
  Platform().SetSetting(key ? key : "", value);
}

int ChooseRow(TWindow* parent, const TRowChoice& choice) {
  return Platform().ChooseRow(parent, choice);
}

int ChoiceDialog(TWindow* parent, const char* caption, const char* text,
                 const std::vector<std::string>& choices) {
  return Platform().ChoiceDialog(parent, caption ? caption : "", text ? text : "", choices);
}

bool FolderDialog(TWindow* parent, const char* caption, std::string& path, bool may_be_new) {
  return Platform().FolderDialog(parent, caption ? caption : "", path, may_be_new);
}

bool EditTextGrid(TWindow* parent, const TTextGrid& grid, std::vector<std::string>& values,
                  std::vector<std::string>& group_names) {
  return Platform().EditTextGrid(parent, grid, values, group_names);
}
