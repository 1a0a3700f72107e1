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

// Prints the printout into the PDF file without a dialog. Needs a
// QApplication (QT_QPA_PLATFORM=offscreen serves without a display).
bool qt_print_to_pdf(TPrintout& printout, const std::string& pdfFile);
