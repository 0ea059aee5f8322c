// The fixture variants of the drawing set.
#include "SetVariants.h"

#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"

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
  pSection->SetName(szName);
  pSection->GetDanmyun()->m_nSideIndex[0] = 0;
}
} // namespace

const std::vector<const char*>& DrawingSetVariants()
{
  static const std::vector<const char*> variants = {"defaults", "project-details", "standard", "options",
                                                    "no-sites"};
  return variants;
}

std::unique_ptr<CDrawingSetHarness> MakeDrawingSetVariant(const char* szVariant)
{
  const bool bNoSites = std::strcmp(szVariant, "no-sites") == 0;
  auto h = std::make_unique<CDrawingSetHarness>(bNoSites ? 0 : 2);
  h->options.m_strZorazFile.Empty(); // the code border
  h->options.m_strDrawNumPrefix = "KS-";
  if (!bNoSites)
  {
    CKsarObj& site0 = *h->project.Site(0);
    for (LONG step : {2, 0, 1})
      site0.AddDataSppStep("")->SetStep(step);
    for (int k = 0; k < 5; ++k)
      site0.AddTogongDanmyun();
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
    h->options.m_bDetailPerStructure = 0;
  else if (std::strcmp(szVariant, "standard") == 0)
    h->options.m_nOutStd = 1;
  else if (std::strcmp(szVariant, "options") == 0)
  {
    CKsarObj& site1 = *h->project.Site(1);
    site1.AddOptLayer(-1, "지보그룹1");
    site1.AddOptProfile(-1, "종단그룹1");
    h->Option(1).m_bOptionLayer = 1;
    h->Option(1).m_bOptionProfile = 1;
  }
  h->set.MakePageInfo();
  return h;
}

} // namespace ksar::test
