// The drawing entry object: its three forms, the drawing objects it owns and its own option snapshot.
#include "Entry/KsarDBDrawStd.h"

#include <gtest/gtest.h>

TEST(DrawEntry, Builds)
{
  CKsarDBDrawStd std;
  EXPECT_NE(std.m_pDrawGen, nullptr);
}
