// The gtest fixture of the analysis-section tests over the 3-D site of SectionSiteBuilder.h, with a
// driver on the page once it is open.
#pragma once

#include "SectionSiteBuilder.h"

#include <gtest/gtest.h>

#include <optional>

namespace ksar::test
{

class SectionSite : public ::testing::Test, public CSectionSiteBuilder
{
protected:
  void SetUp() override { Prepare(); }
  void OpenPage() { m_user.emplace(m_project.Open(12050)); }

  std::optional<CDialogDriver> m_user;
};

} // namespace ksar::test
