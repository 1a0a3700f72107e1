/*
 * Forwards free functions to the installed backend's settings and dialog services, so callers need
 * not fetch a service themselves. Each call looks the service up afresh and therefore needs a
 * platform installed. Answers and changed reference arguments come straight from the backend.
 */
#include "framework/pool_dialogs.h"

#include "framework/dialog_service.h"
#include "framework/settings_store.h"

std::string Setting(const char* key) {
  // A null key becomes an empty one, as a std::string must not be built from null.
  return SettingsStore().Setting(key ? key : "");
}

void SetSetting(const char* key, const std::string& value) {
  SettingsStore().SetSetting(key ? key : "", value);
}

int ChooseRow(TWindow* parent, const TRowChoice& choice) {
  return Dialogs().ChooseRow(parent, choice);
}

int ChoiceDialog(TWindow* parent, const char* caption, const char* text,
                 const std::vector<std::string>& choices, bool cancel_is_default) {
  // Null texts are replaced here, so backends receive valid strings for both.
  return Dialogs().ChoiceDialog(parent, caption ? caption : "", text ? text : "", choices,
                                cancel_is_default);
}

bool FolderDialog(TWindow* parent, const char* caption, std::string& path, bool may_be_new) {
  return Dialogs().FolderDialog(parent, caption ? caption : "", path, may_be_new);
}

bool EditTextGrid(TWindow* parent, const TTextGrid& grid, std::vector<std::string>& values,
                  std::vector<std::string>& group_names) {
  return Dialogs().EditTextGrid(parent, grid, values, group_names);
}

bool EditFieldForm(TWindow* parent, const TFieldForm& form, std::vector<std::string>& values) {
  return Dialogs().EditFieldForm(parent, form, values);
}
