// The six tables of the steel tally page: the member list and the three grouped lists, the side-pile
// drilling table and the earth-anchor drilling table worked out from the model.
#include "StructureLayout/Deck/InputLiningSteelTally.h"

#include "KsarInputStd.h"

#include "Command/CmdManage.h"
#include "Deck/KsarLinning.h"
#include "Ground/KsarGeologicColSec.h"
#include "QuantityEntry.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarPile.h"
#include "Site/TempJewon.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTMidPile.h"
#include "VxEntityObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/AngleUnits.h"

#include <cmath>
#include <memory>
#include <set>

namespace
{
// clang-format off
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr int kRowHeight = 20;
constexpr const char* kGroup = "그 룹\n";
constexpr const char* kKind = "구 분\n";
constexpr const char* kClass = "공 종\n";
constexpr const char* kSize = "\n규 격\n(mm)\n";
constexpr const char* kLength = "\n길 이\n(m)\n";
constexpr const char* kCount = "\n수 량\n(개수)\n";
constexpr const char* kUnitWeight = "\n단위중량\n(ton/m)\n";
constexpr const char* kWeight = "\n중 량\n(ton)\n";
constexpr const char* kPremium = "할증률\n";
constexpr const char* kBuried = "\n매몰수량\n(m)\n";
constexpr const char* kDrilling = "\n천공타입\n(m)\n";
constexpr const char* kDrillGroup = "천 공 길 이(m)";
// A COLORREF is laid out as 0x00BBGGRR, so this is red 253, green 250, blue 255, a near-white
// tint.
constexpr COLORREF kAnchorBack = 0xFFFAFD;
// Class codes whose records name a member with a drilling method, with the number of keys.
constexpr LONG kClassSidePile = 0, kClassMidPile = 7, kClassDeckMidPile = 21;
// Degrees to radians, as the anchor table has always converted.
// clang-format on

// Three decimals ("%3.3f" of the totals gives the same text), or none for counts.
CString Number(double d, bool bWhole = false)
{
  // For example 12.3456 becomes "12.346", and a count of 3 becomes "3" when bWhole is set. The
  // cells receive text, so nothing typed there could flow back into a record.
  CString s;
  if (bWhole)
    s.Format("%.0f", d);
  else
    s.Format("%.3f", d);
  return s;
}

CString Whole(INT_PTR n)
{
  CString s;
  s.Format("%d", static_cast<int>(n));
  return s;
}

// TRUE when the record stands for a member that carries a drilling method.
BOOL HasDrillingMember(const CKsarObj& site, const CTempJewon& rec)
{
  // The class code fixes how many keys a record must have: wall and pile for a side pile, the pile
  // alone for a mid pile, deck and pile for a deck's mid pile. The count is tested before m_arrKey
  // is indexed, and a member that can no longer be found gives FALSE.
  const INT_PTR nKeys = rec.m_arrKey.GetSize();
  if (rec.m_nClassBig == kClassSidePile && nKeys == 2)
  {
    const CKsarRetainingWall* pWall = site.GetRetainingWall(rec.m_arrKey[0]);
    return pWall && pWall->GetSidePile(rec.m_arrKey[1]) ? TRUE : FALSE;
  }
  if (rec.m_nClassBig == kClassMidPile && nKeys == 1)
    return site.GetDataMidPile(rec.m_arrKey[0]) ? TRUE : FALSE;
  if (rec.m_nClassBig == kClassDeckMidPile && nKeys == 2)
  {
    const CKsarLinning* pDeck = site.GetLining(rec.m_arrKey[0]);
    return pDeck && pDeck->GetMidPile(rec.m_arrKey[1]) ? TRUE : FALSE;
  }
  return FALSE;
}

} // namespace

