// The default rows of struts and tie cables between two facing wall lines: the stretch where the
// walls face each other, the member ends spaced along it by the site's stand settings, and the
// members made in the support level.
#include "Root/KsarDataStd.h"

#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"

#include "Values/TwVector.h"

#include <cmath>
#include <functional>
#include <vector>

namespace
{

// The search step of the centred row: the stretch is found to within this distance (m).
constexpr double kFineStep = 0.0001;

// The member ends of a row, from wall 1 to wall 2.
using CRowEnds = std::vector<CTwVector>;
// Makes the member of row position i between the ends; the row goes on whatever it answers.
using CMakeMember = std::function<void(LONG i, const CVector& vOnWall1, const CVector& vOnWall2)>;

// The cross product of two unit vectors has the sine of their angle as its length, so the limit is
// about a millionth of a radian. Lines running in opposite directions also count as parallel.
BOOL IsParallelLines(const CTwVector& line1, const CTwVector& line2)
{
  const CVector u1 = (line1.m_v2 - line1.m_v1).Normalized();
  const CVector u2 = (line2.m_v2 - line2.m_v1).Normalized();
  return u1.Cross(u2).GetLength() < 1e-6;
}

// Picks the search by whether the walls are parallel. Both lines go in by reference and the
// callers measure the row on them afterwards, so this must run before any direction or length is
// taken. A zero answer means there is no stretch.
BOOL FindStretch(double dStep, CTwVector& line1, CTwVector& line2, int bFromStt)
{
  return IsParallelLines(line1, line2) ? CKsarDataStd::SetStationParaller(dStep, line1, line2, bFromStt)
                                       : CKsarDataStd::SetStationNotParaller(dStep, line1, line2, bFromStt);
}

// Members every span from the trimmed lines' first points: the user count, else as many as the
// stretch holds.
CRowEnds StepFromFirstPoints(const CKsarObj& site, const CTwVector& line1, const CTwVector& line2)
{
  // The same distance is used on both walls, each from its own first point and in its own
  // direction. On parallel lines running the same way this makes all members of the row parallel.
  const double dSpan = site.GetStandSpan();
  const CVector dir1 = (line1.m_v2 - line1.m_v1).Normalized();
  const CVector dir2 = (line2.m_v2 - line2.m_v1).Normalized();
  const double dLen = (line1.m_v2 - line1.m_v1).GetLength();
  // A user count other than zero wins over the length. Without one, a 10 m stretch with a 3 m span
  // gives trunc(3.33) = 3 members, at 0, 3 and 6 m.
  const LONG nCount =
      site.GetStandUserCount() != 0 ? site.GetStandUserCount() : static_cast<LONG>(std::trunc(dLen / dSpan));
  CRowEnds ends;
  // The first member stands right on the first points, and a count of zero or less yields an empty
  // row.
  for (LONG i = 0; i < nCount; ++i)
    ends.emplace_back(line1.m_v1 + dir1 * (i * dSpan), line2.m_v1 + dir2 * (i * dSpan));
  return ends;
}

// The start (bFromStt) or end row; no members without a stretch.
CRowEnds RowFromEnd(const CKsarObj& site, CTwVector& line1, CTwVector& line2, int bFromStt)
{
  // The site's span is also the step of the search here, unlike in the centred row, which needs
  // the stretch more exactly.
  if (!FindStretch(site.GetStandSpan(), line1, line2, bFromStt))
    return {};
  return StepFromFirstPoints(site, line1, line2);
}

// The centred row: the middle-out positions inside the stretch, at most the user count of them.
CRowEnds RowCentred(const CKsarObj& site, CTwVector& line1, CTwVector& line2)
{
  // The middle of the row depends on both ends of the stretch, so a coarse search step would push
  // the whole row off centre.
  if (!FindStretch(kFineStep, line1, line2, TRUE))
    return {};
  const CVector dir1 = (line1.m_v2 - line1.m_v1).Normalized();
  const CVector dir2 = (line2.m_v2 - line2.m_v1).Normalized();
  const double dLen = (line1.m_v2 - line1.m_v1).GetLength();
  CDoubleArray positions;
  // The positions are distances from the first point of wall 1, and the same distances are then
  // used along wall 2.
  CKsarDataStd::GetDoubleDistCen(&positions, dLen, site.GetStandSpan());
  CRowEnds ends;
  for (INT_PTR i = 0; i < positions.GetSize(); ++i)
  {
    // The last pair of the middle-out row may lie beyond the stretch, where no wall faces.
    const double p = positions.GetAt(i);
    // Both ends of the stretch are included, so a member may stand exactly at 0 or at dLen.
    if (p >= 0.0 && p <= dLen)
      ends.emplace_back(line1.m_v1 + dir1 * p, line2.m_v1 + dir2 * p);
  }
  // The cut comes after the range check, so positions outside the stretch don't use up the user's
  // count. As the list runs from the middle outwards, cutting its tail drops the outermost
  // members: a count of 3 from 5 keeps the three nearest the middle. Zero or less sets no limit,
  // and a larger count adds nothing.
  const LONG nUser = site.GetStandUserCount();
  if (nUser > 0 && static_cast<size_t>(nUser) < ends.size())
    ends.resize(static_cast<size_t>(nUser));
  return ends;
}

// The index given to the maker is the place in the row and not a count of members made, so a
// member that could not be made still uses up its number.
void MakeRow(const CRowEnds& ends, const CMakeMember& make)
{
  for (size_t i = 0; i < ends.size(); ++i)
    make(static_cast<LONG>(i), ends[i].m_v1, ends[i].m_v2);
}

} // namespace

