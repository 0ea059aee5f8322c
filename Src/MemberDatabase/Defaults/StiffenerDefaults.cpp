// CKsarDBTypeDefaults: the built-in stiffener, middle-pile and bracing types.
#include "Defaults/KsarDBTypeDefaults.h"

#include <cstdint>

namespace {

constexpr const char* kLargeSection = "H-300x300x10x15";
constexpr const char* kSmallSection = "L-90x90x10x10";
constexpr const char* kChannelSection = "ㄷ-380x100x10.5x16";

// Stiffener lists and their groups.
enum class StiffenerList : std::int32_t
{
  MidPile = 0, // MidPileStiffner: both groups
  Hor = 1,     // StrutStiffHor: the horizontal group
  Ver = 2,     // StrutStiffVer: the vertical group
};

// Stiffener sets.
enum class StiffenerSet : std::int32_t
{
  Big = 0,
  Small = 1,
  CivilSingle = 2,
  CivilDouble = 3,
};

bool HasHorizontal(LONG nList)
{
  return nList != static_cast<LONG>(StiffenerList::Ver);
}

bool HasVertical(LONG nList)
{
  return nList != static_cast<LONG>(StiffenerList::Hor);
}

} // namespace

// ---- stiffeners ------------------------------------------------------------------------------------

void CKsarDBTypeDefaults::MakeTempMidPileStiffner()
{
  MakeTempMidPileStiffner(2);
  GetMidPileStiffner(0)->m_strName = "대형";
  GetMidPileStiffner(1)->m_strName = "소형";
  SetMidPileStiffnerDefault(0);
  SetMidPileStiffnerDefault(1);
}

void CKsarDBTypeDefaults::MakeTempStrutStiffHorDefault()
{
  MakeTempStrutStiffHor(2);
  GetStrutStiffHor(0)->m_strName = "대형";
  GetStrutStiffHor(1)->m_strName = "소형";
  SetStrutStiffHorDefault(0);
  SetStrutStiffHorDefault(1);
}

void CKsarDBTypeDefaults::MakeTempStrutStiffVerDefault()
{
  MakeTempStrutStiffVer(2);
  GetStrutStiffVer(0)->m_strName = "대형";
  GetStrutStiffVer(1)->m_strName = "소형";
  SetStrutStiffVerDefault(0);
  SetStrutStiffVerDefault(1);
}

void CKsarDBTypeDefaults::SetMidPileStiffnerDefault(LONG k)
{
  if (GetMidPileStiffnerSize() == 0)
    MakeTempMidPileStiffner();
  if (k == 0 || k == 1)
    SetStiffenerSet(0, k);
  else
    SetStiffenerExtra(0, k);
}

void CKsarDBTypeDefaults::SetStrutStiffHorDefault(LONG k)
{
  if (GetStrutStiffHorSize() == 0)
    MakeTempStrutStiffHorDefault();
  if (k == 0 || k == 1)
    SetStiffenerSet(1, k);
  else
    SetStiffenerExtra(1, k);
}

void CKsarDBTypeDefaults::SetStrutStiffVerDefault(LONG k)
{
  if (GetStrutStiffVerSize() == 0)
    MakeTempStrutStiffVerDefault();
  if (k == 0 || k == 1)
    SetStiffenerSet(2, k);
  else
    SetStiffenerExtra(2, k);
}

