// The report tests' sections.
#include "Fixture/ReportSections.h"

#include "Fixture/CheckedSections.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"

namespace ksar::test
{

namespace
{
// Builds a new section on each call, so a test that changes its model does not affect the next
// case.
std::shared_ptr<CCalcSection> MakeSectionA()
{
  auto pSection = std::make_shared<CStrutDeckSection>();
  pSection->AddHalfwayDeckMidPile();
  return pSection;
}

// Section A with the far wall (the last side record, not analysed) dWidth (m) from the analysed
// side's top.
std::shared_ptr<CCalcSection> MakeNarrowSectionA(double dWidth)
{
  auto pSection = std::make_shared<CStrutDeckSection>();
  CKsarDanmyun& danmyun = pSection->Danmyun();
  // The index is the record count less one, so the section must hold at least one side record.
  CKsarAnalysisSoilInfo& far =
      *danmyun.GetAnalysisSoilInfo(static_cast<LONG>(danmyun.GetAnalysisSoilInfoSize() - 1));
  // dWidth is in metres and the wall tops are in millimetres: 7.0 puts the far top 7000 past the
  // analysed one. Only its x changes.
  far.m_ptWallTop.x = pSection->Side().m_ptWallTop.x + dWidth * 1000;
  return pSection;
}
} // namespace

const std::vector<CReportSection>& ReportSections()
{
  // Built once, on the first call. The elements keep their addresses afterwards, which the
  // pSection pointers of the report cases rely on.
  static const std::vector<CReportSection> sections = {
      {"A", &MakeSectionA},
      {"B", [] { return std::make_shared<CAnchoredCipSection>(); }},
      {"B-earth-wall", [] { return std::make_shared<CAnchoredCipSection>(0, CKsarCalcSoilWall::kEarthWall); },
       true},
      {"B-slurry-wall",
       [] { return std::make_shared<CAnchoredCipSection>(0, CKsarCalcSoilWall::kSlurryWall); }, true},
      {"B-sheet-pile", [] { return std::make_shared<CAnchoredCipSection>(0, CKsarCalcSoilWall::kSheetPile); },
       true},
      {"A-deep", [] { return MakeNarrowSectionA(7.0); }, true},
  };
  return sections;
}

std::string CReportCase::Name() const
{
  return std::string(pSection->name) + (nUnit == 1 ? ", SI" : ", gravitational");
}

std::string CReportCase::Stem() const
{
  // The unit suffix keeps a section's two workbooks apart when they are written to one folder.
  return std::string("report-") + pSection->name + (nUnit == 1 ? "-1" : "-1-kgf");
}

// A and B give two cases and the four SI-only variants one, eight in all, with SI first.
std::vector<CReportCase> ReportCases()
{
  std::vector<CReportCase> cases;
  // The loop variable must stay a reference: its address is stored in the case, and a copy would
  // dangle.
  for (const CReportSection& section : ReportSections())
    for (const LONG nUnit : {1L, 0L})
      if (nUnit == 1 || !section.bSIOnly)
        cases.push_back({&section, nUnit});
  return cases;
}

} // namespace ksar::test
