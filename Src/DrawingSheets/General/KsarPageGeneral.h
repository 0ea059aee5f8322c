// CKsarPageGeneral: the general sheets: plans, girder and instrument plans, longitudinal sections,
// drilling tables, construction sequences and partial plans. Every sheet is framed at the sheet
// scale S; each piece is drawn at its own scale s, redrawn by S / s and placed at its paper offset
// (mm, multiplied by S); W and H, the sheet's width and height, are paper mm as well.
#pragma once

#include "Arrays.h"
#include "Pages/FittedScales.h"
#include "Pages/KsarPageBase.h"
#include "String.h"
#include "Values/DPoint.h"
#include "Values/DRect.h"

#include <optional>
#include <vector>

class CKsarObj;
class CKsarOptionLayer;
class CKsarPile;
class CKsarPlanComposer;
class COutDrawingOptionData;
struct SAnchorDrillRows;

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

  // The plans, drawn by the plan composer of the page's site. The plan of a page is that of its
  // record's option flag and index; the source form draws the plan of another page's record (a
  // partial plan cuts the drawing its rectangle was framed on).
  CDRect DrawGeneralPlan(CSkedra* pDom, const CString& strKey);
  CDRect DrawGeneralPlan(CSkedra* pDom, const CKsarPageInfo& source);
  CDRect DrawLevelPlan(CDRect& rc, CSkedra* pDom, const CString& strKey);
  CDRect DrawLevelPlanByOption(CSkedra* pDom, const CKsarOptionLayer& option, const CString& strKey, LONG i,
                               BOOL bFirst, BOOL bLast);
  void RotatePlanByWall(CSkedra* pDom);
  void ResetWallPlanMarks();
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

  // The longitudinal section of the profile index on a child merged into the target without a
  // move: mode 0 the main section, mode 1 the grouting or ground-information section. The group and
  // the option come from the current record, or from the source record of another page. Zero for a
  // profile option that no longer exists, and for mode 1 without grouting with the ground shown.
  CDRect DrawProfile(CDRect& rc, CSkedra* pDom, LONG nMode, LONG nProfile);
  CDRect DrawProfile(CDRect& rc, CSkedra* pDom, LONG nMode, LONG nProfile, const CKsarPageInfo& source);

  // The pile drilling tables of the site's pile records, the first with its upper-left corner at
  // (x, y) (sheet units), the next ones below it; each registered as block 10130 + t. The site, or
  // null without one.
  CKsarObj* DrawPileTable(CSkedra* pDom, LONG nProfile, double x, double y);
  // The header columns of a pile table at the origin (upper-left corner); x grows by its width.
  void DrawPileTableHead(CSkedra* pDom, CDPoint& origin);
  // The columns of piles nFirst .. with the sub-total (and the total, in the last table) at the
  // origin; x grows by its width; every pile and the sub-total are added to the running total.
  void DrawPileTableBody(CSkedra* pDom, LONG nFirst, LONG nCols, CDPoint& origin, CKsarPile& total);

  // The anchor drilling tables of wall group g side by side, each registered as block 10150 + t.
  void DrawAnchorDigSheet(CSkedra* pDom, LONG g);
  // The one-row header at the origin (upper-left corner); the point where the body starts.
  CDPoint DrawAnchorDigHeader(CSkedra* pDom, const CDPoint& origin);
  // Rows nFrom .. of the listing in an nRows body at the origin; the point below it.
  CDPoint DrawAnchorDigBody(CSkedra* pDom, const SAnchorDrillRows& rows, LONG nFrom, LONG nRows,
                            const CDPoint& origin);

  // The middle-pile plan (its place independent of the pages drawn before) and the drilling tables
  // of the site's and the decks' middle piles, the first with its upper-left corner at the origin,
  // the next ones below it, each registered as block 10300 + t.
  CDRect DrawMidPilePlan(CSkedra* pDom);
  void DrawMidPileDigTables(CSkedra* pDom, LONG k, CDPoint origin);
  // The middle-pile drilling tables of C piles each, drawn and redrawn onto the sheet, not placed.
  std::vector<CSkedra> DrawMidPileDigTableCanvases(const CSkedra& parent, LONG C);
  // The tables in rows of nAcross from the origin (the first one's upper-left corner), 10 mm apart,
  // merged into the canvas.
  void PlaceMidPileDigTables(CSkedra& dom, std::vector<CSkedra>& tables, CDPoint origin, LONG nAcross);
  // The number of middle piles the tables list (those without positions included).
  LONG CountMidPiles() const;
  // The row labels at the point (upper-left corner); x grows by their width.
  void DrawMidPileDigHeader(CSkedra* pDom, CDPoint& point);
  // The pile columns of one table with its sums at the point; x grows by the table's width.
  void DrawMidPileDigBody(CSkedra* pDom, LONG k, LONG nFirst, LONG nCount, LONG N, CDPoint& point,
                          CKsarPile& totals);

  // Registers the partial-plan / partial-section pages of the site's own extraction records under
  // the site, numbered on from the site's last sub-page: one page collecting the records of mode 1,
  // one page for each record of mode 2.
  void AddPartialPlanPages(LONG nTemp, LONG nCategory);
  void AddPartialSectionPages(LONG nTemp, LONG nCategory);
  // The cut-out drawings of the current page's records in rows from the origin (sheet units).
  void DrawPartialPlans(CSkedra* pDom, CDPoint origin);
  void DrawPartialSections(CSkedra* pDom, CDPoint origin);

  // One block of the construction-sequence sheet of analysed side k: the side after order nOrder of
  // step nStep (−1, −1: the end of excavation) with its lower-left corner at the origin, and above it
  // the list of the step's works ("1. 굴착단계" for the first block), padded to the longest step. The
  // figure's extent without the list; the zero rectangle, nothing drawn, without the side's design
  // section, analysis input or construction-stage model.
  CDRect DrawConstructionStage(CSkedra* pDom, LONG k, LONG nStep, LONG nOrder, LONG nNumber);

  CDRect m_rcSheet;    // the border's extent on the current page
  int m_bGrouting = 1; // whether the site of the last longitudinal section has ground grouting
  CDRect m_rcPlan;     // the first level's extent of this page's option plan; zero otherwise

