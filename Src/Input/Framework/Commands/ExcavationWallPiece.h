// CSmartPieceExcavationWall: an excavation-wall face (kind 131), the vertical face from the ground
// down to the excavation bottom on which a retaining wall stands. It keeps the key of its wall's
// entity, the key of its grouting entity and the parameters of its vertical division.
#pragma once

#include "SmartEntityPiece.h"

#include "Arrays/NumberArrays.h"

class CKsarObj;

class CSmartPieceExcavationWall : public CSmartEntityPiece
{
public:
  CSmartPieceExcavationWall();

  CString GetRuntimeClassName() const override { return "CSmartPieceExcavationWall"; }
  void CopyFrom(const CVxEntityObj& other) override;
  // 0  wall entity key, grouting entity key, start and direction numbers, offsets
  void Serialize(CArchive& ar) override;

  // The site (not owned), re-linked after a load like the member entities'.
  void SetTempObj(CObject* pSite) { m_pTempObj = pSite; }
  CObject* GetTempObj() const { return m_pTempObj; }

  void SetKeyEttRWall(const CString& strKey) { m_strKeyEttRWall = strKey; }
  const CString& GetKeyEttRWall() const { return m_strKeyEttRWall; }
  void SetKeyEttGrouting(const CString& strKey) { m_strKeyEttGrouting = strKey; }
  const CString& GetKeyEttGrouting() const { return m_strKeyEttGrouting; }

  // Vertical division: the boundary node (1-based) the offsets are measured from, the node that
  // gives their direction, and the offsets (m) of the division points.
  LONG GetDivideStartNo() const { return m_nDivideStartNo; }
  void SetDivideStartNo(LONG n) { m_nDivideStartNo = n; }
  LONG GetDivideDirNo() const { return m_nDivideDirNo; }
  void SetDivideDirNo(LONG n) { m_nDivideDirNo = n; }
  const CDoubleArray& GetDivideDist() const { return m_arrDivideDist; }
  void SetDivideDist(const CDoubleArray& arr) { m_arrDivideDist = arr; }

  // The kind 131, the state bits cleared and the division reset (start 1, direction 2, no offset).
  void Init();
  // Moves every boundary point onto the plane through the first point (the piece's normal) when it
  // lies off it by more than dTol (m); nothing for an invalid piece.
  void SetToFlat(double dTol);
  // The linked wall takes the face: its top edge's ends (points within dTol of the highest
  // elevation) and bottom edge's ends are appended to the site's upper and lower wall-line points,
  // the wall's point indexes name them and its basic points are rebuilt. FALSE without site, wall
  // or a vertical face with both edges.
  BOOL SetDataRWallByCreatebyfaceExcv(double dTol);

private:
  CObject* m_pTempObj = nullptr;
  CString m_strKeyEttRWall;
  CString m_strKeyEttGrouting;
  LONG m_nDivideStartNo = 1;
  LONG m_nDivideDirNo = 2;
  CDoubleArray m_arrDivideDist;
};
