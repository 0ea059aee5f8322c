// The supports of the analysis model: the deck strut, struts and rakers, and the four anchor kinds,
// in digging order, with the user's prestress and loss-rate lists fitted to the support rows.
#include "Fem/KsarSectionFem.h"

#include "Fem/SectionFemSide.h"
#include "Section/StandSupport.h"

#include "Driver/KsarCalcStd.h"

#include "Deck/KsarMainGirder.h"
#include "Model/TDM_Manager.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatWire.h"
#include "Sections/SectionUnits.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{

// Support kinds of the input's prestress and loss-rate lists.
constexpr int kListStrut = 0, kListAnchor = 1, kListRaker = 2, kListRockBolt = 3, kListTie = 4, kListNail = 5;

// The list extended with 0.0 or cut to n entries; the user's entries are kept.
void FitList(CDoubleArray& list, INT_PTR n)
{
  // Growing the list with zeros gives a support added since the user's last entry no prestress and
  // no loss rate, and keeps later row reads within the array.
  while (list.GetSize() < n)
    list.Add(0.0);
  // Only the tail is dropped, so a list of 5 fitted to 3 rows keeps entries 0 to 2. With n = 0 the
  // list is emptied.
  if (list.GetSize() > n)
    list.RemoveAt(n, list.GetSize() - n);
}

// Counts the digging entries whose stand has the given type. The deck entry (x = -1) and indexes
// without a stand are left out, as they are in the loops of MakeStrut and MakeAnchor, so the
// result is the number of list rows those loops can use.
INT_PTR CountStands(const CKsarDanmyun& section, const CDPointArray& digging, LONG nType)
{
  INT_PTR n = 0;
  for (INT_PTR i = 0; i < digging.GetSize(); ++i)
  {
    const CKsarDanmyunStand* p =
        digging[i].x == -1.0 ? nullptr : section.GetDanmyunStand(static_cast<LONG>(digging[i].x));
    if (p && p->GetType() == nType)
      ++n;
  }
  return n;
}

// Fits the prestress and loss-rate lists of one kind to its rows.
void FitKind(CKsarSoilElasticAnalySis& input, int nList, INT_PTR nRows)
{
  // Both lists belong to the caller's input and are changed in place. They get the same length, so
  // one row index serves for prestress and loss rate alike.
  FitList(input.m_arrSupportValue[nList][1], nRows);
  FitList(input.m_arrLossRate[nList], nRows);
}

// Whether a support can go into the model: the engine refuses a support without spacing or length.
BOOL Usable(double dSpacing, double dLength)
{
  // The isfinite tests are needed besides the comparisons, because NaN and infinity both compare
  // as unequal to zero.
  return dSpacing != 0.0 && dLength != 0.0 && std::isfinite(dSpacing) && std::isfinite(dLength);
}

} // namespace

