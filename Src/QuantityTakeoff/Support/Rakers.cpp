// CKsarOutBMObj::MakeBMRaker: raker installation, joint plates and bolts by the matching bolted
// joint, base piles, the base block's concrete and formwork once per block, and jacks.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Root/KsarOutBMStd.h"

#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallGround.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"

#include "Text/Rounding.h"

#include <cmath>
#include <vector>

namespace
{

// A length, area or volume not above this gives no record.
constexpr double kQuantityTolerance = 0.00001;
constexpr double kSameBlock = 1e-5;    // m, two block outlines are one block
constexpr double kJackCapacity = 50.0; // ton

// The raker's geometric length between its beam ends; false without them.
bool RakerLength(const CKsarRaker& raker, double& L)
{
  // On failure L keeps its old value, so callers have to test the result and not the length.
  CVector s;
  CVector e;
  if (!raker.GetBeamPosStt(s) || !raker.GetBeamPosEnd(e))
    return false;
  L = (e - s).GetLength();
  return true;
}

// Points are compared pairwise in their order, so the same outline started at another corner
// counts as different.
bool SameOutline(const CVectorArray& a, const CVectorArray& b)
{
  if (a.GetSize() != b.GetSize())
    return false;
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if ((a[i] - b[i]).GetLength() > kSameBlock)
      return false;
  return true;
}

} // namespace

CBMDataTemp CKsarOutBMObj::NewRakerRecord(LONG nCode, const CKsarSppStep& step, const CKsarRaker& raker) const
{
  CBMDataTemp r = bm::NewRecord(nCode);
  r.m_strSize[2] = bm::LevelText(step);
  if (const CKsarRetainingWall* pWall = WallOfWale(step, raker.GetKeyDataWale()))
    r.m_strPartName = GetSoilNameBM(*pWall);
  r.m_nLevelMerge = 2;
  r.m_nLevelTotal = 2;
  return r;
}

// The common walk of the raker quantities: level by level, passing over rakers not in use. Without
// a site nothing is visited, so callers that go through here need no test of their own for that.
void CKsarOutBMObj::ForEachRaker(
    const std::function<void(const CKsarSppStep&, const CKsarRaker&)>& visit) const
{
  if (!m_pTempObj)
    return;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(m_pTempObj->m_mapSppStep))
    for (const CKsarRaker& raker : SmartItems<const CKsarRaker>(step.m_mapRaker))
      if (raker.GetUse())
        visit(step, raker);
}

// The steps run in the order of their codes, 23 to 30. Each walks the rakers for itself and puts
// its records in the general group, so none needs the result of another.
void CKsarOutBMObj::MakeBMRaker()
{
  AddRaker();
  AddRakerJoint();
  AddRakerBolt();
  AddRakerBaseWale();
  AddRakerBasePile();
  AddRakerBaseConc();
  AddRakerBaseForm();
  AddRakerJack();
}

void CKsarOutBMObj::AddRaker()
{
  ForEachRaker(
      [&](const CKsarSppStep& step, const CKsarRaker& raker)
      {
        double L = 0.0;
        // Written as a negated comparison so that a length that is not a number is turned away
        // too, which a plain "less or equal" would let through.
        if (!raker.GetDBMatBeam() || !RakerLength(raker, L) || !(L > kQuantityTolerance))
          return;
        CBMDataTemp r = NewRakerRecord(23, step, raker);
        r.m_nUnitCode = 5;
        r.m_strUnit = "m";
        bm::AddMeasured(m_arrBMData[kGeneral], r, bm::LengthText(L), L);
      });
}

