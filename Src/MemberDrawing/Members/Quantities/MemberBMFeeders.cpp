// The quantity tables of the member-type pages: each rebuilds its record's fabrication items (the
// list the page shows) and draws them with DrawBMTable on a child canvas merged into the caller's.
#include "Members/KsarDrawDBData.h"

#include "Members/Connections/HwataStrut.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Records/Strut/KsarDBStrut.h"

using namespace KsarDraw;

namespace
{

// Steel, kg per m3.
constexpr double kSteelDensity = 7850.0;

} // namespace

void CKsarDrawDBData::DrawBMTableHwata_Input(CSkedra* pDom, LONG nHwata, int bDouble)
{
  CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  const LONG nStrut = FindHwataStrut(m_pDBDrawStd, nHwata, bDouble);
  if (!pCatalogue || nStrut < 0)
    return;
  CKsarDBHwata* pHwata = pCatalogue->GetHwata(nHwata);
  if (!pHwata)
    return;
  pCatalogue->GetHwataBMData(nStrut, nHwata);
  pHwata->SetBMHwata(kSteelDensity, pCatalogue->GetStrut(nStrut)->m_nStrutType);
  CSkedra C = MakeChild(m_pDBDrawStd, pDom);
  DrawBMTable(&C, 0, static_cast<LONG>(pHwata->m_arrBM.GetSize()) + 2, CDPoint(0, 0), pHwata->m_arrBM, 1, "",
              nullptr, 0, 15.0);
  Merge(pDom, C);
}

void CKsarDrawDBData::DrawBMTableMidPile_Input(CSkedra* pDom, LONG nMidPile)
{
  CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  CKsarDBMidPile* pPile = pCatalogue ? pCatalogue->GetLMidPile(nMidPile) : nullptr;
  if (!pPile)
    return;
  pPile->SetBMMid(kSteelDensity);
  CSkedra C = MakeChild(m_pDBDrawStd, pDom);
  DrawBMTable(&C, 0, static_cast<LONG>(pPile->m_arrBM.GetSize()) + 2, CDPoint(0, 0), pPile->m_arrBM, 1, "",
              nullptr, 0, 50.0);
  Merge(pDom, C);
}

void CKsarDrawDBData::DrawBMTableRaker_Input(CSkedra* pDom, LONG nRaker, LONG nPile)
{
  CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  if (!pCatalogue)
    return;
  CSkedra C = MakeChild(m_pDBDrawStd, pDom);
  // A raker pile has no quantity table yet: its child stays empty.
  if (nPile == 0)
  {
    if (nRaker < 0 || nRaker >= pCatalogue->GetRakerSize())
      return;
    CKsarDBRaker* pRaker = pCatalogue->GetRaker(nRaker);
    pCatalogue->GetRakerBMData(nRaker, 0);
    pRaker->SetBMRaker(kSteelDensity);
    DrawBMTable(&C, 0, static_cast<LONG>(pRaker->m_arrBM.GetSize()) + 2, CDPoint(0, 0), pRaker->m_arrBM, 1, "",
                nullptr, 0, 30.0);
  }
  Merge(pDom, C);
}
