// The site's earthwork sections in index order and the plan slicing of the excavation: wall range,
// clipping to a rectangle, slice-line families, slice lines against the walls, and small helpers.
#include "Site/KsarObj.h"

#include "Earthwork/EarthworkRound.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Member/SmartContainers.h"
#include "Wall/KsarRetainingWall.h"

#include "MessageBox.h"
#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "Text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr double kEqual = 0.00001;
constexpr double kSegTol = 0.001;

bool Same(const CDPoint& a, const CDPoint& b)
{
  return std::fabs(a.x - b.x) <= kEqual && std::fabs(a.y - b.y) <= kEqual;
}

CDPoint Unit(const CDPoint& p)
{
  return p.GetUnitVector();
}

struct WallSeg
{
  CDPoint a;
  CDPoint b;
};

std::vector<WallSeg> UpperSegments(const CMapStringToPtr& map)
{
  std::vector<WallSeg> segs;
  for (const CKsarRetainingWall& w : SmartItems<const CKsarRetainingWall>(map))
  {
    segs.push_back(WallSeg{CDPoint(w.GetIPUpper(TRUE)), CDPoint(w.GetIPUpper(FALSE))});
  }
  return segs;
}

void RemoveSameWithIndex(CDPointArray& pts, CLongArray& idx)
{
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
    for (INT_PTR k = pts.GetSize() - 1; k > i; --k)
      if (Same(pts[i], pts[k]))
      {
        pts.RemoveAt(k);
        idx.RemoveAt(k);
      }
}

// Appends the segment pairs of one slice: each segment gets one slice number, so the lists stay
// parallel (two points and two wall indices per segment, one number per segment).
// bMaxOfAll: the segment variant (every pair counts for the maximum length; the counter stays);
// otherwise a degenerate first pair takes the slice back.
void AppendPairs(const CDPoint& u, const CDPointArray& pts, const CLongArray& idx, LONG& nSlice, CDPointArray& segs,
                 CLongArray& walls, CLongArray& slices, double& dMaxLen, bool bMaxOfAll)
{
  for (INT_PTR j = 0; j + 1 < pts.GetSize(); j += 2)
  {
    const CDPoint p0 = pts[j];
    const CDPoint p1 = pts[j + 1];
    const LONG i0 = idx[j];
    const LONG i1 = idx[j + 1];
    if (bMaxOfAll)
      dMaxLen = std::max(dMaxLen, (p0 - p1).GetLength());
    if (Same(p0, p1))
    {
      if (!bMaxOfAll && j == 0)
        --nSlice;
      continue;
    }
    bool bAdded = false;
    if (i0 != -1 && i1 == -1)
    {
      segs.Add(p0);
      segs.Add(CDPoint());
      walls.Add(i0);
      walls.Add(-1);
      bAdded = true;
    }
    else if (i0 != -1 && i1 != -1)
    {
      const CDPoint d = Unit(p0 - p1);
      if (Same(d, u))
      {
        segs.Add(p0);
        segs.Add(p1);
        walls.Add(i0);
        walls.Add(i1);
        bAdded = true;
      }
      else if (Same(-d, u))
      {
        segs.Add(p1);
        segs.Add(p0);
        walls.Add(i1);
        walls.Add(i0);
        bAdded = true;
      }
      if (!bMaxOfAll)
        dMaxLen = std::max(dMaxLen, (p0 - p1).GetLength());
    }
    else if (i0 == -1 && i1 != -1)
    {
      segs.Add(CDPoint());
      segs.Add(p1);
      walls.Add(-1);
      walls.Add(i1);
      bAdded = true;
    }
    if (bAdded)
      slices.Add(nSlice);
  }
}
} // namespace

