// The analysed report fixture.
#include "Fixture/ReportRun.h"

#include "Generator/OutDesignReport.h"
#include "Options/OutDesignOptionSheet.h"

#include "Control/XLControl.h"
#include "Fem/KsarSectionFem.h"
#include "RunProgram.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ksar::test
{

// Wires a calculation section, a calculation driver and the report manager together through raw
// pointers, then offers the steps of a user's run: set the unit, analyse, write the report. Each
// step relies on the one before, since the report reads the files that Analyse leaves. The
// members' declaration order matters: the section comes first and the manager last, so the manager
// is destroyed before what it points to.
CReportRun::CReportRun(std::shared_ptr<CCalcSection> pSection) : m_pSection(std::move(pSection))
{
  m_doc.m_strPath = m_dir.File("prj.nvk").c_str();
  m_pCalc = std::make_unique<CKsarCalcStd>(&m_pSection->Root(), &m_pSection->Site(), nullptr,
                                           m_pSection->SideIndex(), 0);
  m_pCalc->m_pDBDataStd = &m_pSection->Project().Catalogue();
  m_std.m_pDataStd = &m_pSection->Root();
  m_std.m_pDBDataStd = &m_pSection->Project().Catalogue();
  m_std.m_pCalcStd = m_pCalc.get();
  m_std.m_pDoc = &m_doc;
  m_std.m_nTmpObj = 0;
}

// The name derives from the project path set in the constructor, so the deck that Analyse writes
// lands in the temporary folder.
std::string CReportRun::File(AnalysisFileKind kind) const
{
  CKsarObj& site = m_pSection->Site();
  const LONG nSide = m_pSection->SideIndex();
  return GetAnalysisFileName(m_doc.m_strPath, &site, site.GetIdxAnalysis(site.GetAnalysisByElas(nSide)),
                             site.GetAnalysisSoilInfoIndex(nSide), kind, FALSE)
      .str();
}

void CReportRun::SetUnitType(LONG nUnit)
{
  m_pSection->Root().m_nUnitType = nUnit;
  // The unit strings are refreshed from the new type; without this they would still name the old
  // unit.
  m_pSection->Root().SetStringUnitType();
}

bool CReportRun::Analyse()
{
  const std::string deck = File(AnalysisFileKind::Input);
  if (!m_pCalc->m_pSectionFem->MakeInputData(deck.c_str(), 0))
  {
    ADD_FAILURE() << "the deck was not written: " << deck;
    return false;
  }
  const ProgramOutcome run = RunProgram({SXR_PROGRAM_PATH, deck}, std::chrono::seconds(60));
  // Running past the 60 seconds counts as a failure as well as a nonzero exit code.
  if (!run.m_bExited || run.m_nExitCode != 0)
  {
    ADD_FAILURE() << "sxr: exit " << run.m_nExitCode << "\n" << run.m_strStderr;
    return false;
  }
  return true;
}

bool CReportRun::WriteReport(CXLControl& xl, const std::string& path)
{
  m_std.m_pOptionSheet->SetAppendix(FALSE);
  const LONG nSide = m_pSection->SideIndex();
  xl.NewXL();
  const EDesignReportResult result = m_std.m_pReport->MakeDesignReport(&xl, m_std.GetAnalysis(nSide), nSide);
  EXPECT_EQ(result, EDesignReportResult::Written);
  // EXPECT records the failure but carries on, so this return is what keeps an unwritten report
  // from being saved.
  if (result != EDesignReportResult::Written)
    return false;
  xl.SaveAs(path.c_str());
  return true;
}

} // namespace ksar::test
