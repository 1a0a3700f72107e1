// The standings pages in a real browser (Debian's chromium, headless) and
// through an HTML validator (html-validate, installed by
// scripts/install-deps.sh): every entry shows, a click on a heading sorts,
// typing filters, an entry page draws its bracket, a screenshot is not
// blank, and every page written is valid HTML.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "support/batch_run.h"
#include "support/brackets.h"
#include "support/headless_browser.h"
#include "support/test_pool.h"

#ifdef QV_TEST_QIMAGE
#include <QImage>
#endif

namespace {

namespace fs = std::filesystem;

// An empty string means that the validator is not installed, and the caller skips its test on it.
// The folder is fixed at build time by QV_HTML_VALIDATE_DIR.
std::string validator() {
  const std::string path = std::string(QV_HTML_VALIDATE_DIR) + "/node_modules/.bin/html-validate";
  return fs::exists(path) ? path : std::string();
}

// 64 teams of 19 characters, one of them markup and one accented.
std::string long_team_setup() {
  // Team 0's name would close a script element if a page put it into its data as it stands.
  std::string setup;
  char name[64];
  for (int t = 0; t < kTeams; ++t) {
    if (t == 0)
      std::snprintf(name, sizeof name, "</script><b>x");
    else if (t == 5)
      std::snprintf(name, sizeof name, "Universit\xC3\xA9 Laval 05");
    else
      std::snprintf(name, sizeof name, "Saint Bartholomew%02d", t);
    setup += std::string(name) + "\r\n";
  }
  return setup;
}

// The order matters: the driver opens the page of entry 1 and expects the markup name as its
// title, while the filter "zoe" has to find entry 0. Okonkwo has no first name, for the form
// without a comma. One literal is split before its b because the hex escape ahead of it would take
// that letter as another digit.
constexpr const char* kNames[][2] = {
    {"\xC5\x81ukasiewicz-\xC3\x89"
     "b\xC3\xA8ne",
     "Zo\xC3\xAB"},
    {"<script>", "alert"},
    {"Lindqvist", "Sofia"},
    {"O'Neil & Sons", "Sam"},
    {"M\xC3\xBCller", "J\xC3\xBCrgen"},
    {"Okonkwo", ""},
};
// Counted from the table, but the texts expected of the driver spell out 6, as in "1 of 6 shown",
// so a new name means changing them too.
constexpr int kEntries = sizeof kNames / sizeof kNames[0];

// A pool of long names under a key with rounds 1 and 2 decided, with a fee
// (the payouts column) and a name.
void make_pool(TestPool& pool) {
  pool.write("SETUP.QVS", long_team_setup());
  pool.write("POOL.QVS", "name = Office <Pool> \xE2\x80\x94 2027\nfee = 10\npayouts = 60,40\n");
  TPicks key, p;
  // Rounds 1 and 2 are 32 + 16 = 48 games, which leaves 15 open.
  first_team_key(key, 2);
  write_key(pool, key);
  for (int i = 0; i < kEntries; ++i) {
    varied_bracket(p, i + 1);
    char file[16];
    std::snprintf(file, sizeof file, "ENTRY%03d.QVR", i);
    write_entry(pool, file, kNames[i][0], kNames[i][1], p);
  }
}

// Opens the index in a frame of a page of its own, checks its rows, sorts by
// two headings, filters, then opens an entry page and looks at its bracket;
// what it found goes into the element "result" of the page chromium prints.
constexpr char kDriver[] = R"html(<!DOCTYPE html>
<html><body><pre id="result">not run</pre>
<iframe id="page" src="web/index.html" width="1280" height="900"></iframe>
<script>
const out = [];
const frame = document.getElementById("page");
function done() { document.getElementById("result").textContent = out.join("\n"); }
function names(d) {
  return Array.from(d.querySelectorAll("#standings tbody tr")).filter(r => !r.hidden)
    .map(r => r.cells[1].textContent);
}
function column(d, title) {
  return Array.from(d.querySelectorAll("#standings thead th")).findIndex(h => h.textContent === title);
}
function values(d, c) {
  return Array.from(d.querySelectorAll("#standings tbody tr")).map(r => Number(r.cells[c].dataset.v));
}
function sorted(list, compare) {
  return list.every((v, i) => i === 0 || compare(list[i - 1], v) <= 0);
}
let stage = 0;
frame.addEventListener("load", function () {
  const d = frame.contentDocument;
  try {
    if (stage++ === 0) {
      out.push("rows: " + d.querySelectorAll("#standings tbody tr").length);
      out.push("names: " + names(d).join("|"));
      out.push("markup as text: " + (d.querySelector("#standings b, #standings i, main script") === null));
      d.querySelector("#standings thead th:nth-child(" + (column(d, "Name") + 1) + ") button").click();
      const byName = names(d);
      out.push("sorted by name: " + sorted(byName, (a, b) => a.localeCompare(b)) + " " + byName[0]);
      const total = column(d, "Total");
      const button = d.querySelectorAll("#standings thead th")[total].querySelector("button");
      button.click();
      out.push("total descending: " + sorted(values(d, total), (a, b) => b - a) + " " +
               d.querySelectorAll("#standings thead th")[total].getAttribute("aria-sort"));
      button.click();
      out.push("total ascending: " + sorted(values(d, total), (a, b) => a - b));
      const filter = d.querySelector("input[data-filter]");
      filter.value = "zoe";
      filter.dispatchEvent(new Event("input"));
      out.push("filtered: " + names(d).join("|") + " / " + d.getElementById("standings-shown").textContent);
      filter.value = "";
      filter.dispatchEvent(new Event("input"));
      out.push("unfiltered: " + names(d).length);
      frame.src = "web/entry-ENTRY001.html";
      return;
    }
    const svg = d.querySelector("svg.bracket");
    const box = svg.getBoundingClientRect();
    out.push("bracket: " + (box.width > 900 && box.height > 900) + " texts " +
             svg.querySelectorAll("text").length + " right " + svg.querySelectorAll("text.right").length +
             " wrong " + svg.querySelectorAll("text.wrong").length);
    out.push("title: " + d.querySelector("h1").textContent);
  } catch (e) {
    out.push("failed: " + e);
  }
  done();
});
</script></body></html>
)html";

