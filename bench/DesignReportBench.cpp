// Benchmarks of the design report generator on the ten sections of the calculation benchmark
// (the strut-and-deck and the anchored CIP sections, each five times with the ground 0 to 0.8 m
// lower). Before timing, the bridge writes each deck beside the section's own project file in a
// private temporary folder and the engine analyses it in process, so the result files lie where a
// user's run leaves them. BM_ReadAndCalculate10 rereads the results and runs CalculateAll(0);
// BM_DesignReport10 writes the ten calculation workbooks, every item on, into memory (reread and
// recalculation included, as a user's run does); BM_DesignReportSave10 also saves them, the
// pictures rendered. Targets (release build): BM_DesignReport10 at most 1 s, the saved run 3 s.
#include "Fixture/CheckedSections.h"

#include "Generator/OutDesignReport.h"
#include "Options/OutDesignOptionSheet.h"
#include "Root/KsarOutDesignStd.h"

#include "Control/XLControl.h"
#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "InputDocument.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Run/SxrRun.h"
#include "Section/AnalysisFileName.h"
#include "Site/KsarObj.h"
#include "TempDir.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
constexpr int kSections = 10;

class CBenchDocument : public IInputDocument
{
public:
  void SetModifiedFlag(BOOL) override {}
  CString GetPathName() const override { return m_strPath; }
  CString GetTitle() const override { return "prj"; }
  CString m_strPath;
};

struct CBenchSection
{
  CBenchSection(int i, const std::filesystem::path& folder)
  {
    const double dLower = 0.2 * (i / 2);
    if (i % 2 == 0)
      pStrutDeck = std::make_unique<ksar::test::CStrutDeckSection>(dLower);
    else
      pAnchoredCip = std::make_unique<ksar::test::CAnchoredCipSection>(dLower);
    ksar::test::CCalcSection& fx = Fx();
    std::filesystem::create_directories(folder);
    doc.m_strPath = (folder / "prj.nvk").string().c_str();
    calc = std::make_unique<CKsarCalcStd>(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
    calc->m_pDBDataStd = &fx.Project().Catalogue();
    std.m_pDataStd = &fx.Root();
    std.m_pDBDataStd = &fx.Project().Catalogue();
    std.m_pCalcStd = calc.get();
    std.m_pDoc = &doc;
    std.m_nTmpObj = 0;
    std.m_pOptionSheet->SetAppendix(FALSE);
  }
  ksar::test::CCalcSection& Fx()
  {
    return pStrutDeck ? static_cast<ksar::test::CCalcSection&>(*pStrutDeck) : *pAnchoredCip;
  }
  std::string File(AnalysisFileKind kind)
  {
    CKsarObj& site = Fx().Site();
    const LONG nSide = Fx().SideIndex();
    return GetAnalysisFileName(doc.m_strPath, &site, site.GetIdxAnalysis(site.GetAnalysisByElas(nSide)),
                               site.GetAnalysisSoilInfoIndex(nSide), kind, FALSE)
        .str();
  }

  std::unique_ptr<ksar::test::CStrutDeckSection> pStrutDeck;
  std::unique_ptr<ksar::test::CAnchoredCipSection> pAnchoredCip;
  std::unique_ptr<CKsarCalcStd> calc;
  CBenchDocument doc;
  CKsarOutDesignStd std;
};

// The ten sections, each with its project folder, deck and analysis files; built once.
class CBenchProject
{
public:
  CBenchProject()
  {
    for (int i = 0; i < kSections; ++i)
    {
      CString strFolder;
      strFolder.Format("section%d", i);
      auto p = std::make_unique<CBenchSection>(i, m_dir.Path() / strFolder.str());
      const std::string deck = p->File(AnalysisFileKind::Input);
      if (!p->calc->m_pSectionFem->MakeInputData(deck.c_str(), 0))
        throw std::runtime_error("the bridge wrote no deck");
      CSxrRequest request;
      request.m_arrArgument = {deck};
      request.m_strWorkingFolder = std::filesystem::path(deck).parent_path().string();
      if (RunSxr(request).m_nExit != SxrExit::Done)
        throw std::runtime_error("the engine refused a deck");
      m_arrSection.push_back(std::move(p));
    }
  }

  ksar::test::TempDir m_dir;
  std::vector<std::unique_ptr<CBenchSection>> m_arrSection;
};

CBenchProject& Project()
{
  static CBenchProject project;
  return project;
}

double ReadAndCalculate(CBenchProject& project)
{
  const auto start = std::chrono::steady_clock::now();
  for (auto& p : project.m_arrSection)
  {
    CTDM_Manager& model = *p->Fx().Site().GetSoilTDMManager(p->Fx().SideIndex(), FALSE);
    if (model.ReadOutput(p->File(AnalysisFileKind::Output).c_str(), FALSE) != TDMReadStatus::Read)
      throw std::runtime_error("the engine's results could not be read");
    p->calc->CalculateAll(0);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReadAndCalculate10(benchmark::State& state)
{
  CBenchProject& project = Project();
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadAndCalculate(project));
}
BENCHMARK(BM_ReadAndCalculate10)->Unit(benchmark::kMillisecond);

// The ten workbooks, saved into the section folders with bSave.
void DesignReports(benchmark::State& state, bool bSave)
{
  CBenchProject& project = Project();
  double dRead = 0, dReport = 0, dSheets = 0, dPictures = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    dRead += ReadAndCalculate(project);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    dSheets = dPictures = 0;
    for (auto& p : project.m_arrSection)
    {
      CXLControl xl;
      xl.NewXL();
      const LONG nSide = p->Fx().SideIndex();
      if (p->std.m_pReport->MakeDesignReport(&xl, p->std.GetAnalysis(nSide), nSide) !=
          EDesignReportResult::Written)
        throw std::runtime_error("a workbook was not written");
      if (bSave)
        xl.SaveAs(
            (std::filesystem::path(p->doc.m_strPath.str()).parent_path() / "report.xlsx").string().c_str());
      const CSheetWorkbook& book = *xl.GetWorkbook();
      dSheets += book.GetSheetCount();
      for (int i = 0; i < book.GetSheetCount(); ++i)
        dPictures += static_cast<double>(book.GetSheet(i)->GetPictures().size());
    }
    dReport += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["sheets"] = dSheets;
  state.counters["pictures"] = dPictures;
  // The report's own share: its time less the reread and recalculation it includes.
  if (dReport > 0)
    state.counters["writing_share"] = (dReport - dRead) / dReport;
}

void BM_DesignReport10(benchmark::State& state)
{
  DesignReports(state, false);
}
BENCHMARK(BM_DesignReport10)->Unit(benchmark::kMillisecond);

void BM_DesignReportSave10(benchmark::State& state)
{
  DesignReports(state, true);
}
BENCHMARK(BM_DesignReportSave10)->Unit(benchmark::kMillisecond);

} // namespace
