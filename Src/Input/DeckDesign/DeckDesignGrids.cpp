// The four grids of the deck design page and its reactions to edited cells.
#include "DeckDesign/InputFemBokgong.h"

#include "DeckDesign/DeckDesignChecks.h"
#include "DeckDesign/DeckDesignRows.h"

#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "DBControl.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Grid/GridCell.h"
#include "Grid/GridNotify.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"
#include "Site/KsarObj.h"

#include <algorithm>
#include <iterator>

namespace
{
// clang-format off
constexpr COLORREF kBackground = RGB(253, 250, 255);
// Blue is for read-only names and types, red for the check result columns.
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kRowHeight = 20;
constexpr int kColumnWidth = 80;
// The position in this list is the value stored as the deck's vehicle class, and ApplyVehicleKind
// uses it as the index into kDeckVehicleLoads, so both must keep the same order.
constexpr const char* kVehicleKinds[] = {"DB-24", "DB-18", "DB-13.5"};
constexpr const char* kDeflections[] = {"δmax/ℓ ＜ 1/300", "Min(ℓ/400,5㎜)"};
constexpr const char* kTruckDirections[] = {"주형과 평행", "주형과 직각"};
// The index is stored as the pile's ground kind; index 1 (암) is the one that opens the rock
// strength cell.
constexpr const char* kQuFormulas[] = {"토사", "암"};
constexpr const char* kSteelCaption = "복공용 중간파일 데이터 변경";
constexpr int kSteelSelectKind = 7;
// Columns the page reacts to.
constexpr int kColVehicle = 4;      // deck plates
constexpr int kColDirection = 5;    // main girders
// A column number has a meaning only together with the tab: 5 is the truck direction on the girder
// tab and the steel button on the pile tab. Handlers must therefore test m_nTab as well.
constexpr int kColSteelButton = 5;  // middle piles
constexpr int kColRecommend = 9;
constexpr int kColUserQu = 15;
// clang-format on

CStringArray ChoicesOf(std::initializer_list<const char*> items)
{
  CStringArray a;
  for (const char* psz : items)
    a.Add(psz);
  return a;
}

// Without a project the stored unit's own text is shown.
CString Unit(const CKsarDataStd* pRoot, const char* pszStored)
{
  return pRoot ? pRoot->GetStringUnitType(pszStored, 0) : CString(pszStored);
}

// Null without page data or a catalogue. The grids then leave type and bracket names empty, and
// ApplyChosenSteel does nothing.
CKsarDBDefault* CatalogueOf(const CKsarInputStd* pStd)
{
  const CKsarDBDataStd* pDB = pStd ? pStd->GetDBDataStd() : nullptr;
  return pDB ? pDB->m_pDBDefault.get() : nullptr;
}
} // namespace

void CInputFemBokgong::SetGridData()
{
  // The plate grid's cells point into this vector, so it is emptied together with the grid. On the
  // other tabs it stays empty, which leaves WritePlateCells nothing to write.
  m_plateCells.clear();
  m_Grid.SetGridDefault(2, 1, 2, 1, TRUE, FALSE);
  // The grid has been reset by now, so no cell bound to an earlier site's data remains when there
  // is no site.
  if (!GetCurrentSite())
    return;
  switch (m_nTab)
  {
  case kDeckTabPlate:
    SetGridDataBokgong();
    break;
  case kDeckTabGirder:
    SetGridDataJuhyeung();
    break;
  case kDeckTabBearing:
    SetGridDataBearingBeam();
    break;
  default:
    SetGridDataMidPile();
    break;
  }
}

// Starts the grid with its header rows and a single column; FinishGrid sets the final counts from
// the cells added since. headers needs at least nHeaderRows entries. A column whose text is the
// same in each header row is merged into one cell later.
void CInputFemBokgong::AddHeader(int nHeaderRows, const std::vector<std::vector<CString>>& headers)
{
  m_Grid.SetGridDefault(nHeaderRows, 1, nHeaderRows, 1, TRUE, FALSE);
  for (int r = 0; r < nHeaderRows; ++r)
    for (int c = 0; c < static_cast<int>(headers[r].size()); ++c)
      m_Grid.AddCell(r, c, headers[r][c]);
}

