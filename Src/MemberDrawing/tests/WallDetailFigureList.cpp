// The wall detail figures of the review image, the golden dumps and the DXF sheet.
#include "WallDetailFigureList.h"

#include "Entry/DetailSection.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBCIP.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

// Hands out a reference into the catalogue itself, not a copy, so a write through it is seen by
// every later figure drawn from the same entry object. The wall type must exist and own a CIP
// record, because neither pointer is tested.
CKsarDBCIP& Cip(Std& s)
{
  return *s.GetDBDefault()->GetRetainingWall(kDetailCipWall, 0)->m_pCIP;
}

// Draws with the CIP record's bar count code and layout changed for the figure only.
void WithLayout(Std& s, LONG nCount, LONG nShape, const std::function<void()>& draw)
{
  CKsarDBCIP& cip = Cip(s);
  // Both values are saved before either is changed and written back once draw returns, since the
  // figures share one catalogue and the next one must find the record as configured.
  const LONG count = cip.m_nRebarType, shape = cip.m_nRebarShape;
  cip.m_nRebarType = nCount;
  cip.m_nRebarShape = nShape;
  draw();
  cip.m_nRebarType = count;
  cip.m_nRebarShape = shape;
}

// A box-type run of n pile widths (400) from the origin.
void Box(Std& s, CSkedra& d, LONG nType, LONG nBox, double n, int bDetail, int bStraight)
{
  // The end point sets the number of positions: n = 4 gives a run from 0 to 1600, four piles of
  // 400.
  s.m_pDrawDBData->DrawSheetPileAnthorType(&d, nType, nBox, {0, 0}, {n * 400.0, 0}, {1, 0}, bDetail,
                                           bStraight);
}

// One U pile of "SheetPile" row 2 (U-400x125x13) from the root's template, with the simplified flag.
void Dom(Std& s, CSkedra& d, LONG nSimplified)
{
  CKsarDataStd& root = *s.m_pDataStd;
  const LONG flag = root.m_nInputOption[19];
  // The flag goes into the root's options and into the template call alike, and the template must
  // be built before the figure is drawn from it. Only the flag is put back afterwards; the
  // template stays as last built, so each call builds its own.
  root.m_nInputOption[19] = nSimplified;
  root.SetCalcSheetPileData(2, 0, nSimplified);
  s.m_pDrawDBData->DrawSheetPileDom(&d, 400.0, 125.0, 13.0, {0, 0}, 0.0);
  root.m_nInputOption[19] = flag;
}

} // namespace

// Used by the shared entry object and by the test fixture, so both draw the same wall and cap. The
// record is in metres and the figures in millimetres: 0.5 becomes a pile of 500 and 1.0 a pitch of
// 1000.
void ConfigureCipDetail(CTinyProject& project)
{
  CKsarDBDefault& catalogue = *project.Catalogue().m_pDBDefault;
  CKsarDBRetainingWall& wall = *catalogue.GetRetainingWall(kDetailCipWall, 0);
  *wall.m_pBeam = KsarDraw::DetailSectionByName(&catalogue, 0, "H-300x300x10x15");
  wall.m_dThick = 0.5;
  wall.m_dSpace = 1.0;
  CKsarOptBMData& options = project.Site(kDetailSite)->m_OptBMData;
  options.m_dCapBeamWidth = 1.0;
  options.m_dCapBeamHeight = 0.8;
}

CKsarDBDrawStd& WallDetailDrawStd()
{
  // The project is constructed before the entry object, which keeps the address of its root, and
  // as a static it is also destroyed after it.
  static CTinyProject project(1);
  static CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  // Initialising a static from a lambda runs the set-up on the first call only; the set-up returns
  // nothing, hence the lambda's own true.
  static const bool configured = []
  {
    ConfigureCipDetail(project);
    return true;
  }();
  (void)configured;
  return std;
}

const std::vector<CEntryFigure>& WallDetailFigureList()
{
  // Each entry pairs a figure's name with a function that draws it on the caller's canvas. An
  // entry that needs another layout or flag sets it for its own drawing, so the entries do not
  // depend on their order.
  static const std::vector<CEntryFigure> figures = {
      {"DrawSheetPileAnthorType-type1-detail", [](Std& s, CSkedra& d) { Box(s, d, 1, 2, 4, 1, 0); }},
      {"DrawSheetPileAnthorType-type2-detail", [](Std& s, CSkedra& d) { Box(s, d, 2, 2, 4, 1, 0); }},
      {"DrawSheetPileAnthorType-type3-straight", [](Std& s, CSkedra& d) { Box(s, d, 3, 2, 8, 1, 1); }},
      {"DrawSheetPileAnthorType-preview", [](Std& s, CSkedra& d) { Box(s, d, 1, 2, 5, 0, 0); }},
      {"DrawSheetPileDom", [](Std& s, CSkedra& d) { Dom(s, d, 0); }},
      {"DrawSheetPileDom-simplified", [](Std& s, CSkedra& d) { Dom(s, d, 1); }},
      {"DrawCIP_Plan-layout0-6bars", [](Std& s, CSkedra& d)
       { WithLayout(s, 1, 0, [&] { s.m_pDrawDBData->DrawCIP_Plan(&d, kDetailCipWall, 1.0); }); }},
      {"DrawCIP_Plan-layout1", [](Std& s, CSkedra& d)
       { WithLayout(s, 0, 1, [&] { s.m_pDrawDBData->DrawCIP_Plan(&d, kDetailCipWall, 1.0); }); }},
      {"DrawCIP_Section",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawCIP_Section(&d, kDetailCipWall, 1.0); }},
      {"DrawCIPRebar_Main",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawCIPRebar_Main(&d, kDetailCipWall); }},
      {"DrawCIPRebar_Tie", [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawCIPRebar_Tie(&d, kDetailCipWall); }},
      {"DrawCIPCapSide",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawCIPCapSide(&d, kDetailSite, kDetailCipWall, 1.0); }},
      {"DrawCIPCapSection",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawCIPCapSection(&d, kDetailSite, kDetailCipWall, 1.0); }},
      {"DrawCIPCapPlan",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawCIPCapPlan(&d, kDetailSite, kDetailCipWall, 1.0); }},
      {"DrawCIPCapRebar_Main",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawCIPCapRebar_Main(&d, kDetailSite, kDetailCipWall); }},
      {"DrawCIPCapRebar_Tie",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawCIPCapRebar_Tie(&d, kDetailSite, kDetailCipWall); }},
      {"DrawCIPCAPRebar_BOM",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawCIPCAPRebar_BOM(&d, kDetailSite, kDetailCipWall); }},
  };
  return figures;
}

} // namespace ksar::test
