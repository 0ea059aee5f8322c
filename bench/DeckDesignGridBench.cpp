// Benchmark of the deck design page's girder tab: the grid of a site with ten design sections, each
// cutting two decks with six girders between them, built with the verdict of every girder row (one
// deck-mode calculation per section).
#include "DeckDesign/DeckDesignRows.h"
#include "DeckDesign/InputFemBokgong.h"
#include "InputTestProject.h"

#include "Fixture/DeckRun.h"

#include "MessageBox.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

void BM_DeckDesignGirderTab(benchmark::State& state)
{
  CScopedMessageBoxService boxes(std::make_unique<CRecordingMessageBox>());
  CInputTestProject project{1};
  ksar::test::CTwoDeckRun run{project.Project(), true, 0};
  CKsarObj& site = run.fx.Site();
  for (int i = 1; i < 10; ++i)
  {
    CKsarMapSoilAnalysis* pSection = site.AddDesignSec();
    *pSection = *run.fx.Example().pSection;
    pSection->SetTempObj(&site);
  }
  auto& page = *project.Input().GetDialogAs<CInputFemBokgong>(12051);
  page.m_nTab = kDeckTabGirder;
  project.Open(12051);
  for (auto _ : state)
  {
    page.SetGridData();
    benchmark::DoNotOptimize(page.m_Grid.GetRowCount());
  }
  state.counters["rows"] = static_cast<double>(GetDeckDesignRows(site, kDeckTabGirder).size());
}
BENCHMARK(BM_DeckDesignGirderTab)->Unit(benchmark::kMillisecond);

} // namespace