void CKsarObj::GetArrKeyEarthWorkByIdx(CStringArray& keys) const
{
  keys.RemoveAll();
  std::vector<LONG> indices;
  for (const CKsarTogongDanmyun& s : SmartItems<const CKsarTogongDanmyun>(m_mapTogongDanmyun))
  {
    indices.push_back(s.GetIndex());
  }
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  for (LONG n : indices)
    for (const CKsarTogongDanmyun& s : SmartItems<const CKsarTogongDanmyun>(m_mapTogongDanmyun))
    {
      if (s.GetIndex() == n)
        keys.Add(s.GetKeyDataEarthWork());
    }
}

CKsarTogongDanmyun* CKsarObj::GetTogong(LONG nIdx) const
{
  CStringArray keys;
  GetArrKeyEarthWorkByIdx(keys);
  if (nIdx < 0 || nIdx >= keys.GetSize())
    return nullptr;
  return GetTogong(keys[nIdx]);
}

INT_PTR CKsarObj::GetNeedClacBMData(CStringArray& keys) const
{
  keys.RemoveAll();
  CStringArray ordered;
  GetArrKeyEarthWorkByIdx(ordered);
  for (INT_PTR i = 0; i < ordered.GetSize(); ++i)
  {
    CKsarTogongDanmyun* p = GetTogong(ordered[i]);
    if (p && (p->GetPtrArrEarthWorkArea()->GetSize() == 0 || p->m_dArrLowerSoilData.GetSize() == 0))
      keys.Add(ordered[i]);
  }
  return keys.GetSize();
}

double CKsarObj::GetRangeSecOfEarthWork(LONG nIdx) const
{
  const CKsarTogongDanmyun* p = GetTogong(nIdx);
  return p ? p->GetRangeValue() : 0.0;
}

CKsarTogongDanmyun* CKsarObj::GetLinkEarthWork(const CKsarTogongDanmyun* pSec, BOOL bNext) const
{
  if (!pSec || m_mapTogongDanmyun.GetCount() == 0)
    return nullptr;
  CStringArray keys;
  GetArrKeyEarthWorkByIdx(keys);
  const CString strKey = pSec->GetKeyDataEarthWork();
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    if (keys[i] != strKey)
      continue;
    const INT_PTR j = bNext ? i + 1 : i - 1;
    if (j < 0 || j >= keys.GetSize() || keys[j].IsEmpty())
      return nullptr;
    return GetTogong(keys[j]);
  }
  return nullptr;
}

void CKsarObj::DeleteTogong(BOOL bAll, const CString& strKey, BOOL bKeep)
{
  if (bAll)
  {
    CStringArray keys;
    for (const CMapStringToPtr::CPair* p = m_mapTogongDanmyun.PGetFirstAssoc(); p;
         p = m_mapTogongDanmyun.PGetNextAssoc(p))
      keys.Add(p->key);
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
      RemoveTogongDanmyun(keys[i]);
    return;
  }
  if (!strKey.IsEmpty() && !bKeep)
    RemoveTogongDanmyun(strKey);
}

CDRect CKsarObj::GetSoilWallRange() const
{
  const std::vector<WallSeg> segs = UpperSegments(m_mapRetainingWall);
  if (segs.empty())
    return CDRect();
  CDRect r(segs[0].a.x, segs[0].a.y, segs[0].a.x, segs[0].a.y);
  for (const WallSeg& s : segs)
    for (const CDPoint& p : {s.a, s.b})
    {
      r.left = std::min(r.left, p.x);
      r.right = std::max(r.right, p.x);
      r.bottom = std::min(r.bottom, p.y);
      r.top = std::max(r.top, p.y);
    }
  return r;
}

