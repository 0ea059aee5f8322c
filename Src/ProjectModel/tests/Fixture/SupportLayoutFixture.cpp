// The support-geometry site of the tests: walls, wales and supports linked through beam entities.
#include "Fixture/SupportLayoutFixture.h"

#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Arrays/VectorArray.h"

#include "SmartEntity.h"

namespace ksar::test
{

// Builds walls, wales and supports in two layers: data objects on the site or level, and entities
// whose reference keys tie a support to its wale and a wale to its wall. Beam and AddWall record
// the entity of each data object in m_entities, and later calls look it up through EntityOf, so
// the order is wall, then wale, then support. The initialisers depend on each other as well:
// project must be declared before site, and site before step, because members are initialised in
// declaration order.
CSupportLayoutFixture::CSupportLayoutFixture()
    : site(*project.Site(0)), step(*site.AddDataSppStep(CString()))
{
  step.SetElevation(8.0);
}

// Gives null for an object that was never registered. The linking methods use the result at once,
// so a wall or wale passed to them must have been added together with an entity.
CSmartEntity* CSupportLayoutFixture::EntityOf(const CKsarSmartData* pData) const
{
  const auto it = m_entities.find(pData);
  return it == m_entities.end() ? nullptr : it->second;
}

CSmartEntity* CSupportLayoutFixture::Beam(CKsarSmartData* pData, const CVector& vStt, const CVector& vEnd)
{
  CSmartEntity* pEtt = project.AddBeam(pData, vStt, vEnd);
  // Assignment replaces an earlier entry, so if an object is given a second beam, later links use
  // the newer one.
  m_entities[pData] = pEtt;
  return pEtt;
}

CKsarRetainingWall* CSupportLayoutFixture::AddWall()
{
  CKsarRetainingWall* pWall = site.AddRetainingWall();
  m_entities[pWall] = project.AddPiece(pWall);
  return pWall;
}

CKsarRetainingWall* CSupportLayoutFixture::AddLineWall(bool bReversed)
{
  // The two line points are added only when the list is empty, so a second wall reuses them. The
  // normal wall uses indices 0, 1 and the reversed one 1, 0, which runs it from x = 10 back to 0.
  if (site.m_arrIPUpper.GetSize() == 0)
  {
    site.m_arrIPUpper.Add(CVector(0, 0, 10));
    site.m_arrIPUpper.Add(CVector(10, 0, 10));
    site.m_arrIPLower.Add(CVector(0, 0, 0));
    site.m_arrIPLower.Add(CVector(10, 0, 0));
  }
  CKsarRetainingWall* pWall = AddWall();
  CDoubleArray ip;
  ip.Add(bReversed ? 1.0 : 0.0);
  ip.Add(bReversed ? 0.0 : 1.0);
  pWall->SetArrIP(ip);
  pWall->SetArrBasicPosByTempData();
  return pWall;
}

// Requires an empty line-point list: the points are appended without a check, while the walls use
// the fixed indices 0 to 3.
std::array<CKsarRetainingWall*, 4> CSupportLayoutFixture::AddSquareWalls()
{
  const CVector upper[] = {CVector(0, 0, 10), CVector(10, 0, 10), CVector(10, 10, 10), CVector(0, 10, 10)};
  for (const CVector& v : upper)
  {
    site.m_arrIPUpper.Add(v);
    site.m_arrIPLower.Add(CVector(v.x, v.y, 0));
  }
  std::array<CKsarRetainingWall*, 4> walls{};
  for (LONG i = 0; i < 4; ++i)
  {
    walls[i] = AddWall();
    CDoubleArray ip;
    ip.Add(i);
    // The remainder closes the square: wall 2 joins points 2 and 3, and wall 3 joins 3 and 0.
    ip.Add((i + 1) % 4);
    walls[i]->SetArrIP(ip);
    walls[i]->SetArrBasicPosByTempData();
    walls[i]->SetExcavateDir(0);
    CKsarRetainingWallBit* pBit = walls[i]->AddBit();
    // The segment takes its edges from the wall's basic positions, so these must be set
    // beforehand.
    pBit->SetBoundaryUpper(walls[i]->GetArrBasicPosUpper());
    pBit->SetBoundaryLower(walls[i]->GetArrBasicPosLower());
  }
  return walls;
}

void CSupportLayoutFixture::AddBodySegment(CKsarRetainingWall& wall, double x0, double x1, double zTop,
                                           double zBottom)
{
  CKsarRetainingWallBit* pBit = wall.AddBit();
  CVectorArray upper;
  upper.Add(CVector(x0, 0, zTop));
  upper.Add(CVector(x1, 0, zTop));
  CVectorArray lower;
  lower.Add(CVector(x0, 0, zBottom));
  lower.Add(CVector(x1, 0, zBottom));
  // The outline goes round and repeats its first point. With x 2 to 5 and z 10 to 4 it visits (2,
  // 10), (5, 10), (5, 4), (2, 4), (2, 10). All points have y = 0, which suits a wall along the x
  // axis.
  CVectorArray outline = upper;
  outline.Add(CVector(x1, 0, zBottom));
  outline.Add(CVector(x0, 0, zBottom));
  outline.Add(CVector(x0, 0, zTop));
  pBit->SetBoundaryUpper(upper);
  pBit->SetBoundaryLower(lower);
  pBit->SetBoundaryExcvWall(outline);
}

CKsarWale* CSupportLayoutFixture::AddWale(CKsarRetainingWall* pWall, double dStartX, double dLength,
                                          const CVector& vStt, const CVector& vEnd)
{
  return AddWaleOn(step, pWall, dStartX, dLength, vStt, vEnd);
}

CKsarWale* CSupportLayoutFixture::AddWaleOn(CKsarSppStep& onStep, CKsarRetainingWall* pWall, double dStartX,
                                            double dLength, const CVector& vStt, const CVector& vEnd)
{
  CKsarWale* pWale = onStep.AddWale();
  pWale->SetDistStt(CVector(dStartX, 0, 0));
  // Distances run along one axis: start 2 and length 6 give an end of 8. They are independent of
  // vStt and vEnd, which place only the beam entity, so the caller must keep the two consistent.
  pWale->SetDistEnd(CVector(dStartX + dLength, 0, 0));
  pWale->SetLength(dLength);
  Beam(pWale, vStt, vEnd)->SetEttKeyRef(pWall ? EntityOf(pWall)->GetKey() : CString(), CString());
  return pWale;
}

// Leaves the end distance unset and registers nothing, so this wale cannot be handed to the
// methods that link to a wale.
CKsarWale* CSupportLayoutFixture::AddWaleWithoutEntity(double dStartX, double dLength)
{
  CKsarWale* pWale = step.AddWale();
  pWale->SetDistStt(CVector(dStartX, 0, 0));
  pWale->SetLength(dLength);
  return pWale;
}

CKsarStrut* CSupportLayoutFixture::AddStrut(CKsarWale* pWale1, CKsarWale* pWale2, const CVector& vStt,
                                            const CVector& vEnd)
{
  CKsarStrut* pStrut = step.AddDataStrut(CString());
  pStrut->SetPositionStt(vStt);
  pStrut->SetPositionEnd(vEnd);
  // The first reference belongs to the start wale and the second to the end wale. Either may be
  // null and then gets an empty key, which allows a strut tied at one end or at neither.
  Beam(pStrut, vStt, vEnd)
      ->SetEttKeyRef(pWale1 ? EntityOf(pWale1)->GetKey() : CString(), pWale2 ? EntityOf(pWale2)->GetKey() : CString());
  return pStrut;
}

CKsarStrut* CSupportLayoutFixture::AddStrutWithoutEntity(const CVector& vStt, const CVector& vEnd)
{
  CKsarStrut* pStrut = step.AddDataStrut(CString());
  pStrut->SetPositionStt(vStt);
  pStrut->SetPositionEnd(vEnd);
  return pStrut;
}

CKsarTieCable* CSupportLayoutFixture::AddTieCable(CKsarWale* pWale1, CKsarWale* pWale2, const CVector& vStt,
                                                  const CVector& vEnd)
{
  CKsarTieCable* pCable = step.AddDataTieCable(CString());
  pCable->SetPositionStt(vStt);
  pCable->SetPositionEnd(vEnd);
  // Unlike a strut, a cable needs both wales, as neither is tested for null.
  Beam(pCable, vStt, vEnd)->SetEttKeyRef(EntityOf(pWale1)->GetKey(), EntityOf(pWale2)->GetKey());
  return pCable;
}

CKsarRaker* CSupportLayoutFixture::AddRaker(CKsarWale* pWale, double dDist, const CVector& vStt)
{
  CKsarRaker* pRaker = step.AddDataRaker(CString(), 0);
  pRaker->SetDistance(dDist);
  pRaker->SetPositionStt(vStt);
  // The raker runs 3 towards positive y and 3 down: from (4, 0, 8) to (4, 3, 5). The beam below
  // repeats this offset, so change both together.
  pRaker->SetPositionEnd(vStt + CVector(0, 3, -3));
  Beam(pRaker, vStt, vStt + CVector(0, 3, -3))->SetEttKeyRef(EntityOf(pWale)->GetKey(), CString());
  return pRaker;
}

CKsarEarthAnchor* CSupportLayoutFixture::AddEarthAnchor(CKsarWale* pWale, const CVector& vStt)
{
  CKsarEarthAnchor* pAnchor = step.AddDataEarthAnchor(CString(), 0);
  pAnchor->SetPositionStt(vStt);
  // Goes to negative y, the opposite way from a raker: (4, 0, 8) leads to (4, -5, 6). The beam
  // uses the same offset.
  pAnchor->SetPositionEnd(vStt + CVector(0, -5, -2));
  Beam(pAnchor, vStt, vStt + CVector(0, -5, -2))->SetEttKeyRef(EntityOf(pWale)->GetKey(), CString());
  return pAnchor;
}

// Gives an existing data object a beam tied to a wale. Only the entity receives the positions; the
// object's own are left for the caller to set.
void CSupportLayoutFixture::HangOnWale(CKsarSmartData* pData, CKsarWale* pWale, const CVector& vStt,
                                      const CVector& vEnd)
{
  Beam(pData, vStt, vEnd)->SetEttKeyRef(EntityOf(pWale)->GetKey(), CString());
}

CKsarHStiffner* CSupportLayoutFixture::AddHStiffner(const CVector& vStt, const CVector& vEnd)
{
  CKsarHStiffner* pStiff = step.AddDataHStiffner(CString(), "G");
  // The beam is registered but its reference keys are not set here, and the stiffener's own
  // positions stay as created.
  Beam(pStiff, vStt, vEnd);
  return pStiff;
}

} // namespace ksar::test
