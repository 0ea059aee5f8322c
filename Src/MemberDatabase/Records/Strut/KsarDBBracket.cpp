// CKsarDBBracket members.
#include "Records/Strut/KsarDBBracket.h"

#include "Archive.h"

namespace {

// Copies and streams a bracket record and derives its section name. Copying assigns into the owned
// records already held, so their addresses stay valid. Loading fills a separate record and moves
// it in at the end, which replaces those owned records, so pointers taken to them earlier dangle
// after a load. GetSectionName covers records whose name was neither copied nor loaded.
constexpr LONG kBracketVersion = 1;

} // namespace

CKsarDBBracket& CKsarDBBracket::operator=(const CKsarDBBracket& src)
{
  if (this == &src)
    return *this;
  *m_pBeam = *src.m_pBeam;
  *m_pPlate = *src.m_pPlate;
  *m_pHwata = *src.m_pHwata;
  m_dBraceLength = src.m_dBraceLength;
  m_dAngle = src.m_dAngle;
  m_nHwataIndex = src.m_nHwataIndex;
  m_nPlateIndex = src.m_nPlateIndex;
  m_nValue2 = src.m_nValue2;
  m_dValue2 = src.m_dValue2;
  m_dValue3 = src.m_dValue3;
  m_bSameAsStrut = src.m_bSameAsStrut;
  m_bHwata = src.m_bHwata;
  m_nValue4 = src.m_nValue4;
  m_bPipe = src.m_bPipe;
  *m_pPipe = *src.m_pPipe;
  *m_pBeam2 = *src.m_pBeam2;
  m_nValue6 = src.m_nValue6;
  m_nValue7 = src.m_nValue7;
  *m_pConnectShear = *src.m_pConnectShear;
  return *this;
}

void CKsarDBBracket::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kBracketVersion;
    m_pBeam->Serialize(ar);
    m_pPlate->Serialize(ar);
    m_pHwata->Serialize(ar);
    // The 0.0 fills a double slot that loading reads into reserved; dropping it, or writing an
    // integer instead, would shift the fields after it.
    ar << m_nHwataIndex << m_nPlateIndex << m_nValue2 << m_bSameAsStrut << m_bHwata << m_dAngle << 0.0 << m_nValue4
       << m_dBraceLength;
    m_pPipe->Serialize(ar);
    ar << m_bPipe << m_dValue2 << m_dValue3;
    m_pBeam2->Serialize(ar);
    ar << m_nValue6 << m_nValue7;
    m_pConnectShear->Serialize(ar);
    ar << m_strName;
    return;
  }
  CKsarDBBracket loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kBracketVersion, "CKsarDBBracket");
  loaded.m_pBeam->Serialize(ar);
  loaded.m_pPlate->Serialize(ar);
  loaded.m_pHwata->Serialize(ar);
  double reserved = 0;
  ar >> loaded.m_nHwataIndex >> loaded.m_nPlateIndex >> loaded.m_nValue2 >> loaded.m_bSameAsStrut >>
      loaded.m_bHwata >> loaded.m_dAngle >> reserved >> loaded.m_nValue4 >> loaded.m_dBraceLength;
  loaded.m_pPipe->Serialize(ar);
  ar >> loaded.m_bPipe >> loaded.m_dValue2 >> loaded.m_dValue3;
  loaded.m_pBeam2->Serialize(ar);
  ar >> loaded.m_nValue6 >> loaded.m_nValue7;
  loaded.m_pConnectShear->Serialize(ar);
  if (version > 0)
    ar >> loaded.m_strName;
  else
    loaded.m_strName = m_strName;
  // The closing move takes the note along with the rest, so without this line a load would reset
  // it to the default text.
  loaded.m_strNote = m_strNote;
  *this = std::move(loaded);
}

CString CKsarDBBracket::GetSectionName() const
{
  if (m_strName.IsEmpty())
    return m_pBeam->m_strName;
  // For "H-300 (new)" the parenthesis is at 6, Left(6) gives "H-300 " with its blank, and
  // TrimRight leaves "H-300".
  const int note = m_strName.Find('(');
  CString name = note < 0 ? m_strName : m_strName.Left(note);
  name.TrimRight();
  return name;
}
