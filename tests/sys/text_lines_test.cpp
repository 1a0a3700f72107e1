// The one line reader, from a stream and from memory.
#include "sys/text_lines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support/test_folder.h"
#include "sys/file_input.h"

namespace {

std::vector<std::string> text_lines(const std::string& content, std::size_t size) {
  TTextReader reader(content);
  std::vector<std::string> out;
  std::vector<char> buf(size);
  while (reader.read_line(buf.data(), size)) out.emplace_back(buf.data());
  return out;
}

TEST(TextReader, CarriageReturnBeforeLineFeedIsDropped) {
  using V = std::vector<std::string>;
  EXPECT_EQ(text_lines("A\r\nB\nC", 99), (V{"A\n", "B\n", "C"}));
  EXPECT_EQ(text_lines("A\rB\r\n", 99), (V{"A\rB\n"}));
  // The CR LF of a line that fills the buffer exactly is still one line end.
  EXPECT_EQ(text_lines("ABC\r\nD\r\n", 5), (V{"ABC\n", "D\n"}));
  EXPECT_EQ(text_lines("ABCD\r\n", 5), (V{"ABCD", "\n"}));
}

// Reading from a file and from its contents in memory gives the same lines,
// whatever the file holds: long lines, zero bytes, lone carriage returns.
TEST(TextReader, StreamAndMemoryReadAlike) {
  TestFolder pool;
  std::mt19937 rng(11);
  const char alphabet[] = {'a', ' ', '7', '\r', '\n', '\0', '\t'};
  for (int round = 0; round < 300; ++round) {
    std::string data;
    const int n = std::uniform_int_distribution<int>(0, 900)(rng);
    for (int i = 0; i < n; ++i) {
      // Mostly long runs of text, so that lines reach the read limit.
      const int k = std::uniform_int_distribution<int>(0, 40)(rng);
      data += k < 7 ? alphabet[k] : 'x';
    }
    pool.write("F.TXT", data);
    for (const bool whole : {false, true}) {
      std::vector<std::string> from_file;
      std::vector<std::string> from_memory;
      char buf[200];
      std::FILE* fh = open_input("F.TXT");
      ASSERT_NE(fh, nullptr);
      TTextReader file_reader(fh);
      while (whole ? file_reader.read_whole_line(buf, sizeof buf)
                   : file_reader.read_line(buf, sizeof buf))
        from_file.emplace_back(buf);
      std::fclose(fh);
      TTextReader memory_reader(data);
      while (whole ? memory_reader.read_whole_line(buf, sizeof buf)
                   : memory_reader.read_line(buf, sizeof buf))
        from_memory.emplace_back(buf);
      ASSERT_EQ(from_memory, from_file) << "round " << round << (whole ? ", whole lines" : "");
    }
  }
}

TEST(TextReader, WholeLinesKeepTheirStart) {
  const std::string text = std::string(40, 'a') + "\r\nshort\r\n\nlast";
  TTextReader reader(text);
  char buf[20];
  std::vector<std::string> got;
  while (reader.read_whole_line(buf, sizeof buf)) got.emplace_back(buf);
  EXPECT_EQ(got, (std::vector<std::string>{std::string(19, 'a'), "short", "", "last"}));
}

TEST(FileInput, OnlyRegularFilesOpen) {
  TestFolder pool;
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
  std::string text;
  EXPECT_FALSE(read_file("PIPE.QVR", text));
  EXPECT_TRUE(read_file("F.TXT", text, 1));
  EXPECT_EQ(text, "x");
}

}  // namespace
