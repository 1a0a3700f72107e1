/*
 * Turns one shard of a chances run into lines of text, and joins the texts of all shards into one
 * result. chances_part plays out a shard through run_part and prints it with part_text.
 * merge_chances_parts reads the texts back with read_part, checks that they agree with each other
 * and with the pool and that each shard is there once, and only then adds them up. Writers and
 * readers come in pairs that must keep the same words in the same order. The reader's fault flag
 * is never cleared, so a chain of reads can be judged by its last call.
 */
#include "scoring/chances_shard.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <vector>

#include "scoring/chances_part.h"
#include "scoring/messages.h"

namespace {

using chances_detail::TPlaceWay;
using chances_detail::TRunPart;
using chances_detail::TSeededSums;
using chances_detail::TTally;
using chances_detail::uint64;

// The first line of a part, then its format.
constexpr std::string_view kPartHeader = "QUORVANE CHANCES PART ";
// read_part refuses any other number before it reads further, so a change to the words written or
// to their order has to change this too; otherwise parts in the old layout would be reported as
// damaged, or be misread.
constexpr int kPartFormat = 3;  // 3: the payouts

// Formats twice: once without a buffer to learn the length, then into a string one byte longer,
// since snprintf also writes a closing null, which pop_back drops. The arguments go through C
// varargs, so a std::string must be passed as c_str() and each integer must match its conversion.
template <typename... Args>
std::string say(const char* text, const Args&... args) {
  const int size = std::snprintf(nullptr, 0, text, args...);
  if (size <= 0) return text;
  std::string out(static_cast<size_t>(size) + 1, '\0');
  std::snprintf(out.data(), out.size(), text, args...);
  out.pop_back();
  return out;
}

// FNV-1a, 64 bits.
class THash {
 public:
  void bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      h_ ^= p[i];
      h_ *= 0x100000001b3ULL;
    }
  }
  // Takes the bytes out by shifting, lowest first, so the checksum does not depend on the byte
  // order of the machine.
  void number(uint64 v) {
    for (int i = 0; i < 8; ++i) {
      const unsigned char b = static_cast<unsigned char>(v >> (8 * i));
      bytes(&b, 1);
    }
  }
  // With its length first, so that "ab" + "c" differs from "a" + "bc".
  void text(std::string_view s) {
    number(s.size());
    bytes(s.data(), s.size());
  }
  // Only the games a round has are hashed, not the unused slots of its row. The mask keeps 16 bits
  // of the widened value, so a pick of -1 goes in as 65535.
  void picks(const int16 p[][kSlots]) {
    for (int r = 0; r < kRounds; ++r)
      for (int j = 0; j < games_in_round(r); ++j) number(static_cast<uint64>(p[r][j]) & 0xffff);
  }
  uint64 value() const { return h_; }

 private:
  uint64 h_ = 0xcbf29ce484222325ULL;
};