// ---- struts ---------------------------------------------------------------------------------------

void CKsarDataStd::SetDataDefaultStrut(LONG nTempObj, LONG nIdxDB, CTwVector& line1, CTwVector& line2,
                                       const CString& strStepKey, const CString& strWaleKey1,
                                       const CString& strWaleKey2, CString& strGroup)
{
  // The level is checked before anything else, so without it the group name and both lines stay as
  // the caller passed them.
  CKsarObj* pTempObj = GetTempObj(nTempObj);
  const CKsarSppStep* pStep = pTempObj ? pTempObj->GetDataSppStepKey(strStepKey) : nullptr;
  if (!pStep)
    return;
  // strGroup goes in as the wanted name and comes back as the one used. It is settled here once,
  // as the three row methods below take it as given.
  strGroup = pStep->GetGroupNameData(pStep->m_mapStrut, strGroup);
  // Type 1 centres the row, type 2 starts from the far end, and every other value falls back to a
  // row from the start.
  switch (pTempObj->GetStandTypeSort())
  {
  case 1:
    SetDataDefaultStrutMid(nTempObj, strStepKey, strWaleKey1, strWaleKey2, nIdxDB, strGroup, line1, line2);
    break;
  case 2:
    SetDataDefaultStrutEnd(nTempObj, strStepKey, strWaleKey1, strWaleKey2, nIdxDB, strGroup, line1, line2);
    break;
  default:
    SetDataDefaultStrutStt(nTempObj, strStepKey, strWaleKey1, strWaleKey2, nIdxDB, strGroup, line1, line2);
    break;
  }
}

namespace
{
// Struts of a row with the jack alternating from strut to strut.
CMakeMember StrutMaker(CKsarDataStd& root, LONG nTempObj, const CString& strStepKey, LONG nIdxDB,
                       const CString& strGroup)
{
  // The texts are captured by value, so the maker does not depend on the caller's strings. The
  // root is held by reference and must outlive the maker, which holds here because each row is
  // made within the call that builds it.
  return [&root, nTempObj, strStepKey, nIdxDB, strGroup](LONG i, const CVector& v1, const CVector& v2)
  {
    // The jack side follows the place in the row: 0, 1, 0, 1 and so on. A strut that could not be
    // made is skipped without shifting the sides of those after it.
    if (CKsarStrut* pStrut = root.AddDataStrut(nTempObj, strStepKey, nIdxDB, strGroup, v1, v2))
      pStrut->SetPosJack(i % 2);
  };
}
} // namespace

// Row from the start of the stretch. The two unnamed wale keys are not used, and the group name
// must already be settled by the caller.
void CKsarDataStd::SetDataDefaultStrutStt(LONG nTempObj, const CString& strStepKey, const CString&,
                                          const CString&, LONG nIdxDB, CString& strGroup, CTwVector& line1,
                                          CTwVector& line2)
{
  const CKsarObj* pTempObj = GetTempObj(nTempObj);
  // Checking the level first spares the search, which works on the caller's lines, when there is
  // nowhere to put the struts.
  if (pTempObj && pTempObj->GetDataSppStepKey(strStepKey))
    MakeRow(RowFromEnd(*pTempObj, line1, line2, TRUE),
            StrutMaker(*this, nTempObj, strStepKey, nIdxDB, strGroup));
}

