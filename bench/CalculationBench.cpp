// Benchmarks of the design calculation against the analysis it reads: ten analysed sections, the
// strut-and-deck section (four struts on a wale, a strut middle pile, timber lagging on side piles,
// clay over rock) and the anchored CIP section (soil nail, earth anchor, raker on its block, rock
// bolt and tie cable on a wale, CIP piles, sand under water), each five times with the ground 0 to
// 0.8 m lower, their decks written by the bridge and analysed by the engine in process once before
// timing. BM_Engine10 is the engine's run of the ten decks; BM_CalculateAll10
// the driver's CalculateAll(0) of the ten sections, reported as a ratio to the engine's time
// (target: at most 0.1); BM_WriteChapters10 every chapter of the ten into one in-memory workbook.
#include "Fixture/SectionReport.h"
#include "Fixture/CheckedSections.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"

#include "Control/XLControl.h"
#include "Markup/XLFormatText.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Run/SxrRun.h"
#include "Site/KsarObj.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
constexpr int kSections = 10;

struct CBenchSection
{
  // Section i of the project: the strut-and-deck section for even i, the anchored CIP section for
  // odd i, with the ground 0.2 m × (i / 2) lower.
  explicit CBenchSection(int i)
  {
    const double dLower = 0.2 * (i / 2);
    if (i % 2 == 0)
      pStrutDeck = std::make_unique<ksar::test::CStrutDeckSection>(dLower);
    else
      pAnchoredCip = std::make_unique<ksar::test::CAnchoredCipSection>(dLower);
  }
  ksar::test::CCalcSection& Fx()
  {
    return pStrutDeck ? static_cast<ksar::test::CCalcSection&>(*pStrutDeck) : *pAnchoredCip;
  }

  std::unique_ptr<ksar::test::CStrutDeckSection> pStrutDeck;
  std::unique_ptr<ksar::test::CAnchoredCipSection> pAnchoredCip;
  std::unique_ptr<CKsarCalcStd> calc;
  std::string strDeck;
};

// The ten sections with their decks written and analysed, read back; built once.
class CBenchProject
{
public:
  CBenchProject()
  {
    for (int i = 0; i < kSections; ++i)
    {
      auto p = std::make_unique<CBenchSection>(i);
      ksar::test::CCalcSection& fx = p->Fx();
      fx.Root().m_nUnitType = 0;
      fx.Root().SetStringUnitType();
      p->calc = std::make_unique<CKsarCalcStd>(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
      p->calc->m_pDBDataStd = &fx.Project().Catalogue();
      CString strName;
      strName.Format("section%d.dat", i);
      p->strDeck = m_dir.File(strName.str());
      if (!p->calc->m_pSectionFem->MakeInputData(p->strDeck.c_str(), 0))
        throw std::runtime_error("the bridge wrote no deck");
      m_arrSection.push_back(std::move(p));
    }
    const auto start = std::chrono::steady_clock::now();
    RunEngine();
    m_dEngineSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (auto& p : m_arrSection)
    {
      CTDM_Manager& model = *p->Fx().Site().GetSoilTDMManager(p->Fx().SideIndex(), FALSE);
      if (model.ReadOutput(GetSxrResultPath(p->strDeck, "out").c_str()) != TDMReadStatus::Read)
        throw std::runtime_error("the engine's results could not be read");
    }
  }
  void RunEngine() const
  {
    for (const auto& p : m_arrSection)
    {
      CSxrRequest request;
      request.m_arrArgument = {p->strDeck};
      request.m_strWorkingFolder = m_dir.Path().string();
      if (RunSxr(request).m_nExit != SxrExit::Done)
        throw std::runtime_error("the engine refused a deck");
    }
  }

  ksar::test::TempDir m_dir;
  std::vector<std::unique_ptr<CBenchSection>> m_arrSection;
  double m_dEngineSeconds = 0; // one untimed run of the ten decks, for the ratio
};

CBenchProject& Project()
{
  static CBenchProject project;
  return project;
}

void BM_Engine10(benchmark::State& state)
{
  const CBenchProject& project = Project();
  for (auto _ : state)
    project.RunEngine();
}
BENCHMARK(BM_Engine10)->Unit(benchmark::kMillisecond);

void BM_CalculateAll10(benchmark::State& state)
{
  CBenchProject& project = Project();
  double dSeconds = 0;
  for (auto _ : state)
  {
    const auto start = std::chrono::steady_clock::now();
    for (auto& p : project.m_arrSection)
      p->calc->CalculateAll(0);
    dSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // The calculation's time over the engine's for the same ten sections.
  if (state.iterations() > 0 && project.m_dEngineSeconds > 0)
    state.counters["ratio_to_engine"] =
        dSeconds / static_cast<double>(state.iterations()) / project.m_dEngineSeconds;
}
BENCHMARK(BM_CalculateAll10)->Unit(benchmark::kMillisecond);

void BM_WriteChapters10(benchmark::State& state)
{
  CBenchProject& project = Project();
  for (auto& p : project.m_arrSection)
    p->calc->CalculateAll(0);
  for (auto _ : state)
  {
    CXLControl xl;
    xl.NewXL();
    CXLFormatText text(&xl, 0, 0);
    for (auto& p : project.m_arrSection)
      ksar::test::WriteSectionReport(*p->calc, &text);
    benchmark::DoNotOptimize(text.GetRowPostion());
  }
}
BENCHMARK(BM_WriteChapters10)->Unit(benchmark::kMillisecond);

} // namespace
