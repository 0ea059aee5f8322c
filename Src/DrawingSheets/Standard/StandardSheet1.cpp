// The first standard sheet: the design-method box, the standard plan with its title and note, the
// cross sections of the design sections marked for drawing with their titles and notes, and the
// general notes. The sections are planned after the other blocks are measured: those that do not
// fit the first sheet go to sheets of their own.
#include "Standard/KsarPagePyojun.h"
#include "Standard/StandardSectionSheets.h"

#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "ProgramSettingMng.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr DWORD  kStandardDesign   = 0x1;
constexpr DWORD  kStandardPlan     = 0x2;
constexpr DWORD  kStandardSections = 0x4;
constexpr DWORD  kStandardNotes    = 0x10;
constexpr LONG   kMaxSectionBlocks = 100; // 21000 + i and 21100 + i stay apart
constexpr LONG   kNotePlan         = 1;
constexpr LONG   kNoteGeneral      = 0;
constexpr LONG   kNoteFirstSection = 2;
constexpr double kSheetLeft        = 40.0;  // paper mm
constexpr double kSheetBottom      = 20.0;  // paper mm: the frame's lower edge and its clearance
constexpr double kSheetTop         = 574.0; // paper mm: the frame's upper edge less its clearance
constexpr double kTitleAbove       = 10.0;  // paper mm from a section's upper edge to its title's point
constexpr double kPieceClear       = 5.0;   // paper mm a title or a note keeps from its section
constexpr double kNoteBelow        = 25.0;  // paper mm from a section's lower edge to its note's
constexpr double kPlanNoteBelow    = 20.0;  // paper mm from the plan's lower edge to its note's
// clang-format on

// How far a note's lower edge stands below its piece's lower edge: as far as the sheet places it, or
// further as far as the note's top needs to stay clear of the piece (paper mm).
double NoteDrop(double dPlace, double dNoteHeight)
{
  return std::max(dPlace, dNoteHeight + kPieceClear);
}

// A canvas extent in paper mm, moved by the paper offset.
SPaperArea Paper(const CDRect& r, double S, double dx = 0.0, double dy = 0.0)
{
  return {r.left / S + dx, r.right / S + dx, r.top / S + dy, r.bottom / S + dy};
}

CDRect ExtentOf(CSkedra& canvas)
{
  canvas.SetCalcExtRect();
  return canvas.GetExtRect();
}

// A sheet title's extent about its text point, in paper mm.
SPaperArea TitleExtent(CKsarOutDrawStd& set, const CSkedra& parent, const CString& text, double scale,
                       double S)
{
  CSkedra canvas = NewPieceCanvas(parent, S);
  set.AddTitleOnDom(&canvas, 0, text, CDPoint(), 0, scale, 0);
  return Paper(ExtentOf(canvas), S);
}
} // namespace

void CKsarPagePyojun::DrawStandardSheet1(CSkedra* pDom)
{
  CKsarOutDrawStd& set = *GetSet();
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !GetSite() || !pOpt)
    return;
  const DWORD W = pOpt->m_dwStandard;
  const double S = GetScalePyojun(-1);
  // The plan and the sections drawn first: where the sections go depends on the other blocks.
  CSkedra plan = NewPieceCanvas(*pDom, S);
  SStandardSections sections = PlanStandardSections(*pDom, &plan);
  LONG nTitle = 0;
  if (W & kStandardDesign)
  {
    CSkedra box = NewPieceCanvas(*pDom, S);
    DrawDesignMethod(&box);
    PlaceStandardBlock(set, *pDom, box, S, CDPoint(770.0, 570.0), 20000, "설계법");
  }
  if (W & kStandardPlan)
  {
    const CDRect E = PlaceMovedPiece(set, *pDom, plan, CDPoint(40.0 * S, 270.0 * S), 20001, "평면도");
    CSkedra title = NewPieceCanvas(*pDom, S);
    PlaceSheetTitle(set, *pDom, title, "평 면 도", GetScalePyojun(1), 0,
                    CDPoint((E.left + E.right) / 2.0 / S, E.bottom / S + 15.0), S, 20100, "평면도 제목");
    nTitle = 1;
    if (W & kStandardNotes)
    {
      CSkedra note = NewPieceCanvas(*pDom, S);
      const CDRect N = DrawNotes(&note, CDPoint(), kNotePlan);
      PlaceMovedPiece(set, *pDom, note,
                      CDPoint(E.left, E.top - NoteDrop(kPlanNoteBelow, (N.bottom - N.top) / S) * S), 25100,
                      "NOTE2");
    }
  }
  PlaceStandardSections(*pDom, sections, 0, nTitle);
  if (W & kStandardNotes)
  {
    CSkedra note = NewPieceCanvas(*pDom, S);
    DrawNotes(&note, CDPoint(), kNoteGeneral);
    PlaceStandardBlock(set, *pDom, note, S, CDPoint(50.0, 80.0), 25000, "NOTE1");
  }
}

