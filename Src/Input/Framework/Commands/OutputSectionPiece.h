// CSmartPieceOutputSec: an output-section piece (kind 165), the vertical rectangle of a design section
// placed through the excavation. It keeps the key of its design section and answers the section
// sync's queries: where it meets an excavation-wall face and where a member's segment crosses it.
#pragma once

#include "SmartEntityPiece.h"

class CSmartPieceOutputSec : public CSmartEntityPiece
{
public:
  CSmartPieceOutputSec();

  CString GetRuntimeClassName() const override { return "CSmartPieceOutputSec"; }
  void CopyFrom(const CVxEntityObj& other) override;
  // 0  design-section key, then the piece's part
  void Serialize(CArchive& ar) override;

  // The site (not owned), re-linked after a load like the member entities'.
  void SetTempObj(CObject* pSite) { m_pTempObj = pSite; }
  CObject* GetTempObj() const { return m_pTempObj; }
  // The key of the design section the piece belongs to.
  void SetKeyDataEarthWork(const CString& strKey) { m_strKeyDataEarthWork = strKey; }
  const CString& GetKeyDataEarthWork() const { return m_strKeyDataEarthWork; }

  // TRUE when the piece meets the other planar piece (GetClashPiece within dTol, m); vClash is the
  // upper end of the segment in which they meet.
  BOOL IsClashPiece(const CSmartEntityPiece& other, double dTol, CVector& vClash) const;
  // The outline in which the piece's rectangle cuts the other entity, in order: the meeting segment
  // of another planar piece (its two ends), else the cut of what the entity draws, clipped to the
  // rectangle (ends within dTol, m, joined). Empty when they do not meet.
  void GetClashArrayPiece(CVectorArray& out, const CVxEntityObj& other, double dTol) const;
  // TRUE when the piece's rectangle meets the other entity (a non-empty clash outline).
  BOOL IsClashEntity(const CVxEntityObj& other, double dTol) const;
  // The crossing of the segment (bSegment) or line a-b with the piece, edges within dTol (m) of it
  // included; the normal is the piece's own when it is the zero vector. FALSE when it does not cross.
  BOOL GetCrossToLine(CVector& vOut, const CVector& a, const CVector& b, BOOL bSegment,
                      const CVector& vNormal, BOOL bStrict, double dTol) const;

private:
  CObject* m_pTempObj = nullptr;
  CString m_strKeyDataEarthWork;
};