// Padded with zeros to 16 digits, which with the closing null fill the 17 bytes: 255 gives
// 00000000000000ff.
std::string hex(uint64 v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// The run's line: what every part of one run has alike.
std::string run_line(const TRunPart& p) {
  // The merge compares this line as text, so a setting that must be alike in all parts belongs
  // here and the shard's own number must not. read_run takes the words in this same order.
  return say("run %s %d places %d rooting %d items %llu groups %d next %d samples %llu seed %llu",
             p.exact ? "exact" : "sampled", p.open_games, static_cast<int>(p.places),
             p.rooting ? 1 : 0, static_cast<unsigned long long>(p.items), p.groups, p.next_games,
             static_cast<unsigned long long>(p.samples), static_cast<unsigned long long>(p.seed));
}

// Groups that never finish first get no line. read_tally resets its tally before reading, and what
// is left out here keeps the value from that reset.
void write_tally(std::string& out, const char* name, const TTally& t, int groups) {
  out += say("tally %s\n", name);
  out += "drawn";
  for (uint64 d : t.drawn_if_a) out += say(" %llu", static_cast<unsigned long long>(d));
  out += "\n";
  for (int g = 0; g < groups; ++g) {
    if (!t.won[g]) continue;
    out +=
        say("group %d alone %llu tied %llu needs", g, static_cast<unsigned long long>(t.alone[g]),
            static_cast<unsigned long long>(t.tied[g]));
    for (int r = 0; r < kRounds; ++r)
      out += " " + hex(t.needs[static_cast<size_t>(g) * kRounds + r]);
    out += " firsts";
    for (int k = 0; k < t.next; ++k)
      out +=
          say(" %llu",
              static_cast<unsigned long long>(t.first_if_a[static_cast<size_t>(g) * t.next + k]));
    out += " champions";
    // Written sparsely as team:count, so 120 outcomes won by team 5 give 5:120. The number of such
    // words varies and the reader takes them up to the end of the line, so nothing may follow
    // them.
    for (int c = 0; c < kTeams; ++c) {
      const uint64 n = t.champions[static_cast<size_t>(g) * kTeams + c];
      if (n) out += say(" %d:%llu", c, static_cast<unsigned long long>(n));
    }
    out += "\n";
  }
  out += "end tally\n";
}

// A whole word of digits.
bool parse_number(std::string_view w, uint64& v, int base = 10) {
  // from_chars takes no leading space or plus sign, and no minus for an unsigned type; a number
  // too large sets ec. It stops quietly at the first foreign character, so end is compared too:
  // 12x stops after 12 and is refused.
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v, base);
  return !w.empty() && ec == std::errc() && end == w.data() + w.size();
}

// Reading a part line by line, word by word; any fault marks it bad at the
// line where it was found.
class TPartReader {
 public:
  // Keeps views into the text and hands out more of them, so the text must outlive the reader and
  // whatever was taken from it.
  explicit TPartReader(std::string_view text) : text_(text) {}

  bool bad() const { return bad_; }
  int line_number() const { return line_; }
  // The next line, split into words; false at the end or when bad.
  bool next_line() {
    // Running out of text is a fault, not a quiet end, so loops over lines have to stop at their
    // own end line. line_ moves on only once a whole line is found, so a text cut short is
    // reported at its last whole line.
    if (bad_ || at_ >= text_.size()) return fail();
    const size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) return fail();  // every line ends in LF
    line_text_ = text_.substr(at_, end - at_);
    at_ = end + 1;
    ++line_;
    words_.clear();
    for (size_t i = 0; i < line_text_.size();) {
      // find gives npos for the last word, which min turns into the end of the line. Two spaces in
      // a row make an empty word between them, which number refuses.
      const size_t j = std::min(line_text_.find(' ', i), line_text_.size());
      words_.push_back(line_text_.substr(i, j - i));
      i = j + 1;
    }
    word_ = 0;
    return true;
  }
  std::string_view line() const { return line_text_; }
  bool at_end() const { return at_ >= text_.size(); }
  // The next word, which must be word.
  bool expect(std::string_view word) {
    if (bad_ || word_ >= words_.size() || words_[word_] != word) return fail();
    ++word_;
    return true;
  }
  bool more() const { return !bad_ && word_ < words_.size(); }
  // Looks without moving on or marking a fault, so a loop can test for its end line and leave the
  // word to be read by expect afterwards.
  bool peek(std::string_view word) const {
    return !bad_ && word_ < words_.size() && words_[word_] == word;
  }
  std::string_view word() {
    if (bad_ || word_ >= words_.size()) {
      fail();
      return {};
    }
    return words_[word_++];
  }
  // A number from least to most, in base 10 (or 16).
  uint64 number(uint64 least, uint64 most, int base = 10) {
    uint64 v = 0;
    if (!parse_number(word(), v, base) || v < least || v > most) fail();
    return v;
  }
  int small(int least, int most) {
    // An empty range is a fault, as when a line follows that of the last group. It is caught
    // before the casts, because a most of -1 would become the largest uint64 and let everything
    // through.
    if (least < 0 || most < least) {
      fail();
      return 0;
    }
    return static_cast<int>(number(static_cast<uint64>(least), static_cast<uint64>(most)));
  }
  // The line holds no more words.
  bool done() {
    // Words left over are a fault rather than ignored. An earlier fault gives false as well, so
    // this sums up the expect and number calls made before it.
    if (!bad_ && word_ != words_.size()) fail();
    return !bad_;
  }
  // Returns false so that callers can mark the fault and leave in one statement. Nothing sets bad_
  // back, and a bad reader gives no further words or lines, so the line number stays at the first
  // fault.
  bool fail() {
    bad_ = true;
    return false;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
  int line_ = 0;
  std::string_view line_text_;
  std::vector<std::string_view> words_;
  size_t word_ = 0;
  bool bad_ = false;
};

