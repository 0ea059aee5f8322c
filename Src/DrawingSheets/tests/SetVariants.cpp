// The fixture variants of the drawing set.
#include "SetVariants.h"

#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "ObjectContainers.h"
#include "Site/KsarObj.h"
#include "Site/TempJewon.h"
#include "Site/VxSceneData.h"
#include "Skedra/Skedra.h"
#include "Member/SmartContainers.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"

#include <cstring>

namespace ksar::test
{

namespace
{
// clang-format off
constexpr DWORD kGeneralSheets = 0x1 | 0x4 | 0x80 | 0x400 | 0x800 | 0x10000; // plans, instruments, profile, tables
constexpr DWORD kSectionSheets = 0x1 | 0x2000;                              // design and earthwork sections
// clang-format on

void AddDrawnSection(CKsarObj& site, const char* szName)
{
  CKsarMapSoilAnalysis* pSection = site.AddDesignSec();
  pSection->m_strSectionName = szName;
  pSection->GetDanmyun()->m_nSideIndex[0] = 0;
}
} // namespace

// "defaults" has no branch of its own in MakeDrawingSetVariant: it is the common project left
// unchanged. A name added here without a branch there would silently repeat it.
const std::vector<const char*>& DrawingSetVariants()
{
  static const std::vector<const char*> variants = {"defaults", "project-details", "standard", "options",
                                                    "no-sites"};
  return variants;
}

// Builds the project that the variants share, applies the one change of the named variant, and
// lists the pages last.
std::unique_ptr<CDrawingSetHarness> MakeDrawingSetVariant(const char* szVariant)
{
  const bool bNoSites = std::strcmp(szVariant, "no-sites") == 0;
  auto h = std::make_unique<CDrawingSetHarness>(bNoSites ? 0 : 2);
  h->options.m_strZorazFile.Empty(); // the code border
  h->options.m_strDrawNumPrefix = "KS-";
  if (!bNoSites)
  {
    CKsarObj& site0 = *h->project.Site(0);
    // The numbers are out of order on purpose: the first level in the map is step 2, so code that
    // takes map order for step order shows up.
    for (LONG step : {2, 0, 1})
      site0.AddDataSppStep("")->SetStep(step);
    // Five sections at two per sheet fill two sheets and leave one section for a third.
    for (int k = 0; k < 5; ++k)
      site0.AddTogongDanmyun();
    // Both sections bear the same name, so a name alone does not identify a design section of site
    // 0.
    AddDrawnSection(site0, "A-A");
    AddDrawnSection(site0, "A-A");
    CKsarObj& site1 = *h->project.Site(1);
    site1.AddDataSppStep("")->SetStep(0);
    AddDrawnSection(site1, "B-B");
    for (LONG s = 0; s < 2; ++s)
    {
      h->Option(s).m_dwGeneral = kGeneralSheets;
      h->Option(s).m_dwSection = kSectionSheets;
      h->Option(s).m_nTogongPerPage = 2;
    }
  }
  if (std::strcmp(szVariant, "project-details") == 0)
  {
    // One strut type on both sites (merged into one detail) and a tie cable on the first.
    h->options.m_bDetailPerStructure = 0;
    for (LONG s = 0; s < 2; ++s)
    {
      // Taking the first level without a check is valid because each site was given at least one
      // level above, and this variant always has both sites.
      CKsarSppStep& level = *SmartItems<CKsarSppStep>(h->project.Site(s)->m_mapSppStep).begin();
      // The same catalogue index on both sites is what makes the two struts one type; different
      // indices would end the merge this variant exists for.
      level.AddDataStrut(CString())->SetIdxDB(2);
      if (s == 0)
        level.AddDataTieCable(CString())->SetIdxDB(0);
    }
  }
  else if (std::strcmp(szVariant, "standard") == 0)
    h->options.m_nOutStd = 1;
  else if (std::strcmp(szVariant, "options") == 0)
  {
    // Only site 1 gets the groups and the switches, so the set holds a site with options beside
    // one without.
    CKsarObj& site1 = *h->project.Site(1);
    site1.AddOptLayer(-1, "지보그룹1");
    site1.AddOptProfile(-1, "종단그룹1");
    h->Option(1).m_bOptionLayer = 1;
    h->Option(1).m_bOptionProfile = 1;
  }
  // The page list comes after all changes to sites and options. A caller that changes the project
  // afterwards has to call MakePageInfo again, as SeedReviewContent does.
  h->set.MakePageInfo();
  return h;
}

std::unique_ptr<CDrawingSetHarness> MakeWholeSetProject()
{
  auto h = MakeDrawingSetVariant("defaults");
  CKsarSppStep& level = *SmartItems<CKsarSppStep>(h->project.Site(0)->m_mapSppStep).begin();
  // The strut is added before SeedReviewContent, whose closing MakePageInfo brings it into the
  // page list; the other way round the list would date from before the strut.
  level.AddDataStrut(CString())->SetIdxDB(2);
  SeedReviewContent(*h);
  return h;
}

// Needs a project with a site 0, so it cannot be used on the "no-sites" variant.
void SeedReviewContent(CDrawingSetHarness& h)
{
  CKsarObj& site = *h.project.Site(0);
  // The old take-off is removed first, so the array ends with exactly 3 x 4 = 12 records.
  DeleteObArrayEntries(site.m_arrJewon);
  const LONG kinds[] = {0, 2, 6};
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 4; ++i)
    {
      auto* p = new CTempJewon;
      p->m_nClassBig = kinds[k];
      p->m_dJewonH = p->m_dJewonB = 300.0;
      p->m_dJewonT1 = 10.0;
      p->m_dJewonT2 = 15.0;
      p->m_dLength = 6.0 + i;
      p->m_dCount = 4.0 + k;
      p->m_dUnitWeight = 0.094;
      p->m_dExtraFactor = 1.1;
      // For the first record this is 6.0 x 4.0 x 0.094 = 2.256, and the total with the extra
      // factor is 2.256 x 1.1 = 2.4816.
      p->m_dWeight = p->m_dLength * p->m_dCount * p->m_dUnitWeight;
      p->m_dWeightTotal = p->m_dWeight * p->m_dExtraFactor;
      // Only the first record of each class has a buried length, so each class shows both cases.
      p->m_dLengthBurying = i == 0 ? 1.5 : 0.0;
      site.m_arrJewon.Add(p);
    }
  auto* pScene = new CVxSceneData;
  pScene->m_strName = "가시설 전경";
  pScene->m_bDrawing = 1;
  pScene->m_nObjIndex = 0;
  // The picture as the 3-D view leaves it: placed 70 mm right and 200 mm down on the sheet.
  pScene->m_Skedra.Rectangle(0.0, 22000.0, 54000.0, 57000.0);
  pScene->m_Skedra.LineTo(0.0, 22000.0, 54000.0, 57000.0);
  h.project.Root().m_arrSceneData.Add(pScene);
  h.project.Root().m_strProject[0] = "도시철도 정거장 가시설";
  h.set.MakePageInfo();
}

} // namespace ksar::test
