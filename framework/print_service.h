// Printing: the print dialog and the job it runs, and the preview of the
// same pages.
#pragma once

class TWindow;
class TPrinter;
class TPrintout;

class TPrintService {
 public:
  virtual ~TPrintService() = default;

  virtual bool Print(TWindow* parent, TPrinter& printer, TPrintout& printout, bool prompt) = 0;
  // Shows the pages a print job of the printout would print, with a way to
  // print them. False when the backend has no preview.
  virtual bool PrintPreview(TWindow* /*parent*/, TPrinter& /*printer*/, TPrintout& /*printout*/) {
    return false;
  }
};

// The installed backend's printing.
TPrintService& PrintService();
