/*
 * Builds a complete HTML page from three fixed pieces with the caller's title and body between
 * them. The first piece stops inside the open title element, the second closes it, adds the style
 * and opens the body, and the third adds the script and closes the page, so they only fit together
 * in that order. The script finds its tables and inputs by the classes and data attributes in the
 * body, which the caller's markup has to supply.
 */
#include "core/site_page.h"

#include "core/html_text.h"

namespace {

// default-src 'none' refuses whatever no other directive grants. Script and style are granted as
// inline only, which the page needs for sorting, filtering and its looks; an image or a font added
// to a page would need a directive of its own.
constexpr char kHead[] = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'">
<title>)html";

// The result classes set both color and fill because HTML text is painted by the first and SVG
// text by the second. Their svg.bracket forms are needed as well: "svg.bracket text" is more
// specific than a lone class, and its fill would win. The sort arrows hang on aria-sort, which the
// script changes.
constexpr char kStyle[] = R"html(</title>
<style>
body { font-family: system-ui, sans-serif; margin: 0; padding: 0 1rem 2rem; background: #f6f6f3; color: #1d1d1d; }
h1 { font-size: 1.5rem; margin: 1rem 0 .25rem; overflow-wrap: anywhere; }
h2 { font-size: 1.15rem; margin: 1.5rem 0 .5rem; overflow-wrap: anywhere; }
p { margin: .3rem 0; }
.state { font-weight: bold; }
.note { color: #444; font-size: .9rem; }
nav { margin: .75rem 0; display: flex; flex-wrap: wrap; gap: .5rem 1.25rem; }
a { color: #0b4f8a; }
.filter { display: flex; flex-wrap: wrap; align-items: center; gap: .5rem 1rem; margin: .75rem 0; }
.filter input { font-size: 1rem; padding: .35rem .5rem; width: 16rem; max-width: 80vw; }
.scroll { overflow-x: auto; max-width: 100%; }
table { border-collapse: collapse; background: #fff; font-size: .9rem; }
th, td { border-bottom: 1px solid #ddd; padding: .3rem .55rem; text-align: left; white-space: nowrap; }
td.num, th.num { text-align: right; font-variant-numeric: tabular-nums; }
th { background: #ecece6; position: sticky; top: 0; }
th button { font: inherit; font-weight: bold; border: 0; background: none; padding: 0; cursor: pointer; color: inherit; }
th[aria-sort="ascending"] button::after { content: " \25B2"; }
th[aria-sort="descending"] button::after { content: " \25BC"; }
tbody tr:nth-child(even) { background: #f8f8f5; }
td.name { white-space: normal; min-width: 10rem; overflow-wrap: anywhere; }
.flag { display: inline-block; margin-left: .4rem; padding: 0 .3rem; border-radius: 3px; background: #b00020; color: #fff; font-size: .75rem; }
.yes { color: #006400; font-weight: bold; }
.no { color: #777; }
.figures { display: flex; flex-wrap: wrap; gap: .25rem 1.5rem; margin: .5rem 0; }
.legend span { margin-right: 1rem; }
svg.bracket { background: #fff; display: block; }
svg.bracket text { font: 11px sans-serif; fill: #1d1d1d; }
svg.bracket text.heading { font-weight: bold; fill: #555; }
svg.bracket text.seed { fill: #777; font-size: 9px; text-anchor: end; }
svg.bracket .lines { stroke: #999; stroke-width: 1; fill: none; }
.right, svg.bracket text.right { color: #006400; fill: #006400; font-weight: bold; }
.wrong, svg.bracket text.wrong { color: #be0000; fill: #be0000; text-decoration: line-through; }
.lost, svg.bracket text.lost { color: #8c8c8c; fill: #8c8c8c; font-style: italic; text-decoration: line-through; }
table.guide tbody + tbody { border-top: 2px solid #ccc; }
@media (max-width: 600px) {
  body { padding: 0 .5rem 1.5rem; }
  th, td { padding: .25rem .35rem; }
  td.name { min-width: 7rem; }
}
</style>
</head>
<body>
)html";

// A heading sorts only if it holds a button. From aria-sort "none" the first click follows
// data-first, and later clicks alternate: with data-first "descending" the order runs descending,
// ascending, descending. Cells compare by the number in data-v, so 7, blank, 3 becomes 3, 7, blank
// or 7, 3, blank; two cells without a number compare by their text. The filter drops accents and
// case on both sides, so "jose" finds "José". It also runs once at load, which fills the "shown"
// count before anything is typed.
constexpr char kTail[] = R"html(
<script>
"use strict";
(function () {
  function plain(s) {
    return s.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();
  }
  document.querySelectorAll("table.sortable").forEach(function (table) {
    const heads = Array.from(table.tHead.rows[0].cells);
    heads.forEach(function (th, column) {
      const button = th.querySelector("button");
      if (!button) return;
      button.addEventListener("click", function () {
        const descending = th.getAttribute("aria-sort") === "none"
          ? th.dataset.first === "descending"
          : th.getAttribute("aria-sort") === "ascending";
        heads.forEach(function (h) { if (h.querySelector("button")) h.setAttribute("aria-sort", "none"); });
        th.setAttribute("aria-sort", descending ? "descending" : "ascending");
        const body = table.tBodies[0];
        const rows = Array.from(body.rows).map(function (row, i) {
          const cell = row.cells[column];
          const v = cell.dataset.v;
          return {row: row, i: i, n: v === undefined ? NaN : (v === "" ? NaN : Number(v)), t: cell.textContent};
        });
        rows.sort(function (a, b) {
          // Blank figures last either way; equal ones keep their order.
          const an = isNaN(a.n), bn = isNaN(b.n);
          let d = 0;
          if (!an || !bn) d = an ? 1 : bn ? -1 : (descending ? b.n - a.n : a.n - b.n);
          else d = descending ? b.t.localeCompare(a.t) : a.t.localeCompare(b.t);
          return d || a.i - b.i;
        });
        rows.forEach(function (r) { body.appendChild(r.row); });
      });
    });
  });
  document.querySelectorAll("input[data-filter]").forEach(function (input) {
    const table = document.getElementById(input.dataset.filter);
    const count = document.getElementById(input.dataset.filter + "-shown");
    function apply() {
      const want = plain(input.value.trim());
      let shown = 0;
      Array.from(table.tBodies[0].rows).forEach(function (row) {
        row.hidden = want !== "" && plain(row.dataset.name || row.textContent).indexOf(want) < 0;
        if (!row.hidden) ++shown;
      });
      if (count) count.textContent = shown + " of " + table.tBodies[0].rows.length + " shown";
    }
    input.addEventListener("input", apply);
    apply();
  });
})();
</script>
</body>
</html>
)html";

}  // namespace

std::string site_page(std::string_view title, std::string_view body) {
  std::string out = kHead;
  // The title lands as text inside an element, so a "<" or "&" in a pool's name must not be taken
  // for markup.
  out += html_escape(title);
  out += kStyle;
  // The body goes in as it stands and ahead of the script, which looks for tables and inputs once,
  // while the page loads; placed earlier, it would find none.
  out += body;
  out += kTail;
  return out;
}