// Finds the bolted joint for the raker's section and how many the raker needs. A returned joint
// always comes with nJoints of at least 1; null means no joint, whether for want of a catalogue, a
// section, end points or a match, or because the raker is short enough. Plates and bolts both ask
// here, which keeps their joint counts in step.
const CKsarDBBoltingJoint* CKsarOutBMObj::GetRakerJoint(const CKsarRaker& raker, int& nJoints) const
{
  nJoints = 0;
  const CKsarDBDefault* pCatalogue = GetDBDefaultOfTemp(m_pTempObj);
  const CDBMatBeam* pSection = raker.GetDBMatBeam();
  double L = 0.0;
  if (!pCatalogue || !pSection || !RakerLength(raker, L))
    return nullptr;
  for (LONG i = 0; i < pCatalogue->GetBoltingSize(); ++i)
  {
    const CKsarDBBoltingJoint* pJoint = pCatalogue->GetBolting(i);
    // Kind and section name must both agree. The first entry that passes decides: if it yields no
    // joint, later entries of the same section are not tried.
    if (!pJoint || pJoint->m_nMemberKind != 1 || pJoint->m_sMemberSection != pSection->m_strName)
      continue;
    // One joint per full joint length, and none for a raker no longer than that: 12.5 m at 5 m
    // gives 2, 10 m gives 2, 5 m gives 0. The ratio is rounded up to three decimals before the
    // floor, so that 2.99999 from floating-point division counts as 3. A joint length of zero
    // never reaches the division.
    const double Lj = pJoint->m_dJointLength;
    if (Lj > 0.0 && L > Lj)
      nJoints = static_cast<int>(std::floor(RoundUp(L / Lj, 3)));
    return nJoints > 0 ? pJoint : nullptr;
  }
  return nullptr;
}

void CKsarOutBMObj::AddRakerJoint()
{
  ForEachRaker(
      [&](const CKsarSppStep& step, const CKsarRaker& raker)
      {
        int n = 0;
        const CKsarDBBoltingJoint* pJoint = GetRakerJoint(raker, n);
        if (!pJoint)
          return;
        // Length, width and thickness of the three plate sizes of a joint. Each size becomes a
        // record of its own with the same count.
        const double plates[3][3] = {{pJoint->m_dFlangeL, pJoint->m_dFlangeW, pJoint->m_dFlangeT},
                                     {pJoint->m_dEndL, pJoint->m_dEndW, pJoint->m_dEndT},
                                     {pJoint->m_dStiffL, pJoint->m_dStiffW, pJoint->m_dStiffT}};
        for (const auto& p : plates)
        {
          CBMDataTemp r = NewRakerRecord(24, step, raker);
          r.m_strSize[0].Format("PL-%gx%gx%g", p[0], p[1], p[2]);
          r.m_nUnitCode = 3;
          r.m_strUnit = "개소";
          // Two plates of each size per joint, so a raker with 2 joints gives 4 of each.
          bm::AddCounted(m_arrBMData[kGeneral], r, 2 * n);
        }
      });
}

void CKsarOutBMObj::AddRakerBolt()
{
  ForEachRaker(
      [&](const CKsarSppStep& step, const CKsarRaker& raker)
      {
        int n = 0;
        const CKsarDBBoltingJoint* pJoint = GetRakerJoint(raker, n);
        if (!pJoint || !pJoint->m_pBolt)
          return;
        // Bolts of one joint, multiplied by the number of joints below: counts of 8 and 4 give 4 x
        // 12 + 4 = 52, and 104 for a raker with 2 joints.
        const int b = static_cast<int>(4 * (pJoint->m_nBoltCount1 + pJoint->m_nBoltCount2) + 4);
        if (b <= 0)
          return;
        CBMDataTemp r = NewRakerRecord(25, step, raker);
        r.m_strSize[0] = pJoint->m_pBolt->m_strName;
        r.m_nUnitCode = 3;
        r.m_strUnit = "개소";
        bm::AddCounted(m_arrBMData[kGeneral], r, n * b);
      });
}

