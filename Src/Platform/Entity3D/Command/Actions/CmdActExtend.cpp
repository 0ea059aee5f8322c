// Extend, Trim and EdgeMode.
#include "Command/Actions/CmdActExtend.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/Actions/CmdActStretch.h"
#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"

#include "VxEttFace.h"
#include "VxEttLines.h"

#include <algorithm>
#include <cmath>

namespace
{
// Meetings within this distance (m) count.
constexpr double kMeetTol = 0.001;

// One value for the whole process, so it outlasts the action that sets it and applies to later
// runs.
BOOL s_bEdgeMode = FALSE;

// The parameter of the line a + (b − a)·t where it meets the plane of the face, or of the face
// itself (bWithin); FALSE where it runs along the plane or misses the face.
BOOL MeetFace(const CVxEttFace& face, const CVector& a, const CVector& b, BOOL bWithin, double& t)
{
  const CVectorArray& v = face.GetVertexArray();
  if (v.GetSize() < 3)
    return FALSE;
  // The plane comes from the first three vertices; if they lie on one line, n is zero and the face
  // gives no meeting. The length of n cancels out in t.
  const CVector n = (v[1] - v[0]).Cross(v[2] - v[0]);
  const CVector d = b - a;
  const double den = d.Dot(n);
  // Scaling by both lengths makes this a test of the angle between line and plane, independent of
  // the size of the face or the line.
  if (n.GetLength() <= 0.0 || std::fabs(den) <= 1e-12 * n.GetLength() * d.GetLength())
    return FALSE;
  // t is 0 at a and 1 at b. With a (0,0,0), b (2,0,0) and the plane x = 5, t is 10 / 4 = 2.5 for a
  // normal of (1,0,0): beyond b.
  t = (v[0] - a).Dot(n) / den;
  if (!bWithin)
    return TRUE;
  CVector x;
  // The face's own crossing point must exist and agree with the plane's within the tolerance,
  // otherwise the line passes outside the face.
  return face.GetCrossPointWithLine(a, d.Normalized(), x) && (x - (a + d * t)).GetLength() <= kMeetTol;
}

// The parameter of the line a + (b − a)·t where it meets the segment c–d in plan (bWithin) or the
// line through them; FALSE for parallel lines.
BOOL MeetInPlan(const CVector& a, const CVector& b, const CVector& c, const CVector& d, BOOL bWithin,
                double& t)
{
  // Only x and y are used, so lines at different elevations still meet.
  const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
  const double den = ux * vy - uy * vx;
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  if (lu <= 0.0 || lv <= 0.0 || std::fabs(den) <= 1e-12 * lu * lv)
    return FALSE;
  const double wx = c.x - a.x, wy = c.y - a.y;
  // For a (0,0), b (4,0), c (6,-1), d (6,1): den is 8, w is (6,-1), t is 12 / 8 = 1.5 and s is 4 /
  // 8 = 0.5, so the line reaches the middle of c–d half its length beyond b.
  t = (wx * vy - wy * vx) / den;
  const double s = (wx * uy - wy * ux) / den;
  // The tolerance in metres becomes one in parameter: on a 2 m segment, s may run from -0.0005 to
  // 1.0005.
  return !bWithin || (s >= -kMeetTol / lv && s <= 1.0 + kMeetTol / lv);
}
} // namespace

BOOL GetCmdEdgeMode()
{
  return s_bEdgeMode;
}

void SetCmdEdgeMode(BOOL bOn)
{
  s_bEdgeMode = bOn ? TRUE : FALSE;
}

// ---- Extend and Trim ------------------------------------------------------------------------------

void CCmdActExtend::OnStart()
{
  const char* pszPrompt = m_kind == EExtendKind::Trim ? ": 자르는 경계를 선택하십시오 (끝: Enter):"
                          : m_kind == EExtendKind::Smart ? ": 연장할 부재를 선택하십시오 (끝: Enter):"
                                                         : ": 연장할 경계를 선택하십시오 (끝: Enter):";
  ShowPrompt(GetActionName() + pszPrompt);
}

