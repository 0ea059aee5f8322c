// CKsarLinningBoard: one deck plate (lining board) of a deck, lying between two main girders: its
// four corners, thickness direction, the middles of its girder edges and the girders it rests on.
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays/VectorArray.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

#include "StoredText.h"
#include "String.h"
#include "Types.h"

class CArchive;
class CKsarDBBokgong;

class CKsarLinningBoard : public CKsarSmartData
{
public:
  CKsarLinningBoard() = default;
  ~CKsarLinningBoard() override = default;
  // Base assignment (twin link, own key kept), then every field, the corners as new points.
  CKsarLinningBoard& operator=(const CKsarLinningBoard& src);

  // 1  thickness direction
  // 0  catalogue index, edge middles, girder references, three zeros, text, index, value, deck key,
  //    corners
  void Serialize(CArchive& ar) override;
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  CString GetKeyLinning() const { return m_d.m_strKeyLinning; }
  void SetKeyLinning(const CString& strKey) { m_d.m_strKeyLinning = StorableText(strKey); }
  // Unit upward normal of the board plane.
  CVector GetDirThick() const { return m_d.m_vDirThick; }
  void SetDirThick(const CVector& v) { m_d.m_vDirThick = v; }
  LONG GetIdxDB() const { return m_d.m_nIdxDB; }
  void SetIdxDB(LONG n) { m_d.m_nIdxDB = n; }
  // Middles of the board edges on the first and second girder (m).
  CVector GetMidFirst() const { return m_d.m_vMidFirst; }
  void SetMidFirst(const CVector& v) { m_d.m_vMidFirst = v; }
  CVector GetMidSecond() const { return m_d.m_vMidSecond; }
  void SetMidSecond(const CVector& v) { m_d.m_vMidSecond = v; }
  // (0, number of the first / second main girder).
  CDPoint GetRefFirst() const { return m_d.m_ptRefFirst; }
  void SetRefFirst(const CDPoint& pt) { m_d.m_ptRefFirst = pt; }
  CDPoint GetRefSecond() const { return m_d.m_ptRefSecond; }
  void SetRefSecond(const CDPoint& pt) { m_d.m_ptRefSecond = pt; }
  CVectorArray& GetCorners() { return m_d.m_arrCorner; }
  LONG GetIndex() const { return m_d.m_nIndex; }
  void SetIndex(LONG n) { m_d.m_nIndex = n; }

  // The deck-plate record of the board's catalogue index; null without site, catalogue or record.
  CKsarDBBokgong* GetDBLinning() const;
  // Record width, length and height in m; 0 without a record.
  double GetWidth() const;
  double GetLength() const;
  double GetThick() const;

private:
  struct CData
  {
    CString m_strKeyLinning;
    CVector m_vDirThick;
    CString m_strText;
    LONG m_nIdxDB = 0;
    CVector m_vMidFirst;
    CVector m_vMidSecond;
    CDPoint m_ptRefFirst;
    CDPoint m_ptRefSecond;
    LONG m_nValue = 0;
    CVectorArray m_arrCorner;
    LONG m_nIndex = 0;
  };
  CData m_d;
};
