/*
 * Wraps the output and input files of a run. An output file is meant to end with finish, which
 * stops the program on a failed write; the destructor closes what is still open but drops the
 * result. A line source reads either the file or a text in memory, and next and skip move through
 * both the same way.
 */
#include "scoring/work_files.h"

#include <cstdio>
#include <cstring>

#include "core/file_output.h"
#include "core/line_reader.h"
#include "scoring/messages.h"
#include "ui/framework/directory.h"
#include "ui/framework/message_box.h"

void fatal_file_stop(TWindow& w, const char* text, unsigned icon) {
  w.MessageBox(text, kCaptionFileError, MB_OK | icon);
  end_program(0);
}

TOutputFile::TOutputFile(const char* name) : name_(name), fh_(open_output(name)) {}

TOutputFile::~TOutputFile() {
  if (fh_) close_output(fh_);
}

int TOutputFile::close() {
  // Cleared before closing, so the destructor does not close the file a second time.
  std::FILE* fh = fh_;
  fh_ = nullptr;
  return close_output(fh);
}

void TOutputFile::finish(TWindow& w) {
  if (close()) return;
  char msg[kMessageSize];
  std::snprintf(msg, sizeof msg, kMsgOutputWrite, name_.c_str());
  fatal_file_stop(w, msg, MB_ICONEXCLAMATION);
}

// The file is opened even when a text is given, so ok() depends on it either way. The text is not
// copied and must outlive this object.
TLineSource::TLineSource(const char* name, const std::string* written)
    : fh_(open_input(name)), text_(written) {}

TLineSource::~TLineSource() {
  if (fh_) std::fclose(fh_);
}

bool TLineSource::next(char* buf, std::size_t size) {
  if (!fh_ || !buf || size < 1) return false;
  if (!text_) return read_whole_line(fh_, buf, size);
  // The same cut and the same line ends as read_whole_line on that text.
  const std::string& t = *text_;
  if (pos_ >= t.size()) return false;
  std::size_t end = t.find('\n', pos_);
  if (end == std::string::npos) end = t.size();
  std::size_t total = end - pos_;
  std::size_t len = total < size - 1 ? total : size - 1;
  std::memcpy(buf, t.data() + pos_, len);
  buf[len] = '\0';
  // With size 10, "ab\r\n" gives "ab"; a "\r" stays when no "\n" follows it.
  if (end < t.size() && len == total && len > 0 && buf[len - 1] == '\r') buf[--len] = '\0';
  // Moves past the whole line even when it was cut, so its tail never appears as another line.
  pos_ = end < t.size() ? end + 1 : end;
  return true;
}

bool TLineSource::skip() {
  if (!fh_) return false;
  if (!text_) {
    char scratch[2];
    return read_whole_line(fh_, scratch, sizeof scratch);
  }
  if (pos_ >= text_->size()) return false;
  const std::size_t end = text_->find('\n', pos_);
  pos_ = end == std::string::npos ? text_->size() : end + 1;
  return true;
}

void copy_text(char* dst, std::size_t size, const char* src) {
  if (size == 0) return;
  std::size_t n = std::strlen(src);
  if (n > size - 1) n = size - 1;
  // memmove, so src may overlap dst.
  std::memmove(dst, src, n);
  dst[n] = '\0';
}

void copy_columns(char* out, const char* line, int offset, int count) {
  out[0] = '\0';
  const std::size_t len = std::strlen(line);
  if (offset < 0 || static_cast<std::size_t>(offset) >= len) return;
  std::size_t n = len - static_cast<std::size_t>(offset);
  if (n > static_cast<std::size_t>(count)) n = static_cast<std::size_t>(count);
  std::memcpy(out, line + offset, n);
  out[n] = '\0';
}