void CKsarPagePyojun::MeasureFirstSheet(CSkedra& parent, CSkedra& plan, std::vector<SPaperArea>& blocks,
                                        double& dSectionMinX)
{
  CKsarOutDrawStd& set = *GetSet();
  const DWORD W = GetOption()->m_dwStandard;
  const double S = GetScalePyojun(-1);
  blocks = {StandardTitleBlock()};
  dSectionMinX = kSheetLeft;
  if (W & kStandardDesign)
  {
    CSkedra box = NewPieceCanvas(parent, S);
    DrawDesignMethod(&box);
    blocks.push_back(Paper(ExtentOf(box), S, 770.0, 570.0));
  }
  if (W & kStandardPlan)
  {
    // As the sheet places them: the plan at (40, 270) mm, its title 15 mm above, its note below.
    const SPaperArea E = Paper(DrawStandardPlan(&plan), S, 40.0, 270.0);
    const SPaperArea T = TitleExtent(set, parent, "평 면 도", GetScalePyojun(1), S);
    blocks.push_back(E);
    blocks.push_back({T.left + (E.left + E.right) / 2.0, T.right + (E.left + E.right) / 2.0,
                      T.bottom + E.top + 15.0, T.top + E.top + 15.0});
    double dRight = std::max({E.right, blocks.back().right});
    if (W & kStandardNotes)
    {
      CSkedra note = NewPieceCanvas(parent, S);
      const CDRect N = DrawNotes(&note, CDPoint(), kNotePlan);
      blocks.push_back(Paper(N, S, E.left, E.bottom - NoteDrop(kPlanNoteBelow, (N.bottom - N.top) / S)));
      dRight = std::max(dRight, blocks.back().right);
    }
    if (E.right > E.left)
      dSectionMinX = dRight + kStandardFrameClearance;
  }
  if (W & kStandardNotes)
  {
    CSkedra note = NewPieceCanvas(parent, S);
    DrawNotes(&note, CDPoint(), kNoteGeneral);
    // The block's own origin at (50, 80) mm.
    blocks.push_back(Paper(ExtentOf(note), S, 50.0, 80.0));
  }
}

