// The deck's middle-pile layout along one bearing beam: the pile stations beside the main girders
// or at the pile spacing, the side offsets by the beam's cardinal point, and the piles with their
// piece brackets for single and double bearing beams.
#include "Deck/KsarLinning.h"

#include "Deck/DeckCatalogue.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarPeaceBracket.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"

#include "Catalogue/KsarDBDefault.h"
#include "Plane/LineMatch.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Space/Planes.h"
#include "Units/LengthUnits.h"

#include <algorithm>

namespace
{
// Places piles and their brackets at stations on a bearing beam's reference line. Each public
// route first fills a CPileLayoutInputs and gives up without adding a pile if that fails. The
// by-beam route then collects stations from girder crossings or a fixed spacing, while the
// by-point route projects a single point. Both end in AddPileAtStation, which lifts the station by
// the protrusion and, for a single beam, shifts it sideways. Section sizes are in millimetres and
// positions in metres, hence the kMPerMm factors.
const CVector kZ(0.0, 0.0, 1.0);

// What both forms of the layout read, or nothing when the site, catalogue, beam or pile type is
// missing.
struct CPileLayoutInputs
{
  const CKsarBearingBeam* m_pBearing = nullptr;
  const CKsarDBMidPile* m_pType = nullptr;
  LONG m_nTypeIndex = 0;
  double m_dHp = 0.0; // pile section height, mm
  double m_dBp = 0.0; // pile section width, mm
  double m_dHb = 0.0; // bearing section height, mm
  double m_dLk = 0.0; // bracket length, mm
  double m_dP = 0.0;  // protrusion height, mm
  double m_dD = 0.0;  // under depth, mm
  CVector m_vBs;
  CVector m_vBe;
  CVector m_vU;
};

// A missing catalogue or bearing leaves m_pType null, so one test covers them all and the lines
// after it may use pDB and m_pBearing. A missing bearing section or piece bracket is no failure:
// that height or length is then 0.
bool GatherInputs(const CKsarLinning& deck, const CString& strBearingKey, CPileLayoutInputs& in)
{
  const CKsarObj* pSite = deck.GetTempObj();
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(pSite);
  in.m_pBearing = pDB ? deck.GetBearing(strBearingKey) : nullptr;
  in.m_nTypeIndex = GetSelectedLMidPileIndex(pDB);
  in.m_pType = in.m_pBearing ? pDB->GetLMidPile(in.m_nTypeIndex) : nullptr;
  if (!in.m_pType)
    return false;
  in.m_dHp = in.m_pType->m_pBeam->m_dH;
  in.m_dBp = in.m_pType->m_pBeam->m_dB;
  const CDBMatBeam* pBeam = in.m_pBearing->GetBeam();
  in.m_dHb = pBeam ? pBeam->m_dH : 0.0;
  const CKsarDBPieceBracket* pBracket = pDB->GetPieceBracket(0);
  in.m_dLk = pBracket ? pBracket->m_dLength : 0.0;
  in.m_dP = pSite->GetLMidPileProtrusion();
  in.m_dD = pSite->GetLMidPileUnderDepth();
  in.m_vBs = in.m_pBearing->GetRefStt();
  in.m_vBe = in.m_pBearing->GetRefEnd();
  in.m_vU = (in.m_vBe - in.m_vBs).Normalized();
  return true;
}

void GatherStations(const CKsarLinning& deck, const CString& strBearingKey, LONG nMode, double dDistance,
                    const CPileLayoutInputs& in, CVectorArray& stations)
{
  // Only the spacing route uses nMode and dDistance; install type 0 takes its stations from the
  // girders and ignores both.
  if (in.m_pType->m_nDeckInstallType)
    deck.GetArrPosMidPileAsSpan(stations, strBearingKey, dDistance, nMode);
  else
    deck.GetArrPosMidPileAsMainGirder(stations, strBearingKey);
}

CKsarLMidPile* AddLayoutPile(CKsarLinning& deck, const CPileLayoutInputs& in, const CString& strGroup, int k,
                             const CVector& p)
{
  CKsarLMidPile* pPile = deck.AddMidPile();
  pPile->SetGroupName(strGroup);
  CString strName;
  strName.Format("중간파일%d", k);
  pPile->SetName(strName);
  pPile->SetLayoutValues(1, 2, 1);
  pPile->SetIndex(static_cast<LONG>(deck.GetMidPileSize()));
  pPile->SetIdxBearing(in.m_pBearing->GetIndex());
  pPile->SetDBIndex(in.m_nTypeIndex);
  pPile->SetProtrusion(in.m_dP);
  pPile->SetUnderDepth(in.m_dD);
  // Start and end are the same point, so the pile leaves this function without a length.
  pPile->SetPositionStt(p);
  pPile->SetPositionEnd(p);
  // Straight 3-D distance from the beam's start, side offset and protrusion included: a pile 3 m
  // along, 0.4 m up and not offset gets about 3.03 m.
  pPile->SetDist((in.m_vBs - p).GetLength());
  pPile->SetPosPlan(p);
  pPile->SetKeyLinning2(deck.GetKey());
  return pPile;
}

// The bracket hangs straight down from vStt by dLk millimetres. Callers pass the pile's name as
// the group, so the brackets of one pile share a group.
void AddBracket(CKsarLinning& deck, const CString& strGroup, const CVector& vStt, double dLk)
{
  CKsarPeaceBracket_LMidPile* pBracket = deck.AddDataLMidPile_PeaceBracket();
  pBracket->SetGroupName(strGroup);
  pBracket->SetPositionStt(vStt);
  pBracket->SetPositionEnd(vStt - kZ * (dLk * kMPerMm));
}

// Drops every later point within 1e-10 of an earlier one.
void RemoveRepeats(CVectorArray& points)
{
  // The inner loop runs from the back, so a removal shifts only points already compared and none
  // is skipped.
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
    for (INT_PTR j = points.GetSize() - 1; j > i; --j)
      if ((points[j] - points[i]).GetLength() < 1e-10)
        points.RemoveAt(j);
}
} // namespace

