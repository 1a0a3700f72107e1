// Text others wrote, made safe for a page: markup characters as references,
// control characters and bytes that are no UTF-8 as U+FFFD, the rest as is.
#include "core/html_text.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlEscape, MarkupControlsAndBadBytes) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
      {"O'Neil & \"Sons\"", "O&#39;Neil &amp; &quot;Sons&quot;"},
      {"&amp;", "&amp;amp;"},
      {"Zo\xC3\xAB \xC5\x81", "Zo\xC3\xAB \xC5\x81"},  // letters as they are
      {"a\tb\nc", "a\tb\nc"},
      {std::string("a\0b", 3),
       "a\xEF\xBF\xBD"
       "b"},
      {"\x01\x1b\x7f", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xC2\x85", "\xEF\xBF\xBD"},                  // a C1 control
      {"x\xFFy\xC3", "x\xEF\xBF\xBDy\xEF\xBF\xBD"},  // no UTF-8, and cut short
  };
  for (const auto& c : cases) EXPECT_EQ(html_escape(c.in), c.out) << c.in;
}

}  // namespace
