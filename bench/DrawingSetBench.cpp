// The plan and elevation figures of a 10-site project: per site the support-level plan of every
// level, the lining-board plan and the developed elevation of all walls in the sheets' orders, each
// on a fresh entry object and canvas; and one level with 200 struts for the cost of the outline cuts.
#include "ElevationSequence.h"
#include "PlanSequence.h"

#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDefault.h"
#include "Entry/KsarDBDrawStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"

#include "Skedra/Skedra.h"
#include "SmartEntity.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

namespace
{

constexpr int kSites = 10;
constexpr double kScale = 200.0;

// Ten drawing sites with the members of every drawing topic.
struct CTenDrawingSites
{
  CTenDrawingSites()
  {
    for (LONG s = 0; s < kSites; ++s)
    {
      ksar::test::AddDrawingSite(project, s);
      ksar::test::AddDrawingStruts(project, s);
      ksar::test::AddDrawingDeck(project, s);
      ksar::test::AddDrawingLevelMembers(project, s);
    }
  }
  ksar::test::CTinyProject project{kSites};
};

// One drawing on a fresh entry object and canvas, inside one read session of the section
// database as a sheet page draws; returns its entity count.
int DrawOnce(CKsarDataStd& root, LONG nSite, const std::function<void(CKsarDBDrawStd&, CSkedra&)>& draw)
{
  CKsarDBDrawStd std(nullptr, &root, nSite, 1, 0, 1);
  CKsarDBDefault* pCatalogue = std.GetDBDefault();
  const CDBReadSession readSession(pCatalogue ? &pCatalogue->m_DBControl : nullptr);
  CSkedra dom;
  dom.SetScaleDim(kScale);
  draw(std, dom);
  return dom.GetObjCount();
}

// Every figure of one site: the support-level plans, the lining-board plan, the developed elevation.
int DrawSite(CKsarDataStd& root, LONG nSite)
{
  int nEntities = 0;
  CStringArray levels;
  for (const CKsarSppStep* pStep : ksar::site::MapMembers<CKsarSppStep>(root.GetTempObj(nSite)->m_mapSppStep))
    levels.Add(pStep->GetKey());
  for (INT_PTR i = 0; i < levels.GetSize(); ++i)
    nEntities += DrawOnce(root, nSite,
                          [&](CKsarDBDrawStd& std, CSkedra& dom)
                          { ksar::test::DrawSupportLevelPlan(std, dom, levels[i]); });
  if (levels.GetSize() > 0)
    nEntities += DrawOnce(root, nSite,
                          [&](CKsarDBDrawStd& std, CSkedra& dom)
                          { ksar::test::DrawLiningBoardPlan(std, dom, levels[0]); });
  nEntities += DrawOnce(root, nSite,
                        [](CKsarDBDrawStd& std, CSkedra& dom) { ksar::test::DrawElevationSheet(std, dom); });
  return nEntities;
}

void SetCounters(benchmark::State& state, double dEntities, double dSeconds)
{
  state.counters["entities"] = dEntities;
  state.counters["ns_per_entity"] = dEntities > 0.0 ? dSeconds * 1e9 / dEntities : 0.0;
}

void BM_DrawingSet(benchmark::State& state)
{
  CTenDrawingSites sites;
  double dEntities = 0.0;
  double dSeconds = 0.0;
  for (auto _ : state)
  {
    const auto t0 = std::chrono::steady_clock::now();
    int n = 0;
    for (LONG s = 0; s < kSites; ++s)
      n += DrawSite(sites.project.Root(), s);
    dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    dEntities = n;
  }
  SetCounters(state, dEntities, dSeconds);
}
BENCHMARK(BM_DrawingSet)->Unit(benchmark::kMillisecond);

// One level of the first site with 200 struts: the outline cuts grow with outlines × entities.
void BM_PlanTrimHeavy(benchmark::State& state)
{
  ksar::test::CTinyProject project{1};
  ksar::test::AddDrawingSite(project, 0);
  ksar::test::AddDrawingStruts(project, 0);
  ksar::test::AddDrawingLevelMembers(project, 0);
  CKsarSppStep* pStep = ksar::site::MapMembers<CKsarSppStep>(project.Site(0)->m_mapSppStep).front();
  const std::vector<CKsarStrut*> seeds = ksar::site::MapMembers<CKsarStrut>(pStep->m_mapStrut);
  for (std::size_t i = 0; seeds.size() + i < 200 && !seeds.empty(); ++i)
  {
    const CKsarStrut* pSeed = seeds[i % seeds.size()];
    CVector s, e;
    if (!pSeed->GetBeamPosStt(s) || !pSeed->GetBeamPosEnd(e))
      continue;
    CKsarStrut* pStrut = pStep->AddDataStrut(CString());
    pStrut->SetIdxDB(pSeed->GetIdxDB());
    const double dy = 0.05 * static_cast<double>(i / seeds.size() + 1);
    CSmartEntity* pEtt = project.AddBeam(pStrut, CVector(s.x, s.y + dy, s.z), CVector(e.x, e.y + dy, e.z));
    // The copy stands on the seed's wales.
    if (const auto* pSeedEtt =
            dynamic_cast<const CSmartEntity*>(project.Entities().GetEtt(pSeed->GetKeyEtt())))
    {
      pEtt->SetEttKeyRef(pSeedEtt->GetEttKeyRefFirst(), pSeedEtt->GetEttKeyRefSecond());
      pEtt->SetRfKeySppStep(pSeedEtt->GetRfKeySppStep());
    }
  }
  const CString strLevel = pStep->GetKey();
  double dEntities = 0.0;
  double dSeconds = 0.0;
  for (auto _ : state)
  {
    const auto t0 = std::chrono::steady_clock::now();
    dEntities = DrawOnce(project.Root(), 0,
                         [&](CKsarDBDrawStd& std, CSkedra& dom)
                         { ksar::test::DrawSupportLevelPlan(std, dom, strLevel); });
    dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  SetCounters(state, dEntities, dSeconds);
}
BENCHMARK(BM_PlanTrimHeavy)->Unit(benchmark::kMillisecond);

} // namespace