// One part as read. The run and payouts lines are also kept as text, because the merge compares
// them whole instead of field by field.
struct TReadPart {
  int format = 0;
  uint64 pool = 0;
  TChancesShard shard;
  std::string run;
  std::string payouts;  // the payouts' line
  TRunPart part;
};

// Counterpart of write_tally. The name must match, so the uniform and the seeded tally of a
// sampled part cannot be taken for each other.
bool read_tally(TPartReader& in, const char* name, TTally& t, int groups, int next) {
  t.reset(groups, next);
  if (!in.next_line() || !in.expect("tally") || !in.expect(name) || !in.done()) return false;
  if (!in.next_line() || !in.expect("drawn")) return false;
  for (int k = 0; k < next; ++k) t.drawn_if_a[k] = in.number(0, UINT64_MAX);
  if (!in.done()) return false;
  int last = -1;
  // Ends at the end line, whose words are still unread, or at a fault such as the text running
  // out; the expect calls after the loop tell the two apart.
  while (in.next_line() && !in.peek("end")) {
    in.expect("group");
    const int g = in.small(last + 1, groups - 1);
    last = g;
    t.won[g] = 1;
    in.expect("alone");
    t.alone[g] = in.number(0, UINT64_MAX);
    in.expect("tied");
    t.tied[g] = in.number(0, UINT64_MAX);
    in.expect("needs");
    for (int r = 0; r < kRounds; ++r)
      t.needs[static_cast<size_t>(g) * kRounds + r] = in.number(0, UINT64_MAX, 16);
    in.expect("firsts");
    for (int k = 0; k < next; ++k)
      t.first_if_a[static_cast<size_t>(g) * next + k] = in.number(0, UINT64_MAX);
    in.expect("champions");
    while (in.more()) {
      const std::string_view w = in.word();
      const size_t colon = w.find(':');
      if (colon == std::string_view::npos) return in.fail();
      uint64 c = 0, n = 0;
      // A count of zero is refused because write_tally leaves such teams out.
      if (!parse_number(w.substr(0, colon), c) || !parse_number(w.substr(colon + 1), n) ||
          c >= kTeams || n == 0)
        return in.fail();
      t.champions[static_cast<size_t>(g) * kTeams + c] = n;
    }
    if (in.bad()) return false;
  }
  return in.expect("end") && in.expect("tally") && in.done();
}

// The seeded sums of an exact part: a line for each group that finishes first
// somewhere (won), its sums alone and tied and by next game, in fixed point.
void write_masses(std::string& out, const TSeededSums& m, const std::vector<std::uint8_t>& won) {
  out += "masses\n";
  // Two sums for each next game, group after group: with three next games a group has six, and
  // those of group 2 start at 12.
  const size_t by_next = 2 * static_cast<size_t>(m.next);
  for (size_t g = 0; g < m.alone.size(); ++g) {
    if (!won[g]) continue;
    out += say("mass %zu ", g) + m.alone[g].hex() + " " + m.tied[g].hex();
    for (size_t k = 0; k < by_next; ++k) out += " " + m.next_mass[g * by_next + k].hex();
    out += "\n";
  }
  out += "end masses\n";
}

