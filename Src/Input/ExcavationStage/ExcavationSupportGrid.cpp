// The excavation-stage page's support tab: the six support lists of an analysis kept in step with
// the supports on its wall, and the grid of forces, initial stresses, loss rates and design values.
#include "ExcavationStage/InputFemExcavation.h"

#include "AnalysisRun/SupportForceMaxima.h"

#include "Deck/KsarMainGirder.h"
#include "Section/StandSupport.h"
#include "Fem/SupportOrdinal.h"
#include "Grid/GridCell.h"
#include "Model/TDM_Manager.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Units/LengthUnits.h"

#include <array>

namespace
{
// The record's support kinds in stored order: stand type and row label.
struct CSupportKind
{
  LONG nStandType;
  const char* pszLabel; // followed by the running number of the kind, from 1
};
// The position here is the kind index k of m_arrSupportValue and m_arrLossRate, so reordering the
// rows would attach stored values to other kinds. Stand type 2 gives k = 1, the anchors, and stand
// type 1 gives k = 4, the tie cables.
constexpr CSupportKind kKinds[CKsarSoilElasticAnalySis::kSupportKinds] = {
    {0, "  STRUT-"},    {2, "  ANCHOR-"},   {3, "  RAKER-"},
    {5, "  ROCKBOLT-"}, {1, "  TIECABLE-"}, {4, "  SOILNAIL-"}};

int KindOfStandType(LONG nStandType)
{
  for (int k = 0; k < CKsarSoilElasticAnalySis::kSupportKinds; ++k)
    if (kKinds[k].nStandType == nStandType)
      return k;
  return -1;
}

// How many supports of each kind meet the wall (the deck counts as a strut when the model carries it).
std::array<INT_PTR, CKsarSoilElasticAnalySis::kSupportKinds> CountSupports(const CKsarDanmyun& section,
                                                                           const CDPointArray& arrDigging)
{
  std::array<INT_PTR, CKsarSoilElasticAnalySis::kSupportKinds> counts{};
  // The deck is counted once here, and its point, marked by x = -1, is skipped in the loop so that
  // it does not count twice.
  if (FindDeckStrutGirder(section, arrDigging))
    ++counts[0];
  for (INT_PTR i = 0; i < arrDigging.GetSize(); ++i)
  {
    if (arrDigging[i].x == -1.0)
      continue;
    // x carries the stand's index as a double. A stand counts only when it has an ordinal, a test
    // the grid repeats before giving it a row.
    const CKsarDanmyunStand* pStand = section.GetDanmyunStand(static_cast<LONG>(arrDigging[i].x));
    const int k = pStand ? KindOfStandType(pStand->GetType()) : -1;
    if (k >= 0 && GetModelSupportOrdinal(section, arrDigging, static_cast<LONG>(arrDigging[i].x),
                                         pStand->GetType()) >= 0)
      ++counts[k];
  }
  return counts;
}

// A list resized to n, keeping its values by position and padding with zeros.
void FitByPosition(CDoubleArray& arr, INT_PTR n)
{
  // A list of 5, 7, 9 fitted to 2 becomes 5, 7; fitted to 4 it becomes 5, 7, 9, 0.
  if (arr.GetSize() > n)
    arr.RemoveAt(n, arr.GetSize() - n);
  while (arr.GetSize() < n)
    arr.Add(0.0);
}
} // namespace

// Collects the points where supports meet the side's wall: x is a stand index, or -1 for the deck,
// and y the level. TRUE also tells the caller that the section and input of g exist, so
// GetAnalysisByElas(g) needs no further test; on FALSE arrDigging is left as it was.
BOOL CInputFemExcavation::GetSupportPoints(CKsarObj& site, LONG g, CDPointArray& arrDigging)
{
  const CKsarMapSoilAnalysis* pSection = site.GetAnalysisByElas(g);
  const CKsarAnalysisSoilInfo* pSide = site.GetAnalysisSoilInfoByAna(g);
  const CKsarSoilElasticAnalySis* pInput = site.GetSoilElasticAnalySis(g);
  if (!pSection || !pSide || !pInput || !site.GetRetainingWall(pSide->GetGUID()))
    return FALSE;
  CStringArray arrNames;
  pSection->GetDanmyun()->GetDiggingDataAtRtWall(pSide->GetGUID(), arrDigging, pInput->m_dEmbedLength,
                                                 arrNames);
  return TRUE;
}

