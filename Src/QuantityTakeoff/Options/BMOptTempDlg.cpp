// The temporary-works quantity page.
#include "Options/BMOptTempDlg.h"

#include "Options/OptionLists.h"
#include "Options/OptionTemplate.h"

#include "Controls/ControlExchange.h"

#include <vector>

namespace
{
using O = CKsarOptBMData;
// clang-format off
constexpr COptValueRow kUpper[] = {
  {30029, "H-PILE 이음길이 기준",              30026, "m",  &O::m_bHPileJointLen,       &O::m_dHPileJointLen},
  {30030, "천공후 항타 - 항타길이로 산출",     30039, "m",  &O::m_bPileDrivingLen,      &O::m_dPileDrivingLen},
  {30031, "띠장이음 및 이음철거",              30040, "m",  &O::m_bWaleJoint,           &O::m_dWaleJointLen},
};
// The rows are split into four tables because other controls stand between them on the page. The
// unit is only a label: the two diameters are in ㎜ and the included length in m, and no conversion
// takes place.
constexpr COptValueRow kCasing[] = {
  {30088, "케이싱튜브 직경(측면파일, CIP)",    30089, "㎜", &O::m_bCasingDiaSidePile,   &O::m_dCasingDiaSidePile},
  {30113, "케이싱튜브 직경(중간파일)",         30114, "㎜", &O::m_bCasingDiaMidPile,    &O::m_dCasingDiaMidPile},
  {30027, "케이싱튜브 수량에 풍화암 포함길이", 30023, "m",  &O::m_bCasingWeatheredRock, &O::m_dCasingWeatheredRockLen},
};
constexpr COptValueRow kStrut[] = {
  {30122, "버팀보 연결기준",                   30121, "m",  &O::m_bStrutJoint,          &O::m_dStrutJointLen},
};
// The order matters here. RegisterTemplate places the first two rows, then the method check with
// its combo, then the rest, so a row inserted at the front would shift that split.
constexpr COptValueRow kSheetPile[] = {
  {30035, "GUIDE PILE 설치 \"m당\" 산출",      30041, "",   &O::m_bGuidePilePerMeter,   &O::m_dGuidePilePerMeter},
  {30036, "GUIDE BEAM 설치 \"m당\" 산출",      30042, "",   &O::m_bGuideBeamPerMeter,   &O::m_dGuideBeamPerMeter},
  {30038, "SHEET PILE 이음길이 기준",          30044, "m",  &O::m_bSheetPileJointLen,   &O::m_dSheetPileJointLen},
};
// clang-format on
constexpr UINT IDC_CHECK_BACKFILL = 30118;
constexpr UINT IDC_CHECK_HPILE_PULLING = 30117;
constexpr UINT IDC_CHECK_SHEETPILE_METHOD = 30037;
constexpr int kDecimals = 2;

// Joins the four tables, 3 + 3 + 1 + 3 = 10 rows, so that the exchange can handle them in one
// call. The vector is static and built on the first call, which keeps the span handed out by
// ValueRows valid afterwards.
const std::vector<COptValueRow>& AllRows()
{
  static const std::vector<COptValueRow> rows = []
  {
    std::vector<COptValueRow> all;
    for (std::span<const COptValueRow> part :
         {std::span<const COptValueRow>(kUpper), std::span<const COptValueRow>(kCasing),
          std::span<const COptValueRow>(kStrut), std::span<const COptValueRow>(kSheetPile)})
      all.insert(all.end(), part.begin(), part.end());
    return all;
  }();
  return rows;
}

void RegisterTemplate()
{
  COptionTemplate t(CKsarBMOptTempDlg::IDD, "가시설수량", 300, 262);
  int y = 6;
  AddValueRows(t, kUpper, 8, y);
  // The 3 is the number of rows in kUpper, as AddValueRows does not move y. A row added to the
  // table needs this factor raised, or the backfill check would be drawn over it.
  y += 3 * kOptRow;
  t.Check(IDC_CHECK_BACKFILL, "천공홀 되메우기 적용", 8, y, 150);
  y += kOptRow;
  // The button order is the stored value: 0 leaves out the C.I.P and S.C.W parts, 1 takes every
  // side pile.
  t.Radios({{CKsarBMOptTempDlg::IDC_RADIO_BACKFILL_EXCEPT, "측면파일에서 C.I.P, S.C.W  타설 부분제외"},
            {CKsarBMOptTempDlg::IDC_RADIO_BACKFILL_ALL, "모든 측면파일 적용"}},
           20, y, 136);
  y += kOptRow;
  AddValueRows(t, kCasing, 8, y);
  // Matches the three rows of kCasing and has to change with them.
  y += 3 * kOptRow;
  t.Check(IDC_CHECK_HPILE_PULLING, "H-PILE 뽑기", 8, y, 150);
  y += kOptRow;
  AddValueRows(t, kStrut, 8, y);
  y += kOptRow;
  t.Label("※ H-BEAM 설치 및 철거 적용 최대길이", 8, y, 150)
      .Combo(CKsarBMOptTempDlg::IDC_COMBO_MAXLEN_HBEAM, 160, y, 70);
  y += kOptRow;
  t.Label("※ 중간파일 천공수량 산출방식", 8, y, 150)
      .Combo(CKsarBMOptTempDlg::IDC_COMBO_MIDPILE_BORING, 160, y, 100);
  y += kOptRow + 2;
  // The frame holds four lines: two guide rows, the method line and the joint length row. The
  // contents begin 11 units below its top edge, so the extra 12 leaves one unit at the bottom.
  t.Group("※ SHEET PILE 공법", CRect(4, y, 296, y + 4 * kOptRow + 12));
  y += 11;
  // The narrower caption width of 148 goes with the start at x = 10 instead of 8, so the edits
  // still line up with those above the frame.
  AddValueRows(t, std::span(kSheetPile).first(2), 10, y, 148);
  y += 2 * kOptRow;
  t.Check(IDC_CHECK_SHEETPILE_METHOD, "SHEET PILE 박기, 공법선정", 10, y, 148)
      .Combo(CKsarBMOptTempDlg::IDC_COMBO_SHEETPILE, 160, y, 90);
  y += kOptRow;
  // Places whatever follows the first two entries, at present the sheet pile joint length alone.
  // More entries would also need a taller frame.
  AddValueRows(t, std::span(kSheetPile).subspan(2), 10, y, 148);
  t.Register();
}

} // namespace

