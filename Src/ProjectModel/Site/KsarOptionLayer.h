// CKsarOptionLayer and CKsarOptionProfile: a named selection with one value per support level (or
// wall or soil group); a value whose integer part is not 0 marks its entry as selected.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/NumberArrays.h"

class CArchive;
class CKsarRetainingWall;

class CKsarOptionSelection : public CObject
{
public:
  CKsarOptionSelection() = default;
  CKsarOptionSelection(const CKsarOptionSelection& src) : CObject(), m_strName(src.m_strName), m_arrLayer(src.m_arrLayer) {}
  CKsarOptionSelection& operator=(const CKsarOptionSelection& src);
  ~CKsarOptionSelection() override = default;

  // 0  name, values
  // Loading reads into a fresh record and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // Empties the name and makes n values of 0.
  void MakeLayer(LONG n);
  // n values: zeros appended or values removed from the end; the name and the rest stay.
  void SetLayer(LONG n);
  // The selected entries numbered from 1, "1,3,4단"; empty when none is selected.
  CString GetLayerString() const;
  CString GetLayerString(CKsarRetainingWall*) const { return CString(); }

  CString m_strName;
  CDoubleArray m_arrLayer;
};

class CKsarOptionLayer : public CKsarOptionSelection
{
};

class CKsarOptionProfile : public CKsarOptionSelection
{
};