// Brings the lists of an analysis to the lengths CountSupports gives; a negative nAnalysis means
// the current one. Calculated forces come from the model, while initial stresses and loss rates,
// which are typed in the grid, keep their values.
void CInputFemExcavation::SetDataDefaultSupports(LONG nSite, LONG nAnalysis)
{
  CKsarObj* pSite = GetSiteAt(nSite);
  const LONG g = nAnalysis < 0 ? m_nCurAnalysis : nAnalysis;
  CKsarSoilElasticAnalySis* pInput = pSite ? pSite->GetSoilElasticAnalySis(g) : nullptr;
  CDPointArray arrDigging;
  if (!pInput || !GetSupportPoints(*pSite, g, arrDigging))
    return;
  const CKsarDanmyun& section = *pSite->GetAnalysisByElas(g)->GetDanmyun();
  const CTDM_Manager* pModel = pSite->GetSoilTDMManager(g, FALSE);
  const BOOL bResults = pModel && pModel->m_bResult;
  // The maxima are stored before the count check below, which then clears a kind whose refill has
  // the wrong length.
  if (bResults)
    StoreSupportForceMaxima(*pInput, *pModel, arrDigging, section, pSite->GetDataStd()->m_nAnalysisProgram);
  const auto counts = CountSupports(section, arrDigging);
  for (int k = 0; k < CKsarSoilElasticAnalySis::kSupportKinds; ++k)
  {
    // Without results the forces are 0; a refill may not match a changed layout either.
    if (!bResults || pInput->m_arrSupportValue[k][0].GetSize() != counts[k])
    {
      // Emptied first because FitByPosition would otherwise keep old forces; now the list holds
      // nothing but zeros.
      pInput->m_arrSupportValue[k][0].RemoveAll();
      FitByPosition(pInput->m_arrSupportValue[k][0], counts[k]);
    }
    FitByPosition(pInput->m_arrSupportValue[k][1], counts[k]);
    FitByPosition(pInput->m_arrLossRate[k], counts[k]);
  }
}

