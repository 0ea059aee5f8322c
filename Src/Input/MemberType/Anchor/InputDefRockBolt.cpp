// The rock bolt and soil nail type pages: their columns, the soil nail's angle check and the
// previews.
#include "MemberType/Anchor/InputDefRockBolt.h"

#include "DrawingEntry.h"
#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"

#include "Catalogue/KsarDBDefault.h"
#include "Root/KsarDataStd.h"

#include "MessageBox.h"
#include "Skedra/Skedra.h"

namespace
{

// clang-format off
const CNailPageSettings kRockBoltSettings = {
    CInputDefRockBolt::IDD, "록볼트", 2, 2, "록볼트 플레이트 상세",
    [](const CKsarDBDefault& db) { return db.GetPlateRockBoltSize(); },
    [](const CKsarDBDefault& db, LONG n) { return db.GetPlateRockBolt(n); }};
// The two functions tie the shared nail page to the soil nail's own plate list, so a plate index
// of this page counts in that list and not among the rock bolt plates.
const CNailPageSettings kSoilNailSettings = {
    CInputDefSoilNail::IDD, "소일네일", 4, 3, "소일네일 플레이트 상세",
    [](const CKsarDBDefault& db) { return db.GetPlateSoilNailSize(); },
    [](const CKsarDBDefault& db, LONG n) { return db.GetPlateSoilNail(n); }};
// clang-format on
constexpr const char* kUnitWeight = "tonf/m³";
// Used both to place the angle cell and to recognise its edit in ApplyCellRule, so the check
// follows the column.
constexpr int kSoilNailAngleColumn = 2;
// The soil nail's side view: its base point.
constexpr double kNailX = 1000.0;
constexpr double kNailY = 1000.0;
constexpr double kTitleHeight = 2.0;

} // namespace

CInputDefRockBolt::CInputDefRockBolt() : CNailTypePage(RockBoltTypeList(), kRockBoltSettings) {}

CKsarDBRockBolt* CInputDefRockBolt::GetCurrentRecord() const
{
  return CurrentRecord(List(), &CKsarDBDefault::GetRockBolt);
}

// Gives an address inside the current record, so the plate choice is written straight into it.
// Fetch it again after the current type changes; it is null when there is none.
LONG* CInputDefRockBolt::GetCurrentPlateIndex() const
{
  CKsarDBRockBolt* pRec = GetCurrentRecord();
  return pRec ? &pRec->m_nPlateIndex : nullptr;
}

// The page adds the data cells from column 2 on; the grade and the diameter, titled in columns 0
// and 1, are handed to BeginGrid.
void CInputDefRockBolt::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBRockBolt* pRec = GetCurrentRecord();
  if (!pRec)
    return;
  static const CStringArray spacings = Choices({"측면파일 마다 2본", "간격사용자 입력"});
  // Without project data the stored unit itself is shown. The title and the cell below use this
  // same text, so they cannot name different units.
  const CString strUnit =
      GetDataStd() ? GetDataStd()->GetStringUnitType(kUnitWeight, 0) : CString(kUnitWeight);
  CString strWeightTitle;
  strWeightTitle.Format("단위중량(%s)", strUnit.GetString());
  BeginGrid(&pRec->m_nGrade, &pRec->m_dDiameter);
  const char* titles[] = {"항복점", "지름", "길이(m)", "체 유효경(mm)", "", "설치각(˚)\n", "설치간격"};
  // The title at index 4 is blank in the table, because it carries the unit and is put together at
  // run time.
  for (int c = 0; c < 7; ++c)
    m_Grid.AddCell(0, c, c == 4 ? strWeightTitle : CString(titles[c]));
  // Adds the cell and its decimals together, since SetCellDec names no cell and has to follow the
  // AddCell it belongs to.
  const auto number = [&](int c, double* p, int nDec)
  {
    m_Grid.AddCell(1, c, p);
    m_Grid.SetCellDec(nDec);
  };
  number(2, &pRec->m_dLength, 3);
  number(3, &pRec->m_dEffectiveDia, 0);
  number(4, &pRec->m_dUnitWeight, 3);
  // Has to stay directly behind the unit weight's cell for the same reason; after the angle it
  // would meet the wrong cell.
  m_Grid.SetCellUnit(kUnitWeight, strUnit);
  number(5, &pRec->m_dAngle, 3);
  m_Grid.AddCell(1, 6, &pRec->m_nSpaceType, DT_RIGHT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO,
                 &spacings);
  // The 7 is the number of columns filled above and must change together with the titles, the
  // widths and both loops.
  EndGrid(7, &pRec->m_nPlateIndex);
  const int widths[] = {80, 80, 100, 120, 120, 80, 150};
  for (int c = 0; c < 7; ++c)
    m_Grid.SetColumnWidth(c, widths[c]);
}