// Writes the same text into rows 0 and 1 of a column, so that SetDataInit can join the two into
// one header cell. Both arrays must hold at least nColumns entries.
void CInputLiningSteelTally::SetHeaders(const char* const* pHeaders, int nColumns, const int* pWidths)
{
  for (int c = 0; c < nColumns; ++c)
  {
    m_Grid.AddCell(0, c, pHeaders[c], kCentred);
    m_Grid.AddCell(1, c, pHeaders[c], kCentred);
    m_Grid.SetColumnWidth(c, pWidths[c]);
  }
}

void CInputLiningSteelTally::SetGridData()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  // A list never built is made first.
  const bool bMissing = [&]
  {
    switch (m_nTab)
    {
    case kTabList:
      return pSite->m_arrJewon.GetSize() == 0;
    case kTabBuje:
      return pSite->m_arrJewonBuje.GetSize() == 0;
    case kTabJewon:
      return pSite->m_arrJewonJewon.GetSize() == 0;
    case kTabLength:
      return pSite->m_arrJewonLength.GetSize() == 0;
    case kTabPile:
      return pSite->m_arrPile.GetSize() == 0;
    default:
      return pSite->m_arrAnchor.GetSize() == 0;
    }
  }();
  if (bMissing && m_nTab != kTabAnchor)
  {
    // The member list is made before any other list that MakeSourceList builds, so that a grouped
    // tab opened first does not start from an empty member list.
    if (m_nTab != kTabList && pSite->m_arrJewon.GetSize() == 0)
      MakeSourceList(*pSite, kTabList);
    MakeSourceList(*pSite, m_nTab);
  }
  else if (bMissing)
    pSite->ComputeAnchor();
  // Emptied before the table is built, because SetGridDataJewon binds combo cells to the elements
  // it adds here.
  m_drillChoices.clear();
  switch (m_nTab)
  {
  case kTabList:
    SetGridDataJewon(pSite->m_arrJewon, TRUE, TRUE);
    break;
  case kTabBuje:
    SetGridDataJewon(pSite->m_arrJewonBuje, FALSE, FALSE);
    break;
  case kTabJewon:
    SetGridDataJewonBySize(pSite->m_arrJewonJewon, FALSE);
    break;
  case kTabLength:
    SetGridDataJewonBySize(pSite->m_arrJewonLength, TRUE);
    break;
  case kTabPile:
    SetGridDataPile();
    break;
  default:
    // This table is worked out from the support steps of the site while it is filled; m_arrAnchor
    // only decides above whether ComputeAnchor runs.
    SetGridDataAnchor();
    break;
  }
}

