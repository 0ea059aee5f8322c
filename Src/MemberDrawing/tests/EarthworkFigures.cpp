// The earthwork-section figures.
#include "EarthworkFigures.h"

#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/DrawingEarthworkFixture.h"
#include "Fixture/DrawingSectionFixture.h"
#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Site/KsarObj.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

// The constructor's order is needed: the drawing section is laid across the site that was just
// added, and the earthwork sections are made from that drawing section. The sections are plain
// pointers that this struct never deletes.
struct CEarthworkProject
{
  CTinyProject project;
  std::vector<CKsarTogongDanmyun*> sections;
  CEarthworkProject()
  {
    AddDrawingSite(project, 1);
    const CDrawingSection section = AddDrawingSection(project, 1);
    sections = AddDrawingEarthwork(project, 1, section);
  }
};

// Built on the first call and then shared by all figures of this list. What one figure writes into
// a section, such as its stored points, is still there for the next.
CEarthworkProject& EarthworkProject()
{
  static CEarthworkProject project;
  return project;
}

CKsarTogongDanmyun& Section()
{
  return *EarthworkProject().project.Site(1)->GetTogong(EarthworkSectionKey());
}

// The section drawn first: the dimension routines read the section points it stores.
void DrawnSection(Std& s, CSkedra& d, BOOL bGroundInfo)
{
  d.SetScaleDim(kEarthworkScale);
  s.m_pDrawGen->DrawTogongSection(&d, 1, EarthworkSectionKey(), bGroundInfo);
}

} // namespace

CKsarDBDrawStd& EarthworkDrawStd()
{
  // Making the entry object calls EarthworkProject first, so the project is complete before it
  // and, as statics are destroyed in reverse order, outlives it.
  static CKsarDBDrawStd std(nullptr, &EarthworkProject().project.Root(), 1, 1, 0, 1);
  return std;
}

CString EarthworkSectionKey()
{
  const std::vector<CKsarTogongDanmyun*>& sections = EarthworkProject().sections;
  // Integer division picks the middle: three sections give index 1, four give index 2. With no
  // sections the key is empty.
  return sections.empty() ? CString() : sections[sections.size() / 2]->GetKeyDataEarthWork();
}

void DrawWholeEarthworkSection(CKsarDBDrawStd& std, CSkedra& dom, const CString& strKey)
{
  CKsarDrawGen& gen = *std.m_pDrawGen;
  // The bottom has to be updated before the section is drawn, or the drawing would show the old
  // one. An unknown key skips the update.
  if (CKsarTogongDanmyun* pSection = EarthworkProject().project.Site(1)->GetTogong(strKey))
    pSection->UpdateLowerSoil();
  gen.DrawTogongSection(&dom, std.m_nObj, strKey, TRUE);
  gen.DimTogongSection(&dom, std.m_nObj, strKey, 1.0);
  // The extent is taken after the section and its dimensions but before the borings, whose places
  // depend on it. An extent from 0 to 15000 puts them at −3000 and 18000.
  dom.SetCalcExtRect();
  const CDRect extent = dom.GetExtRect();
  gen.DrawTogongSection_Boring(&dom, std.m_nObj, strKey, extent.left - kEarthworkBoringMargin,
                               extent.right + kEarthworkBoringMargin, 1.0);
  gen.DrawTogongSection_GroundInfoArea(&dom, EarthworkProject().project.Site(1)->GetTogong(strKey), 1.0);
}

const std::vector<CEntryFigure>& EarthworkFigures()
{
  static const std::vector<CEntryFigure> figures = {
      {"DrawTogongSection", [](Std& s, CSkedra& d) { DrawnSection(s, d, FALSE); }},
      {"DrawTogongSection_GroundInfo",
       [](Std& s, CSkedra& d)
       {
         d.SetScaleDim(kEarthworkScale);
         s.m_pDrawGen->DrawTogongSection_GroundInfo(&d, 1, EarthworkSectionKey());
       }},
      {"DimTogongSection",
       [](Std& s, CSkedra& d)
       {
         DrawnSection(s, d, FALSE);
         // The section was drawn on d so that its points are stored. The chains go onto a second
         // canvas, which then replaces d, so the caller receives what dims holds.
         CSkedra dims(&d);
         s.m_pDrawGen->DimTogongSection(&dims, 1, EarthworkSectionKey(), 1.0);
         d = dims;
       }},
      {"DrawClacTypeEarthWork",
       [](Std& s, CSkedra& d)
       {
         DrawnSection(s, d, FALSE);
         // The lifts are handled like the dimensions above: drawn on their own canvas, which then
         // takes the place of d.
         CSkedra lifts(&d);
         s.m_pDrawGen->DrawClacTypeEarthWork(&lifts, 1, EarthworkSectionKey());
         d = lifts;
       }},
      {"DrawTogongSection_Boring",
       [](Std& s, CSkedra& d)
       {
         d.SetScaleDim(kEarthworkScale);
         s.m_pDrawGen->DrawTogongSection_Boring(&d, 1, EarthworkSectionKey(), -3000.0, 18000.0, 1.0);
       }},
      {"DrawTogongSection_GroundInfoArea",
       [](Std& s, CSkedra& d)
       {
         d.SetScaleDim(kEarthworkScale);
         s.m_pDrawGen->DrawTogongSection_GroundInfoArea(&d, &Section(), 1.0);
       }},
      {"earthwork-section",
       [](Std& s, CSkedra& d)
       {
         d.SetScaleDim(kEarthworkScale);
         DrawWholeEarthworkSection(s, d, EarthworkSectionKey());
       }},
  };
  return figures;
}

} // namespace ksar::test
