// Printer and printout: a print job runs a printout page by page.
#pragma once

#include <string>

#include "framework/dc.h"
#include "framework/geometry.h"

class TWindow;

enum class TPageOrientation { Portrait, Landscape };

class TPrintout {
 public:
  explicit TPrintout(const char* title);
  virtual ~TPrintout() = default;

  // Called by the job before the first page with the page's surface and size.
  virtual void SetPrintParams(TDC* dc, TSize pageSize);
  virtual void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage);
  virtual void BeginPrinting() {}
  virtual void BeginDocument(int /*startPage*/, int /*endPage*/, unsigned /*flags*/) {}
  virtual bool HasPage(int pageNumber);
  // Paints page pageNumber; rect is the area to paint, in device units.
  virtual void PrintPage(int pageNumber, TRect& rect, unsigned flags) = 0;
  virtual void EndDocument() {}
  virtual void EndPrinting() {}
  // The orientation a job starts with; the print dialog may change it.
  virtual TPageOrientation Orientation() const { return TPageOrientation::Portrait; }

  // Pages are never printed in bands here; the print commands still ask for it.
  void SetBanding(bool /*banding*/) {}
  const std::string& GetTitle() const { return Title; }

 protected:
  std::string Title;
  TDC* DC = nullptr;
  TSize PageSize;
};

class TPrinter {
 public:
  TPrinter() = default;
  // Runs one print job; with prompt the print dialog comes first. Returns
  // true when the job was printed.
  bool Print(TWindow* parent, TPrintout& printout, bool prompt);
  // Shows the pages Print would print, with a way to print them. Returns true
  // when the backend has a preview.
  bool Preview(TWindow* parent, TPrintout& printout);

  // When set, jobs go straight into this PDF file without a dialog.
  std::string OutputFileName;
  // The file the print dialog offers for printing to a file (a full path),
  // or empty for the backend's own choice.
  std::string SuggestedFileName;
  // After a job into a file: the file that could not be written whole (it
  // keeps what it held before), or empty.
  std::string FailedOutputFile;
};
