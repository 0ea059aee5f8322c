// Benchmark of the design-section sync: a 40 m section through four walls, six support levels of ten
// struts each, two decks and 150 designed-surface entities (so the bottom line is sampled every
// 5 mm); the whole sync, and the bottom sampling's surface tests alone.
#include "SectionSiteBuilder.h"

#include "AnalysisSection/SectionSyncQueries.h"
#include "Ground/Services/SectionSurfaces.h"

#include <benchmark/benchmark.h>

namespace
{

// Four walls across x (at y = 0, 10, 20 and 30, pits between them), six levels with a wale on every
// wall and ten struts per level between the first two walls, a deck over each of the first two pits
// with three bearing beams across the section, the designed surface split into 150 strips, and the
// section piece along y at x = 20.
struct CBenchSite : ksar::test::CSectionSiteBuilder
{
  CBenchSite()
  {
    Prepare();
    OpenPage();
    std::vector<CKsarRetainingWall*> walls;
    for (int i = 0; i < 4; ++i)
    {
      const double y = 10.0 * i;
      CString strName;
      strName.Format("W %d", i + 1);
      // Alternate directions so that neighbouring walls face each other.
      walls.push_back(i % 2 == 0 ? &AddWall(strName, CVector(40, y, 10), CVector(0, y, 10))
                                 : &AddWall(strName, CVector(0, y, 10), CVector(40, y, 10)));
    }
    AddSurface(10.0, kOrbentSurfaceNatural, -10, -10, 50, 40);
    for (int k = 0; k < 150; ++k)
      AddSurface(2.0, kOrbentSurfaceExcavation, 40.0 * k / 150.0, 0, 40.0 * (k + 1) / 150.0, 30);
    for (int level = 0; level < 6; ++level)
    {
      const CString key = AddLevel(8.5 - level);
      std::vector<CKsarWale*> wales;
      for (CKsarRetainingWall* pWall : walls)
        wales.push_back(AddWale(key, *pWall));
      for (int s = 0; s < 10; ++s)
      {
        const double x = 2.0 + 4.0 * s;
        AddStrut(key, *wales[0], *wales[1], CVector(x, 0.2, 8.5 - level), CVector(x, 9.8, 8.5 - level));
      }
    }
    AddDeckItem();
    for (const double y0 : {0.0, 10.0})
    {
      CKsarLinning& deck = AddPitDeck(2.0, y0 + 0.2, 38.0, y0 + 9.8, 10.0);
      for (const double y : {0.3, 5.0, 9.7})
        AddBeam(deck, CVector(2.0, y0 + y, 9.5), CVector(38.0, y0 + y, 9.5));
    }
    m_pPiece = &AddSectionPiece(20.0, -2.0, 38.0);
  }
  void OpenPage() { m_project.Open(12050); }
  CSmartPieceOutputSec* m_pPiece = nullptr;
};

void BM_SectionSync(benchmark::State& state)
{
  CBenchSite site;
  site.Page().SyncAnalysisData(site.m_pPiece, -1);
  for (auto _ : state)
    site.Page().SyncAnalysisData(site.m_pPiece, 0);
  const CKsarDanmyun& d = *site.Site().GetDesingSec(0)->GetDanmyun();
  state.counters["sides"] = static_cast<double>(d.GetAnalysisSoilInfoSize());
  state.counters["stands"] = static_cast<double>(d.GetDanmyunStandSize());
  state.counters["decks"] = static_cast<double>(d.GetRegularLinningSize());
}
BENCHMARK(BM_SectionSync)->Unit(benchmark::kMillisecond);

void BM_BottomSampling(benchmark::State& state)
{
  CBenchSite site;
  const CSectionSurfaces designed(&site.m_project.Root(), FALSE);
  const double h = GetBottomSamplingStep(designed.GetCount());
  for (auto _ : state)
  {
    LONG nHits = 0;
    for (double y = 0.0; y <= 30.0; y += h)
    {
      CVector out;
      nHits += designed.FirstCrossing(CVector(20.0, y, 10.0), CVector(0, 0, -1), out) ? 1 : 0;
    }
    benchmark::DoNotOptimize(nHits);
  }
  state.counters["surfaces"] = static_cast<double>(designed.GetCount());
}
BENCHMARK(BM_BottomSampling)->Unit(benchmark::kMillisecond);

} // namespace
