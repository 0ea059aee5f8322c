// CKsarDBTypeStore: the wall-kind names, the member edits of the joint and beam-hanger pages, rebar
// areas, and the wall edges at the ends of a tie cable.
#include "TypePages/KsarDBTypeStore.h"

#include "Plane/Angles.h"
#include "Plane/LineMatch.h"
#include "Units/AngleUnits.h"

#include <initializer_list>
#include <utility>

namespace {

constexpr const char* kWallKinds[7] = {"토류판", "토류벽",      "숏크리트",  "C.I.P",
                                       "S.C.W",  "Slurry_Wall", "Sheet Pile"};

// The entry of that name (entry 0 when none has it) gets the member kind and the first section its
// kind's combo list offers; a kind without a list, or an empty list, keeps the section name.
// Nothing for an empty list or name.
template <class T>
void SetMemberKind(COwnedObArray<T>& entries, const CString& strName, LONG nKind,
                   std::initializer_list<const CStringArray*> lists)
{
  if (strName.IsEmpty() || entries.GetSize() == 0)
    return;
  const LONG index = ksar::catalogue::ListRoutines::IndexOfName(entries, strName);
  T& entry = *entries.GetAt(index < 0 ? 0 : index);
  entry.m_nMemberKind = nKind;
  if (nKind < 0 || nKind >= static_cast<LONG>(lists.size()))
    return;
  const CStringArray& offered = *lists.begin()[nKind];
  if (offered.GetSize() > 0)
    entry.m_sMemberSection = offered[0];
}

} // namespace

LONG CKsarDBTypeStore::GetSoilWallType(const CString& strName)
{
  for (LONG i = 0; i < 7; ++i)
  {
    if (strName == kWallKinds[i])
      return i;
  }
  // The root's list writes the slurry wall with a small w; both spellings are the same kind.
  return strName == "Slurry_wall" ? 5 : 0;
}

CString CKsarDBTypeStore::GetSoilWallTypeStr(LONG nKind)
{
  return nKind >= 0 && nKind < 7 ? CString(kWallKinds[nKind]) : CString();
}

void CKsarDBTypeStore::SetJointModify(LONG nJointKind, const CString& strName, LONG nMemberKind)
{
  if (nJointKind == 0)
    SetMemberKind(m_arrWelding, strName, nMemberKind,
                  {&m_sArrWeldingSidePile, &m_sArrWeldingWale, &m_sArrWeldingMidPile});
  else if (nJointKind == 1)
    SetMemberKind(m_arrBolting, strName, nMemberKind, {&m_sArrBoltingStrut, &m_sArrBoltingRaker});
}

void CKsarDBTypeStore::SetBogeoliModify(LONG nSupportKind, const CString& strName)
{
  SetMemberKind(m_arrBogeoli, strName, nSupportKind,
                {&m_sArrBogeoliAnchor, &m_sArrBogeoliStrut, &m_sArrBogeoliRaker});
}

double CKsarDBTypeStore::GetRebarArea(double dSize)
{
  // clang-format off
  struct Bar { double size; double area; };
  static constexpr Bar kBars[] = {
    {13, 1.2667686979091501}, {16, 1.9855650971443501}, {19, 2.86521104026435}, {22, 3.8707563089934007},
    {25, 5.067074791636601},  {29, 6.4242428181646},     {32, 7.942260388577401},
  };
  // clang-format on
  for (const Bar& bar : kBars)
  {
    if (dSize == bar.size)
      return bar.area;
  }
  return dSize * dSize * 0.007853981635;
}

void CKsarDBTypeStore::GetMeetPointArraySttEnd(CDPointArray points, CDPoint p1, CDPoint p2, CDPoint& /*r1*/,
                                               CDPoint& r2, CDPoint& r3, CDPoint& r4)
{
  const INT_PTR count = points.GetSize();
  if (count == 0)
    return;
  // The wall edge at the cable's start: the first edge a check segment across p1 meets.
  CDPoint startA, startB;
  INT_PTR startEdge = -1;
  const struct
  {
    double half;
    double degrees;
  } checks[] = {{500.0, 90.0}, {100.0, 45.0}};
  for (const auto& check : checks)
  {
    const CDPoint along = GetXyDirection(check.degrees / kDegreesPerRadian) * check.half;
    for (INT_PTR i = 0; startEdge < 0 && i + 1 < count; ++i)
    {
      if (GetXyMatchSegAndSeg(points[i], points[i + 1], p1 - along, p1 + along, nullptr, 0.001))
      {
        startEdge = i;
        startA = points[i];
        startB = points[i + 1];
      }
    }
    if (startEdge >= 0)
      break;
  }
  // The far edge: the first other edge that the cable's line meets (the start edge always meets
  // it, at the cable's start).
  const CDPoint direction = (p2 - p1).GetUnitVector();
  CDPoint endA, endB;
  for (INT_PTR i = 0; i + 1 < count; ++i)
  {
    CDPoint meet;
    if (i != startEdge && GetXyMatchSegAndLine(points[i], points[i + 1], p1, direction, &meet))
    {
      endA = points[i];
      endB = points[i + 1];
      r2 = meet;
      break;
    }
  }
  CDPointArray edges;
  for (const CDPoint& p : {startA, startB, endA, endB})
    edges.Add(p);
  CDPointArray sides;
  GetSoilWallSideArray(edges, sides);
  r3 = (startB - startA).GetUnitVector();
  r4 = (sides[3] - sides[2]).GetUnitVector();
}

void CKsarDBTypeStore::GetSoilWallSideArray(CDPointArray points, CDPointArray& result)
{
  CDPoint p[4];
  for (INT_PTR i = 0; i < 4 && i < points.GetSize(); ++i)
    p[i] = points[i];
  // Both edges run the same way, so that their directions agree at the two ends of a member.
  const CDPoint first = p[1] - p[0];
  const CDPoint second = p[3] - p[2];
  if (first.x * second.x + first.y * second.y < 0)
    std::swap(p[2], p[3]);
  result.RemoveAll();
  for (const CDPoint& point : p)
    result.Add(point);
}