void CInputFemBokgong::Colour(int nRow, int nCol, COLORREF clrText)
{
  m_Grid.SetItemFgColour(nRow, nCol, clrText);
  m_Grid.SetItemBkColour(nRow, nCol, kBackground);
}

// Common end of the four builders, to be called after their last AddCell, since it takes the row
// and column counts from the cells present. It merges the header and the repeated names, adds the
// hint when there are no rows, and sets heights and widths.
void CInputFemBokgong::FinishGrid(int nHeaderRows, int nColumns, const std::vector<int>& widths,
                                  int nFirstRowHeight, const std::vector<int>& mergedColumns)
{
  int nRows = 0;
  int nCols = 0;
  m_Grid.GetCellCount(nRows, nCols);
  // The lower bounds keep the complete header standing when no data row was added.
  m_Grid.SetRowCount(std::max(nRows, nHeaderRows));
  m_Grid.SetColumnCount(std::max(nCols, nColumns));
  m_Grid.MergeGrid(0, nHeaderRows - 1, 0, nColumns - 1);
  // The section and deck names of the rows of one deck stand merged.
  const std::vector<CDeckDesignRow> rows = GetRows();
  // Finds runs of neighbouring rows with the same section and deck record. Under 2 header rows,
  // the pairs (0,0), (0,0), (0,1) merge grid rows 2 and 3 and leave row 4 alone. This relies on
  // GetRows giving the same rows in the same order as the builder saw.
  for (int first = 0; first < static_cast<int>(rows.size());)
  {
    int last = first;
    while (last + 1 < static_cast<int>(rows.size()) && rows[last + 1].nSection == rows[first].nSection &&
           rows[last + 1].nRecord == rows[first].nRecord)
      ++last;
    if (last > first)
      for (int c : mergedColumns)
        m_Grid.SetMergeRow(nHeaderRows + first, nHeaderRows + last, c);
    first = last + 1;
  }
  // Without a deck in any design section the grid says how to get one.
  if (rows.empty())
  {
    // The hint needs a row of its own below the header, so the row count is raised before its
    // cells are filled.
    m_Grid.SetRowCount(nHeaderRows + 1);
    // Equal texts merge into one cell across the row.
    for (int c = 0; c < nColumns; ++c)
      m_Grid.AddCell(nHeaderRows, c, kNoDeckRowsHint, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.MergeGrid(nHeaderRows, nHeaderRows, 0, nColumns - 1);
  }
  // SetRowHeights reads this member instead of taking a parameter, so it has to be set before the
  // call.
  m_nFirstRowHeight = nFirstRowHeight;
  SetRowHeights();
  // Columns beyond the end of widths get the standard width.
  for (int c = 0; c < nColumns; ++c)
    m_Grid.SetColumnWidth(c, c < static_cast<int>(widths.size()) ? widths[c] : kColumnWidth);
}

void CInputFemBokgong::SetRowHeights()
{
  for (int r = 0; r < m_Grid.GetRowCount(); ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  // Comes after the loop, which gave row 0 the standard height as well.
  m_Grid.SetRowHeight(0, m_nFirstRowHeight);
}

// Deck plate tab. The deck's values are reached through getters and setters, so the cells cannot
// bind to them; they edit the copies in m_plateCells, which WritePlateCells carries back to the
// decks.
void CInputFemBokgong::SetGridDataBokgong()
{
  CKsarDataStd* pRoot = GetDataStd();
  const CKsarDBDefault* pDB = CatalogueOf(m_pStd);
  const CString strForce = Unit(pRoot, "tonf");
  const std::vector<CString> header = {"단면 명칭\n",
                                       "복공 명칭\n",
                                       "복공 명칭\n",
                                       "복공판\n",
                                       "\n차량하중\n" + strForce,
                                       "\n추가하중\n" + strForce,
                                       "총중량\n" + strForce,
                                       "중량 분담율\n",
                                       "충격계수\n",
                                       "허용처짐\n",
                                       "검토결과\n",
                                       "계산서출력\n"};
  AddHeader(2, {header, header});
  const std::vector<CDeckDesignRow> rows = GetRows();
  // Sized once, before the loop: the grid cells take the addresses of its elements, and growing
  // the vector later would leave those pointers dangling.
  m_plateCells.resize(rows.size());
  const CStringArray vehicles = ChoicesOf({kVehicleKinds[0], kVehicleKinds[1], kVehicleKinds[2]});
  const CStringArray deflections = ChoicesOf({kDeflections[0], kDeflections[1]});
  // One object serves all rows, so a section's calculation is reused by its neighbours. Each build
  // makes a new one, so changed inputs are calculated afresh.
  CDeckDesignChecks checks(*m_pCalcStd, MakeContext());
  for (std::size_t i = 0; i < rows.size(); ++i)
  {
    const CDeckDesignRow& row = rows[i];
    CKsarLinning& deck = *row.pDeck;
    // The total weight always follows the loads.
    deck.SetWeightTotal(deck.GetLoadVehicle() + deck.GetLoadAdd());
    CPlateCells& cells = m_plateCells[i];
    // The values must stand in the order of CPlateCells' members. The deck pointer comes along so
    // that WritePlateCells needs no row lookup.
    cells = {&deck,
             static_cast<int>(deck.GetVehicleClass()),
             deck.GetLoadAdd(),
             deck.GetWeightTotal(),
             deck.GetWeightRatio(),
             deck.GetImpact(),
             static_cast<int>(deck.GetDeflectionCriterion())};
    const int r = 2 + static_cast<int>(i);
    const CKsarDBBokgong* pPlate = pDB ? pDB->GetBokgong(deck.GetIdxBokgong()) : nullptr;
    m_Grid.AddCell(r, 0, row.pSection->m_strSectionName);
    m_Grid.AddCell(r, 1, &m_nSelBokgong, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_RADIO);
    m_Grid.AddCell(r, 2, deck.GetLinningName(), GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, 3, pPlate ? pPlate->m_strName : CString(), GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, kColVehicle, &cells.nVehicle, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(),
                   GRID_KIND_COMBO, &vehicles);
    m_Grid.AddCell(r, 5, &cells.dLoadAdd);
    // SetCellDec and SetCellUnit name no cell; they apply to the one added last and so must
    // directly follow its AddCell. The first unit is the stored one, the second the one shown.
    m_Grid.SetCellDec(1);
    m_Grid.SetCellUnit("tonf", strForce);
    m_Grid.AddCell(r, 6, &cells.dWeightTotal, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.SetCellDec(1);
    m_Grid.SetCellUnit("tonf", strForce);
    m_Grid.AddCell(r, 7, &cells.dWeightRatio);
    m_Grid.SetCellDec(3);
    m_Grid.AddCell(r, 8, &cells.dImpact);
    m_Grid.SetCellDec(3);
    m_Grid.AddCell(r, 9, &cells.nDeflection, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(), GRID_KIND_COMBO,
                   &deflections);
    // The first row of a section runs its calculation here, so building this tab can take as long
    // as calculating every listed section. The girder number 0 is not looked at for a plate.
    m_Grid.AddCell(r, 10, checks.GetVerdict(row.nSection, TRUE, row.nRecord, 0), GRID_FORMAT_DEFAULT,
                   GRID_ATTR_READONLY);
    // Bound straight to the deck record, unlike the copied values, so this tick needs no
    // write-back.
    m_Grid.AddCell(r, 11, &row.pRecord->m_bDesign, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
    Colour(r, 2, kBlue);
    Colour(r, 3, kBlue);
    Colour(r, 10, kRed);
  }
  // Turns the radios, which all bind the same member, into one group: with three decks it spans
  // rows 2 to 4.
  if (!rows.empty())
    m_Grid.SetLastCellRangeOfRadio(2, 1, 1 + static_cast<int>(rows.size()), 1);
  FinishGrid(2, 12, {100, 40, 100, 80, 100, 80, 80, 80, 80, 120, 80, 80}, 25, {});
}

// Main girder tab. The editable cells bind directly to the girder's design record or to the
// section, so no copies are needed as on the plate tab. The verdicts again come from a calculation
// made during the build.
void CInputFemBokgong::SetGridDataJuhyeung()
{
  const CKsarDBDefault* pDB = CatalogueOf(m_pStd);
  const CString strForce = Unit(GetDataStd(), "tonf");
  const std::vector<CString> header = {
      "단면 명칭\n", "복공 명칭\n",     "주형명칭\n",         "주형명칭\n",
      "주형종류\n",  "차량하중 방향\n", "주형계산지간 (m)\n", "\n기타고정하중\n(" + strForce + "/m)",
      "검토결과\n",  "계산서출력\n"};
  AddHeader(2, {header, header});
  const std::vector<CDeckDesignRow> rows = GetRows();
  const CStringArray directions = ChoicesOf({kTruckDirections[0], kTruckDirections[1]});
  CDeckDesignChecks checks(*m_pCalcStd, MakeContext());
  for (std::size_t i = 0; i < rows.size(); ++i)
  {
    const CDeckDesignRow& row = rows[i];
    CKsarMainGirderDesign& girder = *row.pRecord->GetMainGirder(row.nMember);
    const CKsarMainGirder* pMember = row.pDeck->GetMainGirder(girder.m_strKey);
    // The type is reached in three steps: the design record's key finds the deck's girder, and
    // that girder's index finds the catalogue entry. If one of them is missing, the type cell
    // stays empty.
    const CKsarDBMainGirder* pType = pMember && pDB ? pDB->GetJuhyeung(pMember->GetDBIndex()) : nullptr;
    const int r = 2 + static_cast<int>(i);
    CString strSection, strDeck;
    strSection.Format("%s\n", row.pSection->m_strSectionName.str());
    strDeck.Format("%s\n", row.pDeck->GetLinningName().str());
    m_Grid.AddCell(r, 0, strSection);
    m_Grid.AddCell(r, 1, strDeck, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, 2, &m_nSelJuhyeung, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_RADIO);
    m_Grid.AddCell(r, 3, &girder.m_strName, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, 4, pType ? pType->m_strName : CString(), GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, kColDirection, &row.pSection->GetDanmyun()->m_nBokgongCalcOption, GRID_FORMAT_DEFAULT,
                   GRID_ATTR_INDEX, CString(), GRID_KIND_COMBO, &directions);
    m_Grid.AddCell(r, 6, &girder.m_dLength);
    m_Grid.SetCellDec(3);
    m_Grid.AddCell(r, 7, &girder.m_dLoad);
    m_Grid.SetCellDec(3);
    m_Grid.SetCellUnit("tonf/m", Unit(GetDataStd(), "tonf/m"));
    // nMember, the index of the design record, is the number by which the girder's check is found.
    m_Grid.AddCell(r, 8, checks.GetVerdict(row.nSection, FALSE, row.nRecord, row.nMember),
                   GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, 9, &girder.m_bDesign, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
    for (int c : {1, 3, 4})
      Colour(r, c, kBlue);
    Colour(r, 8, kRed);
  }
  if (!rows.empty())
    m_Grid.SetLastCellRangeOfRadio(2, 2, 1 + static_cast<int>(rows.size()), 2);
  FinishGrid(2, 10, {100, 100, 40, 100, 80, 100, 100, 110, 80, 80}, kRowHeight, {0, 1});
}

// Bearing beam tab, with three header rows. Both results are texts kept in the design record, so
// unlike the plate and girder tabs building this grid runs no calculation.
void CInputFemBokgong::SetGridDataBearingBeam()
{
  const CKsarDBDefault* pDB = CatalogueOf(m_pStd);
  const std::vector<CString> fixed = {"단면 명칭\n", "복공 명칭\n", "위 치\n", "위 치\n"};
  std::vector<std::vector<CString>> headers(3, fixed);
  const CString strResult = "검토결과\n";
  // Column count: 4 fixed, 5 for the beams (4 to 8), 7 for the brackets (9 to 15) and the report
  // tick (16) make the 17 given to FinishGrid. A column added in one header row has to be added in
  // all three.
  for (int i = 0; i < 5; ++i)
    headers[0].push_back("주형받침보");
  for (int i = 0; i < 7; ++i)
    headers[0].push_back("피스브라켓");
  headers[1].insert(headers[1].end(),
                    {"좌 측 부", "좌 측 부", "우 측 부", "우 측 부", strResult, "좌 측 부", "좌 측 부",
                     "좌 측 부", "우 측 부", "우 측 부", "우 측 부", strResult});
  headers[2].insert(headers[2].end(),
                    {"종 류", "파일C.T.C(m)", "종 류", "파일C.T.C(m)", strResult, "종 류", "사용볼트",
                     "볼트개수(EA)", "종 류", "사용볼트", "볼트개수(EA)", strResult});
  for (auto& header : headers)
    header.push_back("계산서출력\n");
  AddHeader(3, headers);
  const std::vector<CDeckDesignRow> rows = GetRows();
  for (std::size_t i = 0; i < rows.size(); ++i)
  {
    const CDeckDesignRow& row = rows[i];
    CKsarBearingBeamDesign& design = *row.pRecord->GetBearingBeam(row.nMember);
    const int r = 3 + static_cast<int>(i);
    m_Grid.AddCell(r, 0, row.pSection->m_strSectionName);
    m_Grid.AddCell(r, 1, row.pDeck->GetLinningName(), GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, 2, &m_nSelBearingBeam, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_RADIO);
    m_Grid.AddCell(r, 3, &design.m_strName, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    // One beam of the pair: type and pile spacing in the first two columns, its bracket, bolt
    // and bolt count in the other three.
    const auto addBeam = [&](CKsarBearingBeamDesign::Beam& beam, int nBeamCol, int nBracketCol)
    {
      const CKsarDBBearingBeam* pType = pDB ? pDB->GetBearing(beam.m_nIdxDB) : nullptr;
      const CKsarDBPieceBracket* pBracket = pDB ? pDB->GetPieceBracket(beam.m_nIdxBracket) : nullptr;
      // A bolt count of 0 is taken as not yet set and becomes twice the bracket's bolt rows, so 3
      // rows give 6. This writes to the design record while the grid is being built: showing the
      // tab is enough to fill it in, and an entered 0 is replaced at the next build.
      if (beam.m_dBracket == 0.0 && pBracket)
        beam.m_dBracket = 2.0 * pBracket->m_nBoltRows;
      m_Grid.AddCell(r, nBeamCol, pType ? pType->m_strName : CString(), GRID_FORMAT_DEFAULT,
                     GRID_ATTR_READONLY);
      m_Grid.AddCell(r, nBeamCol + 1, &beam.m_dValue);
      m_Grid.SetCellDec(3);
      m_Grid.AddCell(r, nBracketCol, pBracket ? pBracket->m_strName : CString(), GRID_FORMAT_DEFAULT,
                     GRID_ATTR_READONLY);
      m_Grid.AddCell(r, nBracketCol + 1, pBracket ? pBracket->m_pBolt->m_strName : CString(),
                     GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
      m_Grid.AddCell(r, nBracketCol + 2, &beam.m_dBracket);
      m_Grid.SetCellDec(3);
      for (int c : {nBeamCol, nBracketCol, nBracketCol + 1})
        Colour(r, c, kBlue);
    };
    // The left beam takes columns 4 and 5 and 9 to 11, the right beam 6 and 7 and 12 to 14.
    // Columns 8 and 15 stay free for the two results.
    addBeam(design.m_beam1, 4, 9);
    addBeam(design.m_beam2, 6, 12);
    m_Grid.AddCell(r, 8, &design.m_strResult1, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, 15, &design.m_strResult2, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, 16, &design.m_bDesign, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
    for (int c : {1, 3})
      Colour(r, c, kBlue);
    Colour(r, 8, kRed);
    Colour(r, 15, kRed);
  }
  if (!rows.empty())
    m_Grid.SetLastCellRangeOfRadio(3, 2, 2 + static_cast<int>(rows.size()), 2);
  FinishGrid(3, 17, {100, 80, 30, 180, 80, 100, 80, 100, 70, 100, 80, 100, 100, 80, 100, 80, 80}, kRowHeight,
             {0, 1});
}

// Middle pile tab. The inputs bind directly to the pile's check inputs, and the result is the text
// stored with the pile; nothing is calculated here. Whether the span, ultimate bearing and rock
// strength cells can be edited is decided from the data at build time.
void CInputFemBokgong::SetGridDataMidPile()
{
  CKsarDataStd* pRoot = GetDataStd();
  const CKsarObj* pSite = GetCurrentSite();
  const CString strForce = Unit(pRoot, "tonf");
  const CString strPressure = Unit(pRoot, "tonf/m²");
  std::vector<CString> top = {"단면 명칭\n",
                              "복공 명칭\n",
                              "위 치\n",
                              "위 치\n",
                              "강 종\n(계산용)",
                              "강 종\n(계산용)",
                              "파일\nC.T.C\n(m)",
                              "좌굴길이(m)",
                              "좌굴길이(m)",
                              "계산지간(m)",
                              "계산지간(m)",
                              "계산지간(m)",
                              "하중분배\n계수",
                              "하중분배\n계수",
                              "\n기타축하중\n(" + strForce + ")",
                              "\n극한지지력\n(" + strForce + ")",
                              "극한지지력\n산정식적용",
                              "주면마찰력\n",
                              "암반 1축\n압축강도(qu)",
                              "검토결과\n",
                              "계산서출력\n"};
  // The second header row differs only in columns 7 to 11, where the buckling length splits into
  // strong and weak axis and the span into recommendation, left and right. Elsewhere the equal
  // texts let the two rows merge.
  std::vector<CString> bottom = top;
  bottom[7] = "강축";
  bottom[8] = "약축";
  bottom[9] = "권고안사용";
  bottom[10] = "좌측";
  bottom[11] = "우측";
  AddHeader(2, {top, bottom});
  const std::vector<CDeckDesignRow> rows = GetRows();
  const CStringArray formulas = ChoicesOf({kQuFormulas[0], kQuFormulas[1]});
  // One flag of the site governs all rows: the ultimate bearing column is open or locked as a
  // whole, and locked without a site.
  const BOOL bUserQu = pSite && pSite->m_bUserUltimateBearing ? TRUE : FALSE;
  for (std::size_t i = 0; i < rows.size(); ++i)
  {
    const CDeckDesignRow& row = rows[i];
    // The record holds only the pile's key; the pile itself belongs to the deck. Rows that name
    // the same deck and key therefore edit the same pile.
    CKsarLMidPile& pile = *row.pDeck->GetMidPile(row.pRecord->m_arrMidPileKey[row.nMember]);
    CKsarLMidPile::CheckInputs& in = pile.GetCheck();
    const int r = 2 + static_cast<int>(i);
    CString strName;
    strName.Format("중간파일%d", static_cast<int>(row.nPileNumber));
    // With the recommended span ticked, the left and right spans can be read but not typed over.
    const UINT nSpanAttr = in.m_bRecommendSpan ? GRID_ATTR_READONLY : 0;
    m_Grid.AddCell(r, 0, row.pSection->m_strSectionName);
    m_Grid.AddCell(r, 1, row.pDeck->GetLinningName(), GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, 2, &m_nSelMidPile, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_RADIO);
    m_Grid.AddCell(r, 3, strName, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, 4, in.m_MatBeamCheck.m_strName, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    // A button has no value of its own, so it binds a scratch member. OnGridDialogOpen prepares
    // the popup attached here, and ApplyChosenSteel takes over its choice.
    m_Grid.AddCell(r, kColSteelButton, &m_nButtonScratch, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(),
                   GRID_KIND_BUTTON, &ButtonChoice(), &m_dlgSteelSelect);
    // c runs through columns 6, 7 and 8; the loop goes over addresses because the cells bind to
    // the values themselves.
    int c = 6;
    for (double* pValue : {&in.m_dSpacePile, &in.m_dBucklingStrong, &in.m_dBucklingWeak})
    {
      m_Grid.AddCell(r, c++, pValue);
      m_Grid.SetCellDec(3);
    }
    m_Grid.AddCell(r, kColRecommend, &in.m_bRecommendSpan, GRID_FORMAT_DEFAULT, 0, CString(),
                   GRID_KIND_CHECK);
    m_Grid.AddCell(r, 10, &in.m_dSpanLeft, GRID_FORMAT_DEFAULT, nSpanAttr);
    m_Grid.SetCellDec(3);
    m_Grid.AddCell(r, 11, &in.m_dSpanRight, GRID_FORMAT_DEFAULT, nSpanAttr);
    m_Grid.SetCellDec(3);
    m_Grid.AddCell(r, 12, &in.m_dLoadFactor);
    m_Grid.SetCellDec(3);
    m_Grid.AddCell(r, 13, &m_nButtonScratch, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(),
                   GRID_KIND_BUTTON, &ButtonChoice(), &m_dlgLoadFactor);
    m_Grid.AddCell(r, 14, &in.m_dAxialOther);
    m_Grid.SetCellDec(3);
    m_Grid.SetCellUnit("tonf", strForce);
    m_Grid.AddCell(r, kColUserQu, &in.m_dUltimate, GRID_FORMAT_DEFAULT, bUserQu ? 0 : GRID_ATTR_READONLY);
    m_Grid.SetCellDec(3);
    m_Grid.SetCellUnit("tonf", strForce);
    m_Grid.AddCell(r, 16, &in.m_nGroundKind, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(), GRID_KIND_COMBO,
                   &formulas);
    m_Grid.AddCell(r, 17, &in.m_bSkinFriction, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
    // The rock strength is a pressure (tonf/m²), as the check and its report read it.
    m_Grid.AddCell(r, 18, &in.m_dRockStrength, GRID_FORMAT_DEFAULT,
                   in.m_nGroundKind == 1 ? 0 : GRID_ATTR_READONLY);
    m_Grid.SetCellDec(3);
    m_Grid.SetCellUnit("tonf/m²", strPressure);
    m_Grid.AddCell(r, 19, &pile.m_strCheckResult, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, 20, &in.m_bReport, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
    for (int col : {1, 3, 4})
      Colour(r, col, kBlue);
    Colour(r, 19, kRed);
  }
  if (!rows.empty())
    m_Grid.SetLastCellRangeOfRadio(2, 2, 1 + static_cast<int>(rows.size()), 2);
  FinishGrid(2, 21, {100, 100, 20, 80, 110, 16, 65, 65, 65, 90, 65, 65, 80, 16, 80, 80, 80, 80, 100, 80, 80},
             30, {0, 1});
}

// Counterpart of the copying in SetGridDataBokgong. The deck pointers come from that build, so the
// decks must still exist when this runs. The total is written as the cell holds it;
// SetGridDataBokgong and ApplyVehicleKind are where it is summed from the loads.
void CInputFemBokgong::WritePlateCells()
{
  for (const CPlateCells& cells : m_plateCells)
  {
    CKsarLinning& deck = *cells.pDeck;
    deck.SetVehicleClass(cells.nVehicle);
    deck.SetLoadAdd(cells.dLoadAdd);
    deck.SetWeightTotal(cells.dWeightTotal);
    deck.SetWeightRatio(cells.dWeightRatio);
    deck.SetImpact(cells.dImpact);
    deck.SetDeflectionCriterion(cells.nDeflection);
  }
}

// Gives the deck the load that belongs to its vehicle class. The class is read from the deck and
// not from the edited cell, so the cells must have been written back before this call.
void CInputFemBokgong::ApplyVehicleKind(const CDeckDesignRow& row)
{
  // A section without its cross-section data, or with its analysis flag off, keeps its loads
  // unchanged.
  if (!row.pSection->GetDanmyun() || !row.pSection->m_nSetting1)
    return;
  CKsarLinning& deck = *row.pDeck;
  const LONG nKind = deck.GetVehicleClass();
  // A class outside the table leaves the vehicle load as it was; the total is still summed again.
  if (nKind >= 0 && nKind < kDeckVehicleKinds)
    deck.SetLoadVehicle(kDeckVehicleLoads[nKind]);
  deck.SetWeightTotal(deck.GetLoadAdd() + deck.GetLoadVehicle());
}

// Carries the popup's choice to the row's pile: the chosen ID gives a name, the name gives the
// section data, and these are copied into the check inputs. Without a choice, or when one of these
// steps finds nothing, the pile keeps its present steel.
void CInputFemBokgong::ApplyChosenSteel(const CDeckDesignRow& row)
{
  CKsarDBDefault* pDB = CatalogueOf(m_pStd);
  if (!pDB || !m_dlgSteelSelect.m_nChosen)
    return;
  // The choice is used up at once, even if the lookup below fails, so a later change in this
  // column cannot apply it a second time.
  m_dlgSteelSelect.m_nChosen = 0;
  CString strId;
  strId.Format("%d", m_dlgSteelSelect.m_nChosenID);
  // Lives until the function returns, so it spans both name lookups and SetCalcData.
  const CDBReadSession session(&pDB->m_DBControl);
  CString strName = pDB->m_DBControl.GetDataOnFindDB("HSteel", "Field1", strId, "Field2", 0, CString());
  // The second table is asked only when the first gives no name, so an ID present in both takes
  // its HSteel entry.
  if (strName.IsEmpty())
    strName = pDB->m_DBControl.GetDataOnFindDB("HSteelPile", "Field1", strId, "Field2", 0, CString());
  const CDBMatBeam* pBeam = strName.IsEmpty() ? nullptr : pDB->SetCalcData(0, strName);
  if (!pBeam)
    return;
  CKsarLMidPile* pPile = row.pDeck->GetMidPile(row.pRecord->m_arrMidPileKey[row.nMember]);
  // Copied by value: the pile keeps this steel whatever later happens to the catalogue's record.
  if (pPile)
    pPile->GetCheck().m_MatBeamCheck = *pBeam;
}

// Stores the edit, finds the row it belongs to and applies what follows from it. The page is
// loaded again only for columns whose change shows in other cells or alters what can be edited.
void CInputFemBokgong::OnCellChangedData(NMHDR* pNMHDR, LRESULT*)
{
  // Has to come first: the steps below work on the stored data, for example ApplyVehicleKind on
  // the deck's class.
  SetDataSave();
  // After a refused save nothing is derived from the entry and the page is not loaded again.
  if (IsSaveRefused())
    return;
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  const std::vector<CDeckDesignRow> rows = GetRows();
  const int nHeader = m_Grid.GetFixedRowCount();
  // Turns the grid row into a row index: grid row 4 under 2 header rows is index 2. Header rows
  // give a negative index and a missing notification gives -1, so both leave at the test below.
  const int nIndex = pNotify ? pNotify->iRow - nHeader : -1;
  if (nIndex < 0 || nIndex >= static_cast<int>(rows.size()))
    return;
  const CDeckDesignRow& row = rows[nIndex];
  const int nCol = pNotify->iColumn;
  BOOL bRebuild = FALSE;
  if (m_nTab == kDeckTabPlate && nCol == kColVehicle)
  {
    ApplyVehicleKind(row);
    bRebuild = TRUE;
  }
  else if (m_nTab == kDeckTabGirder && nCol == kColDirection)
    bRebuild = TRUE; // every girder row of the section shows the section's one direction
  else if (m_nTab == kDeckTabPile && nCol == kColSteelButton)
  {
    ApplyChosenSteel(row);
    bRebuild = TRUE;
  }
  else if (m_nTab == kDeckTabPile && (nCol == kColRecommend || nCol == kColUserQu))
    bRebuild = TRUE;
  // Comes last because the new cells are built from the data changed above.
  if (bRebuild)
    LoadPage();
}

// Prepares the steel popup just before its button opens it. Other tabs, other columns and cells
// that are not popup buttons pass through untouched.
void CInputFemBokgong::OnGridDialogOpen(NMHDR* pNMHDR, LRESULT* pResult)
{
  // Set ahead of the early return, so the handler reports 0 on each path.
  if (pResult)
    *pResult = 0;
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (m_nTab != kDeckTabPile || !pNotify || pNotify->iColumn != kColSteelButton ||
      !IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    return;
  m_dlgSteelSelect.m_pStd = m_pStd;
  // Clears what an earlier opening left behind; otherwise closing the popup without choosing could
  // look like a new choice to ApplyChosenSteel.
  m_dlgSteelSelect.m_nChosen = 0;
  // Column 4, just left of the button, holds the name of the pile's present steel, which is handed
  // to the popup.
  m_dlgSteelSelect.Prepare(kSteelSelectKind, kSteelCaption, m_Grid.GetTextMatrix(pNotify->iRow, 4));
}
