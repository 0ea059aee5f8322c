// CDrawKsarDBGeneral: the catalogue section figures (steel sections read from the section database).
// Its figures come with the later drawing work; it exists so that the entry object always owns its
// seven drawing objects.
#pragma once

class CKsarDBDrawStd;

class CDrawKsarDBGeneral
{
public:
  CDrawKsarDBGeneral() = default;
  CDrawKsarDBGeneral(const CDrawKsarDBGeneral&) = default;
  CDrawKsarDBGeneral& operator=(const CDrawKsarDBGeneral&) = default;
  virtual ~CDrawKsarDBGeneral() = default;

  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned
};