// The payouts' line: none, or the fee and the shares the payouts were
// counted under; then a line for each group paid somewhere, its shares of
// the pot in fixed point.
std::string payout_line(const TRunPart& p, const TPoolRules& rules) {
  // This text is compared between the parts and with the rules given to the merge. A fee of 2000
  // cents with shares 70 and 30 gives: payouts fee 2000 shares 70 30.
  if (!p.payouts) return "payouts none";
  std::string out = say("payouts fee %lld shares", static_cast<long long>(rules.fee_cents));
  for (const int share : rules.payouts) out += say(" %d", share);
  return out;
}

void write_payouts(std::string& out, const TRunPart& p, const TPoolRules& rules) {
  out += payout_line(p, rules) + "\n";
  // Without payouts the first line stands alone, with no end line; read_payouts returns early in
  // the same case.
  if (!p.payouts) return;
  const chances_detail::TPayoutSums& sums = p.payout_sums;
  for (size_t g = 0; g < sums.coin.size(); ++g)
    if (!sums.coin[g].zero() || !sums.seeded[g].zero())
      out += say("pay %zu ", g) + sums.coin[g].hex() + " " + sums.seeded[g].hex() + "\n";
  out += "end payouts\n";
}

bool read_payouts(TPartReader& in, TRunPart& p, std::string& line) {
  if (!in.next_line() || !in.peek("payouts")) return false;
  line = std::string(in.line());
  // The fee and shares are not parsed here. Any line that starts with the word payouts and is not
  // the one for none is taken to have payouts, and the merge later compares its text with
  // payout_line.
  p.payouts = line != "payouts none";
  p.payout_sums.reset(p.payouts ? p.groups : 0);
  if (!p.payouts) return true;
  int last = -1;
  while (in.next_line() && !in.peek("end")) {
    in.expect("pay");
    const int g = in.small(last + 1, p.groups - 1);
    last = g;
    if (!p.payout_sums.coin[g].parse_hex(in.word()) ||
        !p.payout_sums.seeded[g].parse_hex(in.word()) || !in.done())
      return in.fail();
  }
  return in.expect("end") && in.expect("payouts") && in.done();
}

// Needs won from the tally of the same part to know which lines to expect, so the walk tally has
// to be read first.
bool read_masses(TPartReader& in, TSeededSums& m, const std::vector<std::uint8_t>& won, int groups,
                 int next) {
  m.reset(groups, next);
  if (!in.next_line() || !in.expect("masses") || !in.done()) return false;
  const size_t by_next = 2 * static_cast<size_t>(next);
  const auto fixed = [&](chances_detail::TFixedSum& to) {
    if (!to.parse_hex(in.word())) in.fail();
  };
  // Every group that finishes first has its line, and no other.
  for (int g = 0; g < groups; ++g) {
    if (!won[g]) continue;
    // A range from g to g accepts just that number, so a line missing, added or out of order is a
    // fault.
    if (!in.next_line() || !in.expect("mass") || in.small(g, g) != g) return in.fail();
    fixed(m.alone[g]);
    fixed(m.tied[g]);
    for (size_t k = 0; k < by_next; ++k) fixed(m.next_mass[g * by_next + k]);
    if (!in.done()) return false;
  }
  return in.next_line() && in.expect("end") && in.expect("masses") && in.done();
}

}  // namespace

