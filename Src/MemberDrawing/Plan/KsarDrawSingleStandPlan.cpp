// CKsarDrawSingleStand: the raker bases, rakers, earth anchors, soil nails and rock bolts of one
// wall at one support level in plan, each through its member figure, with the leader labels.
#include "Plan/KsarDrawSingleStand.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Sections/DBMatBeam.h"
#include "Sections/DBMatPlate.h"
#include "Sections/DBMatWire.h"
#include "Skedra/Skedra.h"

using namespace KsarDraw;
using ksar::site::MapMembers;

namespace
{

// The project options of the simplified supports handed to the figures unchanged.
constexpr int kRakerOption = 5;
constexpr int kEarthAnchorOption = 6;
constexpr int kSoilNailOption = 8;
// The model keeps no length of a soil nail: every nail is drawn this long (m), as on the sections.
constexpr double kSoilNailLength = 10.0;
// The leaders of the members: rise and shelf in dimension-scale units, code 0.
constexpr double kLeaderRise = 7.0;
constexpr double kLeaderShelf = 25.0;
constexpr int kLeaderCode = 0;
constexpr LONG kEnvRakerBase = 46;
constexpr LONG kEnvLabel = 40;

// What every member routine reaches first; empty when one of them is missing.
struct SReach
{
  CKsarObj* pSite = nullptr;
  const CKsarRetainingWall* pWall = nullptr;
  const CKsarSppStep* pStep = nullptr;
  const CKsarDBDefault* pDB = nullptr;
  CKsarDrawDBData* pFigures = nullptr;
  // Testing the level alone is enough, because Reach fills the five pointers together or leaves
  // them all null.
  explicit operator bool() const { return pStep != nullptr; }
};

SReach Reach(CKsarDBDrawStd* pStd, const CString& strWallKey, const CString& strLevelKey)
{
  SReach r;
  CKsarObj* pSite = pStd ? pStd->GetSite() : nullptr;
  const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(strWallKey) : nullptr;
  const CKsarSppStep* pStep = pWall ? pSite->GetDataSppStepKey(strLevelKey) : nullptr;
  // The result is filled only after everything has been found, so a caller that has tested it may
  // use any of its pointers without a further check.
  if (!pStep || !pStd->GetDBDefault() || !pStd->m_pDrawDBData)
    return r;
  r.pSite = pSite;
  r.pWall = pWall;
  r.pStep = pStep;
  r.pDB = pStd->GetDBDefault();
  // A plain pointer borrowed from the entry object, which keeps ownership of the figures.
  r.pFigures = pStd->m_pDrawDBData.get();
  return r;
}

// The wall-section record of the wall at the level's elevation; null without one.
const CKsarDBRetainingWall* LevelSection(const SReach& r)
{
  // Needs a filled SReach, as the wall and the level are dereferenced untested.
  return r.pWall->GetDBDataBit(r.pWall->GetBitKeyByElev(r.pStep->GetElevation()));
}

int Option(const CKsarDBDrawStd* pStd, int nOption)
{
  // Without project data the option counts as 1, the same value as an option that is switched on.
  return pStd->m_pDataStd ? static_cast<int>(pStd->m_pDataStd->m_nInputOption[nOption]) : 1;
}

// The unit plan direction into the ground behind the wall.
CDPoint IntoGround(const CKsarRetainingWall& wall)
{
  // The model gives the direction towards the excavation, so both components change sign: (0, 1)
  // becomes (0, -1).
  const CVector v = wall.GetVDirExcave();
  return CDPoint(-v.x, -v.y);
}

// The wall of the member's wale on the level; empty without the wale.
CString WaleWall(const CKsarSppStep& step, const CString& strWale)
{
  // Rakers and their bases name a wale, not a wall, so the wall is reached through the wale.
  // Callers compare the result with their own wall key, which drops members whose wale is not
  // found.
  const CKsarWale* pWale = step.GetWale(strWale);
  return pWale ? pWale->GetKeyRWall() : CString();
}

// A leader at P on a fresh label canvas merged into the member canvas.
void Label(const CKsarDBDrawStd* pStd, CSkedra& M, CSkedra& L, const CDPoint& P, const CString& strUpper,
           const CString& strLower)
{
  SelectEnv(pStd, &L, kEnvLabel);
  // The scale is taken from the member canvas, so the leader matches the drawing it is merged
  // into.
  const double s = M.GetScaleDim();
  L.GiSiArrowExtend(P.x, P.y, kLeaderRise * s, kLeaderShelf * s, kLeaderCode, strUpper, strLower, 0);
  M << L;
}

CString Arrangement(bool bSingle)
{
  return bSingle ? "single" : "double";
}

} // namespace

