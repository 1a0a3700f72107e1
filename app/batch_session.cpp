#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/batch_commands.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "framework/message_box.h"
#include "sys/directory.h"

int TBatchSession::TBatchPlatform::MessageBox(TWindow* owner, const char* text, const char* caption,
                                              unsigned type) {
  // The safe answer to every question: nothing is overwritten or given up.
  const unsigned buttons = type & MB_TYPEMASK;
  if (buttons == MB_YESNOCANCEL) {
    answers.push_front(IDCANCEL);
  } else if (buttons == MB_YESNO) {
    answers.push_front(IDNO);
  }
  return TScriptedPlatform::MessageBox(owner, text, caption, type);
}

TBatchSession::TBatchSession() {
  ui_.onMessage = [this](const TMessageRecord& m) {
    // A message about an entry names the entry, so that the one meant can be
    // found among a thousand.
    if (!m.subject.empty()) std::fprintf(stderr, "%s: ", m.subject.c_str());
    std::fprintf(stderr, "%s: %s\n", m.caption.c_str(), m.text.c_str());
    if (is_error_caption(m.caption.c_str())) failed_ = true;
  };
  SetPlatform(&ui_);
  set_end_program_handler([](int) {
    std::fputs("quorvane-batch: the program ended early\n", stderr);
    std::fflush(nullptr);
    std::_Exit(kBatchEndedEarly);
  });
}

TBatchSession::~TBatchSession() {
  set_end_program_handler(nullptr);
  SetPlatform(nullptr);
}

bool refuse_pool_file_name(const std::string& file, const char* write_into) {
  if (!is_pool_file_name(file.c_str())) return false;
  std::fprintf(stderr,
               "quorvane-batch: %s is the name of one of the pool's files; %s a file of another "
               "name\n",
               file.c_str(), write_into);
  return true;
}