void CCmdActExtend::OnPickEntity(CVxEntityObj* pEtt)
{
  if (!pEtt)
    return;
  CVector a, b;
  INT_PTR nLast = 0;
  // While boundaries are being chosen, a pick only collects a key, once per entity; afterwards
  // each pick changes the picked entity at once.
  if (!m_bTargets)
  {
    if (!dynamic_cast<CVxEttFace*>(pEtt) && !GetAxisEnds(*pEtt, a, b, nLast))
    {
      ShowStatusText(kPickWrongKind);
      return;
    }
    if (std::find(m_arrBoundary.begin(), m_arrBoundary.end(), pEtt->GetKey()) == m_arrBoundary.end())
      m_arrBoundary.push_back(pEtt->GetKey());
    return;
  }
  if (!GetAxisEnds(*pEtt, a, b, nLast) || (m_kind == EExtendKind::Smart && !AsMemberEntity(pEtt)))
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  if (m_kind == EExtendKind::Smart)
    ExtendBothEnds(*pEtt);
  else
    Change(*pEtt);
}

BOOL CCmdActExtend::OnReturn()
{
  // The switch to targets happens once and needs a boundary. SmartExtend starts with m_bTargets
  // set, so its Return is never taken here.
  if (m_bTargets || m_arrBoundary.empty())
    return FALSE;
  m_bTargets = TRUE;
  ShowPrompt(GetActionName() + (m_kind == EExtendKind::Trim
                                    ? ": 잘라낼 쪽을 선택하십시오 (끝: Enter):"
                                    : ": 연장할 선 또는 부재를 선택하십시오 (끝: Enter):"));
  return TRUE;
}

std::vector<const CVxEntityObj*> CCmdActExtend::Boundaries(const CVxEntityObj& target) const
{
  std::vector<const CVxEntityObj*> bounds;
  if (m_kind == EExtendKind::Smart)
  {
    // SmartExtend gathers these kinds anew on each call instead of using picked keys.
    for (VxEttKind kind : {kEttKindWale, kEttKindExcavationWallFace, kEttKindStrut})
    {
      CPtrArray etts;
      GetManage()->GetEttsOfKind(kind, etts);
      for (INT_PTR i = 0; i < etts.GetSize(); ++i)
        bounds.push_back(static_cast<const CVxEntityObj*>(etts[i]));
    }
  }
  else
    for (const CString& strKey : m_arrBoundary)
      if (const CVxEntityObj* pBound = GetManage()->GetEtt(strKey))
        bounds.push_back(pBound);
  // An entity can be both boundary and target; it must not be extended or cut by itself.
  bounds.erase(std::remove(bounds.begin(), bounds.end(), &target), bounds.end());
  return bounds;
}

std::vector<double> CCmdActExtend::Meetings(const CVxEntityObj& target, const CVector& a,
                                            const CVector& b) const
{
  // EdgeMode has no effect on SmartExtend, which counts only meetings within the extent.
  const BOOL bWithin = m_kind == EExtendKind::Smart || !GetCmdEdgeMode();
  std::vector<double> ts;
  for (const CVxEntityObj* pBound : Boundaries(target))
  {
    double t = 0.0;
    if (const auto* pFace = dynamic_cast<const CVxEttFace*>(pBound))
    {
      if (MeetFace(*pFace, a, b, bWithin, t))
        ts.push_back(t);
      continue;
    }
    // A polyline boundary meets by each of its segments, a closed one also by its closing segment.
    CVectorArray pts;
    if (dynamic_cast<const CVxEttWire*>(pBound) && !pBound->GetSyncData())
      pts = LinePoints(*pBound);
    else
    {
      CVector c, d;
      INT_PTR nLast = 0;
      if (!GetAxisEnds(*pBound, c, d, nLast))
        continue;
      pts.Add(c);
      pts.Add(d);
    }
    for (INT_PTR i = 0; i + 1 < pts.GetSize(); ++i)
      if (MeetInPlan(a, b, pts[i], pts[i + 1], bWithin, t))
        ts.push_back(t);
  }
  return ts;
}