// clang-format off
void CKsarDBTypeDefaults::SetMidPileStiffnerDefaultBig()         { SetStiffenerSet(0, 0); }
void CKsarDBTypeDefaults::SetMidPileStiffnerDefaultSmall()       { SetStiffenerSet(0, 1); }
void CKsarDBTypeDefaults::SetMidPileStiffnerDefaultCivilSingle() { SetStiffenerSet(0, 2); }
void CKsarDBTypeDefaults::SetMidPileStiffnerDefaultCivilDouble() { SetStiffenerSet(0, 3); }
void CKsarDBTypeDefaults::SetMidPileStiffnerDefaultExtra(LONG k) { SetStiffenerExtra(0, k); }
void CKsarDBTypeDefaults::SetStrutStiffHorDefaultBig()           { SetStiffenerSet(1, 0); }
void CKsarDBTypeDefaults::SetStrutStiffHorDefaultSmall()         { SetStiffenerSet(1, 1); }
void CKsarDBTypeDefaults::SetStrutStiffHorDefaultExtra(LONG k)   { SetStiffenerExtra(1, k); }
void CKsarDBTypeDefaults::SetStrutStiffVerDefaultBig()           { SetStiffenerSet(2, 0); }
void CKsarDBTypeDefaults::SetStrutStiffVerDefaultSmall()         { SetStiffenerSet(2, 1); }
void CKsarDBTypeDefaults::SetStrutStiffVerDefaultExtra(LONG k)   { SetStiffenerExtra(2, k); }
// clang-format on

void CKsarDBTypeDefaults::SetStiffenerSet(LONG nList, LONG nSet)
{
  COwnedObArray<CKsarDBStiffener>* lists[] = {&m_arrMidPileStiffner, &m_arrStrutStiffHor,
                                              &m_arrStrutStiffVer};
  // The set's entry number through the clamping rule: a short list has entry 0 receive it.
  CKsarDBStiffener* stiffener = Clamped(*lists[nList], nSet);
  if (!stiffener)
    return;
  stiffener->m_pOwner = m_pOwner;
  const auto set = static_cast<StiffenerSet>(nSet);
  const bool civil = set == StiffenerSet::CivilSingle || set == StiffenerSet::CivilDouble;
  // One group's sections, size choice and spacings.
  auto fill = [&](CDBMatBeam& big, CDBMatBeam& small, LONG& size, double& spaceBig, double& spaceSmall)
  {
    if (set == StiffenerSet::Big)
    {
      SetSection(big, 0, kLargeSection, 0);
      size = 1;
      spaceBig = 8.0;
    }
    else if (set == StiffenerSet::Small)
    {
      SetAngle(small, kSmallSection);
      size = 0;
      spaceSmall = 2.5;
    }
    else
    {
      SetSection(big, 3, kChannelSection, 4);
      SetSection(small, 3, kChannelSection, 4);
      size = 1;
      spaceBig = 8.0;
      spaceSmall = 2.5;
    }
  };
  if (HasHorizontal(nList))
    fill(*stiffener->m_pHorBig, *stiffener->m_pHorSmall, stiffener->m_nHorSize, stiffener->m_dHorSpaceBig,
         stiffener->m_dHorSpaceSmall);
  if (HasVertical(nList))
    fill(*stiffener->m_pVerBig, *stiffener->m_pVerSmall, stiffener->m_nVerSize, stiffener->m_dVerSpaceBig,
         stiffener->m_dVerSpaceSmall);
  // The further section of the small type is the same equal angle, read from its own table.
  if (set == StiffenerSet::Small)
    SetAngle(*stiffener->m_pAngleSub, kSmallSection);
  if (civil)
  {
    stiffener->m_nStiffOpt3 = 0;
    if (set == StiffenerSet::CivilSingle)
      stiffener->m_nStiffOpt2 = 0;
    else
      stiffener->m_nStiffOpt1 = 1;
  }
}

void CKsarDBTypeDefaults::SetStiffenerExtra(LONG nList, LONG k)
{
  COwnedObArray<CKsarDBStiffener>* lists[] = {&m_arrMidPileStiffner, &m_arrStrutStiffHor,
                                              &m_arrStrutStiffVer};
  CKsarDBStiffener* stiffener = lists[nList]->GetAtOrNull(k);
  if (!stiffener)
    return;
  stiffener->m_pOwner = m_pOwner;
  if (stiffener->m_strName.IsEmpty())
    stiffener->m_strName.Format("버팀보 보강재%d", k + 1);
  if (HasHorizontal(nList))
  {
    stiffener->m_nHorSize = 0;
    SetAngle(*stiffener->m_pHorSmall, kSmallSection);
    stiffener->m_dHorSpaceSmall = 2.5;
  }
  if (HasVertical(nList))
  {
    stiffener->m_nVerSize = 0;
    SetAngle(*stiffener->m_pVerSmall, kSmallSection);
    stiffener->m_dVerSpaceSmall = 2.5;
  }
}