// The base wale asks for base points of kind 2, which the level's raker-base geometry never gives,
// so no record comes of it; the steel take-off has no raker base wale either.
void CKsarOutBMObj::AddRakerBaseWale()
{
  const CKsarDBDefault* pCatalogue = GetDBDefaultOfTemp(m_pTempObj);
  if (!m_pTempObj || !pCatalogue)
    return;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(m_pTempObj->m_mapSppStep))
  {
    for (const CKsarRaker& raker : SmartItems<const CKsarRaker>(step.m_mapRaker))
    {
      CVectorArray points;
      // The order of the tests matters: the geometry call fills the points before their number is
      // read, and two are needed for the length below.
      if (raker.GetUse() && step.GetVPosRakerBase(raker.GetKey(), 2, &points) && points.GetSize() >= 2 &&
          raker.GetDBMatBeam() && pCatalogue->GetRakerPile(raker.GetIdxBaseDB()))
      {
        // Length in plan from x and y; a difference in height does not count.
        const double L = RoundHalfUp(std::hypot(points[1].x - points[0].x, points[1].y - points[0].y), 3);
        CBMDataTemp r = NewRakerRecord(26, step, raker);
        r.m_strSize[0] = bm::GetSectionText(*raker.GetDBMatBeam());
        r.m_nUnitCode = 5;
        r.m_strUnit = "m";
        if (L > kQuantityTolerance)
          bm::AddMeasured(m_arrBMData[kGeneral], r, bm::LengthText(L), L);
      }
      break; // only the first raker of the level
    }
  }
}

void CKsarOutBMObj::AddRakerBasePile()
{
  const CKsarDBDefault* pCatalogue = GetDBDefaultOfTemp(m_pTempObj);
  if (!pCatalogue)
    return;
  ForEachRaker(
      [&](const CKsarSppStep& step, const CKsarRaker& raker)
      {
        const CKsarDBRakerPile* pBase = pCatalogue->GetRakerPile(raker.GetIdxBaseDB());
        if (!pBase || !raker.GetDBMatBeam())
          return;
        // The pile length comes from the catalogue's base entry and not from the geometry: 0.5 m
        // protruding and 1.5 m embedded give 2.0 m. The pile is listed with the raker's own
        // section, once per raker and not once per block.
        const double L = pBase->m_dProtrude + pBase->m_dEmbed;
        if (!(L > kQuantityTolerance))
          return;
        CBMDataTemp r = NewRakerRecord(27, step, raker);
        r.m_strSize[0] = bm::GetSectionText(*raker.GetDBMatBeam());
        r.m_nUnitCode = 5;
        r.m_strUnit = "m";
        bm::AddMeasured(m_arrBMData[kGeneral], r, bm::LengthText(L), L);
      });
}

// Calls visit once for each base block of a level, with its base entry and its length in plan. The
// raker passed on is the first one met in the block, so the block's record takes its part name and
// base dimensions from that raker. Concrete and formwork both go through here and so count the
// same blocks.
void CKsarOutBMObj::ForEachRakerBlock(const std::function<void(const CKsarSppStep&, const CKsarRaker&,
                                                               const CKsarDBRakerPile&, double)>& visit) const
{
  const CKsarDBDefault* pCatalogue = GetDBDefaultOfTemp(m_pTempObj);
  if (!pCatalogue)
    return;
  // The block runs from the wall's first to its last raker: every raker of it gives the same
  // outline, and the block is counted once per outline and level.
  struct Seen
  {
    const CKsarSppStep* pStep;
    CVectorArray outline;
  };
  // Lives for one call, so each caller's walk starts with no block counted.
  std::vector<Seen> seen;
  ForEachRaker(
      [&](const CKsarSppStep& step, const CKsarRaker& raker)
      {
        CVectorArray points;
        const CKsarDBRakerPile* pBase = pCatalogue->GetRakerPile(raker.GetIdxBaseDB());
        // The length below reads point 2, so at least three points are required. A raker turned
        // away here is not remembered, and a later one of the same block can still stand for it.
        if (!step.GetVPosRakerBase(raker.GetKey(), 0, &points) || points.GetSize() <= 2 ||
            !raker.GetDBMatBeam() || !pBase)
          return;
        // Levels are told apart by address, which holds because the steps stay in the site's map
        // during the walk. The same outline on another level is a block of its own.
        for (const Seen& s : seen)
          if (s.pStep == &step && SameOutline(s.outline, points))
            return;
        seen.push_back({&step, points});
        visit(step, raker, *pBase, std::hypot(points[2].x - points[0].x, points[2].y - points[0].y));
      });
}

