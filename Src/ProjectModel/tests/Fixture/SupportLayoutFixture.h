// A site for the support-geometry tests: one level, walls held by the site, and helpers that place
// wales, struts, tie cables and inclined supports with beam entities linked the way the shell links
// them (a member's entity refers to its wale's entity, a wale's entity to its wall's entity).
#pragma once

#include "Fixture/TinyProject.h"

#include "Values/Vector.h"

#include <array>
#include <map>

class CKsarEarthAnchor;
class CKsarHStiffner;
class CKsarObj;
class CKsarRaker;
class CKsarRetainingWall;
class CKsarSppStep;
class CKsarStrut;
class CKsarTieCable;
class CKsarWale;
class CSmartEntity;

namespace ksar::test
{

struct CSupportLayoutFixture
{
  CSupportLayoutFixture();

  CTinyProject project{1};
  CKsarObj& site;
  CKsarSppStep& step;

  // A wall of the site with an entity (no geometry).
  CKsarRetainingWall* AddWall();
  // A wall along the site's wall line (0, 0)-(10, 0) (top 10, bottom 0), run backwards with
  // bReversed; the line is made when the site has none.
  CKsarRetainingWall* AddLineWall(bool bReversed);
  // Four walls around a counter-clockwise 10 x 10 m outline from (0, 0), tops at 10 and toes at 0,
  // the excavation inside, each with one body segment over its whole length; wall i runs from
  // corner i to corner i + 1 (they share the site's default wall type).
  std::array<CKsarRetainingWall*, 4> AddSquareWalls();
  // A body segment of the wall along x from x0 to x1 (y 0) between the two elevations.
  static void AddBodySegment(CKsarRetainingWall& wall, double x0, double x1, double zTop, double zBottom);
  // A wale of the wall: stored span [dStartX, dStartX + dLength], beam from vStt to vEnd.
  CKsarWale* AddWale(CKsarRetainingWall* pWall, double dStartX, double dLength, const CVector& vStt,
                     const CVector& vEnd);
  // The same on another level of the site.
  CKsarWale* AddWaleOn(CKsarSppStep& onStep, CKsarRetainingWall* pWall, double dStartX, double dLength,
                       const CVector& vStt, const CVector& vEnd);
  // A wale without any beam entity (its wall unknown to the model).
  CKsarWale* AddWaleWithoutEntity(double dStartX, double dLength);
  // A strut from wale 1 to wale 2, stored and beam ends both vStt-vEnd.
  CKsarStrut* AddStrut(CKsarWale* pWale1, CKsarWale* pWale2, const CVector& vStt, const CVector& vEnd);
  // A strut with stored ends only (no entity).
  CKsarStrut* AddStrutWithoutEntity(const CVector& vStt, const CVector& vEnd);
  CKsarTieCable* AddTieCable(CKsarWale* pWale1, CKsarWale* pWale2, const CVector& vStt, const CVector& vEnd);
  // A raker on the wale at a placement distance, stored start vStt.
  CKsarRaker* AddRaker(CKsarWale* pWale, double dDist, const CVector& vStt);
  CKsarEarthAnchor* AddEarthAnchor(CKsarWale* pWale, const CVector& vStt);
  // A beam from vStt to vEnd for a member of the level, its first reference the wale.
  void HangOnWale(CKsarSmartData* pData, CKsarWale* pWale, const CVector& vStt, const CVector& vEnd);
  // A horizontal stiffener with a beam from vStt to vEnd.
  CKsarHStiffner* AddHStiffner(const CVector& vStt, const CVector& vEnd);

  CSmartEntity* EntityOf(const CKsarSmartData* pData) const;

private:
  std::map<const CKsarSmartData*, CSmartEntity*> m_entities;
  CSmartEntity* Beam(CKsarSmartData* pData, const CVector& vStt, const CVector& vEnd);
};

} // namespace ksar::test
