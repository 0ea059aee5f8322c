// CKsarDrawDoubleStand: the plans of struts, tie cables, stiffeners, bracing and middle piles.
// Its figures come with the later drawing work; it exists so that the entry object always owns its
// seven drawing objects.
#pragma once

class CKsarDBDrawStd;

class CKsarDrawDoubleStand
{
public:
  CKsarDrawDoubleStand() = default;
  CKsarDrawDoubleStand(const CKsarDrawDoubleStand&) = default;
  CKsarDrawDoubleStand& operator=(const CKsarDrawDoubleStand&) = default;
  virtual ~CKsarDrawDoubleStand() = default;

  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned
};
