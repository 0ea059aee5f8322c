// The cross-section figures.
#include "SectionFigures.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/DrawingSectionFixture.h"
#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"

#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyunRecords.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/TypeDanmyeonDetail.h"
#include "Site/KsarObj.h"
#include "SmartEntity.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

// The section's detail mark of the raker detail.
constexpr LONG kRakerDetailMark = 1;

// The project is declared before the section because the section is added to it. Members are
// destroyed in reverse order, so the project also outlives the section handle.
struct CSectionProject
{
  CTinyProject project;
  CDrawingSection section;
  CSectionProject()
  {
    // The site has to exist before the section that is placed on it, and the later calls take the
    // filled section handle. Moving them up would hand them an empty one.
    AddDrawingSite(project, 1);
    section = AddDrawingSection(project, 1);
    // Two detail marks: a plain one at the first wall's toe and a doubled one at mid-span, the raker
    // detail of raker type 0 on its pile type 0, detail "A".
    CKsarDanmyun* pDanmyun = section.pSection->GetDanmyun();
    // The order of the two additions matters: kRakerDetailMark is 1 and means the second mark, and
    // the detail letters follow the order as well. A mark inserted before them would shift both.
    CTypeDanmyeonDetail* pFirst = pDanmyun->AddTypeDanmyeonDetail(-1);
    pFirst->m_dValue1 = 0.0;
    pFirst->m_dValue2 = 0.0;
    CTypeDanmyeonDetail* pSecond = pDanmyun->AddTypeDanmyeonDetail(-1);
    // The position of the second mark, x 7500 and y 3500. SectionDetailMark computes its expected
    // leader point from these numbers, so they change together.
    pSecond->m_dValue1 = 7500.0;
    pSecond->m_dValue2 = 3500.0;
    pSecond->m_nValue1 = 1;
    pSecond->m_nValue3 = 1;
    AddDrawingSectionMembers(project, 1, section);
    AddDrawingTieStand(project, 1, section);
  }
};

// Built on the first call and then shared by all figures of this file. A figure that alters the
// project therefore alters what later figures draw.
CSectionProject& SectionProject()
{
  static CSectionProject project;
  return project;
}

// The key of the deck the drawing section cuts.
CString SectionDeckKey()
{
  // Takes the entry at index 0 and reads its key directly, so the section needs at least one deck
  // entry.
  return SectionProject().section.pSection->GetDanmyun()->GetRegularLinning(LONG{0})->m_strLinningKey;
}

// The index of the drawing section's first stand of the type.
LONG SectionStandOfType(LONG nType)
{
  // Scans upwards, so the lowest index wins when several stands have the type. The result is -1
  // when none has it, and the anchor figure passes the index on as it is.
  const CKsarDanmyun& danmyun = *SectionProject().section.pSection->GetDanmyun();
  for (LONG i = 0; i < danmyun.GetDanmyunStandSize(); ++i)
    if (danmyun.GetDanmyunStand(i)->GetType() == nType)
      return i;
  return -1;
}

// Strut type nStrut of the project's catalogue between wall faces 6 m apart, 2 m down.
void DrawStrut(Std& s, CSkedra& d, LONG nStrut, LONG nJackSide)
{
  // The strut's point lies midway between the faces at x 0 and x 6000. Both faces run from y 0
  // down to -5000, with y growing upwards, so -2000 is the depth of 2 m.
  s.m_pDrawDBData->DrawStrutFront(&d, {3000, -2000}, {0, 0}, {0, -5000}, {6000, 0}, {6000, -5000}, nStrut, 1,
                                  nJackSide, 0, 1, nullptr, 0.0);
}

// Figures of the whole section at the section scale.
void AtSectionScale(CSkedra& d)
{
  // Called before drawing, because annotation sizes are worked out from the scale while a figure
  // is drawn: at 100, a detail mark of 15 gets a radius of 1500.
  d.SetScaleDim(kSectionScale);
}

} // namespace