void CCmdActExtend::Change(CVxEntityObj& ett)
{
  if (m_kind == EExtendKind::Trim && !AsMemberEntity(&ett))
  {
    TrimPlain(ett);
    return;
  }
  CVector a, b;
  INT_PTR nLast = 0;
  GetAxisEnds(ett, a, b, nLast);
  const double len = (b - a).GetLength();
  // The click's parameter below divides by the squared length.
  if (len <= 0.0)
    return;
  BOOL bFound = FALSE, bMoveEnd = FALSE;
  CVector vTo;
  double dBest = 0.0;
  if (m_kind == EExtendKind::Trim)
  {
    // The end on the click's side comes back to the cut nearest the click; a member cut on both
    // sides of the click would have to be split, which only its member's owner can do.
    const double tClick = (m_vClick - a).Dot(b - a) / (len * len);
    // Both start values lie outside 0..1 and mean that no cut was found on that side. With cuts at
    // 0.2, 0.7 and 0.9 and the click at 0.8, they become 0.7 and 0.9 and the member is refused;
    // with one cut at 0.3 and the click at 0.1, only tHi is set and the start moves to 0.3.
    double tLo = -1.0, tHi = 2.0;
    for (double t : Meetings(ett, a, b))
      if (t > 0.0 && t < 1.0)
      {
        if (t <= tClick)
          tLo = std::max(tLo, t);
        else
          tHi = std::min(tHi, t);
      }
    if (tLo >= 0.0 && tHi <= 1.0)
    {
      ShowStatusText(kTrimMemberSplit);
      return;
    }
    bFound = tLo >= 0.0 || tHi <= 1.0;
    // A cut before the click means the clicked piece reaches to the end, so the end moves;
    // otherwise the start does.
    bMoveEnd = tLo >= 0.0;
    vTo = a + (b - a) * (bMoveEnd ? tLo : tHi);
  }
  else
  {
    // The end nearer its boundary goes out to the meeting; a polyline by its first or last segment.
    const auto* pWire = dynamic_cast<const CVxEttWire*>(&ett);
    const BOOL bWire = pWire && !ett.GetSyncData() && pWire->GetVectorArray().GetSize() > 2;
    for (const BOOL bAtEnd : {FALSE, TRUE})
    {
      CVector p = a, q = b;
      if (bWire)
      {
        const CVectorArray& pts = pWire->GetVectorArray();
        p = bAtEnd ? pts[nLast - 1] : pts[0];
        q = bAtEnd ? pts[nLast] : pts[1];
      }
      const double seg = (q - p).GetLength();
      for (double t : Meetings(ett, p, q))
      {
        // The distance the end would travel outwards, negative when the meeting lies inward of it.
        // On a 10 m segment, t = 1.3 puts the end 3 m out and t = -0.2 puts the start 2 m out.
        const double dOut = (bAtEnd ? t - 1.0 : -t) * seg;
        // The strict comparison keeps the first of equal distances, so the start wins a tie with
        // the end.
        if (dOut > 0.0 && (!bFound || dOut < dBest))
        {
          bFound = TRUE;
          dBest = dOut;
          vTo = p + (q - p) * t;
          bMoveEnd = bAtEnd;
        }
      }
    }
  }
  if (!bFound)
  {
    ShowStatusText(kExtendNoMeeting);
    return;
  }
  MoveEntityEnd(*this, ett, bMoveEnd ? nLast : 0, vTo);
}

void CCmdActExtend::ExtendBothEnds(CVxEntityObj& ett)
{
  for (const INT_PTR nEnd : {0, 1})
  {
    // The axis is read again for the second end, because moving the first one changes a, b and the
    // parameters measured along them.
    CVector a, b;
    INT_PTR nLast = 0;
    if (!GetAxisEnds(ett, a, b, nLast))
      return;
    const double len = (b - a).GetLength();
    // Starting from the reach makes it the upper limit; a meeting at exactly that distance still
    // counts.
    double dBest = kSmartExtendReach;
    BOOL bFound = FALSE;
    CVector vTo;
    for (double t : Meetings(ett, a, b))
    {
      const double dOut = (nEnd == 1 ? t - 1.0 : -t) * len;
      if (dOut > 0.0 && dOut <= dBest)
      {
        bFound = TRUE;
        dBest = dOut;
        vTo = a + (b - a) * t;
      }
    }
    if (bFound)
      MoveEntityEnd(*this, ett, nEnd == 0 ? 0 : nLast, vTo);
  }
}

// ---- EdgeMode -------------------------------------------------------------------------------------

void CCmdActEdgeMode::OnStart()
{
  CString strText;
  strText.Format("%s: 0 끄기, 1 켜기 (현재 %d, Enter: 전환):", GetActionName().GetString(),
                 GetCmdEdgeMode() ? 1 : 0);
  ShowPrompt(strText);
}

BOOL CCmdActEdgeMode::OnReturn()
{
  SetCmdEdgeMode(!GetCmdEdgeMode());
  Finish();
  return TRUE;
}

BOOL CCmdActEdgeMode::OnCommandText(const CString& strText)
{
  double d = 0.0;
  // A wrong entry is reported and taken as handled, so the action keeps waiting with the mode
  // unchanged.
  if (!ParseTypedNumber(strText, d) || (d != 0.0 && d != 1.0))
  {
    ShowStatusText("0 또는 1을 입력하십시오.");
    return TRUE;
  }
  SetCmdEdgeMode(d == 1.0);
  Finish();
  return TRUE;
}
