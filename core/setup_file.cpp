/*
 * Turns a setup file into a table of team names and the messages to show about it. read_pool_setup
 * drives the work: read_setup_file loads, cuts and decodes the text, read_names fills the table
 * and the notes, and setup_warning words those notes. A file that cannot be read travels up as a
 * count of -1, a short one as a count below kTeams.
 */
#include "core/setup_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/file_names.h"
#include "core/folder_entries.h"
#include "core/messages.h"
#include "core/text_encoding.h"
#include "sys/file_input.h"
#include "sys/text_lines.h"
#include "sys/utf8_cut.h"

namespace {

// strspn skips spaces and tabs; ending on the terminator means nothing else was there, so an empty
// line is blank too.
bool is_blank(const char* line) {
  return line[std::strspn(line, " \t")] == '\0';
}

int read_names(TTextReader& reader, char team[][kTeamNameSize], TSetupNotes* notes) {
  int i = 0;
  // A line is read whole; its name keeps the first 19 bytes that end on a
  // character, so a long name cannot shift the teams after it.
  char line[kTeamNameSize + 4];
  while (i < kTeams && reader.read_whole_line(line, sizeof line)) {
    const std::size_t len = std::strlen(line);
    line[utf8_cut(line, len, kTeamNameSize - 1)] = '\0';
    std::memcpy(team[i], line, std::strlen(line) + 1);
    if (notes && is_blank(team[i])) notes->blank_lines.push_back(i + 1);
    ++i;
  }
  // The end mark needs a free row: after 64 names, team[64] would lie outside a table of kTeams
  // rows.
  if (i < kTeams) team[i][0] = '\0';
  if (notes && i == kTeams) {
    char rest[2];
    while (notes->extra_lines < kSetupExtraLimit && reader.read_whole_line(rest, sizeof rest))
      ++notes->extra_lines;
  }
  return i;
}

}  // namespace

int read_setup_file(const char* name, char team[][kTeamNameSize], TSetupNotes* notes) {
  std::string text;
  const TReadResult read = read_file(name, text, file_bytes_for_text(kSetupTextLimit));
  if (!read) return -1;
  // The read allows for UTF-16, so other text can exceed its own smaller limit without a TooLong
  // status; the size test below catches that. The limit counts bytes of the file, so the cut comes
  // before the decoding.
  const std::size_t limit =
      starts_as_utf16(text) ? file_bytes_for_text(kSetupTextLimit) : kSetupTextLimit;
  const bool more = read.status == TReadStatus::TooLong || text.size() > limit;
  if (more) text.resize(limit);
  make_utf8_text(text);
  TTextReader reader(text);
  const int count = read_names(reader, team, notes);
  if (notes) notes->more = more;
  return count;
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
  // A count that stopped at kSetupExtraLimit, or a text that was cut, gives only a lower bound, so
  // another wording is chosen.
  if (notes.extra_lines > 0) {
    char extra[kMessageSize];
    std::snprintf(extra, sizeof extra,
                  notes.extra_lines >= kSetupExtraLimit || notes.more ? kMsgSetupManyExtraLines
                                                                      : kMsgSetupExtraLines,
                  notes.extra_lines);
    if (!text.empty()) text += "\n\n";
    text += extra;
  }
  if (text.empty()) return std::nullopt;
  return TMessage{text, kCaptionSetupWarning, TMessageIcon::Exclamation, {}};
}

std::vector<TMessage> read_pool_setup(const std::string& folder, char team[][kTeamNameSize],
                                      std::string* bytes, std::size_t limit) {
  // The bytes first: should the file change between the two reads, the
  // bytes kept are the older, and the next look at the file reads it again.
  const std::string path = in_folder(folder, setup_file_name);
  if (bytes) {
    bytes->clear();
    read_file(path.c_str(), *bytes, limit);
  }
  std::vector<TMessage> out;
  TSetupNotes notes;
  const int count = read_setup_file(path.c_str(), team, &notes);
  // Returning here keeps the "too few teams" message out, since -1 differs from kTeams as well.
  if (count < 0) {
    out.push_back(
        make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgSetupOpen, setup_file_name));
    return out;
  }
  if (count != kTeams)
    out.push_back(make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgSetupShort));
  if (const auto warning = setup_warning(notes)) out.push_back(*warning);
  return out;
}
