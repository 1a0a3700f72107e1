/*
 * Converts an entry between its text form and a TEntry. The text is a header line, two name lines,
 * six headed blocks of 32 down to 1 picks, and an optional tie-break line. Reading a file loads
 * its bytes, makes them UTF-8 and parses them line by line; writing produces the same blocks from
 * the same heading table, so the two directions must change together.
 */
#include "core/entry_file.h"

#include <cstdio>
#include <cstring>

#include "core/messages.h"
#include "core/pick_rules.h"
#include "core/text_encoding.h"
#include "core/text_helpers.h"
#include "sys/file_input.h"
#include "sys/text_lines.h"
#include "sys/utf8_cut.h"

namespace {

TMessage entry_error_text(TEntryReadError error, const char* file_name) {
  switch (error) {
    case TEntryReadError::Open:
      return make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgInputOpen, file_name);
    case TEntryReadError::UnexpectedEnd:
      return make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgUnexpectedEnd);
    case TEntryReadError::Format:
      return make_message(kCaptionFileError, TMessageIcon::Exclamation, kMsgFormatError, file_name);
    case TEntryReadError::None:
      break;
  }
  return {};
}

constexpr char kTieBreakWord[] = "TIE-BREAK ";

constexpr const char* kBlockHeaders[kRounds] = {"PICKS-32", "PICKS-16", "PICKS-8",
                                                "PICKS-4",  "PICKS-2",  "PICKS-1"};

// A name line as read: cut to 20 bytes (never inside a character), then
// cleaned.
void take_name(char* line, char (&name)[kNameSize]) {
  // 20 bytes and the terminator just fill a name field of 21.
  line[utf8_cut(line, std::strlen(line), 20)] = '\0';
  copy_text(name, sizeof name, line);
  clean_name_stng(name);
}

}  // namespace

TEntryReadError parse_entry(std::string_view text, TEntry& out) {
  TTextReader reader(text);
  char line[kEntryLineLimit];
  std::size_t len = 0;
  // Each call overwrites the one line buffer, so a line has to be used before the next is read.
  auto next = [&]() { return reader.read_line(line, sizeof line, &len); };
  TEntry entry;
  if (!next()) return TEntryReadError::UnexpectedEnd;  // header line, not examined
  if (!next()) return TEntryReadError::UnexpectedEnd;
  take_name(line, entry.last_name);
  if (!next()) return TEntryReadError::UnexpectedEnd;
  take_name(line, entry.first_name);
  for (int r = 0; r < kRounds; ++r) {
    if (!next()) return TEntryReadError::UnexpectedEnd;
    // Only the start of the line is compared, so whatever follows the heading is ignored.
    if (std::strncmp(line, kBlockHeaders[r], std::strlen(kBlockHeaders[r])) != 0)
      return TEntryReadError::Format;
    for (int s = 0; s < games_in_round(r); ++s) {
      if (!next()) return TEntryReadError::UnexpectedEnd;
      entry.picks[r][s] = parse_pick(line, len);
    }
  }
  // The tie-break line may be absent or unreadable without failing the entry; it then has no
  // guess.
  if (next()) entry.tie_break = parse_tie_break_line(std::string_view(line, len));
  check_picks(entry.picks);
  // Filled only at the end, so out keeps its old value when parsing fails.
  out = entry;
  return TEntryReadError::None;
}

TEntryReadError read_entry_file(const char* name, TEntry& out, std::string* bytes) {
  std::string text;
  if (!read_file(name, text, file_bytes_for_text(kEntryReadLimit))) return TEntryReadError::Open;
  // Copied before the conversion below, so the caller gets the file's own bytes, even if parsing
  // then fails.
  if (bytes) *bytes = text;
  make_utf8_text(text);
  return parse_entry(text, out);
}

TMessage entry_read_message(TEntryReadError error, const char* file_name) {
  TMessage m = entry_error_text(error, file_name);
  // A std::string may not be assigned from a null pointer.
  m.subject = file_name ? file_name : "";
  return m;
}

std::string format_entry(const char* header_name, const TEntry& entry) {
  return format_entry_text(std::string("QUORVANE DATA FILE ") + header_name, entry.last_name,
                           entry.first_name, entry.picks, entry.tie_break);
}

int parse_tie_break_line(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  const std::string_view word(kTieBreakWord);
  if (line.substr(0, word.size()) != word) return kNoTieBreak;
  const std::string_view digits = line.substr(word.size());
  // Four digits reach at most 9999, which is kMaxTieBreak, so the sum below cannot overflow. For
  // "145" it runs 1, 14, 145.
  if (digits.empty() || digits.size() > 4) return kNoTieBreak;
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return kNoTieBreak;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string format_entry_text(std::string_view header_line, std::string_view last_name,
                              std::string_view first_name, const int16 picks[][kSlots],
                              int tie_break) {
  std::string out;
  // With picks from -1 to 63, the 300 covers 63 pick lines of up to 3 bytes (189), the headings
  // (50), the tie-break line (15) and three line ends: 257.
  out.reserve(header_line.size() + last_name.size() + first_name.size() + 300);
  out.append(header_line).append(1, '\n');
  out.append(last_name).append(1, '\n');
  out.append(first_name).append(1, '\n');
  for (int r = 0; r < kRounds; ++r) {
    out += kBlockHeaders[r];
    out += '\n';
    for (int s = 0; s < games_in_round(r); ++s) {
      out += std::to_string(picks[r][s]);
      out += '\n';
    }
  }
  // A guess outside 0 to 9999, kNoTieBreak included, writes no line, which reads back as no guess.
  if (tie_break >= 0 && tie_break <= kMaxTieBreak)
    out.append(kTieBreakWord).append(std::to_string(tie_break)).append(1, '\n');
  return out;
}