namespace
{
// Meetings of the line through p along d with the rectangle's sides (left, top, right, bottom),
// repeats within 0.00001 removed.
std::vector<CDPoint> RectMeetings(const CDRect& r, const CDPoint& p, const CDPoint& d)
{
  const CDPoint lt(r.left, r.top);
  const CDPoint lb(r.left, r.bottom);
  const CDPoint rt(r.right, r.top);
  const CDPoint rb(r.right, r.bottom);
  const CDPoint sides[4][2] = {{lt, lb}, {lt, rt}, {rt, rb}, {lb, rb}};
  std::vector<CDPoint> pts;
  for (const auto& s : sides)
  {
    CDPoint x;
    if (GetXyMatchSegAndLine(s[0], s[1], p, d, &x) &&
        std::none_of(pts.begin(), pts.end(), [&](const CDPoint& q) { return Same(q, x); }))
      pts.push_back(x);
  }
  return pts;
}

// Orders two meeting points so that first - second points along d; false when they lie along
// neither d nor -d.
bool OrderAlong(const std::vector<CDPoint>& pts, const CDPoint& d, CDPoint& first, CDPoint& second)
{
  const CDPoint q = Unit(pts[0] - pts[1]);
  if (Same(q, d))
  {
    first = pts[0];
    second = pts[1];
    return true;
  }
  if (Same(-q, d))
  {
    first = pts[1];
    second = pts[0];
    return true;
  }
  return false;
}
} // namespace

LONG CKsarObj::LineInRect(const CDRect& r, CDPoint& p1, CDPoint& p2)
{
  const CDPoint d = Unit(p1 - p2);
  const std::vector<CDPoint> pts = RectMeetings(r, p1, d);
  CDPoint o1;
  CDPoint o2;
  if (pts.size() == 2 && OrderAlong(pts, d, o1, o2))
  {
    p1 = o1;
    p2 = o2;
  }
  return static_cast<LONG>(pts.size());
}

void CKsarObj::GetLineSideDir(const CVector& a, const CVector& b, CVector& dir1, CVector& dir2)
{
  const CVector d = a - b;
  const double len = d.GetLength();
  dir1 = len > 0.0 ? d / len : CVector();
  dir2 = -dir1;
}

BOOL CKsarObj::GetSoilWallFirstSliceLine(const CDPoint& a, const CDPoint& b, CVector& v1, CVector& v2) const
{
  if (GetRetainingWallSize() == 0)
    return FALSE;
  const CDPoint d = Unit(a - b);
  const std::vector<CDPoint> pts = RectMeetings(GetSoilWallRange(), a, Unit(b - a));
  CDPoint o1;
  CDPoint o2;
  if (pts.size() != 2 || !OrderAlong(pts, d, o1, o2))
    return FALSE;
  v1 = CVector(MyRound(o1.x, 6), MyRound(o1.y, 6), 0.0);
  v2 = CVector(MyRound(o2.x, 6), MyRound(o2.y, 6), 0.0);
  return TRUE;
}

LONG CKsarObj::GetTogongRectSlicePoints(const CDRect& r, const CDPoint& u, CDPoint p1, CDPoint p2, CDPointArray& first,
                                        CDPointArray& second, double h) const
{
  first.RemoveAll();
  second.RemoveAll();
  const double theta = u.GetAngleInDegrees();
  CDPoint c1 = p1;
  CDPoint c2 = p2;
  if (LineInRect(r, c1, c2) != 2)
  {
    AfxMessageBox(CString("자르려는 절단면이 굴착 영역에 존재하지 않습니다."), MB_OK);
    return 0;
  }
  if (theta >= 0.0 && theta < 180.0)
    h = -h;
  if (h == 0.0)
    return 0; // a zero step never leaves the first line
  auto side = [&](double step, std::vector<std::pair<CDPoint, CDPoint>>& out) {
    CDPoint a = p1;
    CDPoint b = p2;
    for (;;)
    {
      GetXyOffsetSegment(a, b, step);
      if (LineInRect(r, a, b) != 2)
        break;
      out.emplace_back(a, b);
    }
  };
  std::vector<std::pair<CDPoint, CDPoint>> s1;
  std::vector<std::pair<CDPoint, CDPoint>> s2;
  side(h, s1);
  side(-h, s2);
  for (auto it = s2.rbegin(); it != s2.rend(); ++it)
  {
    first.Add(it->first);
    second.Add(it->second);
  }
  first.Add(c1);
  second.Add(c2);
  for (const auto& l : s1)
  {
    first.Add(l.first);
    second.Add(l.second);
  }
  const CDPoint ur(MyRound(u.x, 3), MyRound(u.y, 3));
  INT_PTR nSame = 0;
  for (INT_PTR k = 0; k < first.GetSize(); ++k)
  {
    const CDPoint d = Unit(first[k] - second[k]);
    if (MyRound(d.x, 3) == ur.x && MyRound(d.y, 3) == ur.y)
      ++nSame;
  }
  if (nSame != first.GetSize())
  {
    first.RemoveAll();
    second.RemoveAll();
  }
  return static_cast<LONG>(first.GetSize());
}