void CKsarDrawSingleStand::DrawSingleStand_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey,
                                                 int bLabel)
{
  const SReach r = Reach(m_pDBDrawStd, strWallKey, strLevelKey);
  // A level may exist while the wall has no section at its elevation; the empty key tells this
  // case apart and stops all five member kinds together.
  if (!r || r.pWall->GetBitKeyByElev(r.pStep->GetElevation()).IsEmpty())
    return;
  // The bases and anchors gather on C while the other three routines merge into pDom themselves.
  // The closing Merge therefore has to stay after them to keep the drawing order.
  CSkedra C = MakeChild(m_pDBDrawStd, pDom);
  DrawRakerBase_Plane(&C, strWallKey, strLevelKey);
  DrawEarthAnchor_Plane(&C, strWallKey, strLevelKey, -1, bLabel);
  DrawRaker_Plane(pDom, strWallKey, strLevelKey, -1, bLabel);
  DrawRockBolt_Plane(pDom, strWallKey, strLevelKey, -1, bLabel);
  DrawSoilNail_Plane(pDom, strWallKey, strLevelKey, -1, bLabel);
  Merge(pDom, C);
}

void CKsarDrawSingleStand::DrawRakerBase_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey)
{
  const SReach r = Reach(m_pDBDrawStd, strWallKey, strLevelKey);
  if (!r || r.pStep->GetSizeDataRakerBase() == 0)
    return;
  CSkedra M = MakeChild(m_pDBDrawStd, pDom, kEnvRakerBase);
  CSkedra P = MakeChild(m_pDBDrawStd, pDom, kEnvRakerBase);
  for (const CKsarRakerBase* pBase : MapMembers<CKsarRakerBase>(r.pStep->m_mapRakerBase))
  {
    // A base is tied to a wall only indirectly: base to raker, raker to wale, wale to wall. A
    // break anywhere in that path, or a missing pile record, leaves the base out.
    const CKsarRaker* pRaker = r.pStep->GetDataRaker(pBase->GetKeyDataRaker());
    const CKsarDBRakerPile* pRecord = r.pDB->GetRakerPile(pBase->GetIdxDB());
    if (!pRaker || !pRecord || WaleWall(*r.pStep, pRaker->GetKeyDataWale()) != strWallKey)
      continue;
    const double W = pRecord->m_dBlockWidth * kMmPerM;
    const CDPoint S = GetPointInMm(pBase->GetPositionStt());
    const CDPoint E = GetPointInMm(pBase->GetPositionEnd());
    const double len = (E - S).GetLength();
    // A base whose ends coincide would divide by zero. The zero direction makes all four corners
    // fall on S instead.
    const CDPoint u = len > 0.0 ? (E - S) / len : CDPoint(0.0, 0.0);
    // The direction turned a quarter left and stretched to the block width; half of it goes to
    // either side of the axis. For S = (0, 0), E = (4000, 0) and W = 1000, p is (0, 1000), giving
    // c1 = (0, 500), c2 = (0, -500), c3 = (4000, 500) and c4 = (4000, -500).
    const CDPoint p(-u.y * W, u.x * W);
    const CDPoint c1 = S + p / 2.0, c2 = S - p / 2.0, c3 = E + p / 2.0, c4 = E - p / 2.0;
    // The four lines run c1–c2, c2–c4, c4–c3 and c3–c1. Joining c2 to c3 instead would draw a
    // diagonal.
    P.LineTo(c1, c2, -1);
    P.LineTo(c2, c4, -1);
    P.LineTo(c3, c4, -1);
    P.LineTo(c3, c1, -1);
    M << P;
  }
  Merge(pDom, M);
}

