#include "core/setup_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/messages.h"
#include "sys/file_input.h"
#include "sys/text_lines.h"

namespace {

bool is_blank(const char* line) {
  return line[std::strspn(line, " \t")] == '\0';
}

}  // namespace

int read_setup_file(const char* name, char team[][kTeamNameSize], TSetupNotes* notes) {
  std::FILE* fh = open_input(name);
  if (!fh) return -1;
  TTextReader reader(fh);
  int i = 0;
  while (i < kTeams && reader.read_whole_line(team[i], kTeamNameSize)) {
    if (notes && is_blank(team[i])) notes->blank_lines.push_back(i + 1);
    ++i;
  }
  if (notes && i == kTeams) {
    char rest[2];
    while (notes->extra_lines < kSetupExtraLimit && reader.read_whole_line(rest, sizeof rest))
      ++notes->extra_lines;
  }
  std::fclose(fh);
  return i;
}

std::optional<TMessage> setup_warning(const TSetupNotes& notes) {
  std::string text;
  if (!notes.blank_lines.empty()) {
    std::string numbers;
    for (const int line : notes.blank_lines) {
      if (!numbers.empty()) numbers += ", ";
      numbers += std::to_string(line);
    }
    text = make_message(kCaptionSetupWarning, TMessageIcon::Exclamation, kMsgSetupBlankLines,
                        numbers.c_str())
               .text;
  }
  if (notes.extra_lines > 0) {
    char extra[kMessageSize];
    std::snprintf(
        extra, sizeof extra,
        notes.extra_lines >= kSetupExtraLimit ? kMsgSetupManyExtraLines : kMsgSetupExtraLines,
        notes.extra_lines);
    if (!text.empty()) text += "\n\n";
    text += extra;
  }
  if (text.empty()) return std::nullopt;
  return TMessage{text, kCaptionSetupWarning, TMessageIcon::Exclamation};
}
