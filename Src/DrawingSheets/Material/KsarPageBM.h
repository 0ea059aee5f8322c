// CKsarPageBM: the four material-table sheets of every site: the full steel take-off, the list
// merged by member, by section size and by length group, each a row of tables side by side.
#pragma once

#include "Material/MaterialSheetLayout.h"
#include "Pages/KsarPageBase.h"
#include "Shared/MaterialRows.h"
#include "String.h"
#include "Values/DPoint.h"

class CGridSkedraEx;
class CKsarObj;
class CObArray;
class COutDrawingOptionData;
class CSheetTable;
class CTempJewon;

class CKsarPageBM : public CKsarPageBase
{
public:
  CKsarPageBM() = default;
  ~CKsarPageBM() override = default;

  EMissingSitePolicy GetMissingSitePolicy() const override { return EMissingSitePolicy::DiscardBorder; }
  double GetSheetScale(const CKsarPageInfo& info) const override;
  void DrawBody(CSkedra& page, const CKsarPageInfo& info) override;

  // The scale of the kind (-1 .. 9) from the site's option record; 100 without the record.
  double GetScaleByKind(LONG nKind, LONG nTemp) const;
  // Draws the tables of the page's sheet into the target: the record's index is the sheet's number
  // (from 0) among the sheets of its kind.
  void DrawMaterialTables(CSkedra& target, const CKsarPageInfo& info);

  // The take-off list the sheet kind (0 .. 3) shows, built or rebuilt as the kind asks.
  static const CObArray& BuildMaterialList(CKsarObj& site, LONG nKind);
  // How the list's tables fill the kind's sheets at the site's options.
  static SMaterialSheetPlan PlanSheets(const COutDrawingOptionData& option, LONG nKind, const CObArray& list);

  // One table: the header at the origin of the target (returns its 8 columns), then the body below
  // it; the cursor is the top of the next grid.
  LONG DrawTableHeader(CSkedra& target, LONG nKind, CDPoint& cursor);
  void DrawTableBodyGrouped(CSkedra& target, LONG nRows, const CObArray& list, SMaterialSeries& series,
                            LONG nKind, CDPoint& cursor);
  void DrawTableBodyBySize(CSkedra& target, LONG nRows, const CObArray& list, LONG& nNext, CDPoint& cursor);
  void DrawTableBodyByLength(CSkedra& target, LONG nRows, const CObArray& list, LONG& nNext, CDPoint& cursor);

private:
  // The tables of the kind's nSheet-th sheet side by side, each with its first id and name format.
  void DrawTableSeries(CSkedra& target, LONG nKind, const CObArray& list, LONG nSheet);
  // A table row's height on a canvas of dimension scale s.
  static double RowHeight(const COutDrawingOptionData& option, double s);
  void DrawTableBody(CSkedra& target, LONG nRows, const CObArray& list, LONG& nNext, LONG nKind,
                     CDPoint& cursor);
  void SetupGrid(CSheetTable& table, LONG nRows) const;
  void SetRecordRow(CGridSkedraEx& grid, int row, const CTempJewon& rec, LONG nKind) const;

  const COutDrawingOptionData* m_pOption = nullptr; // the page's site's record while it is drawn
  double m_dRowHeight = 0.0;
};
