// The text of Help/How to run a pool (Markdown).
#pragma once

// Holds the user's guide to running a pool as one Markdown string, with the caption that goes with
// it. There is no logic here, but the text states facts that other code decides: file names, menu
// commands, the room for a name, points, the layout of an entry file. Nothing ties the two
// together when the program is built, so a change to one of those has to be carried into the guide
// by hand. Both arrays are inline constexpr, so several source files can include the header
// without clashing definitions.
inline constexpr char kCaptionPoolGuide[] = "How to Run a Pool";

inline constexpr char kPoolGuide[] = R"(# How to run a pool

All of a pool lives in one folder: start the program there.

1. **Teams.** Pool/New Pool makes a pool in a folder of your choice (it offers to make a folder
   that does not exist yet): type or paste the 64 team names in bracket order, four regions of
   16 in seed order, and name the regions. Pool/Teams changes them later; a team may be renamed
   at any time, but not moved once there are entries. The teams are kept in `SETUP.QVS`, one a
   line: lines 1 and 2 meet in the first game, lines 3 and 4 in the second, and so on; lines 1
   to 32 are the left half. A name has at most 19 bytes (an accented letter takes 2).
2. **Entries.** For each contestant: File/New, click the header to type the names, then left
   click a team to move it on to the next round (right click a pick to take it back, with every
   later pick of that team; Ctrl+Z undoes a click, Ctrl+Shift+Z redoes it). With the keyboard:
   Up/Down move the frame from game to game, Left/Right or the first letters of a team's name
   choose the winner and move on. File/Save writes
   `ENTRY000.QVR`, `ENTRY001.QVR` ... up to `ENTRY999.QVR`, and asks first when another entry
   has the same names or picks, or when games have no pick. File/Open lists the entries with
   their names. Pool/Delete Entry moves the entry shown to the `TRASH` folder of the pool,
   where nothing is scored; moving it back restores it. Brackets collected from outside come
   in through Pool/Import Entries: a CSV file from a spreadsheet or web form (header
   `last_name,first_name,tie_breaker,g1,...,g63`, a team's name for each game) or the file the
   entry form page gives a contestant (`quorvane-batch entry-form form.html` makes the page).
   Every bracket is checked first and shown accepted or refused with why; Import saves the
   accepted ones. File/Export Entries as CSV writes the pool's entries in the same form.
   At tip-off, Pool/Lock Entries seals them in `LOCK.TXT` and prints their list to hand round;
   from then on the Standings panel and the printed standings flag any entry changed, added or
   removed. Pool/Unlock Entries ends the lock, asked first.
3. **Results.** As games are played: Scoring/Load Key, click each winner on, Scoring/Save Key.
   The result key is `RESULT.QVR`; a new pool starts with one in which no game is decided. Each
   Save Key first keeps the key it replaces in the folder `KEYHIST`: Scoring/Key History lists
   them, newest first, with what each save changed, and Restore brings one back (the key it
   replaces is kept too). Save Key on a contestant's bracket asks first, says how many decided
   games the save would change or lose, and Enter answers No.
4. **Standings.** The Standings panel beside the bracket scores every entry against the saved
   key as you go; double-click a row to open that entry. Scoring/Begin (F5) writes the standings
   to `SCORE.TXT`; Scoring/Print Score prints them, 50 contestants a page. Once the first three
   rounds are decided, Scoring/Begin also plays out every outcome of the games left and writes
   who wins the pool in each to `OUTCOMES.TXT`. File/Export Standings Page writes the standings
   as web pages into a folder of their own, to open in a browser or put on a web server.
5. **Who can still win.** Scoring/Chances plays out every outcome of the open games (from the
   round of 32 on; earlier, from sampled outcomes) and lists each contestant's chance of
   finishing first, best and worst place, the teams needed, and what tonight's games mean: the
   chance if either team of each next game wins.

## Unsaved edits

New, Open, Load Key, Begin, the pool commands and quitting ask about edits not yet saved:
**Save** saves them first (an entry as File/Save does, the key as Save Key does) and goes on,
**Discard** drops them and goes on, **Cancel** goes back to them with nothing done. So F5 right
after clicking in results can save the key and score against it in one go.

## Points

| Round | Games | Points a right pick | Round worth |
|---|---|---|---|
| 1 | 32 | 1 | 32 |
| 2 | 16 | 2 | 32 |
| 3 | 8 | 4 | 32 |
| 4 | 4 | 8 | 32 |
| 5 | 2 | 16 | 32 |
| Final | 1 | 32 | 32 |

A perfect bracket scores 192.

## Words on the standings

- **Rmng**: the points a contestant can still win: every game not yet played whose picked team
  is still alive on the contestant's own bracket.
- **ME**: on the printed standings, marks a contestant who can no longer win the pool by the
  points: the total and Rmng together stay below the leader's total; once only the last three
  rounds are open, also one who wins none of the outcomes Scoring/Begin plays out. Before that
  it goes by the points alone, so a contestant who trails the leader with the same picks still
  open is not marked yet. The panel's ME column shows the same mark.
- **Can win** (on the panel): whether some outcome of the open games, played out one by one,
  puts the contestant first or tied for first. It can say No before ME marks the contestant,
  as for the one who trails with the same open picks; with only the last three rounds open
  the two agree.
- On an entry's bracket, decided picks are marked against the key: right ones in dark green,
  wrong ones struck through in red, picks of games still to come whose team has already lost
  struck through in grey and slanted, and a dead champion labelled Champion (out) (View/Marks
  Against the Key turns this off).

## Files

| File | Holds |
|---|---|
| `SETUP.QVS` | the 64 team names |
| `ENTRYnnn.QVR` | one contestant's bracket |
| `RESULT.QVR` | the result key, in the same form |
| `KEYHIST/KEYnnnn-date-time.QVR` | each key a save replaced, in the same form |
| `SCORE.TXT`, `POC_TMP.TXT` | one standings line a contestant |
| `FILES.LST`, `NME_FLS.LST` | lists of entry files of a scoring run |
| `OUTCOMES.TXT` | every outcome of the games left, and who wins in it |
| `TRASH/` | deleted entries, named for the time they were deleted |

An entry file has 72 lines: a header line, the last name, the first name, then for each round
a line `PICKS-32`, `PICKS-16` ... `PICKS-1` followed by one pick a line: the team's line number
in `SETUP.QVS` counted from 0, or -1 for no pick.
)";