// Centred row: differs from the start and end rows only in how the member ends are found, and
// shares the strut maker with them.
void CKsarDataStd::SetDataDefaultStrutMid(LONG nTempObj, const CString& strStepKey, const CString&,
                                          const CString&, LONG nIdxDB, CString& strGroup, CTwVector& line1,
                                          CTwVector& line2)
{
  const CKsarObj* pTempObj = GetTempObj(nTempObj);
  if (pTempObj && pTempObj->GetDataSppStepKey(strStepKey))
    MakeRow(RowCentred(*pTempObj, line1, line2), StrutMaker(*this, nTempObj, strStepKey, nIdxDB, strGroup));
}

// Same path as the start row, with the search told to work from the other end.
void CKsarDataStd::SetDataDefaultStrutEnd(LONG nTempObj, const CString& strStepKey, const CString&,
                                          const CString&, LONG nIdxDB, CString& strGroup, CTwVector& line1,
                                          CTwVector& line2)
{
  const CKsarObj* pTempObj = GetTempObj(nTempObj);
  if (pTempObj && pTempObj->GetDataSppStepKey(strStepKey))
    MakeRow(RowFromEnd(*pTempObj, line1, line2, FALSE),
            StrutMaker(*this, nTempObj, strStepKey, nIdxDB, strGroup));
}

// Extra struts at a corner between two walls. Unlike the start, middle and end rows it settles the
// group name itself, because it does not go through SetDataDefaultStrut.
void CKsarDataStd::SetDataDefaultStrutReinforce(LONG nTempObj, const CString& strStepKey, const CString&,
                                                const CString&, LONG nIdxDB, CString& strGroup,
                                                CTwVector& line1, CTwVector& line2)
{
  const CKsarObj* pTempObj = GetTempObj(nTempObj);
  const CKsarSppStep* pStep = pTempObj ? pTempObj->GetDataSppStepKey(strStepKey) : nullptr;
  if (!pStep)
    return;
  strGroup = pStep->GetGroupNameData(pStep->m_mapStrut, strGroup);
  // Parallel walls have no corner: the search between non-parallel walls finds no stretch there.
  if (!SetStationNotParaller(pTempObj->GetStandSpan(), line1, line2, FALSE))
    return;
  // Read after the search, so that it describes the stretch found and not the whole wall line.
  const CVector vAlong = (line1.m_v2 - line1.m_v1).Normalized();
  // The offset depends on the catalogue row and on the angle between the strut, taken from first
  // point to first point, and the wall.
  const double dOff = GetOffsetOfOverlapStrut(nIdxDB, (line2.m_v1 - line1.m_v1).Normalized(), vAlong);
  // Moving the first point also shortens the length that the automatic count is based on. A 10 m
  // stretch with an offset of 0.5 and a span of 2.5 gives trunc(3.8) = 3 struts instead of 4.
  line1.m_v1 = line1.m_v1 + vAlong * dOff;
  MakeRow(StepFromFirstPoints(*pTempObj, line1, line2),
          StrutMaker(*this, nTempObj, strStepKey, nIdxDB, strGroup));
}

// Adds one strut to the level and fills in its catalogue row, group and ends. The answer is null
// when the site, the level or the new strut is missing. The jack is left to the caller, which
// knows the place in the row.
CKsarStrut* CKsarDataStd::AddDataStrut(LONG nTempObj, const CString& strStepKey, LONG nIdxDB,
                                       const CString& strGroup, const CVector& vStt, const CVector& vEnd)
{
  const CKsarObj* pTempObj = GetTempObj(nTempObj);
  CKsarSppStep* pStep = pTempObj ? pTempObj->GetDataSppStepKey(strStepKey) : nullptr;
  CKsarStrut* pStrut = pStep ? pStep->AddDataStrut(CString()) : nullptr;
  if (!pStrut)
    return nullptr;
  pStrut->SetIdxDB(nIdxDB);
  pStrut->SetGroupName(strGroup);
  pStrut->SetPositionStt(vStt);
  pStrut->SetPositionEnd(vEnd);
  return pStrut;
}

// ---- tie cables -----------------------------------------------------------------------------------

