// CKsarDBTypeDefaults: the built-in retaining-wall and mixed-wall types, and keeping the mixed
// walls' components in step with the retaining-wall types.
#include "Defaults/KsarDBTypeDefaults.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Fills the catalogue's retaining-wall types and the mixed walls layered from them. A mixed wall
// holds copies of its component types, not references, so the types must be built before the mixed
// walls. A copy is tied to its type by m_nWallNo, and SetSoilWallSaveMixWall uses that number to
// refresh the copies after a type has changed. The built-in lists are made as a whole, while
// SetSoilWallDefault and SetSoilWallMixDefault set up one entry at a time.
constexpr const char* kSidePile = "H-250x250x9x14";

// A mixed wall of the built-in list.
struct MixedWall
{
  const char* name;
  // Bounds both arrays below: a two-layer row leaves its third component null and its third value
  // 0, so loops must stop at this count.
  LONG layers;
  const char* components[3];
  double values[3];
  LONG planWall;
  LONG opt2; // -1: left as it is
  LONG opt3; // -1: left as it is
};

// clang-format off
constexpr MixedWall kMixedWalls[4] = {
  {"토류판+토류벽",         2, {"토류판", "토류벽"},           {0.0, 500.0},        0, 0,  -1},
  {"토류판+숏크리트",       2, {"토류판", "숏크리트"},         {0.0, -500.0},       2, -1, -1},
  {"C.I.P+토류판",          2, {"C.I.P", "토류판"},            {0.0, -500.0},       0, 1,  -1},
  {"토류판+토류벽+숏크리트", 3, {"토류판", "토류벽", "숏크리트"}, {0.0, 500.0, 500.0}, 0, 0,  2},
};
// clang-format on

// The bars of a concrete wall; the earth wall and the slurry wall name them alike.
template <class Wall>
void SetReinforcement(Wall& wall, double dCover, double dSideCover)
{
  wall.m_dFck = 210.0;
  wall.m_dFy = 3000.0;
  wall.m_dMainDia = 16.0;
  wall.m_dCoverFront = dCover;
  wall.m_dCoverBack = dCover;
  wall.m_dMainCtc = 150.0;
  wall.m_dDistDia = 13.0;
  wall.m_dCoverLeft = dSideCover;
  wall.m_dCoverRight = dSideCover;
  wall.m_dDistCtc = 200.0;
}

} // namespace

void CKsarDBTypeDefaults::MakeTempSoilWallDefault()
{
  // The seven entries must exist before anything below runs, because the later blocks address them
  // by their position in the entries table.
  MakeTempSoilWall(7);
  auto sidePile = [&](CKsarDBRetainingWall& wall, const char* pile)
  {
    SetSection(*wall.m_pBeam, 0, pile, 0);
    wall.m_pBeam->m_nWeldingIndex = 0;
  };
  // clang-format off
  struct Entry { const char* name; LONG sectionKind; double space; double thick; };
  const Entry entries[7] = {
    {"토류판", 0, 2.0, 0.08}, {"토류벽", 0, 2.0, 0.25}, {"숏크리트", 0, 2.0, 0.08}, {"C.I.P", 0, 1.6, 0.4},
    {"S.C.W", 0, 1.8, 0.55},  {"Slurry_Wall", 3, 5.0, 0.6}, {"Sheet Pile", 2, 0.0, 0.0},
  };
  // clang-format on
  for (LONG i = 0; i < 7; ++i)
  {
    CKsarDBRetainingWall& wall = *m_arrSoilWall.GetAt(i);
    wall.m_strName = entries[i].name;
    wall.m_nWallKind = i;
    wall.m_nSectionKind = entries[i].sectionKind;
    wall.m_nWallNo = i;
    // The sheet pile's row holds only placeholders for spacing and thickness; they are not
    // written, so that wall keeps the values it was made with.
    if (i < 6)
    {
      wall.m_dSpace = entries[i].space;
      wall.m_dThick = entries[i].thick;
    }
    // The first four types share one side pile. S.C.W gets a heavier one further down, and the
    // last two get no side pile here.
    if (i < 4)
      sidePile(wall, kSidePile);
  }
  SetReinforcement(*m_arrSoilWall.GetAt(1)->m_pEarthWall, 50.0, 75.0);

  CKsarDBCIP& cip = *m_arrSoilWall.GetAt(3)->m_pCIP;
  cip.m_dFck = 210.0;
  cip.m_dFy = 3000.0;
  cip.m_nRebarType = 0;
  cip.m_nRebarShape = 0;
  cip.m_dMainDia = 25.0;
  cip.m_dCover = 50.0;
  cip.m_dTieDia = 16.0;
  cip.m_dTieCtc = 300.0;

  CKsarDBRetainingWall& scw = *m_arrSoilWall.GetAt(4);
  sidePile(scw, "H-298x201x9x14");
  SetSection(*scw.m_pStressBeam, 0, "H-300x150x6.5x9", 0);

  CKsarDBSlurryWall& slurry = *m_arrSoilWall.GetAt(5)->m_pSlurryWall;
  SetReinforcement(slurry, 100.0, 100.0);
  slurry.m_nDivision = 8;
  slurry.m_nValue = 0;

  CKsarDBRetainingWall& sheet = *m_arrSoilWall.GetAt(6);
  sheet.m_nSheetBoxType = 0;
  *sheet.m_pSheetPile = *SetCalcDataSheetPile("U-400x150x13.1", 0, 0);
  // Set after the record has been copied in, so the copy cannot replace it.
  sheet.m_pSheetPile->m_nBoxType = 0;
}