namespace {

// The places of the groups found: best (INT_MAX when none found) and worst.
constexpr uint64 kNoBest = INT_MAX;
// Bounds a part is read within: the work items of an exact run (no more than
// its outcomes) and the groups of a pool of a thousand entries.
constexpr uint64 kMaxPartItems = uint64{1} << kMaxExactBeyondGames;
constexpr int kMaxPartGroups = 1 << 16;

// The order here is the order read_part reads in. The masses come after the tally whose won they
// depend on, and the closing end line lets the reader notice a text cut off between two lines.
std::string part_text(const TRunPart& p, const TPoolRules& rules, TChancesShard shard,
                      uint64 pool) {
  std::string out;
  out += say("%.*s%d\n", static_cast<int>(kPartHeader.size()), kPartHeader.data(), kPartFormat);
  out += "pool " + hex(pool) + "\n";
  out += say("shard %d/%d\n", shard.index, shard.count);
  out += run_line(p) + "\n";
  if (p.exact) {
    write_tally(out, "walk", p.tally, p.groups);
  } else {
    write_tally(out, "uniform", p.tally, p.groups);
    write_tally(out, "seeded", p.seeded, p.groups);
  }
  if (p.exact) write_masses(out, p.masses, p.tally.won);
  write_payouts(out, p, rules);
  int placed = 0;
  // A group is left out when its places are INT_MAX and 0, the values read_part fills in before it
  // reads any. The count goes first because the reader takes exactly that many lines, so this test
  // and the one in the loop below must stay the same.
  for (int g = 0; g < p.groups; ++g) placed += p.best[g] != INT_MAX || p.worst[g] != 0;
  out += say("places %d\n", placed);
  for (int g = 0; g < p.groups; ++g)
    if (p.best[g] != INT_MAX || p.worst[g] != 0)
      out += say("place %d %d %d\n", g, p.best[g], p.worst[g]);
  out += "end\n";
  return out;
}

// The run's options from its line, for playing out none of its items.
bool read_run(TPartReader& in, TRunPart& p) {
  if (!in.next_line() || !in.expect("run")) return false;
  const std::string_view kind = in.word();
  if (kind != "exact" && kind != "sampled") return in.fail();
  p.exact = kind == "exact";
  p.open_games = in.small(0, kGames);
  in.expect("places");
  // Beyond is the upper bound of the numbers accepted, so a way placed after it in the enum would
  // be refused until this bound is moved.
  p.places = static_cast<TPlaceWay>(in.small(0, static_cast<int>(TPlaceWay::Beyond)));
  in.expect("rooting");
  p.rooting = in.small(0, 1) == 1;
  in.expect("items");
  p.items = in.number(0, p.exact ? kMaxPartItems : INT_MAX);
  in.expect("groups");
  // Bounded before anything is sized by it: the tallies, the sums and the places are all allocated
  // from this count once the line has been accepted.
  p.groups = in.small(0, kMaxPartGroups);
  in.expect("next");
  p.next_games = in.small(0, chances_detail::kMaxNextGames);
  in.expect("samples");
  p.samples = in.number(0, kMaxSamples);
  in.expect("seed");
  p.seed = in.number(0, UINT64_MAX);
  return in.done();
}

// A part's text into out; the message why not, else empty.
std::string read_part(const TChancesPartFile& file, TReadPart& out) {
  TPartReader in(file.text);
  const auto damaged = [&] { return say(kMsgPartDamaged, file.name.c_str(), in.line_number()); };
  if (!in.next_line() || in.line().substr(0, kPartHeader.size()) != kPartHeader) return damaged();
  uint64 format = 0;
  if (!parse_number(in.line().substr(kPartHeader.size()), format)) return damaged();
  // Judged before the pool line, as another format may have other lines; the user then hears of
  // the format rather than of damage. The number is cut to 999 so that any uint64 fits the int in
  // the message.
  if (format != kPartFormat)
    return say(kMsgPartFormat, file.name.c_str(), static_cast<int>(std::min<uint64>(format, 999)),
               kPartFormat);
  out.format = kPartFormat;
  if (!in.next_line() || !in.expect("pool")) return damaged();
  out.pool = in.number(0, UINT64_MAX, 16);
  if (!in.done() || !in.next_line() || !in.expect("shard") ||
      !parse_chances_shard(in.word(), out.shard) || !in.done())
    return damaged();
  TRunPart& p = out.part;
  if (!read_run(in, p)) return damaged();
  // read_run reads a single line, so the reader still holds it; the next call of next_line would
  // replace it.
  out.run = std::string(in.line());
  if (p.exact) {
    if (!read_tally(in, "walk", p.tally, p.groups, p.next_games)) return damaged();
    // An exact part has no second drawing, so its seeded tally is empty.
    p.seeded.reset(0, 0);
  } else if (!read_tally(in, "uniform", p.tally, p.groups, p.next_games) ||
             !read_tally(in, "seeded", p.seeded, p.groups, p.next_games)) {
    return damaged();
  }
  if (p.exact && !read_masses(in, p.masses, p.tally.won, p.groups, p.next_games)) return damaged();
  if (!read_payouts(in, p, out.payouts)) return damaged();
  p.best.assign(p.groups, INT_MAX);
  p.worst.assign(p.groups, 0);
  if (!in.next_line() || !in.expect("places")) return damaged();
  const int placed = in.small(0, p.groups);
  if (!in.done()) return damaged();
  int last = -1;
  for (int i = 0; i < placed; ++i) {
    if (!in.next_line() || !in.expect("place")) return damaged();
    const int g = in.small(last + 1, p.groups - 1);
    last = g;
    // INT_MAX is allowed, since part_text also writes a group that has only its worst place set.
    p.best[g] = static_cast<int>(in.number(1, kNoBest));
    p.worst[g] = in.small(0, INT_MAX);
    if (!in.done()) return damaged();
  }
  // Nothing may follow the end line, so two parts pasted into one file are refused.
  if (!in.next_line() || !in.expect("end") || !in.done() || !in.at_end()) return damaged();
  return {};
}

// The options a part's run was made with, as far as its figures rest on them.
TChancesOptions options_of(const TRunPart& p) {
  // The scoring rules, the expected flag and the real total are not in the run line, so the caller
  // sets them afterwards. Samples and seed are taken over only for a sampled run; an exact one
  // keeps the defaults.
  TChancesOptions options;
  options.threads = 1;
  options.places = p.places != TPlaceWay::None;
  options.rooting = p.rooting;
  options.force_sampling = !p.exact;
  options.exact_beyond = p.exact && p.open_games > kMaxExactGames;
  options.force_place_search = p.places == TPlaceWay::Search || p.places == TPlaceWay::Beyond;
  options.samples = p.exact ? options.samples : p.samples;
  options.seed = p.exact ? options.seed : p.seed;
  return options;
}

}  // namespace