private:
  COutDrawingOptionData* GetOption() const;
  CKsarObj* GetSite() const;
  // The option record and the site of site nTemp (a negative site reads option record 0, no site).
  COutDrawingOptionData* OptionOf(LONG nTemp) const;
  CKsarObj* SiteOf(LONG nTemp) const;
  const CKsarPageInfo* CurrentRecord() const;
  CKsarPlanComposer MakeComposer() const;
  // The sheet's width and height in paper mm.
  double SheetWidth() const;
  double SheetHeight() const;

  // The sheet scale of a plan page (kinds 0, 1, 2 and 8) or a longitudinal section (kind 3) from what
  // its figure draws: the configured sheet scale S0 when the figure, drawn as its sheet draws it, fits
  // its room, else the first larger standard scale at which it fits (DrawnSheetFit.cpp). It depends on
  // the project and the page's record alone, never on the pages drawn before.
  // The figure drawn at the last scale tried is left in last.
  double FitDrawnSheetScale(const CKsarPageInfo& info, double S0, CMeasuredFigure& last) const;
  // FitDrawnSheetScale remembered per page record and configured scales until the set's pages are all
  // to be drawn again (the project or the options changed).
  double FittedSheetScale(const CKsarPageInfo& info, double S0) const;
  // The configured sheet scale of the page of record info.
  double ConfiguredSheetScale(const CKsarPageInfo& info) const;
  // Merges into the piece (the page's figure canvas at its figure scale) the figure that measuring the
  // page drew at the page's scale, reporting the progress drawing it reported, and returns the
  // rectangle its drawer returned; none when there is no such figure, and the sheet draws its figure.
  std::optional<CDRect> PutMeasuredFigure(const CKsarPageInfo& info, CSkedra& piece) const;
  void DrawPlanSheet(CSkedra& sheet, const CKsarPageInfo& info);
  void DrawNoteBoxes(CSkedra& sheet);
  void DrawSteelTable(CSkedra& sheet, const CKsarPageInfo& info);
  // Kinds 1 and 8: the plan, its title and, with "JUTABLE", the deck table with its title.
  void DrawDeckSheet(CSkedra& sheet, const CKsarPageInfo& info);
  // Kind 3: the section, its title, the grouting or ground block, the key plan, the partial sections.
  void DrawProfileSheet(CSkedra& sheet, const CKsarPageInfo& info);
  // Kind 4: the pile records rebuilt, the section with its title (with m_bDrawProPile), the tables.
  void DrawPileTableSheet(CSkedra& sheet, const CKsarPageInfo& info);
  // Kind 5: the middle-pile plan with the tables under it.
  void DrawMidPileSheet(CSkedra& sheet, const CKsarPageInfo& info);
  // Kind 11: the title, the end of excavation and one block per construction step, in two rows.
  void DrawConstructionSheet(CSkedra& sheet, const CKsarPageInfo& info);
  // Kinds 9 and 10 draw the partial figures from the sheet's upper-left corner; both share the rows.
  void AddPartialPages(LONG nTemp, LONG nCategory, BOOL bProfile);
  void DrawPartials(CSkedra* pDom, CDPoint origin, BOOL bProfile);
  // A section drawn in developed coordinates (levels in drawing units) moved so that its lower-left
  // corner is at the origin: the sheet's offsets then do not depend on the site's elevations.
  static void MoveLowerLeftToOrigin(CSkedra& piece);
  // The profile's group and walls of site nTemp for the record: -1 for the whole site; FALSE for a
  // lost option.
  BOOL ProfileGroup(LONG nTemp, const CKsarPageInfo& source, LONG nProfile, LONG& g,
                    CStringArray& walls) const;
  // DrawProfile for site nTemp, whichever page was drawn last.
  CDRect DrawProfileOf(LONG nTemp, CSkedra* pDom, LONG nMode, LONG nProfile,
                       const CKsarPageInfo& source) const;

  double m_dSheetScale = 100.0; // S of the current page
  double m_dFitScale = 0.0;     // the standard scale the page's figure stepped up to fit, 0 when none
  mutable CFittedScales m_fitted; // the plans' and profiles' measured sheet scales
};
