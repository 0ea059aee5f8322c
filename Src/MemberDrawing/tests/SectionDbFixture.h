// An entry object whose catalogue reads the test's own section database (the rows of data/sections:
// H 300×300, 300×305 and 400×380, I 300×150, angles 100×100 and 125×75, channel 300×90, sheet pile
// 400/125/13 and pipe 508/9.5, each row 1 of its table but the H 300×305, row 2, and the H 400×380, row 3).
#pragma once

#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include <gtest/gtest.h>

namespace ksar::test
{

class SectionDbFixture : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(m_root.m_pDBDefault->m_DBControl.OpenDBFile(KSAR_DRAWING_FIXTURE_DB)); }

  CKsarDBDataStd m_root;
  CKsarDBDrawStd m_std{nullptr, nullptr, &m_root, 0, 1, 0, 1};
};

} // namespace ksar::test
