// A printout of lines of fixed-width text (a report), as many lines to a page
// as fit, scaled to the width of the longest line.
#pragma once

#include <string>
#include <vector>

#include "framework/printer.h"

class TLinesPrintout : public TPrintout {
 public:
  TLinesPrintout(const char* title, std::vector<std::string> lines);

  void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
  bool HasPage(int pageNumber) override;
  void PrintPage(int pageNumber, TRect& rect, unsigned flags) override;

  static constexpr int kLinesPerPage = 60;

 private:
  std::vector<std::string> lines_;
  int width_ = 80;  // characters of the longest line
};

// The lines of a text, without their line ends.
std::vector<std::string> split_lines(const std::string& text);