// Shards count from 1: 3/8 gives index 3 of 8, while 0/8, 9/8 and 1/2/3 are refused, as is a count
// above kMaxShards. On false, out is left as it was.
bool parse_chances_shard(std::string_view text, TChancesShard& out) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return false;
  uint64 k = 0, n = 0;
  if (!parse_number(text.substr(0, slash), k) || !parse_number(text.substr(slash + 1), n) ||
      k < 1 || n < k || n > static_cast<uint64>(kMaxShards))
    return false;
  out.index = static_cast<int>(k);
  out.count = static_cast<int>(n);
  return true;
}

// Depends on the order of the teams and entries, and lengths go in before lists. An entry beyond
// the end of files counts with an empty file name. Points and bonus are added only when the
// scoring is not the default; the fee and shares are left to the payouts line.
std::uint64_t chances_pool_checksum(const int16 key[][kSlots], std::span<const TEntry> entries,
                                    std::span<const std::string> files,
                                    std::span<const std::string> teams, const TPoolRules& rules) {
  THash h;
  h.number(teams.size());
  for (const std::string& t : teams) h.text(t);
  h.picks(key);
  h.number(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    h.text(i < files.size() ? files[i] : std::string());
    h.text(entries[i].last_name);
    h.text(entries[i].first_name);
    h.picks(entries[i].picks);
  }
  if (!default_scoring(rules)) {
    h.text("rules");
    for (int p : rules.points) h.number(static_cast<std::uint64_t>(p));
    h.number(static_cast<std::uint64_t>(rules.bonus));
  }
  return h.value();
}

