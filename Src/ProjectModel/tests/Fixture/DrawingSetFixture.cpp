// The drawing set's fixture site.
#include "Fixture/DrawingSetFixture.h"

#include "Fixture/DrawingEarthworkFixture.h"
#include "Fixture/DrawingSectionFixture.h"
#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"

#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Site/VxSceneData.h"

namespace ksar::test
{

namespace
{
// A saved scene of the site with a 64 x 48 picture (32 bits a pixel) and its sheet placement, marked
// for output.
void AddDrawnScene(CKsarDataStd& root, LONG nSite)
{
  // The scene is allocated here and handed over to the root's array at the end; this function does
  // not delete it.
  auto* pScene = new CVxSceneData;
  pScene->m_strName = "가시설 전경";
  pScene->m_bDrawing = 1;
  pScene->m_nObjIndex = static_cast<int>(nSite);
  pScene->m_Bitmap.m_nWidth = 64;
  pScene->m_Bitmap.m_nHeight = 48;
  pScene->m_Bitmap.m_nWidthBytes = 64 * 4;
  pScene->m_Bitmap.m_nPlanes = 1;
  pScene->m_Bitmap.m_nBitsPixel = 32;
  // The buffer must match the header fields above: 64 * 4 = 256 bytes a row times 48 rows is 12288
  // bytes.
  pScene->m_Bitmap.m_bits.assign(64 * 4 * 48, BYTE{0x7F});
  pScene->m_Skedra.Rectangle(0.0, 22000.0, 54000.0, 57000.0);
  root.m_arrSceneData.Add(pScene);
}
} // namespace

// The order matters: the site and its level members come before the section, the members need the
// section's two sides, and the earthwork takes the finished section.
void AddDrawingSetSite(CTinyProject& project, LONG nSite)
{
  CKsarObj* pSite = project.Site(nSite);
  if (!pSite)
    return;
  AddDrawingSite(project, nSite);
  AddDrawingStruts(project, nSite);
  AddDrawingDeck(project, nSite);
  AddDrawingLevelMembers(project, nSite);
  AddDrawingLevelSingleStands(project, nSite);
  const CDrawingSection section = AddDrawingSection(project, nSite);
  AddDrawingSectionMembers(project, nSite, section);
  if (section.pSection)
    section.pSection->GetDanmyun()->m_nSideIndex[0] = 0;
  // Added after "A-A", so the index held in section.nDesignSec still fits. This section gets no
  // sides or members here.
  CKsarMapSoilAnalysis* pSecond = pSite->AddDesignSec();
  pSecond->m_strSectionName = "B-B";
  pSecond->GetDanmyun()->m_nSideIndex[0] = 0;
  AddDrawingEarthwork(project, nSite, section);
  AddDrawnScene(project.Root(), nSite);
  // Only site 1 gets these groups, so other sites built here go without them.
  if (nSite == 1)
  {
    pSite->AddOptLayer(-1, "지보그룹1");
    pSite->AddOptProfile(-1, "종단그룹1");
  }
}

} // namespace ksar::test
