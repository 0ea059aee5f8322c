// CKsarDrawSoilWall: the plans of walls, wales, deck, bearing beams, lining boards, grouting and side piles.
// Its figures come with the later drawing work; it exists so that the entry object always owns its
// seven drawing objects.
#pragma once

class CKsarDBDrawStd;

class CKsarDrawSoilWall
{
public:
  CKsarDrawSoilWall() = default;
  CKsarDrawSoilWall(const CKsarDrawSoilWall&) = default;
  CKsarDrawSoilWall& operator=(const CKsarDrawSoilWall&) = default;
  virtual ~CKsarDrawSoilWall() = default;

  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned
};
