#include "sys/line_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/test_pool.h"
#include "ui/my_window.h"

namespace {

std::vector<std::string> text_lines(const std::string& content, std::size_t size) {
  TestPool pool;
  pool.write("F.TXT", content);
  std::FILE* fh = open_input("F.TXT");
  std::vector<std::string> out;
  std::vector<char> buf(size);
  while (read_text_line(fh, buf.data(), size)) out.emplace_back(buf.data());
  std::fclose(fh);
  return out;
}

TEST(LineReader, CarriageReturnBeforeLineFeedIsDropped) {
  using V = std::vector<std::string>;
  EXPECT_EQ(text_lines("A\r\nB\nC", 99), (V{"A\n", "B\n", "C"}));
  EXPECT_EQ(text_lines("A\rB\r\n", 99), (V{"A\rB\n"}));
  // The CR LF of a line that fills the buffer exactly is still one line end.
  EXPECT_EQ(text_lines("ABC\r\nD\r\n", 5), (V{"ABC\n", "D\n"}));
  EXPECT_EQ(text_lines("ABCD\r\n", 5), (V{"ABCD", "\n"}));
}

TEST(LineReader, LongEntryLineArrivesInPieces) {
  TestPool pool;
  pool.write("F.TXT", std::string(120, 'x') + "\n");
  TMyWindow w;
  std::FILE* fh = open_input("F.TXT");
  char buf[200];
  ASSERT_EQ(w.read_one_text_line(fh, buf), 1);
  EXPECT_EQ(std::strlen(buf), 98u);
  ASSERT_EQ(w.read_one_text_line(fh, buf), 1);
  EXPECT_EQ(std::string(buf), std::string(22, 'x') + "\n");
  pool.ui.Clear();
  EXPECT_EQ(w.read_one_text_line(fh, buf), 0);
  std::fclose(fh);
  ASSERT_EQ(pool.ui.messages.size(), 1u);
  EXPECT_EQ(pool.ui.messages[0].text, "Unexpected end of file");
  EXPECT_EQ(pool.ui.messages[0].caption, "File Error");
  EXPECT_EQ(pool.ui.messages[0].type, 0x30u);
}

TEST(LineReader, WholeLinesKeepTheirStart) {
  TestPool pool;
  pool.write("F.TXT", std::string(40, 'a') + "\r\nshort\r\n\nlast");
  std::FILE* fh = open_input("F.TXT");
  char buf[20];
  std::vector<std::string> got;
  while (read_whole_line(fh, buf, sizeof buf)) got.emplace_back(buf);
  std::fclose(fh);
  EXPECT_EQ(got, (std::vector<std::string>{std::string(19, 'a'), "short", "", "last"}));
}

TEST(LineReader, OnlyRegularFilesOpen) {
  TestPool pool;
  pool.write("F.TXT", "x\n");
  mkdir(pool.path("DIR.QVR").c_str(), 0755);
  mkfifo(pool.path("PIPE.QVR").c_str(), 0644);
  std::FILE* fh = open_input("F.TXT");
  EXPECT_NE(fh, nullptr);
  if (fh) std::fclose(fh);
  EXPECT_EQ(open_input("DIR.QVR"), nullptr);
  EXPECT_EQ(open_input("PIPE.QVR"), nullptr);  // would block a plain open
  EXPECT_EQ(open_input("MISSING.QVR"), nullptr);
  EXPECT_EQ(open_input(""), nullptr);
}

}  // namespace
