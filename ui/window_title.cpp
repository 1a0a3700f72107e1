/*
 * Joins the window's file name and contestant names into one title, paired with whether edits are
 * unsaved.
 */
#include "ui/window_title.h"

#include <cstring>

#include "core/file_names.h"
#include "core/messages.h"
#include "ui/my_window.h"

namespace {

constexpr char kNewEntry[] = "New entry";

}  // namespace

std::string document_name(const char* first_name, const char* last_name, const char* file_name) {
  // The first name alone marks the key, so the file name passed in is ignored here.
  if (is_key_name(first_name)) return std::string(qv_key_file) + " - " + kCaptionResultKey;
  std::string names = first_name;
  // With no first name, the last name goes in without a leading space.
  if (last_name[0]) names += names.empty() ? last_name : std::string(" ") + last_name;
  std::string name = file_name;
  if (!names.empty()) name += name.empty() ? names : " - " + names;
  return name.empty() ? kNewEntry : name;
}

TDocumentTitle TMyWindow::DocumentTitle() const {
  return {document_name(first_name, last_name, last_file_name), not_saved_data == 1};
}