CKsarDBDrawStd& SectionDrawStd()
{
  // The initialiser calls SectionProject(), so the project is complete before this object takes a
  // pointer to its root. Statics are destroyed in reverse order of completion, so the project also
  // goes last.
  static CKsarDBDrawStd std(nullptr, &SectionProject().project.Root(), 1, 1, 0, 1);
  return std;
}

LONG SectionDesignIndex()
{
  return SectionProject().section.nDesignSec;
}

// Leaves the scale to the caller and takes the site from std.m_nObj, so nDesignSec has to be an
// index on that site. The borings and rock go to the fixed figure positions, whatever the extent
// of the drawing.
void DrawWholeSection(CKsarDBDrawStd& std, CSkedra& dom, LONG nDesignSec)
{
  CKsarDrawGen& gen = *std.m_pDrawGen;
  gen.DrawCrossSection_RetainingWall(&dom, std.m_nObj, nDesignSec, 0);
  gen.DrawCrossSection_DoubleStand(&dom, std.m_nObj, nDesignSec);
  gen.DrawCrossSection_LowerSoil(&dom, std.m_nObj, nDesignSec);
  gen.DrawCrossSection_Boring(&dom, std.m_nObj, nDesignSec, kSectionBoringLeft, kSectionBoringRight);
  gen.DrawCrossSection_Rock(&dom, std.m_nObj, nDesignSec, kSectionBoringLeft, kSectionBoringRight);
}

void DrawDimensionedSection(CKsarDBDrawStd& std, CSkedra& dom, LONG nDesignSec)
{
  CKsarDrawGen& gen = *std.m_pDrawGen;
  gen.DrawCrossSection(&dom, std.m_nObj, nDesignSec);
  gen.DimCrossSection(&dom, std.m_nObj, nDesignSec);
  // The extent is read after the dimensions are on the canvas, so the borings land outside them.
  // Reading it before DimCrossSection would measure the members alone.
  dom.SetCalcExtRect();
  const CDRect extent = dom.GetExtRect();
  // Extent.left is the smaller x. An extent from -2000 to 17000 puts the borings at -3500 and
  // 18500.
  const double xLeft = extent.left - kSectionExtentMargin, xRight = extent.right + kSectionExtentMargin;
  // Borings and rock get the same two positions, so that the strata line up with the boring
  // columns.
  gen.DrawCrossSection_Boring(&dom, std.m_nObj, nDesignSec, xLeft, xRight);
  gen.DrawCrossSection_Rock(&dom, std.m_nObj, nDesignSec, xLeft, xRight);
}

// The list is made once and its order is the order of the cells on the review sheet, so a
// reordering or a new name changes the reviewed image.
const std::vector<CEntryFigure>& CrossSectionFigures()
{
  static const std::vector<CEntryFigure> figures = {
      {"cross-section-whole",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         DrawDimensionedSection(s, d, SectionDesignIndex());
       }},
      {"DrawDetailDanmyeon-anchor",
       [](Std& s, CSkedra& d)
       {
         // The details are drawn at 20 instead of the section's 100, so annotation sized by the
         // scale comes out five times smaller in drawing units.
         d.SetScaleDim(20.0);
         s.m_pDrawGen->DrawDetailDanmyeon(&d, SectionDesignIndex(), SectionStandOfType(2));
       }},
      {"DrawDetailDanmyeonRaker",
       [](Std& s, CSkedra& d)
       {
         d.SetScaleDim(20.0);
         s.m_pDrawGen->DrawDetailDanmyeonRaker(&d, SectionDesignIndex(), kRakerDetailMark);
       }},
  };
  return figures;
}

