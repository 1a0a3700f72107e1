// The entry form page in a real browser (Debian's chromium, headless): a
// script clicks a bracket and types names as a contestant would, and the
// text the page gives imports into the pool.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/entry_file.h"
#include "support/batch_run.h"
#include "support/brackets.h"
#include "support/headless_browser.h"
#include "support/test_pool.h"

namespace {

// A page that loads the form in a frame of its own (width x height) and runs
// steps on the frame's document d, with click(game, side) and type(id, text)
// at hand; what they push on out, and the form's text, go into the element
// "result" of the page chromium prints.
std::string driver(int width, int height, const char* steps) {
  return std::string(R"html(<!DOCTYPE html>
<html><body><pre id="result">not run</pre>
<iframe id="form" src="form.html" width=")html") +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + R"html("></iframe>
<script>
document.getElementById("form").addEventListener("load", function () {
  const out = [];
  try {
    const d = this.contentDocument;
    const click = (g, side) => d.querySelector('button[data-game="' + g + '"][data-side="' + side + '"]').click();
    const type = (id, text) => {
      const input = d.getElementById(id);
      input.value = text;
      input.dispatchEvent(new Event("input"));
    };
)html" + steps +
         R"html(    out.push("TEXT-BEGIN\n" + d.getElementById("text").value + "TEXT-END");
  } catch (e) {
    out.push("failed: " + e);
  }
  document.getElementById("result").textContent = out.join("\n");
});
</script></body></html>
)html";
}

// Clicks the first team of every game, changes its mind on game 1 (the team
// it took out loses its later picks, which are clicked again), types the
// names and checks that names of teams show as text.
constexpr char kSteps[] = R"js(    for (let g = 1; g <= 63; ++g) click(g, 0);
    const championBefore = d.querySelector('button[data-game="63"].picked').textContent;
    click(1, 1);
    out.push("game 33 cleared: " + (d.querySelector('button[data-game="33"].picked') === null));
    out.push("final cleared: " + (d.querySelector('button[data-game="63"].picked') === null));
    click(1, 0);
    for (const g of [33, 49, 57, 61, 63]) click(g, 0);
    out.push("champion again: " + (d.querySelector('button[data-game="63"].picked').textContent === championBefore));
    type("last_name", "  <i>O'Brien</i> ");
    type("first_name", "Ren\u00e9e");
    out.push("markup as text: " + (d.querySelector("i, b") === null) + " " +
             (d.body.textContent.indexOf("<\/script><b>x") >= 0));
    out.push("status: " + d.getElementById("status").textContent);
)js";

// Under the final-total tie-breaker: the rules' line and the guess field
// show; a guess that is no number is named, a good one goes into the text.
constexpr char kTieSteps[] = R"js(    for (let g = 1; g <= 63; ++g) click(g, 0);
    type("last_name", "Lee");
    out.push("rules: " + (d.getElementById("rules").hidden ? "hidden" : d.getElementById("rules").textContent));
    out.push("guess field: " + (d.getElementById("tie_label").hidden ? "hidden" : "shown"));
    type("tie_breaker", "14x");
    out.push("bad guess: " + d.getElementById("status").textContent);
    type("tie_breaker", " 0143 ");
    out.push("status: " + d.getElementById("status").textContent);
)js";