CKsarBMOptTempDlg::CKsarBMOptTempDlg() : CKsarBMOptPage(IDD)
{
  RegisterTemplate();
}

std::span<const COptValueRow> CKsarBMOptTempDlg::ValueRows()
{
  return AllRows();
}

void CKsarBMOptTempDlg::FillLists()
{
  CStringArray texts;
  CKsarOptBMData::GetDataDefaultTypeMaxLenHBeam(texts);
  FillOptionCombo(*this, IDC_COMBO_MAXLEN_HBEAM, texts);
  // These two texts are given here rather than by the options class. Their positions 0 and 1 are
  // what m_nTypeMidPileBoring stores, so new texts belong at the end.
  FillOptionCombo(*this, IDC_COMBO_MIDPILE_BORING, {"토층별 수식 나열", "토층별 합계만 출력"});
  CKsarOptBMData::GetDataDefaultTypeSheetPile(texts);
  FillOptionCombo(*this, IDC_COMBO_SHEETPILE, texts);
}

void CKsarBMOptTempDlg::DoDataExchange(CDataExchange* pDX)
{
  CKsarBMOptPage::DoDataExchange(pDX);
  CKsarOptBMData* pOpt = GetOpt();
  if (!pOpt)
    return;
  // One call covers the value rows of every section, so their order of checking is that of the
  // joined tables and not strictly that of the page. For example, the sheet pile lengths are
  // exchanged before the backfill check.
  ExchangeValueRows(pDX, *pOpt, AllRows(), kDecimals);
  DDX_Check(pDX, IDC_CHECK_BACKFILL, pOpt->m_bBackfillBoreHole);
  // The choice is exchanged even when the backfill check is off, so it survives switching the item
  // off and on.
  DDX_Radio(pDX, IDC_RADIO_BACKFILL_EXCEPT, pOpt->m_nTypeBackfillSidePile);
  DDX_Check(pDX, IDC_CHECK_HPILE_PULLING, pOpt->m_bHPilePulling);
  DDX_CBIndex(pDX, IDC_COMBO_MAXLEN_HBEAM, pOpt->m_nTypeMaxLenHBeam);
  DDX_CBIndex(pDX, IDC_COMBO_MIDPILE_BORING, pOpt->m_nTypeMidPileBoring);
  DDX_Check(pDX, IDC_CHECK_SHEETPILE_METHOD, pOpt->m_bSheetPileMethod);
  // The index refers to the list filled in FillLists, and is kept whether or not the method check
  // is set.
  DDX_CBIndex(pDX, IDC_COMBO_SHEETPILE, pOpt->m_nTypeSheetPile);
}