// Fills the member list (with the two group columns) or the list by class (without them). It
// relies on SetGridData having checked the current site, which is dereferenced without a test.
void CInputLiningSteelTally::SetGridDataJewon(const CObArray& list, BOOL bGroupColumns, BOOL bEditable)
{
  CKsarObj& site = *GetCurrentSite();
  // With group columns the class column is 2 and there are 12 columns; without them it is 0 and
  // there are 10. All later columns are counted from nFirst, so both layouts share one loop.
  const int nFirst = bGroupColumns ? 2 : 0;
  const int nColumns = nFirst + 10;
  m_Grid.SetGridDefault(3, 1, 2, 0, 1, 0);
  const char* headers[] = {kGroup,      kKind,   kClass,   kSize,   kLength,   kCount,
                           kUnitWeight, kWeight, kPremium, kBuried, kDrilling, ""};
  // The last two widths are 0, so the drilling-type column and the index column exist in the grid
  // but take no room.
  const int widths[] = {80, 200, 120, 150, 80, 80, 80, 80, 80, 80, 0, 0};
  // Without group columns both pointers move on by 2, so headers and widths start at the class
  // column (width 120) and stay in step with each other.
  SetHeaders(headers + 2 - nFirst, nColumns, widths + 2 - nFirst);
  // The names are loaded before the loop because the combo cells take the address of
  // m_arrDrillNames. Without m_pStd the lookup gets a null object and index -1.
  quantity_entry::GetStringArrayOscillation(
      quantity_entry::GetTempOutBMObj(m_pStd ? m_pStd->GetOutBMStd() : nullptr,
                                      m_pStd ? m_pStd->m_nCurTempObj : -1),
      m_arrDrillNames);
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    auto* pRec = static_cast<CTempJewon*>(list[i]);
    if (!pRec)
      continue;
    // Two header rows come first, so record 0 is in row 2. A null record is skipped but keeps its
    // row number, so row minus 2 is still the index in the list.
    const int r = static_cast<int>(i) + 2;
    if (bGroupColumns)
    {
      m_Grid.AddCell(r, 0, site.GetStringKindMain(pRec), kCentred, GRID_ATTR_READONLY);
      m_Grid.AddCell(r, 1, site.GetStringKindSub(pRec), kCentred, GRID_ATTR_READONLY);
    }
    m_Grid.AddCell(r, nFirst, pRec->GetStringClassBig(), kCentred, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, nFirst + 1, pRec->GetStringJewon(), kCentred, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, nFirst + 2, Number(pRec->m_dLength), kCentred, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, nFirst + 3, Number(pRec->m_dCount, true), kCentred, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, nFirst + 4, Number(pRec->m_dUnitWeight), kCentred, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, nFirst + 5, Number(pRec->m_dWeight), kCentred, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, nFirst + 6, Number(pRec->m_dExtraFactor), kCentred, GRID_ATTR_READONLY);
    // Only the member list lets the buried length be edited, and not for deck plates.
    const BOOL bBuriedEditable = bEditable && pRec->m_nClassBig != kClassDeckPlate;
    // The cell is bound to the record's own field, not to a text copy, so a transfer from the grid
    // changes the record directly. The records must therefore outlive the grid's cells.
    m_Grid.AddCell(r, nFirst + 7, &pRec->m_dLengthBurying, kCentred,
                   bBuriedEditable ? 0 : GRID_ATTR_READONLY);
    m_Grid.SetCellDec(3);
    if (HasDrillingMember(site, *pRec))
    {
      // The members keep no drilling method of their own here: the cell shows the first choice.
      m_drillChoices.push_back(0);
      // The grid keeps the address of the element just added while later rows add more. The
      // container must leave its elements in place as it grows, as std::deque does; a container
      // that moves them would leave earlier cells dangling.
      m_Grid.AddCell(r, nFirst + 8, &m_drillChoices.back(), kCentred, GRID_ATTR_INDEX | GRID_ATTR_READONLY,
                     CString(), GRID_KIND_COMBO, &m_arrDrillNames);
    }
    else
      m_Grid.AddCell(r, nFirst + 8, "-", kCentred, GRID_ATTR_READONLY);
    // The zero-based list index, kept in the zero-width last column, leads from a row back to its
    // record.
    m_Grid.AddCell(r, nFirst + 9, Whole(i), kCentred, GRID_ATTR_READONLY);
    m_Grid.SetRowHeight(r, kRowHeight);
  }
}

// Fills the lists grouped by size or by length. They differ only in which of the two comes first,
// and SetDataInit joins cells of that first column. All cells are read-only text, so these tables
// never write to a record.
void CInputLiningSteelTally::SetGridDataJewonBySize(const CObArray& list, BOOL bLengthFirst)
{
  m_Grid.SetGridDefault(5, 1, 2, 0, 1, 0);
  const char* bySize[] = {kSize, kLength, kClass, kCount, kUnitWeight, kWeight, kPremium, kBuried};
  const char* byLength[] = {kLength, kSize, kClass, kCount, kUnitWeight, kWeight, kPremium, kBuried};
  const int sizeWidths[] = {120, 80, 100, 80, 80, 80, 80, 80};
  const int lengthWidths[] = {120, 120, 80, 80, 80, 80, 80, 80};
  SetHeaders(bLengthFirst ? byLength : bySize, 8, bLengthFirst ? lengthWidths : sizeWidths);
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    const auto* pRec = static_cast<const CTempJewon*>(list[i]);
    if (!pRec)
      continue;
    const int r = static_cast<int>(i) + 2;
    const CString strSize = pRec->GetStringJewon();
    const CString strLength = Number(pRec->m_dLength);
    // The order must match bySize or byLength above: only the first two entries change places, the
    // other six are the same in both tables.
    const CString cells[] = {bLengthFirst ? strLength : strSize, bLengthFirst ? strSize : strLength,
                             pRec->GetStringClassBig(),          Number(pRec->m_dCount, true),
                             Number(pRec->m_dUnitWeight),        Number(pRec->m_dWeight),
                             Number(pRec->m_dExtraFactor),       Number(pRec->m_dLengthBurying)};
    for (int c = 0; c < 8; ++c)
      m_Grid.AddCell(r, c, cells[c], kCentred, GRID_ATTR_READONLY);
    m_Grid.SetRowHeight(r, kRowHeight);
  }
}

