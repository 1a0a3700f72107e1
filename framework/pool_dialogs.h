// Settings that outlive the program, and the dialogs of choosing a folder,
// choosing among a few ways on, and filling in a grid of names.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class TWindow;

// A setting of the user's, kept between runs ("" when never set).
std::string Setting(const char* key);
void SetSetting(const char* key, const std::string& value);

// A box with text, one button per choice and Cancel; returns the index of the
// one pressed, or -1 for Cancel or a box closed. Enter presses the first
// choice, or Cancel when cancel_is_default (for a choice that had better be
// made on purpose).
int ChoiceDialog(TWindow* parent, const char* caption, const char* text,
                 const std::vector<std::string>& choices, bool cancel_is_default = false);

// A list to choose one row of: Open, Cancel, and a button that goes another
// way (such as "Other Folder...").
struct TRowChoice {
  std::string caption;
  std::string heading;  // a line above the list
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
  std::string other;   // the other way's button
  std::string accept;  // the text of the button that takes the row ("" for Open)
};
constexpr int kChoseOther = -2;
// The index of the row chosen, -1 when cancelled, or kChoseOther.
int ChooseRow(TWindow* parent, const TRowChoice& choice);

// Chooses a folder (one may be made in the dialog); path comes in as the
// folder offered and receives the chosen one. False when cancelled. With
// may_be_new a typed folder that does not exist yet is taken too, for the
// caller to make.
bool FolderDialog(TWindow* parent, const char* caption, std::string& path, bool may_be_new = false);

// A grid of text fields in titled groups of labelled rows, with a field for
// each group's own name, and a button that fills the fields from pasted text.
struct TTextGrid {
  struct TGroup {
    std::string title;
    std::vector<std::string> labels;  // one row each
  };
  std::string caption;
  std::string intro;  // a line or two above the groups
  std::vector<TGroup> groups;
  int groups_across = 2;  // groups side by side
  // The most bytes of UTF-8 a field takes (0: no limit); each field then
  // refuses what would go past it and shows the room used.
  std::size_t field_bytes = 0;
  // Each group's own name field: its label and the hint it shows while empty.
  std::string group_name_label;
  std::string group_name_hint;
  // Every field is made wide enough to show this text whole.
  std::string widest_value;
  // Shown under the groups until a field has the focus, when field_bytes is
  // set: what a field holds.
  std::string room_note;
  // The paste button, the caption of the dialog it opens and the line above
  // that dialog's box for the pasted text.
  std::string paste_label;
  std::string paste_caption;
  std::string paste_prompt;
  // Turns pasted text into the values of every field, or says what is wrong
  // (values empty, message set: every bad line). The pasted text stays in
  // its box to be mended.
  std::function<std::vector<std::string>(const std::string& pasted, std::string& message)> paste;
  // Checks the values and the groups' names at OK: empty when they will do,
  // else what is wrong (the dialog stays open, every field as typed).
  std::function<std::string(const std::vector<std::string>& values,
                            const std::vector<std::string>& group_names)>
      check;
};

// Shows the grid over parent with values filled in (one per row of every
// group, in order; group_names one per group). True when closed with OK,
// the fields' texts then in values and group_names.
bool EditTextGrid(TWindow* parent, const TTextGrid& grid, std::vector<std::string>& values,
                  std::vector<std::string>& group_names);

// A form of labelled fields, each typed or chosen from a list, with a line
// under them that follows what is typed.
struct TFieldForm {
  struct TField {
    std::string label;
    std::vector<std::string> choices;  // empty: a text field; else chosen among these
    std::string hint;                  // shown while a text field is empty
  };
  std::string caption;
  std::string intro;  // a line or two above the fields
  std::vector<TField> fields;
  // The line under the fields for the values as they stand (every field's
  // text, or its choice), shown again at every change.
  std::function<std::string(const std::vector<std::string>& values)> preview;
  // Checks the values at OK: empty when they will do, else what is wrong
  // (the dialog stays open, every field as typed).
  std::function<std::string(const std::vector<std::string>& values)> check;
};

// Shows the form over parent with values filled in (one per field; a chosen
// field's value is one of its choices). True when closed with OK, the
// fields' values then in values.
bool EditFieldForm(TWindow* parent, const TFieldForm& form, std::vector<std::string>& values);