void CKsarOutBMObj::AddRakerBaseConc()
{
  const CKsarDataStd* pData = m_pTempObj ? m_pTempObj->GetDataStd() : nullptr;
  ForEachRakerBlock(
      [&](const CKsarSppStep& step, const CKsarRaker& raker, const CKsarDBRakerPile& base, double Lb)
      {
        const double w = base.m_dBlockWidth;
        const double h = base.m_dBlockHeight;
        // Rounded before the test, so a volume that comes to 0.000 gives no record. A block 6 m
        // long, 0.5 m high and 0.8 m wide gives 2.4.
        const double V = RoundHalfUp(Lb * h * w, 3);
        if (!(V > kQuantityTolerance))
          return;
        CBMDataTemp r = NewRakerRecord(28, step, raker);
        // The strength is shown in the project's units, which need the standard data; without it
        // the record is still made, with this size line left unset.
        if (pData)
          r.m_strSize[0].Format("fck=%g %s", pData->GetValueUnitKg_Cm2(base.m_dFck),
                                pData->GetUnitText(UnitSlot::Kg_Cm2).GetString());
        r.m_nUnitCode = 0;
        r.m_strUnit = "㎥";
        CString strShown;
        strShown.Format("%.3f x %.3f x %.3f", w, h, Lb);
        bm::AddMeasured(m_arrBMData[kGeneral], r, strShown, V);
      });
}

void CKsarOutBMObj::AddRakerBaseForm()
{
  if (!m_pTempObj)
    return;
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  // With the option on, the site's formwork text is written into the shared standard and stays
  // there after this computation, so the call changes more than the quantity lists.
  if (options.m_bRakerFormwork && m_pOutBMStd)
    m_pOutBMStd->m_strRakerFormwork = options.m_strRakerFormwork;
  // The standard's text wins whenever there is a standard, so with the option off the site's own
  // text is ignored; it serves only when no standard is set.
  const CString strFormwork = m_pOutBMStd ? m_pOutBMStd->m_strRakerFormwork : options.m_strRakerFormwork;
  ForEachRakerBlock(
      [&](const CKsarSppStep& step, const CKsarRaker& raker, const CKsarDBRakerPile& base, double Lb)
      {
        const double w = base.m_dBlockWidth;
        const double h = base.m_dBlockHeight;
        CBMDataTemp r = NewRakerRecord(29, step, raker);
        r.m_strSize[0] = strFormwork;
        r.m_nUnitCode = 1;
        r.m_strUnit = "㎡";
        // The two end faces: 0.5 x 0.8 x 2 = 0.8 for the block of 6 m. The two long sides follow
        // as a second record, 6 x 0.5 x 2 = 6.0; top and bottom get no formwork. Each is tested on
        // its own, so one may appear without the other.
        const double F1 = RoundHalfUp(h * w * 2, 3);
        CString strShown;
        if (F1 > kQuantityTolerance)
        {
          strShown.Format("%.3f x %.3f, x 2", w, h);
          bm::AddMeasured(m_arrBMData[kGeneral], r, strShown, F1);
        }
        const double F2 = RoundHalfUp(Lb * h * 2, 3);
        if (F2 > kQuantityTolerance)
        {
          strShown.Format("%.3f x %.3f x 2", h, Lb);
          bm::AddMeasured(m_arrBMData[kGeneral], r, strShown, F2);
        }
      });
}

void CKsarOutBMObj::AddRakerJack()
{
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  ForEachRaker(
      [&](const CKsarSppStep& step, const CKsarRaker& raker)
      {
        const CKsarDBRaker* pDB = raker.GetDBRaker();
        // The length is the one the level gives for this raker, not RakerLength, and it must
        // exceed the minimum: a raker of exactly that length gets no jack.
        if (!pDB || !(step.GetLenRaker(raker.GetKey()) > pDB->m_dJackMinLength))
          return;
        CBMDataTemp r = NewRakerRecord(30, step, raker);
        // The capacity shown is the fixed constant above, whatever the raker's database entry
        // says.
        r.m_strSize[0].Format("%g ton", kJackCapacity);
        r.m_nUnitCode = 3;
        r.m_strUnit = "개소";
        // One jack for a single raker, two otherwise.
        bm::AddCounted(m_arrBMData[kGeneral], r, pDB->IsSingle() ? 1 : 2);
      });
}