// ---- middle piles ----------------------------------------------------------------------------------

void CKsarDBTypeDefaults::MakeTempTMidPileDefault()
{
  MakeTempTMidPile(2);
  GetTMidPile(0)->m_strName = "대형";
  GetTMidPile(1)->m_strName = "소형";
  SetStrutMidPileDefault(0);
  SetStrutMidPileDefault(1);
}

void CKsarDBTypeDefaults::MakeTempLMidPileDefault()
{
  MakeTempLMidPile(2);
  GetLMidPile(0)->m_strName = "대형";
  GetLMidPile(1)->m_strName = "소형";
  SetLMidPileDefault(0);
  SetLMidPileDefault(1);
}

void CKsarDBTypeDefaults::SetStrutMidPileDefault(LONG k)
{
  if (GetTMidPileSize() == 0)
    MakeTempTMidPileDefault();
  if (k == 0 || k == 1)
    SetMidPileSet(0, k);
  else
    SetMidPileExtra(0, k);
}

void CKsarDBTypeDefaults::SetLMidPileDefault(LONG k)
{
  if (GetLMidPileSize() == 0)
    MakeTempLMidPileDefault();
  if (k == 0 || k == 1)
    SetMidPileSet(1, k);
  else
    SetMidPileExtra(1, k);
}

// clang-format off
void CKsarDBTypeDefaults::SetTMidPileDefaultBig()         { SetMidPileSet(0, 0); }
void CKsarDBTypeDefaults::SetTMidPileDefaultSmall()       { SetMidPileSet(0, 1); }
void CKsarDBTypeDefaults::SetTMidPileDefaultExtra(LONG k) { SetMidPileExtra(0, k); }
void CKsarDBTypeDefaults::SetLMidPileDefaultBig()         { SetMidPileSet(1, 0); }
void CKsarDBTypeDefaults::SetLMidPileDefaultSmall()       { SetMidPileSet(1, 1); }
void CKsarDBTypeDefaults::SetLMidPileDefaultExtra(LONG k) { SetMidPileExtra(1, k); }
// clang-format on

void CKsarDBTypeDefaults::SetMidPileSet(LONG nList, LONG nSet)
{
  COwnedObArray<CKsarDBMidPile>& list = nList == 0 ? m_arrTMidPile : m_arrLMidPile;
  CKsarDBMidPile* pile = Clamped(list, nSet);
  if (!pile)
    return;
  pile->m_pOwner = m_pOwner;
  SetSection(*pile->m_pBeam, 0, kLargeSection, 0);
  pile->m_pBeam->m_nWeldingIndex = 2;
  pile->m_nInstallType = 1;
  pile->m_bSubBeam = nSet == 1 ? 1 : 0;
  if (nSet == 1)
    SetAngle(*pile->m_pBeamSub, "L-100x100x10x10");
}

void CKsarDBTypeDefaults::SetMidPileExtra(LONG nList, LONG k)
{
  COwnedObArray<CKsarDBMidPile>& list = nList == 0 ? m_arrTMidPile : m_arrLMidPile;
  CKsarDBMidPile* pile = list.GetAtOrNull(k);
  if (!pile)
    return;
  pile->m_pOwner = m_pOwner;
  if (pile->m_strName.IsEmpty())
    pile->m_strName.Format("중간파일%d", k + 1);
  // The pile's values are those of the section it names.
  SetSection(*pile->m_pBeam, 0, kLargeSection, 0);
  pile->m_pBeam->m_nWeldingIndex = 2;
  pile->m_nInstallType = 1;
  pile->m_bSubBeam = 1;
  SetAngle(*pile->m_pBeamSub, kSmallSection);
}