// Fills the drilling table of the side piles, one row per pile record, and closes it with a totals
// row that SetDataInit later expects to be the last row.
void CInputLiningSteelTally::SetGridDataPile()
{
  CKsarObj& site = *GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  m_Grid.DeleteAllItems();
  m_Grid.SetGridDefault(2, 11, 2, 0, 1, 0);
  const char* top[] = {"흙막이벽\n",      "\n측  점\n(m)\n",
                       "\n지반고\n(m)\n", "\n굴착면고\n(m)\n",
                       kDrillGroup,       kDrillGroup,
                       kDrillGroup,       kDrillGroup,
                       kDrillGroup,       "\n파일길이\n(m)\n",
                       "본  수\n",        "\n파일총길이\n(m)\n",
                       kBuried,           ""};
  const char* bottom[] = {"토 사", "풍화암", "연  암", "경  암", "계"};
  for (int c = 0; c < 14; ++c)
  {
    m_Grid.AddCell(0, c, top[c], kCentred);
    // Columns 4 to 8 show the shared drilling title in row 0 and the ground type in row 1; column
    // 6, for example, takes bottom[2]. Other columns repeat their title so that the two rows can
    // be joined.
    m_Grid.AddCell(1, c, c >= 4 && c <= 8 ? bottom[c - 4] : top[c], kCentred);
    m_Grid.SetColumnWidth(c, c == 13 ? 0 : c == 12 ? 80 : 65);
  }
  CKsarPile total;
  int r = 2;
  // r advances with i even for a null record, so after the loop it stands just below the last
  // record: with 5 records at row 7, with none at row 2. The totals go there.
  for (INT_PTR i = 0; i < site.m_arrPile.GetSize(); ++i, ++r)
  {
    const auto* pPile = static_cast<const CKsarPile*>(site.m_arrPile[i]);
    if (!pPile)
      continue;
    CString strWall;
    // The wall's group name is only the fallback: when the wall's entity is found, its GetLtName
    // replaces it. A record whose wall no longer exists gets an empty name.
    if (const CKsarRetainingWall* pWall = site.GetRetainingWall(pPile->GetKeyDataRWall()))
    {
      strWall = pWall->GetWallGroupName();
      if (const CVxEntityObj* pEtt = pManage ? pManage->GetEtt(pWall->GetKeyEtt()) : nullptr)
        strWall = pEtt->GetLtName();
    }
    m_Grid.AddCell(r, 0, strWall, kCentred, GRID_ATTR_READONLY);
    // Listed in column order, as values[c - 1] goes to column c. The five drilling lengths take
    // columns 4 to 8, under the shared title.
    const double values[] = {pPile->m_dStation,   pPile->m_dElevGround,      pPile->m_dElevDig,
                             pPile->m_dLength[0], pPile->m_dLength[1],       pPile->m_dLength[2],
                             pPile->m_dLength[3], pPile->m_dLength[4],       pPile->m_dPileLength,
                             pPile->m_dCount,     pPile->m_dPileLengthTotal, pPile->m_dBuried};
    for (int c = 1; c <= 12; ++c)
      m_Grid.AddCell(r, c, Number(values[c - 1]), kCentred, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, 13, Whole(i), kCentred, GRID_ATTR_READONLY);
    m_Grid.SetRowHeight(r, kRowHeight);
    total += *pPile;
  }
  // Station and the two levels have no meaningful sum, so the totals label fills columns 0 to 3,
  // which SetDataInit joins into one cell.
  for (int c = 0; c <= 3; ++c)
    m_Grid.AddCell(r, c, "합계", kCentred, GRID_ATTR_READONLY);
  // Starts at column 4, hence the offset c - 4 below, where the record rows use c - 1.
  const double sums[] = {total.m_dLength[0], total.m_dLength[1],       total.m_dLength[2],
                         total.m_dLength[3], total.m_dLength[4],       total.m_dPileLength,
                         total.m_dCount,     total.m_dPileLengthTotal, total.m_dBuried};
  for (int c = 4; c <= 12; ++c)
    m_Grid.AddCell(r, c, Number(sums[c - 4]), kCentred, GRID_ATTR_READONLY);
  m_Grid.SetRowHeight(r, kRowHeight);
}