void CKsarDBTypeDefaults::MakeTempSoilWallMixDefault()
{
  MakeTempSoilWallMix(4);
  const LONG walls = GetSoilWallSize();
  // Declared outside both loops, so the fallback also carries over from one mixed wall to the
  // next. With the seven built-in types, the last row finds types 0, 1 and 2.
  LONG found = 0;
  for (LONG i = 0; i < 4; ++i)
  {
    const MixedWall& row = kMixedWalls[i];
    CKsarDBMixSoilWallDB& mix = *m_arrSoilWallMix.GetAt(i);
    mix.m_strName = row.name;
    mix.m_nLayerCount = row.layers;
    mix.m_strLayer = row.layers == 2 ? "2층" : "3층";
    mix.MakeTempSoilWall(row.layers);
    for (LONG j = 0; j < row.layers; ++j)
    {
      // A name no type has takes the type of the previous search (entry 0 at the start).
      const LONG index = IndexOfName(m_arrSoilWall, row.components[j]);
      if (index >= 0 && index < walls)
        found = index;
      if (const CKsarDBRetainingWall* wall = m_arrSoilWall.GetAtOrNull(found))
        *mix.GetRetainingWall(j) = *wall;
    }
    // One value per component, also when the entry held values before.
    mix.m_arrLayerValue.RemoveAll();
    for (LONG j = 0; j < row.layers; ++j)
      mix.m_arrLayerValue.Add(row.values[j]);
    mix.m_nPlanWallIndex = row.planWall;
    if (row.opt2 >= 0)
      mix.m_nMixOpt2 = row.opt2;
    if (row.opt3 >= 0)
      mix.m_nMixOpt3 = row.opt3;
  }
}

// Resets the fields named below and leaves the others as they were; an index outside the list does
// nothing. The wall always gets a number above all the others, so resetting type 2 of the built-in
// seven gives it 7, and mixed-wall copies that still carry 2 no longer match it.
void CKsarDBTypeDefaults::SetSoilWallDefault(LONG k)
{
  CKsarDBRetainingWall* wall = m_arrSoilWall.GetAtOrNull(k);
  if (!wall)
    return;
  // A new wall's number must not repeat another type's: the mixed walls find their components by it.
  LONG largest = -1;
  // Entry k's own number is left out. Others numbered 0 to 6 give 7, and a list holding only entry
  // k gives 0.
  for (LONG i = 0; i < GetSoilWallSize(); ++i)
  {
    if (i != k)
      largest = std::max(largest, m_arrSoilWall.GetAt(i)->m_nWallNo);
  }
  wall->m_strName.Format("토류판%d", k + 1);
  SetSection(*wall->m_pBeam, 0, kSidePile, 0);
  wall->m_pBeam->m_nWeldingIndex = 0;
  wall->m_dSpace = 2.0;
  wall->m_dThick = 0.08;
  wall->m_nWallKind = 0;
  wall->m_nSectionKind = 0;
  wall->m_nWallNo = largest + 1;
}

void CKsarDBTypeDefaults::SetSoilWallMixDefault(LONG k)
{
  CKsarDBMixSoilWallDB* mix = m_arrSoilWallMix.GetAtOrNull(k);
  if (!mix)
    return;
  mix->m_pOwner = m_pCatalogue;
  mix->m_strName.Format("혼합벽체%d", k + 1);
  mix->m_nLayerCount = 2;
  mix->m_strLayer = "2층";
  mix->MakeTempSoilWall(2);
  auto firstOfKind = [&](LONG nKind) -> const CKsarDBRetainingWall*
  {
    for (LONG i = 0; i < GetSoilWallSize(); ++i)
    {
      if (m_arrSoilWall.GetAt(i)->m_nWallKind == nKind)
        return m_arrSoilWall.GetAt(i);
    }
    return nullptr;
  };
  // Layer 0 prefers the first type of kind 0 and layer 1 the first of kind 1. Without a kind 1
  // type both layers copy the same wall, and without any wall they stay as they were made.
  const CKsarDBRetainingWall* first = firstOfKind(0);
  if (!first)
    first = GetRetainingWall(k, 0);
  const CKsarDBRetainingWall* second = firstOfKind(1);
  if (!second)
    second = first;
  if (first)
    *mix->GetRetainingWall(0) = *first;
  if (second)
    *mix->GetRetainingWall(1) = *second;
  mix->m_arrLayerValue.RemoveAll();
  for (double value : {0.0, 500.0})
    mix->m_arrLayerValue.Add(value);
  mix->m_nPlanWallIndex = 0;
  mix->m_nMixOpt2 = 0;
}

// Run this after editing types, or the mixed walls keep the old data. Editing the type numbered 1,
// for instance, reaches component 1 of built-in mixed walls 0 and 3. A component whose number
// matches no type is left alone.
void CKsarDBTypeDefaults::SetSoilWallSaveMixWall()
{
  for (LONG m = 0; m < GetSoilWallMixSize(); ++m)
  {
    CKsarDBMixSoilWallDB& mix = *m_arrSoilWallMix.GetAt(m);
    for (LONG j = 0; j < mix.GetSoilWallSize(); ++j)
    {
      CKsarDBRetainingWall& component = *mix.GetRetainingWall(j);
      // Read before the inner loop, which overwrites the component. That loop does not stop at a
      // match, so the last type with this number wins.
      const LONG number = component.m_nWallNo;
      for (LONG s = 0; s < GetSoilWallSize(); ++s)
      {
        if (m_arrSoilWall.GetAt(s)->m_nWallNo == number)
          component = *m_arrSoilWall.GetAt(s);
      }
    }
  }
}
