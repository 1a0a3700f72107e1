/*
 * Holds the settings of a dialog until Execute passes them to the installed backend, whose yes or
 * no becomes IDOK or IDCANCEL. Null texts are stored as empty strings.
 */
#include "framework/dialogs.h"

#include "framework/dialog_service.h"
#include "framework/message_box.h"

TOpenSaveDialog::TData::TData(unsigned long flags, const char* filter, const char* customFilter,
                              const char* initialDir, const char* defExt)
    : Flags(flags),
      Filter(filter ? filter : ""),
      CustomFilter(customFilter ? customFilter : ""),
      InitialDir(initialDir ? initialDir : ""),
      DefExt(defExt ? defExt : "") {}

TFileOpenDialog::TFileOpenDialog(TWindow* parent, TOpenSaveDialog::TData& data)
    : parent_(parent), data_(data) {}

int TFileOpenDialog::Execute() {
  return Dialogs().FileOpenDialog(parent_, data_) ? IDOK : IDCANCEL;
}

TInputDialog::TInputDialog(TWindow* parent, const char* title, const char* prompt, char* buffer,
                           int bufferSize)
    : parent_(parent),
      title_(title ? title : ""),
      prompt_(prompt ? prompt : ""),
      buffer_(buffer),
      bufferSize_(bufferSize) {}

int TInputDialog::Execute() {
  // Without room for even the terminator the backend is not asked, and the caller sees a cancel.
  if (!buffer_ || bufferSize_ < 1) return IDCANCEL;
  return Dialogs().InputDialog(parent_, title_.c_str(), prompt_.c_str(), buffer_, bufferSize_)
             ? IDOK
             : IDCANCEL;
}