BOOL CKsarObj::GetDirectionSort_Vector(const CDPoint& u, CDPointArray& pts, CLongArray& idx, BOOL bForward)
{
  auto fail = [&]() {
    pts.RemoveAll();
    idx.RemoveAll();
    return FALSE;
  };
  for (INT_PTR k = 0; k + 1 < pts.GetSize(); ++k)
  {
    const CDPoint d = Unit(pts[k] - pts[k + 1]);
    if (!Same(d, u) && !Same(d, -u))
      return fail();
  }
  INT_PTR bi = -1;
  INT_PTR bj = -1;
  double best = 0.0;
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
    for (INT_PTR j = i + 1; j < pts.GetSize(); ++j)
    {
      const double dist = (pts[i] - pts[j]).GetLength();
      if (dist > best)
      {
        best = dist;
        bi = i;
        bj = j;
      }
    }
  if (bi < 0)
    return fail();
  CDPoint g;
  if (Same(Unit(pts[bj] - pts[bi]), u))
    g = pts[bj];
  else if (Same(Unit(pts[bi] - pts[bj]), u))
    g = pts[bi];
  else
    return fail();
  std::vector<std::pair<CDPoint, LONG>> rest;
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
    rest.emplace_back(pts[i], idx[i]);
  std::vector<std::pair<CDPoint, LONG>> sorted;
  while (!rest.empty())
  {
    std::size_t iNear = 0;
    for (std::size_t i = 1; i < rest.size(); ++i)
      if ((rest[i].first - g).GetLength() < (rest[iNear].first - g).GetLength())
        iNear = i;
    sorted.push_back(rest[iNear]);
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(iNear));
  }
  if (!bForward)
    std::reverse(sorted.begin(), sorted.end());
  pts.RemoveAll();
  idx.RemoveAll();
  for (const auto& s : sorted)
  {
    pts.Add(s.first);
    idx.Add(s.second);
  }
  return TRUE;
}

LONG CKsarObj::GetSliceLineImportToPoints(const CDPoint& u, CDPointArray& pts, CLongArray& idx)
{
  if (pts.GetSize() > 1 && !GetDirectionSort_Vector(u, pts, idx, TRUE))
    return 0;
  CDPointArray outPts;
  CLongArray outIdx;
  // Each point's partner lies this far back along u, the last point's this far ahead.
  constexpr double kPartnerBack = 5000.0;
  constexpr double kPartnerAhead = 1000.0;
  const INT_PTR n = pts.GetSize();
  for (INT_PTR i = 0; i < n; ++i)
  {
    outPts.Add(pts[i]);
    outIdx.Add(idx[i]);
    outPts.Add(i + 1 < n ? pts[i] - u * kPartnerBack : pts[i] + u * kPartnerAhead);
    outIdx.Add(-1);
  }
  pts = outPts;
  idx = outIdx;
  return static_cast<LONG>(pts.GetSize());
}