// strGroup is both read and rewritten: the caller gets the name from GetGroupNameData back even
// when the bearing is not found and no pile is made. bLeft matters for single beams only.
void CKsarLinning::MakeMidPileAtBearing(const CString& strBearingKey, LONG nMode, int bLeft, double dDistance,
                                        CString& strGroup)
{
  const CKsarBearingBeam* pBearing = GetBearing(strBearingKey);
  strGroup = GetGroupNameData(m_mapMidPile, strGroup);
  if (!pBearing)
    return;
  if (pBearing->IsDouble())
    MakeMidPileAtBearingDoubleType(strBearingKey, nMode, dDistance, strGroup);
  else
    MakeMidPileAtBearingSingleType(strBearingKey, nMode, bLeft, dDistance, strGroup);
}

namespace
{
// The pile at the station of the bearing beam's reference line with its brackets: beside a single
// beam on its left or right, under a double one with a bracket on either side.
CKsarLMidPile* AddPileAtStation(CKsarLinning& deck, const CPileLayoutInputs& in, const CString& strGroup,
                                int k, const CVector& station, BOOL bDouble, int bLeft)
{
  if (bDouble)
  {
    const CVector m(-in.m_vU.y, in.m_vU.x, 0.0);
    const CVector p = station + kZ * (in.m_dP * kMPerMm);
    CKsarLMidPile* pPile = AddLayoutPile(deck, in, strGroup, k, p);
    // Measured down from p, which already stands the protrusion above the station, so the
    // protrusion cancels out: with 300 mm protrusion and a 400 mm beam, p is 0.3 m above the
    // station and the brackets start 0.4 m below it.
    const CVector vDown = kZ * ((in.m_dP + in.m_dHb) * kMPerMm);
    AddBracket(deck, pPile->GetName(), p + m * (in.m_dBp * kMPerMm) - vDown, in.m_dLk);
    AddBracket(deck, pPile->GetName(), p - m * (in.m_dBp * kMPerMm) - vDown, in.m_dLk);
    return pPile;
  }
  const CString& strKey = in.m_pBearing->GetKey();
  // n points from the beam to the chosen side, so the signs below serve both sides. A beam along
  // +x gives +y for left and -y for right.
  const CVector n = bLeft ? CVector(-in.m_vU.y, in.m_vU.x, 0.0) : CVector(in.m_vU.y, -in.m_vU.x, 0.0);
  const double o = bLeft ? deck.GetLeftOffsetMidPileByBearingCardinal(strKey)
                         : deck.GetRightOffsetMidPileByBearingCardinal(strKey);
  const CVector p = station + n * o + kZ * (in.m_dP * kMPerMm);
  CKsarLMidPile* pPile = AddLayoutPile(deck, in, strGroup, k, p);
  pPile->SetLayoutType(0);
  pPile->SetSide(bLeft);
  // The bracket goes back from the pile towards the beam by one full pile section height, hence
  // the minus on n.
  AddBracket(deck, pPile->GetName(), p - n * (in.m_dHp * kMPerMm) - kZ * ((in.m_dP + in.m_dHb) * kMPerMm),
             in.m_dLk);
  return pPile;
}
} // namespace

