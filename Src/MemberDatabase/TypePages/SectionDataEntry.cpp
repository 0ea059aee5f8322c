// CKsarDBComboLists: the section-data family that adds a section picked in a popup of a
// member-type page to the combo list the page offers, and the push-prevention angle kinds.
#include "TypePages/KsarDBComboLists.h"

namespace {

// The tables of the H-steel picker's five section kinds.
const char* StiffenerTable(LONG nSectionKind)
{
  static const char* const tables[] = {"HSteel", "HSteelPile", "EqualAngles", "UnequalAngles", "Channels"};
  return nSectionKind >= 0 && nSectionKind < 5 ? tables[nSectionKind] : nullptr;
}

// The angle tables by the kind numbering 0 equal, 1 unequal.
const char* AngleTable(LONG nKind)
{
  return nKind == 0 ? "EqualAngles" : nKind == 1 ? "UnequalAngles" : nullptr;
}

// Adds the name of a row picked in the H-steel picker.
void AddPickedSection(CKsarDBComboLists& catalogue, LONG nSectionKind, LONG nID, CStringArray& list)
{
  if (const char* table = StiffenerTable(nSectionKind))
    CKsarDBComboLists::AddComboName(list, catalogue.ReadNameOfID(table, nID, "Field2"));
}

} // namespace

void CKsarDBComboLists::SetDataAddHBeam(LONG nID, LONG nList, int bPipe, int bChannel)
{
  CStringArray* const lists[] = {&m_sArrStrut,   &m_sArrKneeBrace,    &m_sArrRaker,   &m_sArrRakerPile,
                                 &m_sArrBearing, &m_sArrPieceBracket, &m_sArrScwCore, &m_sArrAnchorWale};
  if (nList < 0 || nList >= 8)
    return;
  const char* table = bChannel ? "Channels" : bPipe ? "HighSteelPile" : "HSteel";
  AddNameOfRow(table, nID, "Field2", *lists[nList]);
}

void CKsarDBComboLists::SetDataAddWire(LONG nID)
{
  AddNameOfRow("PSSteelwire", nID, "Field5", m_sArrWire);
}

void CKsarDBComboLists::SetDataAddBeam(LONG nID, LONG nKind)
{
  static const char* const tables[] = {"EqualAngles", "UnequalAngles", "Channels"};
  if (nKind >= 0 && nKind < 3)
    AddNameOfRow(tables[nKind], nID, "Field2", m_sArrConnectShear);
}

void CKsarDBComboLists::SetDataAddJuhyeungBeam(LONG nID, LONG /*nUnused*/, LONG nKind)
{
  static const char* const tables[] = {"HSteel", "ISteel", "Channels"};
  if (nKind >= 0 && nKind < 3)
    AddNameOfRow(tables[nKind], nID, "Field2", m_sArrJuhyeung);
}

void CKsarDBComboLists::SetDataAddJuhyeungBracing(LONG nID, LONG nList, LONG nKind)
{
  if (const char* table = AngleTable(nKind))
    AddNameOfRow(table, nID, "Field2", nList == 0 ? m_sArrBokBracing : m_sArrBokBracing2);
}

void CKsarDBComboLists::SetDataAddSoilWallSidePile(LONG nID, LONG nSectionKind, LONG nWallKind, LONG nBoxKind)
{
  CString name;
  if (nSectionKind == 0)
    name = ReadNameOfID("HSteel", nID, "Field2");
  else if (nSectionKind == 1)
    name = ReadNameOfID("SteelPile", nID, "Field2");
  else if (nSectionKind == 2)
  {
    // The box kind belongs to the type being edited, whatever its position in the list.
    if (CKsarDBRetainingWall* wall = m_arrSoilWall.GetAtOrNull(m_nSelSoilWall))
      wall->m_pSheetPile->m_nBoxType = nBoxKind;
    if (nBoxKind == 0)
      name = ReadNameOfID("SheetPile", nID, "Field3");
    else if (nBoxKind == 1)
      name = ReadNameOfID("SheetPile_AllBoxType", nID, "Field17");
    else if (nBoxKind == 2)
      name = ReadNameOfID("SheetPile_AlternateBoxType", nID, "Field15");
    else
      name = ReadNameOfID("SheetPile_AlternateDoubleBoxTyp", nID, "Field14");
  }
  if (nWallKind >= 0 && nWallKind <= 3)
  {
    AddComboName(m_sArrSidePileH, name);
    AddComboName(m_sArrSidePileScw, name);
  }
  else if (nWallKind == 4)
    AddComboName(m_sArrSidePileScw, name);
  else if (nWallKind == 6)
    AddComboName(m_sArrSidePileSheet, name);
}