LONG CKsarObj::GetTogongSlicePoints(const CDPoint& u, const CDPointArray& first, const CDPointArray& second,
                                    CDPointArray& segs, CLongArray& walls, CLongArray& slices, double& dMaxLen) const
{
  segs.RemoveAll();
  walls.RemoveAll();
  slices.RemoveAll();
  dMaxLen = 0.0;
  if (first.GetSize() != second.GetSize())
    return 0;
  const std::vector<WallSeg> wallSegs = UpperSegments(m_mapRetainingWall);
  LONG nSlice = 0;
  for (INT_PTR k = 0; k < first.GetSize(); ++k)
  {
    CDPointArray pts;
    CLongArray idx;
    for (std::size_t w = 0; w < wallSegs.size(); ++w)
    {
      CDPoint x;
      if (GetXyMatchSegAndLine(wallSegs[w].a, wallSegs[w].b, first[k], u, &x))
      {
        pts.Add(x);
        idx.Add(static_cast<LONG>(w));
      }
    }
    RemoveSameWithIndex(pts, idx);
    if (GetSliceLineImportToPoints(u, pts, idx) > 0)
      ++nSlice;
    AppendPairs(u, pts, idx, nSlice, segs, walls, slices, dMaxLen, false);
  }
  if (dMaxLen == 0.0)
    dMaxLen = 5000.0;
  return static_cast<LONG>(segs.GetSize() / 2);
}

LONG CKsarObj::GetTogongSlicePointsSeg(const CDPointArray& first, const CDPointArray& second, CDPointArray& segs,
                                       CLongArray& walls, CLongArray& slices, double& dMaxLen) const
{
  segs.RemoveAll();
  walls.RemoveAll();
  slices.RemoveAll();
  dMaxLen = 0.0;
  if (first.GetSize() != second.GetSize())
    return 0;
  const std::vector<WallSeg> wallSegs = UpperSegments(m_mapRetainingWall);
  LONG nSlice = 0;
  for (INT_PTR k = 0; k < first.GetSize(); ++k)
  {
    const CDPoint u = Unit(first[k] - second[k]);
    CDPointArray pts;
    CLongArray idx;
    CDPoint prev;
    for (std::size_t w = 0; w < wallSegs.size(); ++w)
    {
      CDPoint x;
      if (GetXyMatchSegAndSeg(wallSegs[w].a, wallSegs[w].b, first[k], second[k], &x, kSegTol))
      {
        if (!Same(x, prev))
        {
          pts.Add(x);
          idx.Add(static_cast<LONG>(w));
        }
        prev = x;
      }
      else if (pts.GetSize() == 0)
        prev = CDPoint(-10000.0, -10000.0);
    }
    RemoveSameWithIndex(pts, idx);
    if (GetSliceLineImportToPoints(u, pts, idx) > 0)
      ++nSlice;
    AppendPairs(u, pts, idx, nSlice, segs, walls, slices, dMaxLen, true);
  }
  return static_cast<LONG>(segs.GetSize() / 2);
}

double CKsarObj::MyRound(double dValue, LONG nDecimals)
{
  return EarthworkRound(dValue, nDecimals);
}

BOOL CKsarObj::IsIntoAngle(double a, double from, double to)
{
  if (from <= to)
    return from < a && a < to;
  return a <= to || a >= from;
}

void CKsarObj::GetHalfDist(CDPointArray* pPoints, double lx, double ly, double h)
{
  if (!pPoints)
    return;
  pPoints->RemoveAll();
  const double cx = RoundHalfUp(lx / 2.0, 0);
  const double cy = RoundHalfUp(ly / 2.0, 0);
  std::vector<CDPoint> pts{CDPoint(cx, cy)};
  if (h > 0.0)
  {
    for (double k = 1.0; cx - k * h > 0.0; k += 1.0)
      pts.emplace_back(cx - k * h, cy - k * h);
    for (double k = 1.0; cx + k * h < lx; k += 1.0)
      pts.emplace_back(cx + k * h, cy + k * h);
  }
  std::stable_sort(pts.begin(), pts.end(), [](const CDPoint& a, const CDPoint& b) { return a.x < b.x; });
  for (const CDPoint& p : pts)
    pPoints->Add(p);
}