// Names are numbered from 1 in station order on each call, so they tell piles apart only within a
// group.
void CKsarLinning::MakeMidPileAtBearingSingleType(const CString& strBearingKey, LONG nMode, int bLeft,
                                                  double dDistance, CString& strGroup)
{
  CPileLayoutInputs in;
  if (!GatherInputs(*this, strBearingKey, in))
    return;
  CVectorArray stations;
  GatherStations(*this, strBearingKey, nMode, dDistance, in, stations);
  for (INT_PTR i = 0; i < stations.GetSize(); ++i)
    AddPileAtStation(*this, in, strGroup, static_cast<int>(i + 1), stations[i], FALSE, bLeft);
}

void CKsarLinning::MakeMidPileAtBearingDoubleType(const CString& strBearingKey, LONG nMode, double dDistance,
                                                  CString& strGroup)
{
  CPileLayoutInputs in;
  if (!GatherInputs(*this, strBearingKey, in))
    return;
  CVectorArray stations;
  GatherStations(*this, strBearingKey, nMode, dDistance, in, stations);
  for (INT_PTR i = 0; i < stations.GetSize(); ++i)
    AddPileAtStation(*this, in, strGroup, static_cast<int>(i + 1), stations[i], TRUE, FALSE);
}

// Adds one pile beside or under the beam at the place nearest to pt and returns it, or null when
// the inputs are missing. strGroup is used as given, without the GetGroupNameData step of
// MakeMidPileAtBearing.
CKsarLMidPile* CKsarLinning::MakeMidPileAtPoint(const CString& strBearingKey, const CVector& pt,
                                                const CString& strGroup)
{
  CPileLayoutInputs in;
  if (!GatherInputs(*this, strBearingKey, in))
    return nullptr;
  // The station: the point's foot on the reference line, kept within the beam.
  const CVector d = in.m_vBe - in.m_vBs;
  const double len2 = d.Dot(d);
  // For a beam from (0,0) to (10,0) and the point (12,3), t is 1.2 and is cut to 1, so the station
  // is the beam's end. A beam of no length would divide by 0, so it uses its start.
  const double t = len2 > 0.0 ? std::clamp((pt - in.m_vBs).Dot(d) / len2, 0.0, 1.0) : 0.0;
  const CVector station = in.m_vBs + d * t;
  const CVector toPoint = pt - station;
  // The sign of the plan cross product tells the side: in the example above it is 1 * 3 - 0 * 2 =
  // 3, so left. A point exactly on the line gives 0 and also counts as left.
  const int bLeft = in.m_vU.x * toPoint.y - in.m_vU.y * toPoint.x >= 0.0 ? 1 : 0;
  // The number follows the piles already in the group: three of them make this one number 4.
  int k = 1;
  for (const CKsarLMidPile& pile : SmartItems<const CKsarLMidPile>(m_mapMidPile))
    k += pile.GetGroupName() == strGroup ? 1 : 0;
  return AddPileAtStation(*this, in, strGroup, k, station, in.m_pBearing->IsDouble(), bLeft);
}

