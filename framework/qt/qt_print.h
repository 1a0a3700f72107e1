// Printing a printout on a Qt printer or straight into a PDF file.
#pragma once

#include <string>

class QPrinter;
class TPrintout;

// Gives the printer the printout's job title and orientation.
void qt_prepare_printer(QPrinter& printer, const TPrintout& printout);

// Runs the printout on the printer, one page per printout page. Returns true
// when at least one page was printed.
bool qt_run_print_job(TPrintout& printout, QPrinter& printer);

enum class TPdfResult { Ok, NothingPrinted, WriteFailed };

// Prints the printout into the PDF file on printer. The file is written
// beside its name and takes its place only when it is complete; WriteFailed
// (and the old file as it was) when it could not be written whole.
TPdfResult qt_print_pdf_file(TPrintout& printout, QPrinter& printer, const std::string& pdfFile);
// The same without a dialog, on a printer of its own. Needs a QApplication
// (QT_QPA_PLATFORM=offscreen serves without a display).
TPdfResult qt_print_to_pdf(TPrintout& printout, const std::string& pdfFile);
