// CKsarPagePyojun: the two standard sheets of every site in standard mode. The sheet is framed at
// the standard scale; the plan and the cross sections are drawn at their own standard scales and
// redrawn to the sheet's; every block is placed at its paper offset multiplied by the sheet scale.
#pragma once

#include "Arrays.h"
#include "Pages/KsarPageBase.h"
#include "String.h"
#include "Values/DPoint.h"
#include "Values/DRect.h"

#include <vector>

class CGridSkedraEx;
class CKsarObj;
class CKsarPile;
class CObArray;
class COutDrawingOptionData;
struct SMaterialSeries;
struct SPlacedPileTable;
enum class EPileColumns;

class CKsarPagePyojun : public CKsarPageBase
{
public:
  CKsarPagePyojun() = default;
  ~CKsarPagePyojun() override = default;

  double GetSheetScale(const CKsarPageInfo& info) const override;
  // Kind 0 the first sheet, kind 1 the second, kind 2 the pile drilling sheet of the record's index
  // (from 0), any other kind nothing.
  void DrawBody(CSkedra& page, const CKsarPageInfo& info) override;

  // The scale of the mode from the page's site's option record (a negative site becomes 0): -1 the
  // sheet scale, also stored as the page scale; 0 the page scale; 1 the plan scale, 2 the section
  // scale. A stored value that is no usable scale gives 100.
  double GetScalePyojun(LONG nMode);
  // The sheet scale of a site's option record (100 without one or for a stored value that is no scale).
  static double GetStandardSheetScale(const COutDrawingOptionData* pOpt);

  void DrawStandardSheet1(CSkedra* pDom);
  void DrawStandardSheet2(CSkedra* pDom);
  // The pile drilling tables that do not fit the second sheet, on the nSheet-th sheet of their own
  // (from 1), with their title.
  void DrawStandardPileSheet(CSkedra* pDom, LONG nSheet);
  // The design-method box with its own origin at its upper-left corner.
  void DrawDesignMethod(CSkedra* pDom);
  // The overlay of the support levels the option record selects for the standard plan, with the
  // external DXF files of target 0, at the sheet scale, lower-left corner at the origin; the empty
  // extent when no level is selected.
  CDRect DrawStandardPlan(CSkedra* pDom);
  // The cross section of design section i with its dimensions, borings and the external DXF files
  // of target i + 1, at the sheet scale, lower-left corner at the origin.
  CDRect DrawStandardSection(CSkedra* pDom, LONG i);
  // The external DXF files placed on target k, each moved by its placement (drawing units); a file
  // that cannot be read is left out with a status text naming it.
  void DrawExternalDxf(CSkedra* pDom, LONG k);
  // The rows of the note type, leading blanks included; empty for types above 3.
  void GetNoteText(LONG nType, CStringArray& lines) const;
  // The note table of the type, lower-left corner at the origin; the point is not used.
  CDRect DrawNotes(CSkedra* pDom, CDPoint point, LONG nType);
  // The steel material table: the site's take-off merged by member (built when empty) in blocks of
  // the option's rows, side by side 10 mm apart from (40, 500) mm, the class sub-totals carried over.
  void DrawMaterialTable(CSkedra* pDom);
  // One block's header at the cursor, which moves below it; returns the 8 columns.
  LONG DrawMaterialTableHead(CSkedra* pDom, CDPoint& cursor);
  // One block's nRows rows from the series' next record at the cursor, which moves below them.
  void DrawMaterialTableBody(CSkedra* pDom, LONG nRows, const CObArray& list, SMaterialSeries& series,
                             CDPoint& cursor);
  // The anchor length tally and the anchor material table of the site's anchors
  // (Standard/StandardAnchorTables.h), each with its upper-left corner at the origin.
  void DrawAnchorLengthTally(CSkedra* pDom);
  void DrawAnchorMaterialTable(CSkedra* pDom);
  // The anchor drilling tables of soil group g: the general sheets' listing of its anchors in
  // tables of the option's rows, side by side 10 mm apart from (x, 500) mm; nothing for a group
  // without anchors.
  void DrawAnchorDrillTable(CSkedra* pDom, LONG g, double dFirstX = 320.0);
  // The tables of the plan on sheet nSheet (0 the second sheet), each at its place moved by the shift
  // (drawing units), the totals running over the tables of the earlier sheets.
  void DrawPileDrillTable(CSkedra* pDom, const std::vector<SPlacedPileTable>& plan, LONG nSheet,
                          CDPoint shift);
  // One table's heading column at the cursor, whose x moves past it.
  void DrawPileDrillTableHead(CSkedra* pDom, CDPoint& cursor);
  // One table's columns from pile nFirst, sized as the layout says, at the cursor, whose x moves past
  // them; the table's piles are added to the running total.
  void DrawPileDrillTableBody(CSkedra* pDom, LONG nFirst, LONG nCols, EPileColumns layout, CDPoint& cursor,
                              CKsarPile& total);

private:
  const COutDrawingOptionData* GetOption() const;
  CKsarObj* GetSite() const;
  // The table environment and the target's dimension scale on a grid of the target.
  void StartGrid(CGridSkedraEx& grid, const CSkedra& target) const;
  // The grid drawn with its texts and merged, then its outline in the frame environment, merged.
  void FinishGrid(CGridSkedraEx& grid, CSkedra& target) const;
};
