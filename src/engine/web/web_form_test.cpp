/*
 * Checks the body and header WebForm builds for a POST: order, escaping, repeated names, the empty
 * form and a nameless field.
 */
#include "engine/web/web_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/log.h"

namespace Engine {
namespace {

// A space becomes %20 and a literal plus %2B, so the two stay distinct. The repeated "count" keeps
// both values, each in its own place.
TEST(WebForm, EncodesFieldsInOrderWithEscaping) {
  WebForm form;
  form.AddField("username", "bob smith");
  form.AddField("pwd", "p&ss=w+rd%");
  form.AddField("count", 42);
  form.AddField("big", std::numeric_limits<std::int64_t>::min());
  form.AddField("empty", "");
  form.AddField("count", -1);
  EXPECT_EQ(form.Data(),
            "username=bob%20smith&pwd=p%26ss%3Dw%2Brd%25&count=42&big=-9223372036854775808&empty=&count=-1");
}

TEST(WebForm, EmptyFormHasEmptyBody) {
  EXPECT_EQ(WebForm().Data(), "");
}

TEST(WebForm, HeadersNameTheUrlencodedContentType) {
  auto headers = WebForm().Headers();
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(headers["Content-Type"], "application/x-www-form-urlencoded");
}

// The dropped field's value must stay out of the log, as it may be a password.
TEST(WebForm, FieldWithoutNameIsLoggedAndIgnored) {
  LogCapture log;
  WebForm form;
  form.AddField("", "secret");
  form.AddField("a", "1");
  EXPECT_EQ(form.Data(), "a=1");
  EXPECT_TRUE(log.Contains("Field without a name"));
  EXPECT_FALSE(log.Contains("secret"));
}

}  // namespace
}  // namespace Engine
