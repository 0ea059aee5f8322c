// CKsarPageGeneral: the general sheets: plans, girder and instrument plans, longitudinal sections,
// drilling tables, construction sequences and partial plans. Every sheet is framed at the sheet
// scale S; each piece is drawn at its own scale s, redrawn by S / s and placed at its paper offset
// (mm, multiplied by S); W and H, the sheet's width and height, are paper mm as well.
#pragma once

#include "Pages/KsarPageBase.h"
#include "String.h"
#include "Values/DRect.h"

class CKsarObj;
class CKsarOptionLayer;
class CKsarPlanComposer;
class COutDrawingOptionData;

class CKsarPageGeneral : public CKsarPageBase
{
public:
  CKsarPageGeneral() = default;
  ~CKsarPageGeneral() override = default;

  double GetSheetScale(const CKsarPageInfo& info) const override;
  // Resets the plan extent, takes the border's extent as the sheet rectangle and composes the sheet.
  void DrawBody(CSkedra& page, const CKsarPageInfo& info) override;

  // The scale of the scale kind from the page's site's option record (a negative site reads site 0);
  // it becomes the page scale. Kind 10 and unknown kinds keep the page scale; 0 without a record.
  double GetScaleByKind(LONG nKind);
  // Composes the sheet of the current page inside the sheet rectangle; the sub-page is not used.
  void DrawSheet(CSkedra* pSheet, const CDRect& rcSheet, LONG nSubPage);

  // The plans, drawn by the plan composer of the page's site.
  CDRect DrawGeneralPlan(CSkedra* pDom, const CString& strKey);
  CDRect DrawLevelPlan(CDRect& rc, CSkedra* pDom, const CString& strKey);
  CDRect DrawLevelPlanByOption(CSkedra* pDom, const CKsarOptionLayer& option, const CString& strKey, LONG i,
                               BOOL bFirst, BOOL bLast);
  void RotatePlanByWall(CSkedra* pDom);
  CDRect DrawNoteBox(CDRect& rc, CSkedra* pDom, const char* szText, LONG nIndex);
  CDRect DrawGirderPlan(CDRect& rc, CSkedra* pDom);
  CDRect DrawDeckPlatePlan(CSkedra* pDom);
  CDRect DrawKeyPlan(CSkedra* pDom, const CString& strKey);
  // The instrumentation plan of the level placed with its upper-left corner at the paper point
  // (x, y) with its title above it; returns the plan's extent before the user's offset, zero for a
  // missing site or level.
  CDRect DrawInstrumentPlan(CDRect& rc, CSkedra* pDom, const CString& strKey, double x, double y);
  // The whole instrumentation sheet: the plan and, with "TABLETEL", the instrument table and its title.
  void DrawInstrumentSheet(CSkedra* pSheet);

  // Register the partial-plan / partial-section pages of the extraction records with site 0 in the
  // category. No partial sheet is built yet: they register nothing.
  void AddPartialPlanPages(LONG) {}
  void AddPartialSectionPages(LONG) {}

  CDRect m_rcSheet;    // the border's extent on the current page
  int m_bGrouting = 1; // whether the site of the last longitudinal section has ground grouting
  CDRect m_rcPlan;     // the first level's extent of this page's option plan; zero otherwise

private:
  const COutDrawingOptionData* GetOption() const;
  CKsarObj* GetSite() const;
  const CKsarPageInfo* CurrentRecord() const;
  CKsarPlanComposer MakeComposer() const;
  // The sheet's width and height in paper mm.
  double SheetWidth() const;
  double SheetHeight() const;

  void DrawPlanSheet(CSkedra& sheet, const CKsarPageInfo& info);
  void DrawNoteBoxes(CSkedra& sheet, const CKsarPageInfo& info);
  void DrawSteelTable(CSkedra& sheet, const CKsarPageInfo& info);
  // Kinds 1 and 8: the plan, its title and, with "JUTABLE", the deck table with its title.
  void DrawDeckSheet(CSkedra& sheet, const CKsarPageInfo& info);

  double m_dSheetScale = 100.0; // S of the current page
};