// Adds the deck strut, the struts (stand type 0) and the rakers (type 3) to the model as strut
// cards. The deck and the struts share one input list, the rakers have their own. A support that
// can't be built sets m_bRefused and leaves a message, but the loop goes on, so one run reports
// all of them.
void CKsarSectionFem::MakeStrut(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel)
{
  const CKsarDanmyun& section = *side.pDanmyun;
  const CKsarObj& site = *side.pSite;
  CKsarSoilElasticAnalySis& in = *pInput;
  // The deck strut takes a row of the strut list. A deck with two struts and one raker gives 3
  // strut rows and 1 raker row.
  const INT_PTR nStrutRows = (side.pDeckGirder ? 1 : 0) + CountStands(section, side.arrDigging, 0);
  const INT_PTR nRakerRows = CountStands(section, side.arrDigging, 3);
  // The lists must be fitted before any card is filled, since the cards below read them by row
  // index.
  FitKind(in, kListStrut, nStrutRows);
  FitKind(in, kListRaker, nRakerRows);
  const CDoubleArray& strutStress = in.m_arrSupportValue[kListStrut][1];
  const CDoubleArray& strutLoss = in.m_arrLossRate[kListStrut];
  const CDoubleArray& rakerStress = in.m_arrSupportValue[kListRaker][1];
  const CDoubleArray& rakerLoss = in.m_arrLossRate[kListRaker];

  // k is the next row of the strut list and r the next row of the raker list. They advance
  // separately because both kinds are mixed in the digging order.
  INT_PTR k = 0;
  INT_PTR r = 0;
  if (side.arrDigging.GetSize() > 0 && side.arrDigging[0].x == -1.0 && !side.pDeckGirder)
    AddMessage("복공의 주형보 자료가 없어 복공을 버팀보로 넣지 않았습니다.");
  // A girder must come with a digging entry at index 0 and a regular lining 0, as both are used
  // directly here.
  if (side.pDeckGirder)
  {
    const CKsarDanmyunRegularLinning& deck = *section.GetRegularLinning(0);
    const CKsarDBMainGirder* pType = side.pDeckGirder->GetDBData();
    // The span is the distance between the first start point and the first end point. Without
    // either it stays 0, which Usable turns down, as it does the zero spacing of a girder without
    // a record.
    const double dSpan = deck.m_arrMainGirderStt.GetSize() > 0 && deck.m_arrMainGirderEnd.GetSize() > 0
                             ? (deck.m_arrMainGirderEnd[0] - deck.m_arrMainGirderStt[0]).GetLength()
                             : 0.0;
    const double dSpacing = pType ? pType->m_dGirderSpace * kMPerMm : 0.0;
    if (Usable(dSpacing, dSpan))
    {
      CStrutCard strut;
      strut.dDepth = side.arrDigging[0].y * kMPerMm;
      strut.dArea = AreaM2(*side.pDeckGirder->GetBeam());
      // Half the span goes in as the strut's length: a span of 20 gives 10.
      strut.dLength = 0.5 * dSpan;
      strut.dSpacing = dSpacing;
      strut.dPrestress = side.Force(strutStress[0]);
      strut.dLossRate = strutLoss[0];
      strut.bDeck = TRUE;
      pModel->Add(strut);
    }
    else
    {
      AddMessage("복공 주형보의 간격이나 지간이 0이라 해석 입력을 만들 수 없습니다.");
      m_bRefused = TRUE;
    }
    // Row 0 is the deck's even when its card was refused, so the struts start at row 1 and keep
    // their own entries.
    k = 1;
  }

  for (INT_PTR i = 0; i < side.arrDigging.GetSize(); ++i)
  {
    if (side.arrDigging[i].x == -1.0)
      continue;
    const CKsarDanmyunStand* pStand = section.GetDanmyunStand(static_cast<LONG>(side.arrDigging[i].x));
    // The other stand types are left to MakeAnchor.
    if (!pStand || (pStand->GetType() != 0 && pStand->GetType() != 3))
      continue;
    CString level;
    // The level number is the position in the digging list, deck included: the first strut below a
    // deck is reported as level 2.
    level.Format("%d단", static_cast<int>(i + 1));
    const CKsarSppStep* pLevel = site.GetDataSppStepKey(pStand->GetStepKey());
    const double y = side.arrDigging[i].y * kMPerMm;
    if (pStand->GetType() == 0)
    {
      const CKsarStrut* pStrut = pLevel ? pLevel->GetDataStrut(pStand->GetKey()) : nullptr;
      const CKsarDBStrut* pType = pStrut ? pStrut->GetDBStrut() : nullptr;
      const CDBMatBeam* pBeam = pType ? pType->GetBeam(0) : nullptr;
      // Each lookup passes a null on to the next, so this one test covers a missing level, strut,
      // record or beam.
      if (!pBeam)
      {
        AddMessage(level + " 버팀보의 지보 단, 부재 또는 부재 제원이 없어 해석 입력을 만들 수 없습니다.");
        m_bRefused = TRUE;
        continue;
      }
      const double L = GetStandLength(site, *pStand);
      const double s = GetStandSpacing(site, *pStand);
      if (!Usable(s, L))
      {
        AddMessage(level + " 버팀보의 수평 간격이나 길이가 0이라 해석 입력을 만들 수 없습니다.");
        m_bRefused = TRUE;
      }
      else if (k < strutLoss.GetSize())
      {
        CStrutCard strut;
        strut.dDepth = y;
        strut.dArea = AreaM2(*pBeam);
        strut.dLength = L;
        strut.dSpacing = s;
        strut.dPrestress = side.Force(strutStress[k]);
        strut.dLossRate = strutLoss[k];
        strut.nCatalogue = pStrut->GetIdxDB();
        pModel->Add(strut);
      }
      // A strut with unusable spacing or length still uses up its row, so the next strut reads its
      // own entry.
      ++k;
    }
    else
    {
      const CKsarRaker* pRaker = pLevel ? pLevel->GetDataRaker(pStand->GetKey()) : nullptr;
      const CKsarDBRaker* pType = pRaker ? pRaker->GetDBRaker() : nullptr;
      const CDBMatBeam* pBeam = pRaker ? pRaker->GetDBMatBeam() : nullptr;
      // The beam comes from the raker and not from its record, so both have to be tested.
      if (!pType || !pBeam)
      {
        AddMessage(level + " 레이커의 지보 단, 부재 또는 부재 제원이 없어 해석 입력을 만들 수 없습니다.");
        m_bRefused = TRUE;
        continue;
      }
      const double L = GetStandLength(site, *pStand);
      const double s = GetStandSpacing(site, *pStand);
      if (!Usable(s, L))
      {
        AddMessage(level + " 레이커의 수평 간격이나 길이가 0이라 해석 입력을 만들 수 없습니다.");
        m_bRefused = TRUE;
      }
      else if (r < rakerLoss.GetSize())
      {
        // Rakers share the strut card, told apart by nKind = 1 and an angle. A stand inclined 30
        // degrees from the horizontal is entered as 60.
        CStrutCard raker;
        raker.dDepth = y;
        raker.dArea = AreaM2(*pBeam);
        raker.dLength = L;
        raker.dSpacing = s;
        raker.dPrestress = side.Force(rakerStress[r]);
        raker.dLossRate = rakerLoss[r];
        // The stand's inclination is from the horizontal, the deck takes a raker's from the vertical.
        raker.dAngle = 90.0 - GetStandAngle(site, *pStand);
        raker.nKind = 1;
        raker.nCatalogue = pRaker->GetIdxDB();
        pModel->Add(raker);
      }
      ++r;
    }
  }
}