void CKsarDrawSingleStand::DrawRaker_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG,
                                           int bLabel)
{
  const SReach r = Reach(m_pDBDrawStd, strWallKey, strLevelKey);
  if (!r || r.pStep->GetSizeDataRaker() == 0)
    return;
  const int nOption = Option(m_pDBDrawStd, kRakerOption);
  const CVector vExcave = r.pWall->GetVDirExcave();
  CSkedra M = MakeChild(m_pDBDrawStd, pDom);
  CSkedra L = MakeChild(m_pDBDrawStd, pDom);
  bool bLabelled = false;
  for (const CKsarRaker* pRaker : MapMembers<CKsarRaker>(r.pStep->m_mapRaker))
  {
    if (WaleWall(*r.pStep, pRaker->GetKeyDataWale()) != strWallKey)
      continue;
    const CDPoint S = GetPointInMm(pRaker->GetPositionStt());
    const CDPoint E = GetPointInMm(pRaker->GetPositionEnd());
    r.pFigures->DrawRakerPlan(&M, pRaker->GetIdxDB(), S, E, nOption);
    // The record is needed only for the label. A raker without one has already been passed to the
    // figure, and the leader waits for the next raker that has a record.
    const CKsarDBRaker* pRecord = r.pDB->GetRaker(pRaker->GetIdxDB());
    if (!bLabel || bLabelled || !pRecord)
      continue;
    // The leader starts half the raker's length from S towards the excavation. For S = (0, 0), E =
    // (0, 6000) and direction (0, 1) that is (0, 3000).
    const double h = (S - E).GetLength() / 2.0;
    CString strUpper;
    // Format takes variable arguments, so the string object is cast to a plain character pointer;
    // the temporary lives until the call ends.
    strUpper.Format("Raker(%s)", static_cast<const char*>(Arrangement(pRecord->IsSingle())));
    Label(m_pDBDrawStd, M, L, S + CDPoint(vExcave.x, vExcave.y) * h, strUpper, pRecord->m_pBeam->m_strName);
    bLabelled = true;
  }
  Merge(pDom, M);
}

void CKsarDrawSingleStand::DrawEarthAnchor_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG,
                                                 int bLabel)
{
  const SReach r = Reach(m_pDBDrawStd, strWallKey, strLevelKey);
  if (!r)
    return;
  const int nOption = Option(m_pDBDrawStd, kEarthAnchorOption);
  const CDPoint d = IntoGround(*r.pWall);
  const CKsarDBRetainingWall* pSection = LevelSection(r);
  // Without a section record the kind is -1, and the thickness is read only when the kind matches
  // one of the three named below.
  const LONG nType = pSection ? pSection->m_nWallKind : -1;
  // The anchor head sits deeper in the wall: C.I.P and S.C.W by 0.7 t, slurry by 0.5 t.
  const double t =
      nType == kWallKindCIP || nType == kWallKindSCW || nType == kWallKindSlurry ? pSection->m_dThick : 0.0;
  // For a slurry wall 0.8 thick the head goes 0.4 into the wall, for a C.I.P wall 0.5 thick 0.35.
  // Other kinds have t = 0 and add nothing.
  const double dInWall = nType == kWallKindSlurry ? 0.5 * t : 0.7 * t;
  CSkedra M = MakeChild(m_pDBDrawStd, pDom);
  bool bLabelled = false;
  for (const CKsarEarthAnchor* pAnchor : MapMembers<CKsarEarthAnchor>(r.pStep->m_mapEarthAnchor))
  {
    // Unlike a raker, an anchor without its record is not drawn at all.
    const CKsarDBAnchor* pRecord = r.pDB->GetAnchor(pAnchor->GetIdxDB());
    if (pAnchor->GetKeyDataRWall() != strWallKey || !pRecord)
      continue;
    // The stored start is the anchor's head on the wale; the tip is not needed in plan.
    const CDPoint S = GetPointInMm(pAnchor->GetPositionStt());
    const double w = r.pWall->GetWidthWale(strLevelKey, pAnchor->GetKeyDataWale());
    // The wale width is added as it comes and so counts as millimetres, while the depth in the
    // wall is converted from metres. A width of 300 and a depth of 0.4 put H 700 behind S.
    const CDPoint H = S + d * (w + dInWall * kMmPerM);
    const double dBond = pAnchor->GetLenBond();
    const double dFree = pAnchor->GetLenFree();
    r.pFigures->DrawAnchorPlan(&M, H, d, pAnchor->GetIdxDB(), dBond, dFree, pAnchor->GetLenExtra(), 0,
                               t * kMmPerM, nOption);
    if (!bLabel || bLabelled)
      continue;
    CString strUpper;
    // Wale type 0 reads "single" and any other value "double".
    strUpper.Format("Anchor(%s)", static_cast<const char*>(Arrangement(pRecord->m_nWaleType == 0)));
    CSkedra L = MakeChild(m_pDBDrawStd, pDom);
    // The distance to the leader is measured from the stored start S, not from the shifted head H.
    Label(m_pDBDrawStd, M, L, S + d * (dFree + dBond), strUpper, pRecord->m_pWire->m_strName);
    bLabelled = true;
  }
  Merge(pDom, M);
}