const std::vector<CEntryFigure>& SectionFigures()
{
  static const std::vector<CEntryFigure> figures = {
      {"DrawSoilDanmyun_Matrial-lagging",
       [](Std& s, CSkedra& d) {
         // Lagging is laid in whole boards of 150, so a depth of 1000 shows six boards down to
         // -900 and leaves the last 100 open.
         s.m_pDrawGen->DrawSoilDanmyun_Matrial(&d, 0, 100, {0, 0}, {0, -1000}, 0);
       }},
      {"DrawSoilDanmyun_Matrial-SCW",
       [](Std& s, CSkedra& d) {
         // The band is centred on the wall line, so a thickness of 550 at x 1000 covers 725 to
         // 1275.
         s.m_pDrawGen->DrawSoilDanmyun_Matrial(&d, 4, 550, {1000, 0}, {1000, -2000}, 0);
       }},
      {"DrawDanDrain-leader",
       [](Std& s, CSkedra& d) {
         s.m_pDrawGen->DrawDanDrain(&d, {0, 0}, TRUE);
       }},
      {"DrawDanmyunDetailMark",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawDanmyunDetailMark(&d, SectionDesignIndex());
       }},
      {"DrawCrossSection_RetainingWall",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawCrossSection_RetainingWall(&d, 1, SectionDesignIndex(), 0);
       }},
      {"DrawCrossSection_Grouting",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawCrossSection_Grouting(&d, 1, SectionDesignIndex(), 0);
       }},
      {"DrawCrossSection_LowerSoil",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawCrossSection_LowerSoil(&d, 1, SectionDesignIndex());
       }},
      {"DrawCrossSection_DoubleStand",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         // The walls go onto d first and the stands onto a second canvas constructed from d. That
         // canvas then replaces d, so the figure is what the second canvas holds at the end.
         s.m_pDrawGen->DrawCrossSection_RetainingWall(&d, 1, SectionDesignIndex(), 0);
         CSkedra stands(&d);
         s.m_pDrawGen->DrawCrossSection_DoubleStand(&stands, 1, SectionDesignIndex());
         d = stands;
       }},
      {"DrawCrossSection_Boring",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawCrossSection_Boring(&d, 1, SectionDesignIndex(), kSectionBoringLeft,
                                               kSectionBoringRight);
       }},
      {"DrawCrossSection_Rock",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawCrossSection_Rock(&d, 1, SectionDesignIndex(), kSectionBoringLeft,
                                             kSectionBoringRight);
       }},
      {"DrawStrutFront-jack-left", [](Std& s, CSkedra& d) { DrawStrut(s, d, 2, 0); }},
      {"DrawStrutFront-double-type-jack-right", [](Std& s, CSkedra& d) { DrawStrut(s, d, 3, 1); }},
      {"DrawConerStrutFront-jack",
       [](Std& s, CSkedra& d) {
         // The reach of 4000 carries its direction in its sign: the next figure passes -4000 to
         // draw the strut towards the left from the same wall line.
         s.m_pDrawDBData->DrawConerStrutFront(&d, {0, -2000}, {0, 0}, {0, -5000}, 4000, 2, 0, 0, 0, 1,
                                              nullptr);
       }},
      {"DrawConerStrutFront-plate-towards-left",
       [](Std& s, CSkedra& d) {
         s.m_pDrawDBData->DrawConerStrutFront(&d, {0, -2000}, {0, 0}, {0, -5000}, -4000, 2, 0, 1, 0, 0,
                                              nullptr);
       }},
      {"DrawCrossSection_RegularLinning",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawCrossSection_RegularLinning(&d, 1, SectionDesignIndex(), SectionDeckKey());
       }},
      {"DrawCrossSection_MidPile-support",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawCrossSection_MidPile(&d, 1, SectionDesignIndex(), CString(), 1);
       }},
      {"DrawCrossSection_MiddleZone",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawCrossSection_MiddleZone(&d, 1, SectionDesignIndex());
       }},
      {"CrossSection-walls-and-ground",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         DrawWholeSection(s, d, SectionDesignIndex());
       }},
  };
  return figures;
}

} // namespace ksar::test