// Adds the four anchor kinds in digging order. The kinds table ties a stand type to its input
// list, model code and message name; the switch supplies only the steel area, and the rest of the
// card is filled alike for all four.
void CKsarSectionFem::MakeAnchor(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel)
{
  const CKsarDanmyun& section = *side.pDanmyun;
  const CKsarObj& site = *side.pSite;
  CKsarSoilElasticAnalySis& in = *pInput;
  // Stand type, input list, model kind code and the name in messages.
  struct CKind
  {
    LONG nStandType;
    int nList;
    LONG nCode;
    const char* name;
    // The kind's next list row. It counts per kind, so a second earth anchor reads row 1 even if a
    // rock bolt stands between the two.
    INT_PTR nRow;
  };
  CKind kinds[] = {{2, kListAnchor, 0, "어스앵커", 0},
                   {5, kListRockBolt, 1, "록볼트", 0},
                   {1, kListTie, 2, "타이케이블", 0},
                   {4, kListNail, 3, "쏘일네일", 0}};
  for (CKind& kind : kinds)
    FitKind(in, kind.nList, CountStands(section, side.arrDigging, kind.nStandType));

  for (INT_PTR i = 0; i < side.arrDigging.GetSize(); ++i)
  {
    if (side.arrDigging[i].x == -1.0)
      continue;
    const CKsarDanmyunStand* pStand = section.GetDanmyunStand(static_cast<LONG>(side.arrDigging[i].x));
    // Points into the kinds table instead of copying the entry, so that the row count advanced
    // below lasts through the loop.
    CKind* pKind = nullptr;
    for (CKind& kind : kinds)
    {
      if (pStand && pStand->GetType() == kind.nStandType)
        pKind = &kind;
    }
    if (!pKind)
      continue;
    CString level;
    level.Format("%d단 %s", static_cast<int>(i + 1), pKind->name);
    const CKsarSppStep* pLevel = site.GetDataSppStepKey(pStand->GetStepKey());
    const CString key = pStand->GetKey();
    double A = 0.0;
    bool bFound = false;
    // Each case leaves the area in m² and sets bFound when the catalogue record exists. The
    // default case handles type 4, so a kind added to the table needs a case of its own.
    switch (pKind->nStandType)
    {
    case 2:
    {
      const CKsarEarthAnchor* p = pLevel ? pLevel->GetDataEarthAnchor(key) : nullptr;
      const CKsarDBAnchor* pType = p ? p->GetDBEarthAnchor() : nullptr;
      if ((bFound = pType != nullptr))
      {
        // The strand count is the stored index plus 2: index 2 with a wire of 100 mm² gives 4 x
        // 100 = 400 mm², or 0.0004 m².
        A = (pType->m_nStrandIdx + 2) * pType->m_pWire->m_dArea * kM2PerMm2;
      }
      break;
    }
    case 5:
    {
      const CKsarRockBolt* p = pLevel ? pLevel->GetDataRockBolt(key) : nullptr;
      const CKsarDBRockBolt* pType = p ? p->GetDBRockBolt() : nullptr;
      if ((bFound = pType != nullptr))
      {
        // The rebar area comes in cm², unlike the mm² of wires and tie cables, and counts twice
        // for a rock bolt but once for a soil nail.
        A = 2.0 * m_pCalcStd->GetAreaRebar(pType->m_dDiameter) * kM2PerCm2;
      }
      break;
    }
    case 1:
    {
      const CKsarTieCable* p = pLevel ? pLevel->GetDataTieCable(key) : nullptr;
      const CKsarDBTieRod* pType = p ? p->GetDBTieCable() : nullptr;
      if ((bFound = pType != nullptr))
        A = pType->m_dArea * kM2PerMm2;
      break;
    }
    default:
    {
      const CKsarSoilNail* p = pLevel ? pLevel->GetDataSoilNail(key) : nullptr;
      const CKsarDBSoilNail* pType = p ? p->GetDBSoilNail() : nullptr;
      if ((bFound = pType != nullptr))
      {
        A = m_pCalcStd->GetAreaRebar(pType->m_dDiameter) * kM2PerCm2;
      }
      break;
    }
    }
    if (!bFound)
    {
      AddMessage(level + "의 지보 단, 부재 또는 부재 제원이 없어 해석 입력을 만들 수 없습니다.");
      m_bRefused = TRUE;
      continue;
    }
    const double X = GetStandAngle(site, *pStand);
    const double L = GetStandLength(site, *pStand);
    const double s = GetStandSpacing(site, *pStand);
    // The row is taken before the spacing and length are tested, so a stand refused there doesn't
    // shift the entries of those after it.
    const INT_PTR q = pKind->nRow++;
    if (!Usable(s, L))
    {
      AddMessage(level + "의 수평 간격이나 길이가 0이라 해석 입력을 만들 수 없습니다.");
      m_bRefused = TRUE;
      continue;
    }
    CAnchorCard anchor;
    anchor.dDepth = side.arrDigging[i].y * kMPerMm;
    anchor.dArea = A;
    anchor.dAngle = X;
    anchor.dLength = L;
    anchor.dSpacing = s;
    // The prestress is stored in tonf and converted to the project's units, while the loss rate
    // goes in unchanged.
    anchor.dPrestress = side.Force(in.m_arrSupportValue[pKind->nList][1][q]);
    anchor.dLossRate = in.m_arrLossRate[pKind->nList][q];
    anchor.nKind = pKind->nCode;
    anchor.strName = key;
    pModel->Add(anchor);
  }
}
