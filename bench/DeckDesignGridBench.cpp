// Benchmark of the deck design page's girder tab: the grid of a site with ten design sections, each
// cutting two decks with six girders between them, built with the verdict of every girder row (one
// deck-mode calculation per section).
#include "DeckDesign/DeckDesignRows.h"
#include "DeckDesign/InputFemBokgong.h"
#include "InputTestProject.h"

#include "Fixture/DeckRun.h"

#include "MessageBox.h"
#include "Site/KsarObj.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

void BM_DeckDesignGirderTab(benchmark::State& state)
{
  CScopedMessageBoxService boxes(std::make_unique<CRecordingMessageBox>());
  CInputTestProject project{1};
  // Each run adds its own example section with its two decks to the project's site.
  std::vector<std::unique_ptr<ksar::test::CTwoDeckRun>> runs;
  for (int i = 0; i < 10; ++i)
    runs.push_back(std::make_unique<ksar::test::CTwoDeckRun>(project.Project(), true, 0));
  CKsarObj& site = runs.front()->fx.Site();
  auto& page = *project.Input().GetDialogAs<CInputFemBokgong>(12051);
  page.m_nTab = kDeckTabGirder;
  project.Open(12051);
  for (auto _ : state)
  {
    page.SetGridData();
    benchmark::DoNotOptimize(page.m_Grid.GetRowCount());
  }
  state.counters["sections"] = static_cast<double>(site.GetDesignSecSize());
  state.counters["rows"] = static_cast<double>(GetDeckDesignRows(site, kDeckTabGirder).size());
}
BENCHMARK(BM_DeckDesignGirderTab)->Unit(benchmark::kMillisecond);

} // namespace