// Gives an empty string when run_part returns false.
std::string chances_part(const int16 key[][kSlots], std::span<const TEntry> entries,
                         const TChancesOptions& options, TChancesShard shard, std::uint64_t pool) {
  TRunPart part;
  if (!chances_detail::run_part(key, entries, options, {shard.index, shard.count}, part)) return {};
  return part_text(part, options.rules, shard, pool);
}

// Returns the message for the first fault found, or an empty string on success. result is written
// only after all the checks have passed, so on a message it is unchanged.
std::string merge_chances_parts(const int16 key[][kSlots], std::span<const TEntry> entries,
                                const TPoolRules& rules, std::uint64_t pool,
                                std::span<const TChancesPartFile> parts, TChancesResult& result,
                                int real_total) {
  std::vector<TReadPart> read(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    if (std::string why = read_part(parts[i], read[i]); !why.empty()) return why;
    if (read[i].pool != pool) return say(kMsgPartOtherPool, parts[i].name.c_str());
  }
  if (read.empty()) return say(kMsgPartMissing, 1, 1, 0, 1);
  const TReadPart& first = read[0];
  const int count = first.shard.count;
  // Indexed by shard number less one, with -1 for a shard not yet seen. Given 2/3 and then 3/3 it
  // becomes -1, 0, 1, and the message names shard 1 of 3 as missing.
  std::vector<int> holder(count, -1);  // the part of each shard
  for (size_t i = 0; i < read.size(); ++i) {
    const TChancesShard s = read[i].shard;
    if (s.count != count)
      return say(kMsgPartMixedShards, parts[0].name.c_str(), first.shard.index, count,
                 parts[i].name.c_str(), s.index, s.count);
    if (read[i].run != first.run || read[i].payouts != first.payouts)
      return say(kMsgPartOtherRun, parts[0].name.c_str(), parts[i].name.c_str());
    int& at = holder[s.index - 1];
    if (at >= 0)
      return say(kMsgPartTwice, parts[at].name.c_str(), parts[i].name.c_str(), s.index, count);
    at = static_cast<int>(i);
  }
  for (int k = 0; k < count; ++k)
    if (holder[k] < 0)
      return say(kMsgPartMissing, k + 1, count, static_cast<int>(read.size()), count);
  // The run as this pool gives it with the parts' options, none of its items
  // played out: the parts must be of the same work items.
  TRunPart none;
  TChancesOptions options = options_of(first.part);
  options.rules = rules;
  options.expected = true;
  options.real_total = real_total;
  // Real shards count from 1, so shard 0 of 1 stands for no share of the work. Only the run's
  // description is wanted, to be compared with the parts' lines.
  chances_detail::run_part(key, entries, options, {0, 1}, none);
  if (run_line(none) != first.run) return say(kMsgPartOtherPool, parts[0].name.c_str());
  // The parts already agree among themselves; this compares them with the rules given now, so a
  // fee or share that differs from theirs stops the merge.
  if (payout_line(none, rules) != first.payouts)
    return say(kMsgPartOtherPayouts, parts[0].name.c_str());
  // Moves the figures out of read[0], which first refers to, so first.part must not be used from
  // here on.
  TRunPart whole = std::move(read[0].part);
  for (size_t i = 1; i < read.size(); ++i) chances_detail::add_part(whole, std::move(read[i].part));
  result = chances_detail::part_result(key, entries, rules, whole);
  // Then what one run plays out plainly, as it would: sampled because of
  // the open games, or because it was told to.
  TChancesOptions plain = options_of(whole);
  plain.rules = rules;
  plain.expected = true;
  plain.real_total = real_total;
  plain.threads = 0;
  // options_of sets this for any sampled run. Here it stays set only when the open games are few
  // enough for an exact run, that is, when their number alone does not account for the sampling.
  plain.force_sampling = !whole.exact && whole.open_games <= kMaxExactGames;
  // Comes after part_result because it adds to a result that is already filled in.
  chances_detail::add_plain_playout(key, entries, plain, result);
  return {};
}
