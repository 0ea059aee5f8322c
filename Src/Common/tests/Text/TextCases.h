// A table row of a text routine's result and the text it should be, for the text tests.
#pragma once

#include "String.h"

#include <gtest/gtest.h>

#include <cstddef>

struct TextCase
{
  const char* name;
  CString got;
  const char* expected;
};

template <std::size_t N>
void ExpectTexts(const TextCase (&cases)[N])
{
  for (const TextCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
  }
}
