// The analysis model's Add operations for the named cards, each handing its card's fields to the
// positional Add in the order the deck prints them, and the readers of the DAVOR support cards.
#include "Model/TDM_Manager.h"

#include <memory>

void CTDM_Manager::Add(const CSoilCard& c)
{
  AddSoil(c.strName, c.dGammaT, c.dGammaSub, c.dCohesion, c.dPhi, c.dKs);
}

void CTDM_Manager::Add(const CWallSectionCard& c)
{
  // The last argument has no field on the card and is passed as 0.
  AddVWall(c.dBottom, c.dArea, c.dInertia, c.dModulus, c.dSpacing, c.dWidthResisting, c.dWidthLoaded, 0.0);
}

void CTDM_Manager::Add(const CStrutCard& c)
{
  // Any nonzero BOOL is stored as 1; GetStrutCard turns it back with a test against 0.
  AddStrut(c.dDepth, c.dArea, c.dLength, c.dSpacing, c.dPrestress, c.dLossRate, c.dModulus, c.dAngle, c.nKind,
           c.nCatalogue, c.bDeck ? 1 : 0);
}

void CTDM_Manager::Add(const CAnchorCard& c)
{
  // The angle comes third here but eighth for a strut. Both calls pass a run of doubles, so the
  // compiler will not catch a mix-up.
  AddAnchor(c.dDepth, c.dArea, c.dAngle, c.dLength, c.dSpacing, c.dPrestress, c.dLossRate, c.dModulus,
            c.nKind, c.strName);
}

void CTDM_Manager::Add(const CLayerCard& c)
{
  // The layer card's integer is not used.
  AddLayer(c.dTop, c.dBottom, c.dGammaT, c.dN, c.dCohesion, c.dPhi, 0, c.dFriction, c.dKs);
}

void CTDM_Manager::Add(const CExcavWallSectionCard& c)
{
  AddVWall_Excav(c.nKind, c.strName, c.dHeight, c.dWidth, c.dWebThick, c.dFlangeThick, 0.0, c.dSpacing,
                 c.dModulus, c.dArea, c.dInertia, c.dSectionModulus, c.dRadiusX, c.dRadiusY, c.dBottom);
}

void CTDM_Manager::Add(const CExcavAnchorCard& c)
{
  // Depth, spacing, prestress and loss rate are missing here because they belong to the support
  // row, added through CExcavSupportCard.
  AddAnchor_Excav(c.dModulus, c.dArea, c.dLength, c.dAngle, 0.0, 0.0);
  // The positional call takes no kind, so it is set afterwards on the last anchor. This relies on
  // the new anchor being at the end of the list.
  m_arrAnchor[m_arrAnchor.GetSize() - 1]->m_nKind = c.nKind;
}

void CTDM_Manager::Add(const CExcavStrutCard& c)
{
  AddStrut_Excav(c.strName, c.dAngle, c.dModulus, c.dArea, 0.0, c.dLength, 0.0, c.nNumber, c.nKind,
                 c.nCatalogue);
}

void CTDM_Manager::Add(const CExcavSupportCard& c)
{
  // The two zeros fill positions without a card field: one before the installation stage, one
  // after the removal stage.
  AddAnchorStrut_Excav(c.nNumber, c.dDepth, c.dSpacing, c.dPrestress, c.dLossRate, 0.0, c.nInstallStage,
                       c.nRemoveStage, 0.0);
}

void CTDM_Manager::Add(const CExcavStageCard& c)
{
  // The unique_ptr owns the stage while it is being filled; release then hands the raw pointer to
  // the list.
  auto pStage = std::make_unique<CStepData_EXCAV>();
  pStage->m_nNumber1 = c.nStage;
  pStage->m_dExcavation = c.dExcavation;
  // Everything not set here keeps its InitData default. Numbers 3 to 5 are then 0 and the table
  // lists empty, so WriteData prints just the STEP/ line for such a stage.
  pStage->m_nNumber2 = c.nTheory;
  pStage->m_dValue1 = c.dWallFriction;
  m_arrStepEXCAV.Add(pStage.release());
}

CStrutCard CTDM_Manager::GetStrutCard(INT_PTR i) const
{
  // The index is used as it is, so the caller must pass one from 0 to the strut count minus 1.
  const CModelData_Strut& r = *m_arrStrut[i];
  CStrutCard c;
  // The fields are read back in the argument order of Add for CStrutCard; a change to one mapping
  // needs the other changed too.
  c.dDepth = r.m_dValue1;
  c.dArea = r.m_dValue2;
  c.dLength = r.m_dValue3;
  c.dSpacing = r.m_dValue4;
  c.dPrestress = r.m_dValue5;
  c.dLossRate = r.m_dValue6;
  c.dModulus = r.m_dValue7;
  c.dAngle = r.m_dValue8;
  c.nKind = r.m_nKind;
  c.nCatalogue = r.m_nNumber2;
  c.bDeck = r.m_nFlag != 0;
  return c;
}

CAnchorCard CTDM_Manager::GetAnchorCard(INT_PTR i) const
{
  const CModelData_Anchor& r = *m_arrAnchor[i];
  CAnchorCard c;
  c.dDepth = r.m_dValue1;
  c.dArea = r.m_dValue2;
  // Value 3 is the angle and value 8 the modulus, while in a strut value 3 is the length and value
  // 8 the angle.
  c.dAngle = r.m_dValue3;
  c.dLength = r.m_dValue4;
  c.dSpacing = r.m_dValue5;
  c.dPrestress = r.m_dValue6;
  c.dLossRate = r.m_dValue7;
  c.dModulus = r.m_dValue8;
  c.nKind = r.m_nKind;
  c.strName = r.m_strName;
  return c;
}