void CKsarDataStd::SetDataDefaultTieCable(LONG nTempObj, LONG nIdxDB, CTwVector& line1, CTwVector& line2,
                                          const CString& strStepKey, const CString&, const CString&,
                                          CString& strGroup)
{
  // Same course as for struts, but the group name is sought among the tie cables, so the two kinds
  // are named separately.
  CKsarObj* pTempObj = GetTempObj(nTempObj);
  const CKsarSppStep* pStep = pTempObj ? pTempObj->GetDataSppStepKey(strStepKey) : nullptr;
  if (!pStep)
    return;
  strGroup = pStep->GetGroupNameData(pStep->m_mapTieCable, strGroup);
  // Uses the same stand type as the struts, so cables and struts of a site follow one layout rule.
  switch (pTempObj->GetStandTypeSort())
  {
  case 1:
    SetDataDefaultTieCableMid(nTempObj, strStepKey, nIdxDB, strGroup, line1, line2);
    break;
  case 2:
    SetDataDefaultTieCableEnd(nTempObj, strStepKey, nIdxDB, strGroup, line1, line2);
    break;
  default:
    SetDataDefaultTieCableStt(nTempObj, strStepKey, nIdxDB, strGroup, line1, line2);
    break;
  }
}

namespace
{
// Cables have no jack to alternate, so the row index is ignored, and so is the answer of
// AddDataTieCable.
CMakeMember TieCableMaker(CKsarDataStd& root, LONG nTempObj, const CString& strStepKey, LONG nIdxDB,
                          const CString& strGroup)
{
  return [&root, nTempObj, strStepKey, nIdxDB, strGroup](LONG, const CVector& v1, const CVector& v2)
  { root.AddDataTieCable(nTempObj, strStepKey, nIdxDB, strGroup, v1, v2); };
}
} // namespace

// Finds its ends just as the strut row does, so equal lines and settings give cables at the places
// where struts would stand.
void CKsarDataStd::SetDataDefaultTieCableStt(LONG nTempObj, const CString& strStepKey, LONG nIdxDB,
                                             CString& strGroup, CTwVector& line1, CTwVector& line2)
{
  const CKsarObj* pTempObj = GetTempObj(nTempObj);
  if (pTempObj && pTempObj->GetDataSppStepKey(strStepKey))
    MakeRow(RowFromEnd(*pTempObj, line1, line2, TRUE),
            TieCableMaker(*this, nTempObj, strStepKey, nIdxDB, strGroup));
}

// The user count limits centred cables in the same way as centred struts, keeping those nearest
// the middle.
void CKsarDataStd::SetDataDefaultTieCableMid(LONG nTempObj, const CString& strStepKey, LONG nIdxDB,
                                             CString& strGroup, CTwVector& line1, CTwVector& line2)
{
  const CKsarObj* pTempObj = GetTempObj(nTempObj);
  if (pTempObj && pTempObj->GetDataSppStepKey(strStepKey))
    MakeRow(RowCentred(*pTempObj, line1, line2),
            TieCableMaker(*this, nTempObj, strStepKey, nIdxDB, strGroup));
}

void CKsarDataStd::SetDataDefaultTieCableEnd(LONG nTempObj, const CString& strStepKey, LONG nIdxDB,
                                             CString& strGroup, CTwVector& line1, CTwVector& line2)
{
  const CKsarObj* pTempObj = GetTempObj(nTempObj);
  if (pTempObj && pTempObj->GetDataSppStepKey(strStepKey))
    MakeRow(RowFromEnd(*pTempObj, line1, line2, FALSE),
            TieCableMaker(*this, nTempObj, strStepKey, nIdxDB, strGroup));
}

// Answers 1 when the cable was added and 0 when the site, the level or the cable is missing.
// Nothing is changed on the way to a 0.
int CKsarDataStd::AddDataTieCable(LONG nTempObj, const CString& strStepKey, LONG nIdxDB,
                                  const CString& strGroup, const CVector& vStt, const CVector& vEnd)
{
  const CKsarObj* pTempObj = GetTempObj(nTempObj);
  CKsarSppStep* pStep = pTempObj ? pTempObj->GetDataSppStepKey(strStepKey) : nullptr;
  CKsarTieCable* pCable = pStep ? pStep->AddDataTieCable(CString()) : nullptr;
  if (!pCable)
    return 0;
  pCable->SetIdxDB(nIdxDB);
  pCable->SetGroupName(strGroup);
  pCable->SetPositionStt(vStt);
  pCable->SetPositionEnd(vEnd);
  return 1;
}