// ---- bracing ---------------------------------------------------------------------------------------

void CKsarDBTypeDefaults::MakeTempBracingDefault()
{
  MakeTempStrutBracing(2);
  GetStrutBracing(0)->m_strName = "건축 Bracing";
  GetStrutBracing(1)->m_strName = "토목 Bracing";
  SetStrutBracingDefault(0);
  SetStrutBracingDefault(1);
}

void CKsarDBTypeDefaults::MakeTempMidPileBracingDefault()
{
  MakeTempMidPileBracing(1);
  GetMidPileBracing(0)->m_strName = "중간파일 Bracing";
  SetMidPileBracingDefault(0);
}

void CKsarDBTypeDefaults::MakeTempSidePileBracingDefault()
{
  MakeTempSidePileBracing(1);
  GetSidePileBracing(0)->m_strName = "측면파일 Bracing";
  SetSidePileBracingDefault(0);
}

void CKsarDBTypeDefaults::MakeTempBokBracingDefault()
{
  MakeTempBokBracing(1);
  GetBokBracing(0)->m_strName = "주형 Bracing";
  SetBokBracingDefault(0);
}

void CKsarDBTypeDefaults::SetStrutBracingDefault(LONG k)
{
  if (GetStrutBracingSize() == 0)
    MakeTempBracingDefault();
  CKsarDBBracing* bracing = m_arrStrutBracing.GetAtOrNull(k);
  if (!bracing)
    return;
  if (bracing->m_strName.IsEmpty())
    bracing->m_strName.Format("브레이싱%d", k + 1);
  for (CDBMatBeam* section :
       {bracing->m_pSection1.get(), bracing->m_pSection2.get(), bracing->m_pSection3.get()})
    SetSection(*section, 1, kSmallSection, 2);
  bracing->m_nInstall = 2;
  bracing->m_nValue = 0;
}

void CKsarDBTypeDefaults::SetMidPileBracingDefault(LONG k)
{
  if (GetMidPileBracingSize() == 0)
    MakeTempMidPileBracingDefault();
  CKsarDBBracing* bracing = m_arrMidPileBracing.GetAtOrNull(k);
  if (!bracing)
    return;
  if (bracing->m_strName.IsEmpty())
    bracing->m_strName.Format("중간파일 브레이싱%d", k + 1);
  for (CDBMatBeam* section :
       {bracing->m_pSection1.get(), bracing->m_pSection2.get(), bracing->m_pSection3.get()})
    SetSection(*section, 1, kSmallSection, 2);
  bracing->m_nInstall = 2;
  bracing->m_nValue = 2;
}

void CKsarDBTypeDefaults::SetSidePileBracingDefault(LONG k)
{
  if (GetSidePileBracingSize() == 0)
    MakeTempSidePileBracingDefault();
  CKsarDBBracing* bracing = m_arrSidePileBracing.GetAtOrNull(k);
  if (!bracing)
    return;
  if (bracing->m_strName.IsEmpty())
    bracing->m_strName.Format("측면파일 브레이싱%d", k + 1);
  SetSection(*bracing->m_pSection4, 1, "L-100x100x10x10", 2);
  bracing->m_dOffset = 250.0;
}

void CKsarDBTypeDefaults::SetBokBracingDefault(LONG k)
{
  if (GetBokBracingSize() == 0)
    MakeTempBokBracingDefault();
  CKsarDBBracing* bracing = m_arrBokBracing.GetAtOrNull(k);
  if (!bracing)
    return;
  if (bracing->m_strName.IsEmpty())
    bracing->m_strName.Format("브레이싱%d", k + 1);
  SetSection(*bracing->m_pSection5, 1, kSmallSection, 2);
  SetSection(*bracing->m_pSection6, 1, "L-100x100x10x10", 2);
  bracing->m_dSpacing = 2.0;
  bracing->m_dValue = 2.0;
}
