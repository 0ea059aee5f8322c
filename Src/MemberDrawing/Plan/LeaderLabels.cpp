// The leader labels of a plan kept apart: a crowd of one label named once, other crowded labels moved
// out along their rise.
#include "Plan/LeaderLabels.h"

#include "Units/AngleUnits.h"

#include "Geometry/Explode.h"
#include "Geometry/Extent.h"
#include "Skedra/SkedraBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace KsarDraw
{

namespace
{

// The box of a label's texts on the canvas, as the canvas places them.
CSkedraExtent LabelBox(const CSkedraEntity& leader)
{
  std::vector<CSkedraEntity> parts;
  ExplodeEntity(leader, parts);
  CSkedraExtent box;
  for (const CSkedraEntity& part : parts)
    if (const CSkText* pText = part.As<CSkText>())
    {
      CDPoint corners[4];
      GetTextCorners(*pText, corners);
      for (const CDPoint& c : corners)
        box.Add(c);
    }
  return box;
}

CSkedraExtent Moved(const CSkedraExtent& box, const CDPoint& v)
{
  return {box.dMinX + v.x, box.dMinY + v.y, box.dMaxX + v.x, box.dMaxY + v.y, box.bEmpty};
}

// Whether the boxes come closer than the clearance (touching at the clearance is apart, to the rounding
// of the plan's coordinates).
bool Meet(const CSkedraExtent& a, const CSkedraExtent& b, double clearance)
{
  const double tol = 1e-9 * std::max({1.0, clearance, std::fabs(a.dMinX), std::fabs(a.dMaxX),
                                      std::fabs(a.dMinY), std::fabs(a.dMaxY)});
  return a.dMinX < b.dMaxX + clearance - tol && b.dMinX < a.dMaxX + clearance - tol &&
         a.dMinY < b.dMaxY + clearance - tol && b.dMinY < a.dMaxY + clearance - tol;
}

// The least distance beyond t along the unit direction u at which the box, moved by t u, has left
// the obstacle by the clearance on one axis.
double DistanceToClear(const CSkedraExtent& box, const CDPoint& u, const CSkedraExtent& obstacle,
                       double clearance, double t)
{
  double best = std::numeric_limits<double>::infinity();
  const auto consider = [&](double candidate)
  {
    if (candidate > t && candidate < best)
      best = candidate;
  };
  constexpr double kAlong = 1e-12; // a direction without a share on an axis never clears on it
  if (u.x > kAlong)
    consider((obstacle.dMaxX + clearance - box.dMinX) / u.x);
  if (u.x < -kAlong)
    consider((obstacle.dMinX - clearance - box.dMaxX) / u.x);
  if (u.y > kAlong)
    consider((obstacle.dMaxY + clearance - box.dMinY) / u.y);
  if (u.y < -kAlong)
    consider((obstacle.dMinY - clearance - box.dMaxY) / u.y);
  return best;
}

// The unit direction the label's shelf moves in on the canvas as its rise grows, and how long a unit
// of rise is there.
bool RiseDirection(const CSkLeader& g, CDPoint& u, double& length)
{
  const int code = ((g.nCode % 8) + 8) % 8;
  const double a = ToRadian(45.0 * code);
  const double sign = g.dRise < 0.0 ? -1.0 : 1.0;
  const CDPoint v = g.place.ApplyVector(CDPoint(std::cos(a), std::sin(a)) * sign);
  length = v.GetLength();
  if (!(length > 0.0) || !std::isfinite(length))
    return false;
  u = v * (1.0 / length);
  return true;
}

bool SameTexts(const CSkLeader& a, const CSkLeader& b)
{
  return a.strUpper == b.strUpper && a.strLower == b.strLower;
}

} // namespace

void SpreadLeaderLabels(CSkedraBase& plan)
{
  struct SKept
  {
    int nIndex;
    CSkedraExtent box;
  };
  std::vector<SKept> kept;
  std::vector<int> dropped;
  for (int i = 0; i < plan.GetObjCount(); ++i)
  {
    if (!plan.GetObj(i).As<CSkLeader>())
      continue;
    const CSkedraExtent box = LabelBox(plan.GetObj(i));
    if (box.bEmpty)
      continue;
    CSkLeader& g = *plan.GetObj(i).As<CSkLeader>();
    // The labels keep apart by the gap a label leaves between its shelf and its texts.
    const double clearance = g.style.dTextGap * g.style.dScale;
    const auto shown = [&](bool bNear)
    {
      return std::any_of(kept.begin(), kept.end(),
                         [&](const SKept& k) {
                           return SameTexts(*plan.GetObj(k.nIndex).As<CSkLeader>(), g) &&
                                  (!bNear || Meet(box, k.box, clearance));
                         });
    };
    // Where it is drawn it meets a label of the same texts: that label names these members already.
    if (shown(true))
    {
      dropped.push_back(i);
      continue;
    }
    CDPoint u;
    double unit = 0.0;
    if (RiseDirection(g, u, unit))
    {
      // Along a straight path the box meets each kept box over one interval of distances, so every
      // pass leaves at least one box behind for good and at most one pass per kept box is needed.
      double t = 0.0;
      for (std::size_t pass = 0; pass <= kept.size(); ++pass)
      {
        const CSkedraExtent at = Moved(box, u * t);
        double next = std::numeric_limits<double>::infinity();
        for (const SKept& other : kept)
          if (Meet(at, other.box, clearance))
            next = std::min(next, DistanceToClear(box, u, other.box, clearance, t));
        if (!std::isfinite(next))
          break;
        t = next;
      }
      // A label sent further than its own size along the way, far from its member, is left out when
      // its texts are on the plan already.
      const double ownSize = std::fabs(u.x) * box.GetWidth() + std::fabs(u.y) * box.GetHeight();
      if (t > ownSize && shown(false))
      {
        dropped.push_back(i);
        continue;
      }
      if (t > 0.0)
        g.dRise += (g.dRise < 0.0 ? -t : t) / unit;
    }
    kept.push_back({i, LabelBox(plan.GetObj(i))});
  }
  for (auto it = dropped.rbegin(); it != dropped.rend(); ++it)
    plan.Remove(*it);
}

} // namespace KsarDraw