// Goes from soil group to wall to support step to anchor and writes rows as it finds them, with r
// as the next free row. Each tallied wall gets a subtotal and the table ends with the grand total.
// Filling the table also updates the model, since the computed ground lengths are stored in the
// anchors.
void CInputLiningSteelTally::SetGridDataAnchor()
{
  CKsarObj& site = *GetCurrentSite();
  CKsarDataStd* pData = GetDataStd();
  m_Grid.DeleteAllItems();
  m_Grid.SetGridDefault(2, 6, 2, 0, 1, 0);
  const char* headers[] = {"구  분\n",        "구  분\n",        "구  분\n",        "\n토  사\n(m)\n",
                           "\n풍화암\n(m)\n", "\n연  암\n(m)\n", "\n경  암\n(m)\n", "\n계\n(m)\n"};
  const int widths[] = {65, 65, 65, 65, 65, 65, 65, 65};
  SetHeaders(headers, 8, widths);
  // Without the project data there is no ground to cut through, so only the headers are shown.
  if (!pData)
    return;
  // Writes the sums from column 3 on; index 4, the total of the four ground lengths, lands in
  // column 7.
  auto addSums = [this](int r, const CKsarEarthAnchor& sum)
  {
    for (int k = 0; k < CKsarEarthAnchor::kGroundLengths; ++k)
      m_Grid.AddCell(r, 3 + k, Number(sum.GetGroundLength(k)), kCentred, GRID_ATTR_READONLY);
    m_Grid.SetRowHeight(r, kRowHeight);
  };
  CKsarEarthAnchor grand;
  std::set<CString> wallsDone;
  int r = 2;
  CStringArray groups;
  site.GetSoilGroupName(&groups);
  for (INT_PTR g = 0; g < groups.GetSize(); ++g)
  {
    CStringArray wallKeys;
    site.GetSoilGroup(static_cast<LONG>(g), &wallKeys, FALSE);
    for (INT_PTR w = 0; w < wallKeys.GetSize(); ++w)
    {
      // The order of the tests matters: a wall enters wallsDone only after it is known to exist
      // and to have anchors, and the insert itself reports whether it was already there.
      const CKsarRetainingWall* pWall = site.GetRetainingWall(wallKeys[w]);
      // A wall of two groups is tallied once.
      if (!pWall || !pWall->IsAnchor() || !wallsDone.insert(wallKeys[w]).second)
        continue;
      CString strWall;
      // Numbered from 1 and padded to two places: index 0 gives "W 1", index 11 gives "W12".
      strWall.Format("W%2d", static_cast<int>(site.GetIdxRetainingWall(pWall)) + 1);
      CKsarEarthAnchor wallSum;
      // Remembered so that a wall that produced no rows can be recognised below, and so that the
      // wall's name can be joined over its rows.
      const int nWallFirst = r;
      for (const CMapStringToPtr::CPair* s = site.m_mapSppStep.PGetFirstAssoc(); s;
           s = site.m_mapSppStep.PGetNextAssoc(s))
      {
        CKsarSppStep* pStep = site.GetDataSppStepKey(s->key);
        if (!pStep || pStep->m_mapEarthAnchor.GetCount() == 0)
          continue;
        // Each step starts its own level block, and the anchor number starts again from 1 in it.
        const int nLevelFirst = r;
        int nNumber = 0;
        for (const CMapStringToPtr::CPair* a = pStep->m_mapEarthAnchor.PGetFirstAssoc(); a;
             a = pStep->m_mapEarthAnchor.PGetNextAssoc(a))
        {
          CKsarEarthAnchor* pAnchor = pStep->GetDataEarthAnchor(a->key);
          CVector vHead, vTip;
          // A step can hold anchors of several walls, so those of other walls are passed over, as
          // are anchors whose head and tip cannot be found. Neither uses up a number.
          if (!pAnchor || pAnchor->GetKeyDataRWall() != wallKeys[w] ||
              !pStep->GetVPosEarthAnchor(a->key, wallKeys[w], vHead, vTip))
            continue;
          ++nNumber;
          // Done only for an anchor without a column key, and before GetGroundTopEL is read from
          // it for the lookup.
          if (pAnchor->GetKeyGeoColEtt().IsEmpty())
            pData->SetGeoEttAtStand(&site, 3, s->key, a->key);
          const std::unique_ptr<CKsarGeologicColSec> pCol =
              pData->GetGeoColSecInfo(vHead, 1, pAnchor->GetGroundTopEL());
          // The number was already counted, so an anchor without a ground section leaves a gap: if
          // the first is dropped, the first row shows 2.
          if (!pCol)
            continue;
          // The anchor in its vertical plane, from its head (positions are in metres).
          const double dLen = (vTip - vHead).GetLength();
          // Turns the anchor's angle into a downward direction. An angle of 30 gives 330 degrees,
          // so an anchor 10 m long ends about 8.66 m out and 5 m below its head.
          const double dAngle = (360.0 - pAnchor->GetAngle()) * kRadiansPerDegree;
          CDoubleArray lengths;
          // The line runs in a plane whose x is the distance from the head and whose y is the
          // level, so the tip must be computed from the head's z and not from the tip's map
          // position.
          pData->GetHeightSecDig(pCol.get(), CDPoint(0.0, vHead.z),
                                 CDPoint(dLen * std::cos(dAngle), vHead.z + dLen * std::sin(dAngle)),
                                 &lengths);
          double dTotal = 0.0;
          for (int k = 0; k < 4; ++k)
          {
            // The section may report fewer than four ground types; those it leaves out count as 0,
            // which also overwrites lengths stored by an earlier run.
            const double d = k < lengths.GetSize() ? lengths[k] : 0.0;
            pAnchor->SetGroundLength(k, d);
            dTotal += d;
          }
          // Index 4 holds the sum of the other four: 2.0, 3.5, 1.0 and 0 give 6.5. It must be set
          // before the anchor is added to wallSum, or the subtotal would take up an old total.
          pAnchor->SetGroundLength(4, dTotal);
          wallSum += *pAnchor;
          CString strLevel;
          // Steps count from 0 in the model and from 1 in the table, so step 0 is shown as "1단".
          strLevel.Format("%d단", static_cast<int>(pStep->GetStep()) + 1);
          m_Grid.AddCell(r, 0, strWall, kCentred, GRID_ATTR_READONLY);
          m_Grid.AddCell(r, 1, strLevel, kCentred, GRID_ATTR_READONLY);
          m_Grid.AddCell(r, 2, Whole(nNumber), kCentred, GRID_ATTR_READONLY);
          for (int k = 0; k < 4; ++k)
            m_Grid.AddCell(r, 3 + k, Number(pAnchor->GetGroundLength(k)), kCentred, GRID_ATTR_READONLY);
          m_Grid.AddCell(r, 7, "", kCentred, GRID_ATTR_READONLY);
          m_Grid.SetRowHeight(r, kRowHeight);
          ++r;
        }
        // r is already one past the last row written, so this is true only for a level with two or
        // more anchors; a single cell needs no joining.
        if (r - 1 > nLevelFirst)
          m_Grid.MergeGridEx(nLevelFirst, r - 1, 1, 1, TRUE, TRUE, static_cast<int>(kCentred));
      }
      // No row was written for this wall, so it gets no subtotal and r stays where it is for the
      // next one.
      if (r == nWallFirst)
        continue;
      m_Grid.AddCell(r, 0, strWall, kCentred, GRID_ATTR_READONLY);
      m_Grid.AddCell(r, 1, "소   계", kCentred, GRID_ATTR_READONLY);
      m_Grid.AddCell(r, 2, "소   계", kCentred, GRID_ATTR_READONLY);
      addSums(r, wallSum);
      m_Grid.MergeGridEx(r, r, 1, 2, TRUE, TRUE, static_cast<int>(kCentred));
      // The wall's name is joined from its first anchor row down through the subtotal row, so this
      // must come before r moves on.
      m_Grid.MergeGridEx(nWallFirst, r, 0, 0, TRUE, TRUE, static_cast<int>(kCentred));
      // The grand total adds up subtotals; as wallsDone lets a wall through once, no anchor is
      // counted twice.
      grand += wallSum;
      ++r;
    }
  }
  // Written even when no wall had an anchor; the row is then row 2, directly under the headers.
  for (int c = 0; c <= 2; ++c)
    m_Grid.AddCell(r, c, "합   계", kCentred, GRID_ATTR_READONLY);
  addSums(r, grand);
  m_Grid.MergeGridEx(r, r, 0, 2, TRUE, TRUE, static_cast<int>(kCentred));
}

