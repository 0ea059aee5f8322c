// CKsarDrawSingleStand: the plans of rakers, earth anchors, rock bolts and soil nails.
// Its figures come with the later drawing work; it exists so that the entry object always owns its
// seven drawing objects.
#pragma once

class CKsarDBDrawStd;

class CKsarDrawSingleStand
{
public:
  CKsarDrawSingleStand() = default;
  CKsarDrawSingleStand(const CKsarDrawSingleStand&) = default;
  CKsarDrawSingleStand& operator=(const CKsarDrawSingleStand&) = default;
  virtual ~CKsarDrawSingleStand() = default;

  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned
};
