// COutDrawingOptionData's stream: the stored fields in stream order behind a version word, one
// list that storing and loading both walk. A load reads into a copy of the record and takes it
// over only when the whole record was read.
#include "Model/OutDrawingOptionData.h"

#include "Archive.h"

#include <type_traits>
#include <utility>

namespace
{

constexpr LONG kRecordVersion = 5;

// Calls visit(&COutDrawingOptionData::member) for every field a stream of that version holds, in
// stream order. Version ledger:
// 0  flag words, scales, table sizes, DXF paths and placements, plan levels
// 1  m_bRotatePlan, m_nRotateWall, m_nRotateBase
// 2  m_bOptionProfile
// 3  m_bDrawKeyStand
// 4  m_bGroutingHatch
// 5  the user settings that used to revert on reload: m_dScaleTogong, m_bDrawByMember, m_dwSteel,
//    the four steel row counts, m_bAddStrutBolt, m_dBraceCutLength
template <class Visit> void ForEachStoredField(LONG version, Visit&& visit)
{
  using C = COutDrawingOptionData;
  // clang-format off
  visit(&C::m_nSpare);            visit(&C::m_dSpare);              visit(&C::m_dwGeneral);
  visit(&C::m_bGeneralSpare);     visit(&C::m_dwDetail);            visit(&C::m_dScaleGeneral);
  visit(&C::m_dScaleStrut);       visit(&C::m_dScaleHwata);         visit(&C::m_dScaleBracket);
  visit(&C::m_dScaleMidPile);     visit(&C::m_dScaleRaker);         visit(&C::m_dScaleTie);
  visit(&C::m_dScaleAnchor);      visit(&C::m_dScaleRockBolt);      visit(&C::m_dScaleSoilNail);
  visit(&C::m_dScaleDetailSpare1); visit(&C::m_dScaleSoilWall);     visit(&C::m_dScaleWeldJoint);
  visit(&C::m_dScaleBoltJoint);   visit(&C::m_dScaleBogeoli);       visit(&C::m_dScaleDetailSpare2);
  visit(&C::m_dScaleDetail);
  visit(&C::m_dScaleGenPlan);     visit(&C::m_dScaleJuPlan);        visit(&C::m_dScaleTelPlan);
  visit(&C::m_dScaleProfile);     visit(&C::m_dScaleGrouting);      visit(&C::m_dScaleKeyPlan);
  visit(&C::m_dScaleSection);     visit(&C::m_dScaleSectionDraw);   visit(&C::m_dScaleSectionDetail);
  visit(&C::m_dScaleSectionDetail2); visit(&C::m_dScaleSectionKeyPlan); visit(&C::m_dwSection);
  visit(&C::m_dScalePileTable);   visit(&C::m_bDrawKey);            visit(&C::m_dScaleGenTable);
  visit(&C::m_dScaleDetailTable); visit(&C::m_dScaleSectionTable);  visit(&C::m_bDrawGround);
  visit(&C::m_bAnchorSimple);     visit(&C::m_nPileTableCols);      visit(&C::m_nAnchorTableRows);
  visit(&C::m_dScaleJuBracing);   visit(&C::m_dScaleBearingBeam);   visit(&C::m_dScaleDetailSpare3);
  visit(&C::m_nTogongPerPage);    visit(&C::m_bTogongKeyPlan);      visit(&C::m_nTogongCount);
  visit(&C::m_bOptionLayer);      visit(&C::m_bDrawProPile);        visit(&C::m_dScaleUBolt);
  visit(&C::m_dScaleSteel);       visit(&C::m_dSteelTableHeight);   visit(&C::m_dwStandard);
  visit(&C::m_dScaleStandard);    visit(&C::m_dScaleStdPlan);       visit(&C::m_dScaleStdSection);
  visit(&C::m_arrDxfPath);        visit(&C::m_arrDxfPos);           visit(&C::m_arrPlanLevel);
  visit(&C::m_nMidPileTableCols); visit(&C::m_dScaleMidPilePlan);   visit(&C::m_bDrawUBolt);
  visit(&C::m_bJongSGr);          visit(&C::m_dScaleLining);        visit(&C::m_dScaleCIP);
  visit(&C::m_dScaleConOrder);
  if (version >= 1)
  {
    visit(&C::m_bRotatePlan);     visit(&C::m_nRotateWall);         visit(&C::m_nRotateBase);
  }
  if (version >= 2)
    visit(&C::m_bOptionProfile);
  if (version >= 3)
    visit(&C::m_bDrawKeyStand);
  if (version >= 4)
    visit(&C::m_bGroutingHatch);
  if (version >= 5)
  {
    visit(&C::m_dScaleTogong);    visit(&C::m_bDrawByMember);       visit(&C::m_dwSteel);
    visit(&C::m_nIndicatorRows);  visit(&C::m_nBujeRows);           visit(&C::m_nJewonRows);
    visit(&C::m_nLengthRows);     visit(&C::m_bAddStrutBolt);       visit(&C::m_dBraceCutLength);
  }
  // clang-format on
}

template <class T> void StreamField(CArchive& ar, T& value)
{
  if (ar.IsStoring())
    ar << value;
  else
    ar >> value;
}

void StreamField(CArchive& ar, CStringArray& list)
{
  list.Serialize(ar);
}

// An int32 count, then x, y, z of each placement. A load brings the list to the stored count
// (new placements at 0, 0, 0, the surplus deleted from the end) before reading the values.
void StreamField(CArchive& ar, COwnedPointerArray<CVector>& list)
{
  if (ar.IsStoring())
  {
    ar << static_cast<LONG>(list.GetSize());
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
      ar << list[i]->x << list[i]->y << list[i]->z;
    return;
  }
  list.Resize(ar.ReadObjectCount(3 * sizeof(double)));
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    ar >> list[i]->x >> list[i]->y >> list[i]->z;
}

// An int32 count, then each value.
void StreamField(CArchive& ar, COwnedPointerArray<double>& list)
{
  if (ar.IsStoring())
  {
    ar << static_cast<LONG>(list.GetSize());
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
      ar << *list[i];
    return;
  }
  list.Resize(ar.ReadObjectCount(sizeof(double)));
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    ar >> *list[i];
}

// The fewest bytes a field takes in the stream.
template <class T> constexpr std::size_t MinFieldBytes(T COutDrawingOptionData::*)
{
  if constexpr (std::is_same_v<T, CStringArray>)
    return sizeof(WORD);
  else if constexpr (std::is_arithmetic_v<T>)
    return sizeof(T);
  else
    return sizeof(LONG);
}

} // namespace

std::size_t COutDrawingOptionData::GetMinStoredBytes()
{
  std::size_t bytes = sizeof(LONG);
  ForEachStoredField(0, [&](auto field) { bytes += MinFieldBytes(field); });
  return bytes;
}

void COutDrawingOptionData::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kRecordVersion;
    ForEachStoredField(kRecordVersion, [&](auto field) { StreamField(ar, this->*field); });
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kRecordVersion, "COutDrawingOptionData");
  // The fields an older version lacks keep the values this record holds.
  COutDrawingOptionData loaded(*this);
  ForEachStoredField(version, [&](auto field) { StreamField(ar, loaded.*field); });
  *this = std::move(loaded);
}
