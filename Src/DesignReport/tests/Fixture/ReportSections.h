// The analysable sections the whole-report tests write workbooks of: the calculation fixture's two
// checked sections, the anchored section with other wall kinds, and a narrow deep cut over clay.
#pragma once

#include "Fixture/CalcSection.h"

#include "Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ksar::test
{

struct CReportSection
{
  const char* name;
  std::function<std::shared_ptr<CCalcSection>()> make;
  bool bSIOnly = false; // a variant of a section run in both: one unit system is enough
};

// Section A (struts under the deck, with a deck middle pile halfway across), section B (tension
// members behind a CIP wall), B with an earth wall, a slurry wall and a sheet pile, and "A-deep":
// section A with its far wall 7 m across, so the 7.5 m cut is deeper than wide (B 6.75 m) and its
// heaving is checked by Bjerrum & Eide.
const std::vector<CReportSection>& ReportSections();

// One section's report in one unit system: SI (1) or gravitational (0).
struct CReportCase
{
  const CReportSection* pSection;
  LONG nUnit;
  // "A, SI", "B, gravitational".
  std::string Name() const;
  // The workbook's file stem: "report-A-1", "report-A-1-kgf".
  std::string Stem() const;
};

// Every report section in SI, and in the gravitational system unless it is SI only.
std::vector<CReportCase> ReportCases();

} // namespace ksar::test
