// CKsarPageBM: the four material-table sheets of every site: the full steel take-off, the list
// merged by member, by section size and by length group, each a row of tables side by side.
#pragma once

#include "Pages/KsarPageBase.h"
#include "Shared/MaterialRows.h"
#include "String.h"
#include "Values/DPoint.h"

class CGridSkedraEx;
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
  // Draws the tables of the page's sheet into the target.
  void DrawMaterialTables(CSkedra& target, const CKsarPageInfo& info);

  // One table: the header at the origin of the target (returns its 8 columns), then the body below
  // it; the cursor is the top of the next grid.
  LONG DrawTableHeader(CSkedra& target, LONG nKind, CDPoint& cursor);
  void DrawTableBodyGrouped(CSkedra& target, LONG nRows, const CObArray& list, SMaterialSeries& series,
                            LONG nKind, CDPoint& cursor);
  void DrawTableBodyBySize(CSkedra& target, LONG nRows, const CObArray& list, LONG& nNext, CDPoint& cursor);
  void DrawTableBodyByLength(CSkedra& target, LONG nRows, const CObArray& list, LONG& nNext, CDPoint& cursor);

private:
  // The sheet's tables side by side: total rows, rows per table, the first id and the name format.
  void DrawTableSeries(CSkedra& target, LONG nKind, const CObArray& list);
  void DrawTableBody(CSkedra& target, LONG nRows, const CObArray& list, LONG& nNext, LONG nKind,
                     CDPoint& cursor);
  void SetupGrid(CSheetTable& table, LONG nRows) const;
  void SetRecordRow(CGridSkedraEx& grid, int row, const CTempJewon& rec, LONG nKind) const;

  const COutDrawingOptionData* m_pOption = nullptr; // the page's site's record while it is drawn
  double m_dRowHeight = 0.0;
};