SStandardSections CKsarPagePyojun::PlanStandardSections(CSkedra& parent, CSkedra* pPlan)
{
  SStandardSections out;
  CKsarObj* pSite = GetSite();
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pSite || !pOpt || (!(pOpt->m_dwStandard & kStandardSections) && !pPlan))
    return out;
  const DWORD W = pOpt->m_dwStandard;
  const double S = GetScalePyojun(-1);
  CSkedra scratch = NewPieceCanvas(parent, S);
  std::vector<SPaperArea> blocks;
  double dMinX = kSheetLeft;
  MeasureFirstSheet(parent, pPlan ? *pPlan : scratch, blocks, dMinX);
  if (!(W & kStandardSections))
    return out;
  CKsarOutDrawStd& set = *GetSet();
  for (LONG i = 0; i < pSite->GetDesignSecSize() && static_cast<LONG>(out.groups.size()) < kMaxSectionBlocks;
       ++i)
  {
    const CKsarMapSoilAnalysis* pSection = pSite->GetDesingSec(i);
    if (!pSection || !pSection->IsOutSkedra())
      continue;
    SSectionGroup g;
    g.nSection = i;
    CSkedra section = NewPieceCanvas(parent, S);
    g.section = Paper(DrawStandardSection(&section, i), S);
    // The title 10 mm above the section, or higher as far as its lowest ink needs to stay clear of it.
    const SPaperArea T = TitleExtent(set, parent, pSection->m_strSectionName, GetScalePyojun(2), S);
    const double cx = (g.section.left + g.section.right) / 2.0;
    g.dTitleY = g.section.top + std::max(kTitleAbove, kPieceClear - T.bottom);
    g.title = {T.left + cx, T.right + cx, T.bottom + g.dTitleY, T.top + g.dTitleY};
    CSkedra note = NewPieceCanvas(parent, S);
    if (W & kStandardNotes)
    {
      const SPaperArea N = Paper(DrawNotes(&note, CDPoint(), kNoteFirstSection + i), S);
      g.bNote = note.GetObjCount() > 0;
      const double h = N.top - N.bottom;
      const double dBottom = -NoteDrop(kNoteBelow, h);
      g.note = {g.section.left, g.section.left + N.right - N.left, dBottom, dBottom + h};
    }
    out.groups.push_back(g);
    out.sections.push_back(std::move(section));
    out.notes.push_back(std::move(note));
  }
  out.plan = FlowStandardSections(
      out.groups, {dMinX, kStandardFrameRight - kStandardFrameClearance, kSheetBottom, kSheetTop}, blocks);
  return out;
}

void CKsarPagePyojun::PlaceStandardSections(CSkedra& dom, SStandardSections& sections, LONG nSheet,
                                            LONG nTitle)
{
  CKsarOutDrawStd& set = *GetSet();
  CKsarObj* pSite = GetSite();
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pSite || !pOpt)
    return;
  const double S = GetScalePyojun(-1);
  for (std::size_t k = 0; k < sections.plan.size() && k < sections.groups.size(); ++k)
  {
    const SPlacedSection& p = sections.plan[k];
    if (p.nSheet != nSheet)
      continue;
    const SSectionGroup& g = sections.groups[k];
    const LONG i = g.nSection;
    const CString name = pSite->GetDesingSec(i)->m_strSectionName;
    PlaceMovedPiece(set, dom, sections.sections[k], CDPoint(p.lowerLeft.x * S, p.lowerLeft.y * S), 21000 + i,
                    name);
    CSkedra title = NewPieceCanvas(dom, S);
    PlaceSheetTitle(
        set, dom, title, name, GetScalePyojun(2), nTitle++,
        CDPoint(p.lowerLeft.x + (g.section.left + g.section.right) / 2.0, p.lowerLeft.y + g.dTitleY), S,
        21100 + i, name + "제목");
    if (pOpt->m_dwStandard & kStandardNotes)
      PlaceMovedPiece(set, dom, sections.notes[k],
                      CDPoint((p.lowerLeft.x + g.note.left) * S, (p.lowerLeft.y + g.note.bottom) * S),
                      25203 + i, "NOTE" + CProgramSettingMng::Comma(static_cast<double>(i + 3)));
  }
}

void CKsarPagePyojun::DrawStandardSectionSheet(CSkedra* pDom, LONG nSheet)
{
  if (!pDom || !GetSite() || !GetOption())
    return;
  SStandardSections sections = PlanStandardSections(*pDom, nullptr);
  PlaceStandardSections(*pDom, sections, nSheet, 0);
}
