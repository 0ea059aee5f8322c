// The order of calls declared in ElevationSequence.h.
#include "ElevationSequence.h"

#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "PelmoOptionStd.h"
#include "Site/KsarObj.h"

#include "Skedra/Skedra.h"

namespace ksar::test
{

// Draws on the walls whose keys the caller has already put in m_arrKeyRetWall. bWallFlag reaches
// DrawSoilWall_Exp alone: the sheet passes 1, the quantity page 0.
void DrawElevationFigures(CKsarDBDrawStd& std, CSkedra& dom, LONG nGroup, int bWallFlag)
{
  CKsarDrawGen& gen = *std.m_pDrawGen;
  gen.DrawSideWale_Exp(&dom, nGroup);
  gen.DrawSoilWall_Exp(&dom, nGroup, bWallFlag);
  gen.DrawSidePile_Exp(&dom, nGroup, 0);
  gen.DrawSingleStand_Exp(&dom, nGroup, 1);
  gen.DrawDoubleStand_Exp(&dom, nGroup, 1);
}

void DrawElevationSheetDims(CKsarDBDrawStd& std, CSkedra& dom, LONG nGroup)
{
  CKsarDrawGen& gen = *std.m_pDrawGen;
  std.m_pPelmoOptionStd->SetEnvType(&dom, 40, 0, -1);
  // The three top chains below share this counter, so their order decides the row each one gets.
  LONG nRow = 0;
  gen.DimSidePile_Exp(&dom, nGroup, nRow);
  gen.DimAnchor_Exp(&dom, nGroup, nRow);
  gen.DimSoilWall_ExpTop(&dom, nGroup, nRow);
  gen.DimSoilWale_ExpLeft(&dom, nGroup, -1);
  gen.DimSoilWale_ExpRight(&dom, nGroup);
  gen.DimELSoilWall_Exp(&dom, nGroup, 1, 0);
  gen.DimELSoilWall_Exp(&dom, nGroup, 0, 0);
  gen.DimTextSoilWall_Exp(&dom, nGroup, -1, 1, 1, 0);
  gen.DimTextSoilWallIP_Exp(&dom, nGroup, 1);
}

// nProfile doubles as the group number: 2 selects the walls of profile 2 and draws group 2, while
// the default -1 takes the whole site.
void DrawElevationSheet(CKsarDBDrawStd& std, CSkedra& dom, LONG nProfile)
{
  CKsarDrawGen& gen = *std.m_pDrawGen;
  const LONG nGroup = nProfile;
  // The list belongs to the shared generator and outlives this call, so the keys of an earlier
  // page are dropped before the new ones go in.
  gen.m_arrKeyRetWall.RemoveAll();
  if (nProfile >= 0)
    std.GetSite()->GetSoilGroup_Profile(nProfile, &gen.m_arrKeyRetWall, 0);
  else
    std.GetSite()->GetSoilGroup(nGroup, &gen.m_arrKeyRetWall, TRUE);
  // Kept on the generator rather than passed along, so it has to be set before the figures are
  // drawn.
  gen.m_dELMaxSoilGroup = std.GetSite()->GetELMaxSoilGroup(nGroup, 1);
  DrawElevationFigures(std, dom, nGroup, 1);
  DrawElevationSheetDims(std, dom, nGroup);
}

void DrawElevationQuantityPage(CKsarDBDrawStd& std, CSkedra& dom, LONG nRow, bool bTallText)
{
  CKsarDrawGen& gen = *std.m_pDrawGen;
  gen.m_arrKeyRetWall.RemoveAll();
  std.GetSite()->GetSoilGroup(-1, &gen.m_arrKeyRetWall, TRUE);
  DrawElevationFigures(std, dom, -1, 0);
  std.m_pPelmoOptionStd->SetEnvType(&dom, 40, 0, -1);
  // Multiplies the height in force after SetEnvType, so 50 would become 200, and must stay ahead
  // of the texts and chains below.
  if (bTallText)
    dom.SetTextHeight(4.0 * dom.GetTextHeight());
  gen.DimTextSoilWall_Exp(&dom, -1, -1, 0, 1, 0);
  gen.DimSidePile_Exp(&dom, -1, nRow);
  gen.DimSoilWall_ExpTop(&dom, -1, nRow);
  gen.DimELSoilWall_Exp(&dom, -1, 1, 0);
  gen.DimELSoilWall_Exp(&dom, -1, 0, 0);
  // Read after the two chains above have used nRow; the parameter is a copy, so the caller's own
  // count does not change.
  gen.DimTextSoilWallIP_Exp(&dom, -1, nRow + 1);
  gen.DimSoilWale_ExpLeft(&dom, -1, -1);
  gen.DimSoilWale_ExpRight(&dom, -1);
}

void DrawElevationGroutingSheet(CKsarDBDrawStd& std, CSkedra& dom)
{
  CKsarDrawGen& gen = *std.m_pDrawGen;
  const LONG nGroup = -1;
  gen.m_arrKeyRetWall.RemoveAll();
  std.GetSite()->GetSoilGroup(nGroup, &gen.m_arrKeyRetWall, TRUE);
  gen.m_dELMaxSoilGroup = std.GetSite()->GetELMaxSoilGroup(nGroup, 1);
  // Called directly instead of through DrawElevationFigures, so no wales, side piles or stands are
  // drawn here.
  gen.DrawSoilWall_Exp(&dom, nGroup, 0);
  gen.DrawGrouting(&dom, nGroup);
  gen.DimGroutingEL(&dom, nGroup, -1);
  gen.DimGroutingSide(&dom, nGroup);
  std.m_pPelmoOptionStd->SetEnvType(&dom, 40, 0, -1);
  gen.DimTextSoilWall_Exp(&dom, nGroup, -1, 1, 1, 0);
  gen.DimTextGrouting(&dom, nGroup);
  gen.DimTextSoilWallIP_Exp(&dom, nGroup, 2);
  LONG nRow = 2;
  gen.DimSoilWall_ExpTop(&dom, nGroup, nRow);
}

} // namespace ksar::test