TEST(StandingsBrowser, TheIndexSortsAndFiltersAndAnEntryPageDrawsItsBracket) {
  const std::string browser = chromium_path();
  if (browser.empty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh)";
  TestPool pool;
  make_pool(pool);
  TBatchRun r = run_batch_in(pool.dir(), "publish web");
  ASSERT_EQ(r.status, 0) << r.err;
  // The driver has to lie beside the web folder, since it loads the index and the entry page by
  // relative paths.
  pool.write("driver.html", kDriver);

  const std::string dom = dumped_page(browser, pool.path("profile"), pool.path("driver.html"));
  ASSERT_FALSE(dom.empty());
  const std::string head = dom.substr(0, 3000);
  EXPECT_NE(dom.find("rows: " + std::to_string(kEntries)), std::string::npos) << head;
  for (const auto& n : kNames) {
    // A name shows as last, first; an empty first name drops the comma, so Okonkwo stands alone.
    const std::string name = std::string(n[0]) + (n[1][0] ? std::string(", ") + n[1] : "");
    EXPECT_NE(dom.find(name), std::string::npos) << name << "\n" << head;
  }
  // The first click on Total has to sort downwards and the second upwards. The true after
  // "bracket:" means a drawing over 900 pixels each way; that text ends before the counts, so they
  // are left open.
  for (const char* says : {"markup as text: true", "sorted by name: true",
                           "total descending: true descending", "total ascending: true",
                           "filtered: \xC5\x81ukasiewicz-\xC3\x89"
                           "b\xC3\xA8ne, Zo\xC3\xAB / 1 of 6 shown",
                           "unfiltered: 6", "bracket: true texts ", "title: <script>, alert"})
    EXPECT_NE(dom.find(says), std::string::npos) << says << "\n" << head;
  // The search stops at the end of the result element because the driver's script, printed further
  // down, contains "failed:" itself and would match.
  EXPECT_EQ(dom.substr(0, dom.find("</pre>")).find("failed:"), std::string::npos) << head;
}

TEST(StandingsBrowser, AScreenshotOfTheIndexIsNotBlank) {
  const std::string browser = chromium_path();
  if (browser.empty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh)";
  TestPool pool;
  make_pool(pool);
  ASSERT_EQ(run_batch_in(pool.dir(), "publish web").status, 0);
  for (const char* page : {"index.html", "entry-ENTRY000.html"}) {
    const std::string shot = pool.path(std::string(page) + ".png");
    // The window size fixes the image width checked below. With scroll bars shown, the bottom
    // right pixel that is taken as the background could belong to one of them.
    const std::string cmd = headless_chromium(browser, pool.path("profile")) +
                            "--window-size=1280,900 --hide-scrollbars --screenshot='" + shot +
                            "' 'file://" + pool.path("web/") + page + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << page;
    ASSERT_TRUE(fs::exists(shot)) << page;
#ifdef QV_TEST_QIMAGE
    const QImage image(QString::fromStdString(shot));
    // QImage gives a null image when a file cannot be read as a picture, so this stops the test
    // before pixels are asked of it.
    ASSERT_FALSE(image.isNull()) << page;
    EXPECT_EQ(image.width(), 1280);
    // Text and lines: a good share of the pixels differ from the background.
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    long long differ = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) differ += image.pixel(x, y) != background;
    // More than one pixel in fifty must differ: in an image of 1280 x 900 that is more than 23040.
    EXPECT_GT(differ, image.width() * image.height() / 50) << page;
#else
    // Without QImage the pixels cannot be looked at, so the size of the file stands in for them: a
    // blank picture compresses to little.
    EXPECT_GT(fs::file_size(shot), 20000u) << page;
#endif
  }
}

TEST(StandingsBrowser, EveryPageWrittenIsValidHtml) {
  const std::string check = validator();
  if (check.empty()) GTEST_SKIP() << "html-validate is not installed (scripts/install-deps.sh)";
  TestPool pool;
  make_pool(pool);
  ASSERT_EQ(run_batch_in(pool.dir(), "publish web").status, 0);
  // The same pool before any game: every chance sampled.
  TPicks none;
  // With no round decided all 63 games are open, so the second folder shows the pool in another
  // state. The key is replaced after the first publish, and the new pages go to a folder of their
  // own, so both sets are there to be validated.
  first_team_key(none, 0);
  write_key(pool, none);
  ASSERT_EQ(run_batch_in(pool.dir(), "publish early").status, 0);
  int pages = 0;
  for (const char* dir : {"web", "early"})
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(pool.path(dir))) pages += 1;
  // Each folder must hold one page for each of the 6 entries and three files more, so 2 x 9 = 18.
  // Without this count, a page that was not written would go unnoticed by the validator.
  EXPECT_EQ(pages, 2 * (kEntries + 3));
  // The folders are quoted but *.html stays outside the quotes, so that the shell expands it.
  // Output and errors both go into report.txt, which the failure message prints.
  const std::string cmd = "'" + check + "' --config '" + QV_HTML_VALIDATE_DIR +
                          "/.htmlvalidate.json' '" + pool.path("web") + "'/*.html '" +
                          pool.path("early") + "'/*.html >'" + pool.path("report.txt") + "' 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << pool.read("report.txt");
}

}  // namespace
