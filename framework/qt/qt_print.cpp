#include "framework/qt/qt_print.h"

#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "framework/busy_cursor.h"
#include "framework/print_job.h"
#include "framework/printer.h"
#include "framework/qt/qt_dc.h"
#include "framework/qt/qt_platform.h"
#include "framework/qt/qt_text.h"
#include "sys/file_output.h"

namespace {

void set_pdf_output(QPrinter& printer, const std::string& pdfFile) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(qt_text(pdfFile.c_str()));
}

}  // namespace

void qt_prepare_printer(QPrinter& printer, const TPrintout& printout) {
  printer.setDocName(qt_text(printout.GetTitle().c_str()));
  printer.setPageOrientation(printout.Orientation() == TPageOrientation::Landscape
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait);
}

bool qt_run_print_job(TPrintout& printout, QPrinter& printer) {
  printer.setDocName(qt_text(printout.GetTitle().c_str()));
  // Opening the painter starts the document: a printout without pages
  // prints nothing at all.
  if (!printout.HasPage(1)) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The painter's origin is the top-left corner of the printable area.
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  const TSize pageSize(area.width(), area.height());
  std::optional<TQtDC> dc;
  const int printed = RunPrintout(
      printout,
      [&](int pageNo) -> TDC* {
        if (pageNo > 1 && !printer.newPage()) return nullptr;
        painter.setClipping(false);
        painter.resetTransform();
        dc.emplace(painter, TQtDC::kPrinterTextLeading);
        return &*dc;
      },
      pageSize);
  painter.end();
  return printed > 0;
}

namespace {

// A PDF document is complete when it ends with its end-of-file marker; a
// full disk cuts it short.
bool complete_pdf(const std::string& file) {
  std::FILE* fh = std::fopen(file.c_str(), "rb");
  if (!fh) return false;
  char tail[16] = {};
  std::size_t got = 0;
  if (std::fseek(fh, -static_cast<long>(sizeof tail), SEEK_END) == 0 ||
      std::fseek(fh, 0, SEEK_SET) == 0)
    got = std::fread(tail, 1, sizeof tail, fh);
  const bool read_ok = !std::ferror(fh);
  std::fclose(fh);
  const std::string end(tail, got);
  return read_ok && end.find("%%EOF") != std::string::npos;
}

}  // namespace

TPdfResult qt_print_pdf_file(TPrintout& printout, QPrinter& printer, const std::string& pdfFile) {
  // Written beside the file and put in its place only when complete: a
  // failed job leaves the old file as it was.
  TPendingPath pending(pdfFile);
  if (!pending.ok()) return TPdfResult::WriteFailed;
  set_pdf_output(printer, pending.path());
  const bool printed = qt_run_print_job(printout, printer);
  set_pdf_output(printer, pdfFile);
  if (!printed) return TPdfResult::NothingPrinted;
  if (printer.printerState() == QPrinter::Error || !complete_pdf(pending.path()) ||
      !pending.commit())
    return TPdfResult::WriteFailed;
  return TPdfResult::Ok;
}

TPdfResult qt_print_to_pdf(TPrintout& printout, const std::string& pdfFile) {
  QPrinter printer(QPrinter::HighResolution);
  qt_prepare_printer(printer, printout);
  return qt_print_pdf_file(printout, printer, pdfFile);
}

bool TQtPlatform::Print(TWindow* parent, TPrinter& printer, TPrintout& printout, bool prompt) {
  QPrinter qprinter(QPrinter::HighResolution);
  qt_prepare_printer(qprinter, printout);
  printer.FailedOutputFile.clear();
  if (!printer.OutputFileName.empty()) {
    set_pdf_output(qprinter, printer.OutputFileName);
  } else if (prompt) {
    // Printed to a file, the pages go where the caller suggests (the pool's
    // folder), not to Qt's choice of the home folder. With no printer to
    // choose, printing to a file is all the dialog offers.
    const QString suggested = qt_text(printer.SuggestedFileName.c_str());
    if (!suggested.isEmpty() && QPrinterInfo::availablePrinters().isEmpty())
      qprinter.setOutputFileName(suggested);
    QPrintDialog dialog(&qprinter, DialogParent(parent));
    if (!suggested.isEmpty()) {
      QTimer::singleShot(0, &dialog, [&dialog, suggested] {
        if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
          file->setText(suggested);
      });
    }
    int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
    printout.GetDialogInfo(minPage, maxPage, fromPage, toPage);
    if (minPage > 0 && maxPage >= minPage) {
      dialog.setMinMax(minPage, maxPage);
    } else {
      dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    }
    if (dialog.exec() != QDialog::Accepted) return false;
  }
  TBusyCursor busy;
  const std::string file = qprinter.outputFileName().toStdString();
  if (file.empty()) return qt_run_print_job(printout, qprinter);
  const TPdfResult result = qt_print_pdf_file(printout, qprinter, file);
  if (result == TPdfResult::WriteFailed) printer.FailedOutputFile = file;
  return result == TPdfResult::Ok;
}

bool TQtPlatform::PrintPreview(TWindow* parent, TPrinter& /*printer*/, TPrintout& printout) {
  QPrinter qprinter(QPrinter::HighResolution);
  qt_prepare_printer(qprinter, printout);
  QPrintPreviewDialog dialog(&qprinter, DialogParent(parent));
  dialog.setWindowTitle(qt_text(printout.GetTitle().c_str()));
  // Every page is drawn by the same job that prints it; the dialog's Print
  // button runs it on the printer chosen.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* p) {
    TBusyCursor busy;
    qt_run_print_job(printout, *p);
  });
  if (QWidget* main = DialogParent(parent)) dialog.resize(main->size() * 9 / 10);
  RunDialog(dialog);
  return true;
}