TEST(EntryFormBrowser, AFormFilledInByABrowserImportsIntoThePool) {
  const std::string browser = chromium_path();
  if (browser.empty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh)";
  TestPool pool;
  std::string setup = standard_setup();
  setup.replace(setup.find("Team05"), 6, "</script><b>x");
  pool.write("SETUP.QVS", setup);
  TBatchRun r = run_batch_in(pool.dir(), "entry-form form.html");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string page = pool.read("form.html");
  EXPECT_EQ(page.find("</script><b>"), std::string::npos);
  EXPECT_EQ(page.find("://"), std::string::npos) << "the page loads nothing";
  pool.write("driver.html", driver(1200, 900, kSteps));

  const std::string dom = dumped_page(browser, pool.path("profile"), pool.path("driver.html"));
  ASSERT_FALSE(dom.empty());
  for (const char* says : {"game 33 cleared: true", "final cleared: true", "champion again: true",
                           "markup as text: true true", "status: Complete"})
    EXPECT_NE(dom.find(says), std::string::npos) << says << "\n" << dom.substr(0, 2000);
  const std::size_t begin = dom.find("TEXT-BEGIN\n");
  const std::size_t end = dom.find("TEXT-END");
  ASSERT_TRUE(begin != std::string::npos && end != std::string::npos) << dom.substr(0, 2000);
  pool.write("form.txt", dom.substr(begin + 11, end - begin - 11));

  r = run_batch_in(pool.dir(), "import form.txt --yes");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("form.txt:1 Ren\xC3\xA9"
                       "e <i>O'Brien</i>: accepted as ENTRY000.QVR"),
            std::string::npos)
      << r.out;
  TPicks first_team;
  first_team_bracket(first_team);
  TEntry expected;
  std::snprintf(expected.last_name, kNameSize, "<i>O'Brien</i>");
  std::snprintf(expected.first_name, kNameSize,
                "Ren\xC3\xA9"
                "e");
  std::memcpy(expected.picks, first_team, sizeof first_team);
  EXPECT_EQ(pool.read("ENTRY000.QVR"), format_entry("ENTRY000.QVR", expected));

  // The same form into a pool of other teams is refused.
  TestPool other;
  other.write("SETUP.QVS", standard_setup());
  other.write("form.txt", pool.read("form.txt"));
  r = run_batch_in(other.dir(), "import form.txt --yes");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("refused: a form from another pool"), std::string::npos) << r.out;
}

// The driver page in headless chromium: the text of its page once run.
std::string run_driver(const std::string& browser, const TestPool& pool, const std::string& page) {
  pool.write("driver.html", page);
  return dumped_page(browser, pool.path("profile"), pool.path("driver.html"));
}

TEST(EntryFormBrowser, UnderTheFinalTotalTieBreakerTheFormAsksForTheGuess) {
  const std::string browser = chromium_path();
  if (browser.empty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh)";
  TestPool pool;
  pool.write("SETUP.QVS", standard_setup());
  ASSERT_EQ(run_batch_in(pool.dir(), "entry-form form.html").status, 0);
  EXPECT_EQ(pool.read("form.html").find("\"tie_breaker\":true"), std::string::npos);
  std::string dom = run_driver(browser, pool, driver(390, 800, kTieSteps));
  EXPECT_NE(dom.find("rules: hidden\nguess field: hidden"), std::string::npos)
      << dom.substr(0, 800);

  pool.write("POOL.QVS", "tie-breaker = final-total\nfee = 5\n");
  ASSERT_EQ(run_batch_in(pool.dir(), "entry-form form.html").status, 0);
  dom = run_driver(browser, pool, driver(390, 800, kTieSteps));
  for (const char* says :
       {"rules: Rules: points 1-2-4-8-16-32, tie-breaker final-total, fee $5.00, payouts 100",
        "guess field: shown", "bad guess: The tie-breaker is a whole number of points, 0 to 9999.",
        "status: Complete", "\ntie_breaker: 143\n"})
    EXPECT_NE(dom.find(says), std::string::npos) << says << "\n" << dom.substr(0, 2000);
  const std::size_t begin = dom.find("TEXT-BEGIN\n");
  const std::size_t end = dom.find("TEXT-END");
  ASSERT_TRUE(begin != std::string::npos && end != std::string::npos) << dom.substr(0, 2000);
  pool.write("form.txt", dom.substr(begin + 11, end - begin - 11));
  const TBatchRun r = run_batch_in(pool.dir(), "import form.txt --yes");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(pool.read("ENTRY000.QVR").find("\nTIE-BREAK 143"), std::string::npos);

  // A settings file with a bad line makes no form.
  pool.write("POOL.QVS", "bonus = sead\n");
  const TBatchRun bad = run_batch_in(pool.dir(), "entry-form other.html");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("POOL.QVS line 1: unknown bonus \"sead\""), std::string::npos);
  EXPECT_FALSE(pool.exists("other.html"));
}

}  // namespace
