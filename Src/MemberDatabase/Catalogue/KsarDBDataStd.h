// CKsarDBDataStd: the root of the member database that the document owns: the member catalogue,
// the names of the retaining-wall kinds and the project's unit system as the catalogue sees it.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;
class CKsarDBDefault;
class CKsarDoc;

class CKsarDBDataStd
{
public:
  // Creates the catalogue (which opens the section database) and links it to this root.
  CKsarDBDataStd();
  virtual ~CKsarDBDataStd();
  CKsarDBDataStd(const CKsarDBDataStd&) = delete;
  CKsarDBDataStd& operator=(const CKsarDBDataStd&) = delete;

  // 0  the catalogue's stream
  // A stored version above 0 is rejected (CArchiveException) before the catalogue is read.
  void Serialize(CArchive& ar);

  // The retaining-wall kind name of a code 0-6; empty for any other code.
  CString GetStrSoilWall(LONG nKind) const;
  // The code of the first kind name equal to the text ("Slurry_Wall", the catalogue's spelling,
  // is kind 5 as well); 0 when none is.
  LONG GetTypeSoilWall(const CString& strKind) const;

  std::unique_ptr<CKsarDBDefault> m_pDBDefault; // the member catalogue (owned)
  CStringArray m_sArrSoilWallKind;              // "토류판", "토류벽", ... by kind code
  CKsarDoc* m_pDoc = nullptr;                   // the owning document, not owned
  LONG m_nUnitType = 0;                         // the project's unit system: 1 SI, 0 gravitational
};
