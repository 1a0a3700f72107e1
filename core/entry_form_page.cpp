/*
 * Builds the HTML entry form by joining two constant halves of a page around one JSON object that
 * carries the pool's data. entry_form_page writes that object, and json_string quotes its strings
 * so that none of them can end the script element they stand in. In the browser the script parses
 * the object once, keeps the picks as team indexes by game, and after a click or a typed character
 * redraws the buttons, the status line and the text to send. That text uses the first line and the
 * keys that parse_entry_form_text reads, so the script and that parser must change together.
 */
#include "core/entry_form_page.h"

#include <cstdio>

#include "core/bracket.h"
#include "core/entry_form_text.h"
#include "core/text_encoding.h"

namespace {

// The page around the pool's data; the script reads the data from the
// element "pool" and builds the bracket from it, every name as text.
constexpr char kPageHead[] = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; img-src blob: data:">
<title>Quorvane Pool entry form</title>
<style>
body { font-family: system-ui, sans-serif; margin: 0; padding: 0 1rem 2rem; background: #f6f6f3; color: #1d1d1d; }
h1 { font-size: 1.4rem; margin: 1rem 0 .25rem; }
h2 { font-size: 1.1rem; margin: 1.25rem 0 .5rem; }
p.help { margin: .25rem 0 1rem; color: #444; }
.names { display: flex; flex-wrap: wrap; gap: .75rem 1.5rem; }
.names label { display: flex; flex-direction: column; font-size: .9rem; }
.names input { font-size: 1rem; padding: .35rem .5rem; width: 14rem; max-width: 80vw; }
.room { font-size: .8rem; color: #555; }
.room.over { color: #b00020; font-weight: bold; }
.games { display: grid; grid-template-columns: repeat(auto-fill, minmax(13rem, 1fr)); gap: .5rem; }
.game { background: #fff; border: 1px solid #ccc; border-radius: 6px; padding: .3rem; }
.game .no { font-size: .75rem; color: #666; margin: 0 0 .2rem .2rem; }
.game button { display: block; width: 100%; text-align: left; font-size: .95rem; padding: .4rem .5rem; margin: 2px 0; border: 1px solid #bbb; border-radius: 4px; background: #fafafa; cursor: pointer; overflow-wrap: anywhere; }
.game button:disabled { color: #999; cursor: default; background: #f0f0f0; }
.game button.picked { background: #1f6f3f; border-color: #1f6f3f; color: #fff; font-weight: bold; }
.seed { display: inline-block; min-width: 1.6em; color: inherit; opacity: .7; }
.out { margin-top: 1rem; }
.out textarea { width: 100%; max-width: 40rem; height: 10rem; font-family: monospace; font-size: .85rem; }
.actions { display: flex; flex-wrap: wrap; gap: .5rem; margin: .5rem 0; }
.actions button, .actions a { font-size: 1rem; padding: .5rem 1rem; }
#status { font-weight: bold; }
#status.done { color: #1f6f3f; }
</style>
</head>
<body>
<h1>Entry form</h1>
<p class="help" id="rules" hidden></p>
<p class="help">Click the team you pick to win each game, round by round; a later pick of a team you take out again is cleared. Type your names, then download the file (or copy its text) and send it to the organiser.</p>
<div class="names">
<label>Last name <input id="last_name" autocomplete="family-name"><span class="room" id="last_room"></span></label>
<label>First name <input id="first_name" autocomplete="given-name"><span class="room" id="first_room"></span></label>
<label id="tie_label" hidden>Tie-breaker: the final's total points <input id="tie_breaker" inputmode="numeric" maxlength="4"><span class="room">both teams' points added, 0 to 9999</span></label>
</div>
<div id="rounds"></div>
<div class="out">
<h2>Your entry</h2>
<p id="status"></p>
<div class="actions"><button id="download" type="button">Download entry file</button><button id="copy" type="button">Copy text</button></div>
<textarea id="text" readonly aria-label="The entry's text"></textarea>
</div>
<script type="application/json" id="pool">)html";

// The first tag closes the data element that kPageHead leaves open. Games are numbered through the
// rounds: 0 to 31, 32 to 47 and so on up to 62, and game 32 is fed by games 0 and 1. A feeder
// always has the lower index, so settle clears a whole chain in one ascending pass: with team 0
// picked in games 0, 32 and 48, a click on team 1 in game 0 empties 32 and then 48. In update, the
// single "&" between the two room calls is needed, as "&&" would leave the first name's byte count
// stale when the last name is too long.
constexpr char kPageTail[] = R"html(</script>
<script>
"use strict";
(function () {
  const pool = JSON.parse(document.getElementById("pool").textContent);
  const teams = pool.teams;
  const ROUNDS = ["Round 1: 64 teams", "Round 2: 32 teams", "Round 3: 16 teams", "Round 4: 8 teams", "Semi-finals", "Final"];
  const SEEDS = [1, 16, 8, 9, 5, 12, 4, 13, 6, 11, 3, 14, 7, 10, 2, 15];
  const NAME_BYTES = 20;
  const games = [];  // {round, slot, first (game index of the upper feeder or -1)}
  for (let r = 0, g = 0, prev = 0; r < 6; ++r) {
    const n = 32 >> r;
    for (let s = 0; s < n; ++s) games.push({round: r, slot: s, feeder: r ? prev + 2 * s : -1});
    prev = g;
    g += n;
  }
  const picks = new Array(63).fill(-1);

  // The two teams that meet in game g: its first-round pair, or the picks of its feeders.
  function contenders(g) {
    const game = games[g];
    if (game.round === 0) return [2 * game.slot, 2 * game.slot + 1];
    return [picks[game.feeder], picks[game.feeder + 1]];
  }
  // A pick whose team no longer reaches its game is cleared, and the later ones with it.
  function settle() {
    for (let g = 32; g < 63; ++g) {
      const c = contenders(g);
      if (picks[g] >= 0 && picks[g] !== c[0] && picks[g] !== c[1]) picks[g] = -1;
    }
  }
  function clean(s) {
    return s.replace(/[\u0000-\u001f\u007f-\u009f]/g, "").trim();
  }
  function bytes(s) {
    return new TextEncoder().encode(s).length;
  }

  const rounds = document.getElementById("rounds");
  const buttons = [];
  for (let r = 0, g = 0; r < 6; ++r) {
    const h = document.createElement("h2");
    h.textContent = ROUNDS[r];
    rounds.appendChild(h);
    const grid = document.createElement("div");
    grid.className = "games";
    rounds.appendChild(grid);
    for (let s = 0; s < (32 >> r); ++s, ++g) {
      const game = g;
      const box = document.createElement("div");
      box.className = "game";
      const no = document.createElement("div");
      no.className = "no";
      no.textContent = "Game " + (game + 1);
      box.appendChild(no);
      const pair = [];
      for (let k = 0; k < 2; ++k) {
        const b = document.createElement("button");
        b.type = "button";
        b.dataset.game = game + 1;
        b.dataset.side = k;
        b.addEventListener("click", function () {
          const t = contenders(game)[k];
          if (t < 0) return;
          picks[game] = t;
          settle();
          update();
        });
        box.appendChild(b);
        pair.push(b);
      }
      buttons.push(pair);
      grid.appendChild(box);
    }
  }

  const last = document.getElementById("last_name");
  const first = document.getElementById("first_name");
  const tie = document.getElementById("tie_breaker");
  if (pool.rules) {
    const rules = document.getElementById("rules");
    rules.textContent = pool.rules;
    rules.hidden = false;
  }
  document.getElementById("tie_label").hidden = !pool.tie_breaker;
  // The guess as the entry takes it: a whole number 0 to 9999, or none.
  function guess() {
    const g = pool.tie_breaker ? clean(tie.value) : "";
    return /^[0-9]{1,4}$/.test(g) ? String(Number(g)) : g;
  }
  const text = document.getElementById("text");
  const status = document.getElementById("status");
  function entryText() {
    let out = "QUORVANE ENTRY FORM 1\npool: " + pool.checksum + "\nlast_name: " + clean(last.value) +
      "\nfirst_name: " + clean(first.value) + "\ntie_breaker: " + guess() + "\n";
    for (let g = 0; g < 63; ++g) out += "g" + (g + 1) + ": " + (picks[g] >= 0 ? teams[picks[g]] : "") + "\n";
    return out;
  }
  function room(input, id) {
    const used = bytes(clean(input.value));
    const el = document.getElementById(id);
    el.textContent = used + " of " + NAME_BYTES + " bytes";
    el.className = used > NAME_BYTES ? "room over" : "room";
    return used <= NAME_BYTES;
  }
  function update() {
    for (let g = 0; g < 63; ++g) {
      const c = contenders(g);
      for (let k = 0; k < 2; ++k) {
        const b = buttons[g][k];
        const t = c[k];
        b.textContent = "";
        if (t >= 0) {
          const seed = document.createElement("span");
          seed.className = "seed";
          seed.textContent = SEEDS[t % 16];
          b.appendChild(seed);
          b.appendChild(document.createTextNode(" " + teams[t]));
        } else {
          b.appendChild(document.createTextNode("\u2014"));
        }
        b.disabled = t < 0;
        b.classList.toggle("picked", t >= 0 && picks[g] === t);
        b.setAttribute("aria-pressed", t >= 0 && picks[g] === t ? "true" : "false");
      }
    }
    const fits = room(last, "last_room") & room(first, "first_room");
    const open = picks.filter(function (p) { return p < 0; }).length;
    const named = clean(last.value) !== "" || clean(first.value) !== "";
    let say = "";
    const guessed = guess();
    if (!fits) say = "A name is longer than an entry holds (20 bytes; a letter such as \u00e9 takes 2).";
    else if (guessed !== "" && !/^[0-9]{1,4}$/.test(guessed)) say = "The tie-breaker is a whole number of points, 0 to 9999.";
    else if (!named) say = "Type your names.";
    else if (open) say = open + (open === 1 ? " game has" : " games have") + " no pick yet.";
    else say = "Complete: download the file or copy the text and send it in.";
    status.textContent = say;
    status.className = say.indexOf("Complete") === 0 ? "done" : "";
    text.value = entryText();
  }
  last.addEventListener("input", update);
  first.addEventListener("input", update);
  tie.addEventListener("input", update);

  document.getElementById("download").addEventListener("click", function () {
    const name = clean(last.value + "-" + first.value).replace(/[^A-Za-z0-9_-]+/g, "_").slice(0, 40);
    const a = document.createElement("a");
    a.href = URL.createObjectURL(new Blob([entryText()], {type: "text/plain"}));
    a.download = "entry-" + (name || "form") + ".txt";
    document.body.appendChild(a);
    a.click();
    a.remove();
  });
  document.getElementById("copy").addEventListener("click", function () {
    text.select();
    if (navigator.clipboard && window.isSecureContext) navigator.clipboard.writeText(text.value);
    else document.execCommand("copy");
  });
  update();
})();
</script>
</body>
</html>
)html";

}  // namespace

std::string json_string(std::string_view text) {
  std::string out = "\"";
  // The loop has no step of its own: next_utf8 moves pos past a character it could decode, and the
  // failure branch moves it by hand.
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t cp = 0;
    if (!next_utf8(text, pos, cp)) {
      // Without this step an undecodable byte would be met again for ever. Only one byte is passed
      // over, so decoding gets another chance at the very next one.
      ++pos;
      cp = 0xFFFD;
    }
    // These two would end the string or begin an escape in JSON. Both are ASCII, so the cast to
    // char loses nothing.
    if (cp == '"' || cp == '\\') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp < 0x20 || cp == '<' || cp == '>' || cp == '&' || cp == 0x2028 || cp == 0x2029 ||
               cp == 0x7f) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(cp));
      out += esc;
    } else {
      // Accented letters and other scripts stay as UTF-8, which is the charset the page declares
      // in its head. The replacement character of a bad byte is written here too.
      append_utf8(out, cp);
    }
  }
  return out + "\"";
}

// The keys written here are the ones the script looks up as pool.checksum, pool.rules,
// pool.tie_breaker and pool.teams, so a key renamed on one side must be renamed on the other. The
// two optional keys are left out rather than written empty or false: the script tests them for
// truth, and a missing one keeps its line or field hidden.
std::string entry_form_page(const std::vector<std::string>& teams, const TPoolRules& rules) {
  // The script copies this value unchanged into the "pool:" line of the entry's text, where
  // parse_entry_form_text compares it with the checksum of the teams it is given.
  std::string data = "{\"checksum\":" + json_string(pool_teams_checksum(teams));
  // The rules' line when they are not the default ones, and the guess field
  // when ties are broken by it.
  if (!default_rules(rules)) data += ",\"rules\":" + json_string(describe_rules(rules));
  // Without this key the script's guess() returns an empty string whatever the hidden field holds,
  // so the "tie_breaker:" line is sent without a value.
  if (rules.tie_breaker == TTieBreaker::FinalTotal) data += ",\"tie_breaker\":true";
  data += ",\"teams\":[";
  // The array gets kTeams elements even from a shorter list, with empty names at the end, because
  // the script indexes it by bracket position: the last first-round game, slot 31, shows teams 62
  // and 63. An index is also what a pick stores, so the order must stay that of the bracket.
  for (int t = 0; t < kTeams; ++t) {
    // The comma goes before each element but the first, since JSON.parse rejects one after the
    // last.
    if (t) data += ',';
    data += json_string(t < static_cast<int>(teams.size()) ? teams[t] : std::string());
  }
  data += "]}";
  // data is a std::string, which makes both additions string concatenations although the halves
  // are plain character arrays. Nothing may come between the parts except white space, as the
  // script parses the element's whole text as JSON.
  return kPageHead + data + kPageTail;
}