void CKsarLinning::GetArrPosMidPileAsMainGirder(CVectorArray& points, const CString& strBearingKey) const
{
  points.RemoveAll();
  CPileLayoutInputs in;
  if (!GatherInputs(*this, strBearingKey, in))
    return;
  for (const CKsarMainGirder& girder : SmartItems<const CKsarMainGirder>(m_mapMainGirder))
  {
    const CDBMatBeam* pBeam = girder.GetBeam();
    // Half the girder width plus half the pile width, in metres, so the pile stands clear beside
    // the girder instead of under its axis: 300 mm and 300 mm give 0.3 m along the beam.
    const double w = (kMPerMm * (pBeam ? pBeam->m_dB : 0.0) + kMPerMm * in.m_dBp) * 0.5;
    const CVector g1 = girder.GetPositionStt() + in.m_vU * w;
    const CVector g2 = girder.GetPositionEnd() + in.m_vU * w;
    // IsCrossedBearing accepts a crossing only near its first point, so both orders are tried to
    // catch a girder resting on the beam with either end.
    if (!girder.IsCrossedBearing(strBearingKey, g1, g2) && !girder.IsCrossedBearing(strBearingKey, g2, g1))
      continue;
    CDPoint X;
    if (!GetXyMatchSegAndSeg(in.m_vBs, in.m_vBe, g1, g2, &X, 0.001))
      continue;
    // The crossing X is a plan point without height; this step puts the station back on the 3-D
    // reference line.
    CVector vOnLine;
    if (GetXyzMatchLineAndPlane(CVector(X.x, X.y, 0.0), in.m_vU, in.m_vBs, in.m_vU, vOnLine))
      points.Add(vOnLine);
  }
  // Two girders meeting end to end over the beam can give the same station, which must carry one
  // pile only.
  RemoveRepeats(points);
}

void CKsarLinning::GetArrPosMidPileAsSpan(CVectorArray& points, const CString& strBearingKey, double dDistance,
                                          LONG nMode) const
{
  points.RemoveAll();
  CPileLayoutInputs in;
  if (!GatherInputs(*this, strBearingKey, in))
    return;
  // The spacing is used directly in metres, while dDistance comes in millimetres.
  const double f = in.m_pType->m_dSpace;
  // A spacing of 0 or less never steps along the beam.
  if (!(f > 0.0))
    return;
  const double g = dDistance * kMPerMm;
  CVector S0;
  CVector d;
  // Mode 0 steps from the beam's start, 1 from its end backwards, and 2 from the middle both ways.
  // Another mode leaves the list empty.
  switch (nMode)
  {
  case 0: S0 = in.m_vBs; d = in.m_vU; break;
  case 1: S0 = in.m_vBe; d = (in.m_vBs - in.m_vBe).Normalized(); break;
  case 2: S0 = (in.m_vBs + in.m_vBe) * 0.5; d = in.m_vU; break;
  default: return;
  }
  const CVector S = S0 + d * g;
  if (nMode == 2)
  {
    // The first station comes first, then those towards the start, then those towards the end. A
    // 10 m beam with spacing 2 and no distance gives 5, 3, 1, 7, 9, and the piles are numbered in
    // that order.
    points.Add(S);
    const double dBack = (S - in.m_vBs).GetLength();
    for (double t = f; t < dBack; t += f)
      points.Add(S - d * t);
    const double dAhead = (S - in.m_vBe).GetLength();
    for (double t = f; t < dAhead; t += f)
      points.Add(S + d * t);
    return;
  }
  // The far end itself gets no station because the test is strict: on a 10 m beam with distance
  // 1000 and spacing 3, L is 9 and the stations are 1, 4 and 7, but not 10.
  const double L = (in.m_vBe - in.m_vBs).GetLength() - g;
  for (double t = 0.0; t < L; t += f)
    points.Add(S + d * t);
}

// The result is in metres: 0.0005 takes half the pile height and turns millimetres into metres, so
// a 300 mm pile adds 0.15. Without inputs or a bearing section it is 0, which leaves the pile on
// the reference line.
double CKsarLinning::GetLeftOffsetMidPileByBearingCardinal(const CString& strBearingKey) const
{
  CPileLayoutInputs in;
  if (!GatherInputs(*this, strBearingKey, in) || !in.m_pBearing->GetBeam())
    return 0.0;
  return in.m_pBearing->GetLeftOffsetByCardinal() + in.m_dHp * 0.0005;
}

double CKsarLinning::GetRightOffsetMidPileByBearingCardinal(const CString& strBearingKey) const
{
  CPileLayoutInputs in;
  if (!GatherInputs(*this, strBearingKey, in) || !in.m_pBearing->GetBeam())
    return 0.0;
  return in.m_pBearing->GetRightOffsetByCardinal() + in.m_dHp * 0.0005;
}