void CKsarDBComboLists::SetDataAddBeamTieRod(LONG nID, LONG nKind)
{
  if (nKind == 0)
  {
    AddNameOfRow("TieRod", nID, "Field2", m_sArrTieRod);
    AddNameOfRow("TieRod", nID, "Field20", m_sArrTieRodWaleH);
    AddNameOfRow("TieRod", nID, "Field18", m_sArrTieRodWaleC);
    return;
  }
  if (nKind != 1 && nKind != 2)
    return;
  const CString section = ReadNameOfID(nKind == 1 ? "HSteel" : "Channels", nID, "Field2");
  if (section.IsEmpty())
    return;
  CString wale;
  wale.Format("2%s", section.GetString());
  AddComboName(nKind == 1 ? m_sArrTieRodWaleH : m_sArrTieRodWaleC, wale);
}

void CKsarDBComboLists::SetDataAddStrutStiffHorBig(LONG nSectionKind, LONG nID)
{
  AddPickedSection(*this, nSectionKind, nID, m_sArrStiffHorBig);
}

void CKsarDBComboLists::SetDataAddStrutStiffHorSmall(LONG nSectionKind, LONG nID)
{
  AddPickedSection(*this, nSectionKind, nID, m_sArrStiffHorSmall);
}

void CKsarDBComboLists::SetDataAddStrutStiffVerBig(LONG nSectionKind, LONG nID)
{
  AddPickedSection(*this, nSectionKind, nID, m_sArrStiffVerBig);
}

void CKsarDBComboLists::SetDataAddStrutStiffVerSmall(LONG nSectionKind, LONG nID)
{
  AddPickedSection(*this, nSectionKind, nID, m_sArrStiffVerSmall);
}

void CKsarDBComboLists::SetDataAddStrutStiffMidPile(LONG nSectionKind, LONG nID)
{
  AddPickedSection(*this, nSectionKind, nID, m_sArrTMidPile);
}

void CKsarDBComboLists::SetDataAddLMidPileBracing(LONG nSectionKind, LONG nID)
{
  AddPickedSection(*this, nSectionKind, nID, m_sArrMidPileBracing);
}

void CKsarDBComboLists::SetDataAddSidePileBracing(LONG nSectionKind, LONG nID)
{
  AddPickedSection(*this, nSectionKind, nID, m_sArrSidePileBracing);
}

void CKsarDBComboLists::SetDataAddLMidPile(LONG nSectionKind, LONG nID)
{
  AddPickedSection(*this, nSectionKind, nID, m_sArrLMidPile);
}

void CKsarDBComboLists::SetDataAddStiff(LONG nSectionKind, LONG nID, LONG nList)
{
  CStringArray* const lists[] = {&m_sArrMidPileStiffner, &m_sArrStiffList1,   &m_sArrStrutBracing,
                                 &m_sArrTMidPile,        &m_sArrStiffList4,   &m_sArrStiffList5,
                                 &m_sArrStiffVerBig,     &m_sArrStiffVerSmall};
  if (nList >= 0 && nList < 8)
    AddPickedSection(*this, nSectionKind, nID, *lists[nList]);
}

void CKsarDBComboLists::SetDataAddLBeam_UBolt(LONG nSectionKind, LONG nID)
{
  if (const char* table = AngleTable(nSectionKind - 2))
    AddNameOfRow(table, nID, "Field2", m_sArrUBoltAngle);
}

void CKsarDBComboLists::SetDataAddBearingBeamAnngle(LONG nID, LONG nKind)
{
  if (const char* table = AngleTable(nKind))
    AddNameOfRow(table, nID, "Field2", m_sArrBearingAngle);
}

void CKsarDBComboLists::SetDataAddJuhyeungBeamAnngle(LONG nID, LONG nKind)
{
  if (const char* table = AngleTable(nKind))
    AddNameOfRow(table, nID, "Field2", m_sArrJuhyeungAngle);
}

void CKsarDBComboLists::SetDataSavePushAngle(LONG nStrut, LONG nKind, LONG nID)
{
  if (!m_arrStrut.GetAtOrNull(nStrut) || (nKind != 2 && nKind != 3))
    return;
  const CString name = ReadNameOfID(AngleTable(nKind - 2), nID, "Field2");
  if (name.IsEmpty())
    return;
  for (const CString& held : m_sArrPushAngle)
  {
    if (held == name)
      return;
  }
  // The kinds run parallel to the names; a list read short from a file is padded with "neither".
  while (m_arrPushAngleKind.GetSize() < m_sArrPushAngle.GetSize())
    m_arrPushAngleKind.Add(0);
  m_sArrPushAngle.Add(name);
  m_arrPushAngleKind.Add(nKind - 1);
}

LONG CKsarDBComboLists::GetBeamTypePushAngle(const CDBMatBeam* pSection)
{
  if (!pSection)
    return -1;
  if (m_sArrPushAngle.GetSize() == 0 && m_arrPushAngleKind.GetSize() == 0)
  {
    m_sArrPushAngle.Add("L-100x100x10x10");
    m_arrPushAngleKind.Add(1);
  }
  for (INT_PTR i = 0; i < m_sArrPushAngle.GetSize(); ++i)
  {
    if (m_sArrPushAngle[i] == pSection->m_strName)
      return i < m_arrPushAngleKind.GetSize() ? m_arrPushAngleKind[i] : -1;
  }
  return -1;
}