void CInputFemExcavation::SetGridDataSupport()
{
  // The cells' setters hold raw stand and nail pointers, so the old ones go before anything else;
  // after the early return SaveSupportDesignValues then has nothing to write.
  m_designCells.clear();
  CKsarObj* pSite = GetCurrentSite();
  CKsarSoilElasticAnalySis* pInput = GetCurrentInput();
  const CKsarDataStd* pRoot = GetDataStd();
  CDPointArray arrDigging;
  if (!pInput || !pRoot || !GetSupportPoints(*pSite, m_nCurAnalysis, arrDigging))
  {
    m_Grid.SetGridDefault(1, 1, 1, 0);
    return;
  }
  CKsarDanmyun& section = *pSite->GetAnalysisByElas(m_nCurAnalysis)->GetDanmyun();
  // The lists follow the supports on the wall: a kind whose lists disagree with its count is rebuilt.
  const auto counts = CountSupports(section, arrDigging);
  for (int k = 0; k < CKsarSoilElasticAnalySis::kSupportKinds; ++k)
  {
    const CDoubleArray& arrForce = pInput->m_arrSupportValue[k][0];
    if (arrForce.GetSize() != counts[k] || pInput->m_arrSupportValue[k][1].GetSize() != counts[k] ||
        pInput->m_arrLossRate[k].GetSize() != counts[k])
    {
      // One call refits all six kinds, so the first mismatch ends the loop. This has to precede
      // the binding below, since resizing a list can move the elements the cells point to.
      SetDataDefaultSupports(-1, m_nCurAnalysis);
      break;
    }
  }

  const BOOL bDavor = pRoot->m_nAnalysisProgram != CTDM_Manager::kSolverExcav;
  const int nColumns = bDavor ? 8 : 5;
  const CString strForce = pRoot->GetStringUnitType("tonf");
  const INT_PTR nPoints = arrDigging.GetSize();
  // A row adds at most four design cells: spacing, length and two buckling lengths. With that room
  // reserved push_back does not reallocate, which would leave the grid holding dangling pointers;
  // a further design column needs a larger factor.
  m_designCells.reserve(static_cast<size_t>(nPoints) * 4); // the cells bind to these values
  m_Grid.SetGridDefault(static_cast<int>(nPoints) + 1, nColumns, 1, 1);
  const CString headers[] = {"지 보 재 명",
                             "계 산 값(" + strForce + ")",
                             "초기응력(" + strForce + ")",
                             "손실율(%)",
                             "수평간격(m)",
                             "길이(m)",
                             "강축좌굴길이(m)",
                             "약축좌굴길이(m)"};
  const int widths[] = {120, 100, 100, 80, 80, 80, 110, 110};
  for (int c = 0; c < nColumns; ++c)
    m_Grid.AddCell(0, c, headers[c], GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);

  // Advances only for points that get a row; the lambdas below capture it by reference and so
  // write to the current row.
  int r = 1;
  const UINT nDesignAttr = m_bManualDesign ? 0 : GRID_ATTR_READONLY;
  // A design-variable cell: the stand's own value, else the one the analysis uses; a typed value
  // goes into the stand.
  auto design = [&](int nCol, double dOwn, double dUsed, std::function<void(double)> set, UINT nAttr)
  {
    // With an own value of 0 and a used value of 2.5 the cell shows 2.5, and both stored copies
    // start at 2.5, so leaving it alone writes nothing to the stand.
    const double dShown = dOwn != 0.0 ? dOwn : dUsed;
    m_designCells.push_back({std::move(set), dShown, dShown});
    m_Grid.AddCell(r, nCol, &m_designCells.back().dValue, GRID_FORMAT_DEFAULT, nAttr);
    m_Grid.SetCellDec(3);
  };
  auto blank = [&](int nCol) { m_Grid.AddCell(r, nCol, CString(), GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY); };
  auto values = [&](int k, INT_PTR n)
  {
    CString strLabel;
    strLabel.Format("%s%d", kKinds[k].pszLabel, static_cast<int>(n + 1));
    m_Grid.AddCell(r, 0, strLabel, DT_LEFT | DT_VCENTER, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, 1, &pInput->m_arrSupportValue[k][0][n], GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.SetCellDec(3);
    m_Grid.SetCellUnit("tonf", strForce);
    m_Grid.AddCell(r, 2, &pInput->m_arrSupportValue[k][1][n]);
    m_Grid.SetCellDec(3);
    m_Grid.SetCellUnit("tonf", strForce);
    m_Grid.AddCell(r, 3, &pInput->m_arrLossRate[k][n]);
    m_Grid.SetCellDec(3);
  };

  for (INT_PTR i = 0; i < nPoints; ++i)
  {
    if (arrDigging[i].x == -1.0)
    {
      const CKsarMainGirder* pGirder = FindDeckStrutGirder(section, arrDigging);
      if (!pGirder || pInput->m_arrSupportValue[0][0].GetSize() == 0)
        continue;
      // The deck as the first strut: its spacing is the girder type's, its length half the section.
      values(0, 0);
      const CKsarDBMainGirder* pType = pGirder->GetDBData();
      // The empty setter makes SaveSupportDesignValues pass over this cell.
      design(4, 0.0, pType ? pType->m_dGirderSpace * kMPerMm : 0.0, {}, GRID_ATTR_READONLY);
      if (bDavor)
      {
        design(5, 0.0, section.GetLength() * 0.5 * kMPerMm, {}, GRID_ATTR_READONLY);
        blank(6);
        blank(7);
      }
      ++r;
      continue;
    }
    CKsarDanmyunStand* pStand = section.GetDanmyunStand(static_cast<LONG>(arrDigging[i].x));
    const int k = pStand ? KindOfStandType(pStand->GetType()) : -1;
    const LONG n = k >= 0 ? GetModelSupportOrdinal(section, arrDigging, static_cast<LONG>(arrDigging[i].x),
                                                   pStand->GetType())
                          : -1;
    // Without this test an unknown kind or an ordinal past the list would bind cells to elements
    // that do not exist.
    if (n < 0 || n >= pInput->m_arrSupportValue[k][0].GetSize())
      continue;
    values(k, n);
    // Binds a stand and one of its setters into the function a design cell keeps; the stand is
    // held by pointer and must outlive the cell.
    const auto intoStand = [pStand](void (CKsarDanmyunStand::*pSet)(double))
    { return [pStand, pSet](double d) { (pStand->*pSet)(d); }; };
    // A soil nail's spacing is the nail's own; every other value is the stand's.
    if (CKsarSoilNail* pNail = GetStandSoilNail(*pSite, *pStand))
      design(
          4, pNail->GetSpace(), GetStandSpacing(*pSite, *pStand), [pNail](double d) { pNail->SetSpace(d); },
          nDesignAttr);
    else
      design(4, pStand->GetCtc(), GetStandSpacing(*pSite, *pStand), intoStand(&CKsarDanmyunStand::SetCtc),
             nDesignAttr);
    if (bDavor)
    {
      design(5, pStand->GetLength(), GetStandLength(*pSite, *pStand),
             intoStand(&CKsarDanmyunStand::SetLength), nDesignAttr);
      if (k == 0)
      {
        // Buckling lengths of a strut, exact.
        CString strText;
        design(6, pStand->GetValue1(),
               section.GetLengthFixedStrut(static_cast<LONG>(arrDigging[i].x), strText, 1, 1, 1) * kMPerMm,
               intoStand(&CKsarDanmyunStand::SetValue1), nDesignAttr);
        design(7, pStand->GetValue2(),
               section.GetLengthFixedStrut(static_cast<LONG>(arrDigging[i].x), strText, 1, 0, 1) * kMPerMm,
               intoStand(&CKsarDanmyunStand::SetValue2), nDesignAttr);
      }
      else
      {
        blank(6);
        blank(7);
      }
    }
    ++r;
  }
  // The grid was laid out for one row per point; r is now the header plus the rows filled, which
  // drops the unused ones.
  m_Grid.SetRowCount(r);
  for (int row = 0; row < r; ++row)
    m_Grid.SetRowHeight(row, 20);
  for (int c = 0; c < nColumns; ++c)
    m_Grid.SetColumnWidth(c, widths[c]);
}

// Writes only values that differ from the one first shown, so a fallback does not turn into an own
// value. Typing 0 hands 0 to the setter, and an own value of 0 makes the grid show the analysis
// value again. dShown is not updated here, so the grid is rebuilt afterwards, as OnCellChangedData
// does.
void CInputFemExcavation::SaveSupportDesignValues()
{
  for (const CDesignCell& cell : m_designCells)
    if (cell.set && cell.dValue != cell.dShown)
      cell.set(cell.dValue);
}
