// CKsarPagePyojun: the two standard sheets of every site in standard mode. The sheet is framed at
// the standard scale; the plan and the cross sections are drawn at their own standard scales and
// redrawn to the sheet's; every block is placed at its paper offset multiplied by the sheet scale.
#pragma once

#include "Arrays.h"
#include "Pages/KsarPageBase.h"
#include "String.h"
#include "Values/DPoint.h"
#include "Values/DRect.h"

class CGridSkedraEx;
class CKsarObj;
class CKsarPile;
class CObArray;
class COutDrawingOptionData;
struct SMaterialSeries;

class CKsarPagePyojun : public CKsarPageBase
{
public:
  CKsarPagePyojun() = default;
  ~CKsarPagePyojun() override = default;

  double GetSheetScale(const CKsarPageInfo& info) const override;
  // Kind 0 the first sheet, kind 1 the second, any other kind nothing.
  void DrawBody(CSkedra& page, const CKsarPageInfo& info) override;

  // The scale of the mode from the page's site's option record (a negative site becomes 0): -1 the
  // sheet scale, also stored as the page scale; 0 the page scale; 1 the plan scale, 2 the section
  // scale. A stored value that is no usable scale gives 100.
  double GetScalePyojun(LONG nMode);

  void DrawStandardSheet1(CSkedra* pDom);
  void DrawStandardSheet2(CSkedra* pDom);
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
  // The pile drilling tables of the site's pile records split by the option's columns, each placed
  // at (530, 500) mm, every next one 1000 further down from the start (the pointer is not used).
  void DrawPileDrillTable(CSkedra* pDom, void* pUnused, CDPoint start);
  // One table's heading column at the cursor, whose x moves past it.
  void DrawPileDrillTableHead(CSkedra* pDom, CDPoint& cursor);
  // One table's columns from pile nFirst at the cursor, whose x moves past them; the table's piles
  // are added to the running total.
  void DrawPileDrillTableBody(CSkedra* pDom, LONG nFirst, LONG nCols, CDPoint& cursor, CKsarPile& total);

private:
  const COutDrawingOptionData* GetOption() const;
  CKsarObj* GetSite() const;
  // The table environment and the target's dimension scale on a grid of the target.
  void StartGrid(CGridSkedraEx& grid, const CSkedra& target) const;
  // The grid drawn with its texts and merged, then its outline in the frame environment, merged.
  void FinishGrid(CGridSkedraEx& grid, CSkedra& target) const;
};