void CKsarDrawSingleStand::DrawSoilNail_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG,
                                              int bLabel)
{
  const SReach r = Reach(m_pDBDrawStd, strWallKey, strLevelKey);
  if (!r)
    return;
  const int nOption = Option(m_pDBDrawStd, kSoilNailOption);
  const CDPoint d = IntoGround(*r.pWall);
  const double L_mm = kSoilNailLength * kMmPerM;
  CSkedra M = MakeChild(m_pDBDrawStd, pDom);
  CSkedra L = MakeChild(m_pDBDrawStd, pDom);
  // The nails are walked once for each wale that passes the test, and a nail is taken when it
  // names that wale. This grouping is what allows one leader per wale.
  for (const CKsarWale* pWale : MapMembers<CKsarWale>(r.pStep->m_mapWale))
  {
    if (!pWale->IsbUse() || pWale->GetKeyRWall() != strWallKey || pWale->GetKeySppStep() != strLevelKey)
      continue;
    // Declared inside the wale loop so that it starts afresh for each wale; outside it, only the
    // first wale would get a leader.
    bool bLabelled = false;
    for (const CKsarSoilNail* pNail : MapMembers<CKsarSoilNail>(r.pStep->m_mapSoilNail))
    {
      const CKsarDBSoilNail* pRecord = r.pDB->GetSoilNail(pNail->GetIdxDB());
      CVector head, tip;
      // The position lookup stands last because it is needed only for a nail of this wale that has
      // a record. Of the two points it fills, only the head is used: the nail is drawn along d,
      // square to the wall, at the fixed length.
      if (pNail->GetKeyDataWale() != pWale->GetKey() || !pRecord ||
          !r.pStep->GetVPosSoilNail(pNail->GetKey(), strWallKey, head, tip))
        continue;
      const CDPoint S = GetPointInMm(head);
      r.pFigures->DrawSoilNailPlan(&M, pNail->GetIdxDB(), S, d, L_mm, 0, nOption);
      if (!bLabel || bLabelled)
        continue;
      CString strUpper;
      strUpper.Format("SoilNail-%s", static_cast<const char*>(pRecord->m_strName));
      // The leader sits at the drawn far end, 10000 mm from the head for the fixed length of 10 m.
      Label(m_pDBDrawStd, M, L, S + d * L_mm, strUpper, pRecord->m_pPlate->m_strName);
      bLabelled = true;
    }
  }
  Merge(pDom, M);
}

void CKsarDrawSingleStand::DrawRockBolt_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, LONG,
                                              int)
{
  const SReach r = Reach(m_pDBDrawStd, strWallKey, strLevelKey);
  if (!r || r.pStep->GetSizeDataRockBolt() == 0)
    return;
  const CKsarDBRetainingWall* pSection = LevelSection(r);
  // The figure is given the id of the wall section's beam, or 0 when the wall has no section
  // record at this elevation.
  const LONG nSectionId = pSection ? pSection->m_pBeam->m_nID : 0;
  const CDPoint d = IntoGround(*r.pWall);
  CSkedra M = MakeChild(m_pDBDrawStd, pDom);
  for (const CKsarRockBolt* pBolt : MapMembers<CKsarRockBolt>(r.pStep->m_mapRockBolt))
  {
    const CKsarDBRockBolt* pRecord = r.pDB->GetRockBolt(pBolt->GetIdxDB());
    CVector head, tip;
    // A bolt carries its wall key itself, so no wale is looked up. The position call also supplies
    // the head and therefore has to succeed before the figure is drawn.
    if (pBolt->GetKeyDataRWall() != strWallKey || !pRecord ||
        !r.pStep->GetVPosRockBolt(pBolt->GetKey(), strWallKey, head, tip, 0, 0))
      continue;
    // The length comes from the catalogue record, 3 m becoming 3000 mm, and the direction from the
    // wall; the tip filled above is not used.
    r.pFigures->DrawRockBolt(&M, pBolt->GetIdxDB(), nSectionId, GetPointInMm(head), d,
                             pRecord->m_dLength * kMmPerM, 0);
  }
  Merge(pDom, M);
}
