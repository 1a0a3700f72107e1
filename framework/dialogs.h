// Modal dialogs: the one-line input dialog and the file-open dialog.
#pragma once

#include <string>
#include <vector>

class TWindow;

class TOpenSaveDialog {
 public:
  // Settings of a file dialog; they live as long as their owner, so the
  // dialog remembers the last chosen name.
  struct TData {
    TData(unsigned long flags, const char* filter, const char* customFilter = nullptr,
          const char* initialDir = nullptr, const char* defExt = nullptr);
    unsigned long Flags;
    std::string Filter;        // "Description|pattern|" pairs
    std::string CustomFilter;  // empty: none
    std::string InitialDir;    // empty: the current directory
    std::string DefExt;        // appended to a typed name without an extension
    std::string FileName;      // in: the name offered; out: the chosen name (full path)
    // out: every name chosen (full paths), FileName the first; more than one
    // only with OFN_ALLOWMULTISELECT.
    std::vector<std::string> FileNames;
  };
};

constexpr unsigned long OFN_HIDEREADONLY = 0x0004;
constexpr unsigned long OFN_ALLOWMULTISELECT = 0x0200;
constexpr unsigned long OFN_FILEMUSTEXIST = 0x1000;

class TFileOpenDialog {
 public:
  TFileOpenDialog(TWindow* parent, TOpenSaveDialog::TData& data);
  // IDOK when a file was chosen (data.FileName holds its path), else IDCANCEL.
  // Choosing a file makes its directory the current directory.
  int Execute();

 private:
  TWindow* parent_;
  TOpenSaveDialog::TData& data_;
};

class TInputDialog {
 public:
  // buffer holds the initial text and receives the typed text, at most
  // bufferSize - 1 bytes and always terminated.
  TInputDialog(TWindow* parent, const char* title, const char* prompt, char* buffer,
               int bufferSize);
  // IDOK when closed with OK, else IDCANCEL; the buffer changes only on OK.
  int Execute();

 private:
  TWindow* parent_;
  std::string title_;
  std::string prompt_;
  char* buffer_;
  int bufferSize_;
};