// Shows the table of the current tab: SetGridData fills it, then the cells are joined here.
// Joining needs the final row and column counts, so it cannot be done before the fill.
void CInputLiningSteelTally::SetDataInit()
{
  // With the detail view off or no site, the grid is emptied, so that no cell stays bound to
  // records of a site that is no longer current.
  if (!m_bShowDetail || !GetCurrentSite())
  {
    m_Grid.DeleteAllItems();
    return;
  }
  SetGridData();
  m_Grid.UpdateData(FALSE);
  const int nLastRow = m_Grid.GetRowCount() - 1;
  const int nLastCol = m_Grid.GetColumnCount() - 1;
  if (m_nTab != kTabPile)
    m_Grid.MergeGrid(0, 1, 0, nLastCol, 1, 1, 1, -1);
  else
  {
    // The drilling group spans its five columns; the other headers run over both rows.
    m_Grid.MergeGridEx(0, 0, 4, 8, TRUE, TRUE, static_cast<int>(kCentred));
    // Column 13, the zero-width index column, is left out.
    for (int c : {0, 1, 2, 3, 9, 10, 11, 12})
      m_Grid.MergeGridEx(0, 1, c, c, TRUE, TRUE, static_cast<int>(kCentred));
  }
  switch (m_nTab)
  {
  case kTabBuje:
  case kTabJewon:
  case kTabLength:
    // Rows 0 and 1 are headers, so a last row of 2 or more means there is at least one record
    // whose first column can be joined.
    if (nLastRow >= 2)
      m_Grid.MergeGridEx(1, nLastRow, 0, 0, 1, 1, 37);
    break;
  case kTabPile:
    // The totals row is the last one SetGridDataPile writes; its four label cells become one.
    m_Grid.MergeGridEx(nLastRow, nLastRow, 0, 3, 1, 1, 37);
    break;
  case kTabAnchor:
    // Colours all rows below the headers, subtotals and grand total included. It runs after the
    // fill because the rows have to exist first.
    if (m_Grid.GetRowCount() >= 3)
      for (int rr = 2; rr <= nLastRow; ++rr)
        for (int c = 0; c <= nLastCol; ++c)
        {
          m_Grid.SetItemBkColour(rr, c, kAnchorBack);
          m_Grid.SetItemFgColour(rr, c, RGB(0, 0, 0));
        }
    break;
  default:
    break;
  }
}
