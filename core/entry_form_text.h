// The text file the entry form gives a contestant to send back: a first line
// "QUORVANE ENTRY FORM 1", then "key: value" lines: "pool:" the checksum of
// the pool's teams, "last_name:", "first_name:", "tie_breaker:" and "g1:" to
// "g63:", each the name of the team picked to win that game (as in the setup
// file) or nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/bracket.h"
#include "core/entry_import.h"

inline constexpr char kEntryFormFirstLine[] = "QUORVANE ENTRY FORM 1";

// The checksum of the pool's 64 team names in bracket order, 16 hexadecimal
// digits (FNV-1a of the names, each ended by a line feed): a form made for a
// pool with other teams, or the same teams in other places, has another.
std::string pool_teams_checksum(const std::vector<std::string>& teams);

// True when text (UTF-8, without a byte-order mark) begins as a form's file.
bool is_entry_form_text(std::string_view text);

// The form's file for entry in the pool of teams.
std::string format_entry_form_text(const TEntry& entry, const std::vector<std::string>& teams);

// The bracket of a form's file; a problem when it was made for a pool with
// other teams, or holds a line that is not "key: value" of a known key.
TImportBracket parse_entry_form_text(const std::string& source, std::string_view text,
                                     const std::vector<std::string>& teams);