// The plate detail goes by way of its own canvas and the sheet into the view. Without a view
// canvas or a record nothing is drawn here, but the base class still gets its call.
void CInputDefRockBolt::DrawInputSkedraView(BOOL bZoom)
{
  const CPreview view = StartPreview(*this, m_pStd, GetDataStd());
  if (view.pCanvas && GetCurrentRecord())
  {
    CSkedra sheet(view.pCanvas);
    CSkedra detail(view.pCanvas);
    drawing_entry::DrawSangseRockBolt(view.pOption, view.pData, view.pDB, &detail, List().GetCurrent());
    sheet << detail;
    *view.pCanvas << sheet;
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}

CInputDefSoilNail::CInputDefSoilNail() : CNailTypePage(SoilNailTypeList(), kSoilNailSettings) {}

CKsarDBSoilNail* CInputDefSoilNail::GetCurrentRecord() const
{
  return CurrentRecord(List(), &CKsarDBDefault::GetSoilNail);
}

LONG* CInputDefSoilNail::GetCurrentPlateIndex() const
{
  CKsarDBSoilNail* pRec = GetCurrentRecord();
  return pRec ? &pRec->m_nPlateIndex : nullptr;
}

// Follows the same steps as the rock bolt grid with four columns, none of which needs a unit
// conversion.
void CInputDefSoilNail::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBSoilNail* pRec = GetCurrentRecord();
  if (!pRec)
    return;
  // The record keeps the position in this list, 0 or 1, so the order of the two texts must not
  // change.
  static const CStringArray spacings = Choices({"측면파일 사이마다", "간격사용자 입력"});
  BeginGrid(&pRec->m_nGrade, &pRec->m_dDiameter);
  const char* titles[] = {"항복점", "지름", "각도(˚)", "설치간격"};
  for (int c = 0; c < 4; ++c)
    m_Grid.AddCell(0, c, titles[c]);
  m_Grid.AddCell(1, kSoilNailAngleColumn, &pRec->m_dAngle);
  m_Grid.SetCellDec(0);
  m_Grid.AddCell(1, 3, &pRec->m_nSpaceType, DT_RIGHT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO,
                 &spacings);
  EndGrid(4, &pRec->m_nPlateIndex);
  const int widths[] = {80, 80, 100, 150};
  for (int c = 0; c < 4; ++c)
    m_Grid.SetColumnWidth(c, widths[c]);
}

// Null means that the angle is accepted. Both limits belong to the range: 10 and 25 pass, while
// 9.9 and 25.1 are refused.
const char* CInputDefSoilNail::GetAngleRefusal(double dAngle)
{
  // Tested first, because a negative angle is also below 10 and would otherwise get the range
  // message: -5 gives kAngleBelowZero, 5 gives kAngleOutOfRange.
  if (dAngle < 0.0)
    return kAngleBelowZero;
  if (dAngle < 10.0 || dAngle > 25.0)
    return kAngleOutOfRange;
  return nullptr;
}

// Reads the angle from the record and not from the cell, so the edit must already be saved when
// this is called.
void CInputDefSoilNail::ApplyCellRule(int nCol)
{
  CKsarDBSoilNail* pRec = GetCurrentRecord();
  if (nCol != kSoilNailAngleColumn || !pRec)
    return;
  if (const char* pszRefusal = GetAngleRefusal(pRec->m_dAngle))
  {
    AfxMessageBox(pszRefusal, MB_OK | MB_ICONINFORMATION);
    // Written to the record only; the cell shows the reset value once the grid is filled from the
    // record again.
    pRec->m_dAngle = kAngleReset;
  }
}

// The angle comes from the record, but the length is the page's m_dTestLength. The socket detail
// is merged without a move, so it stays where its drawing function puts it.
void CInputDefSoilNail::DrawInputSkedraView(BOOL bZoom)
{
  const CPreview view = StartPreview(*this, m_pStd, GetDataStd());
  CKsarDBSoilNail* pRec = GetCurrentRecord();
  if (view.pCanvas && pRec)
  {
    CSkedra side(view.pCanvas);
    CSkedra socket(view.pCanvas);
    CSkedra titles(view.pCanvas);
    titles.SetTextHeight(kTitleHeight);
    side << titles;
    drawing_entry::DrawSoilNailFront(view.pOption, view.pData, view.pDB, &side, List().GetCurrent(), kNailX,
                                     kNailY, pRec->m_dAngle, m_dTestLength);
    drawing_entry::DrawSangseSocket(view.pOption, view.pData, view.pDB, &socket);
    side << socket;
    *view.pCanvas << side;
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
