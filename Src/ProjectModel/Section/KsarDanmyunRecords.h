// The small records a cross-section holds besides its stands: a buried utility crossing it
// (CKsarDanmyunUtility), a middle zone tied to a support level and a stand (CKsarDanmyunMiddleZone)
// and the value lists that locate its middle piles (CKsarDanmyunMidPile).
#pragma once

#include "Object.h"
#include "StoredText.h"
#include "String.h"
#include "Types.h"

#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"
#include "Values/DPoint.h"

class CArchive;
class CKsarObj;

class CKsarDanmyunUtility : public CObject
{
public:
  // Drawn, no site.
  CKsarDanmyunUtility() = default;
  CKsarDanmyunUtility(const CKsarDanmyunUtility&) = delete;
  CKsarDanmyunUtility& operator=(const CKsarDanmyunUtility&) = delete;
  ~CKsarDanmyunUtility() override = default;

  // 1  draw flag
  // 0  key, polyline
  // Loading reads into a fresh record and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  CString GetKey() const { return m_strKey; }
  void SetKey(const CString& strKey) { m_strKey = StorableText(strKey); }
  // Both copy point by point; the caller's points stay the caller's.
  void SetVectorArray(const CVectorArray& arr) { m_arrPolyline = arr; }
  void GetVectorArray(CVectorArray& arr) const { arr = m_arrPolyline; }
  CKsarObj* GetTempObj() const { return m_pTempObj; }
  // A null site leaves the current one.
  void SetTempObj(CKsarObj* pTempObj)
  {
    if (pTempObj)
      m_pTempObj = pTempObj;
  }
  void SetBoudary(int nBound) { m_nBound = nBound; }
  int GetBound() const { return m_nBound; }
  void SetDraw(int bDraw) { m_bDraw = bDraw; }
  int IsDraw() const { return m_bDraw; }

private:
  CString m_strKey;
  CVectorArray m_arrPolyline;     // the utility's polyline (m)
  CKsarObj* m_pTempObj = nullptr; // the site, not owned, not stored
  int m_nBound = 0;               // boundary flag, not stored
  int m_bDraw = 1;
};

class CKsarDanmyunMiddleZone : public CObject
{
public:
  CKsarDanmyunMiddleZone() = default;
  CKsarDanmyunMiddleZone(const CKsarDanmyunMiddleZone&) = delete;
  CKsarDanmyunMiddleZone& operator=(const CKsarDanmyunMiddleZone&) = delete;
  ~CKsarDanmyunMiddleZone() override = default;

  // A version word 0 (read and ignored), kind, position, keys, start and end points, front flag.
  // Loading reads into a fresh record and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  LONG GetType() const { return m_nType; }
  void SetType(LONG nType) { m_nType = nType; }
  CKsarObj* GetTempObj() const { return m_pTempObj; }
  // A null site leaves the current one.
  void SetTempObj(CKsarObj* pTempObj)
  {
    if (pTempObj)
      m_pTempObj = pTempObj;
  }
  CString GetKey() const { return m_strKey; }
  void SetKey(const CString& strKey) { m_strKey = StorableText(strKey); }
  CString GetStepKey() const { return m_strStepKey; }
  void SetStepKey(const CString& strKey) { m_strStepKey = StorableText(strKey); }
  CString GetStandKey() const { return m_strStandKey; }
  void SetStandKey(const CString& strKey) { m_strStandKey = StorableText(strKey); }
  CDPoint GetXyPos() const { return m_ptXyPos; }
  void SetXyPos(const CDPoint& pt) { m_ptXyPos = pt; }
  CDPoint GetXyStt() const { return m_ptXyStt; }
  void SetXyStt(const CDPoint& pt) { m_ptXyStt = pt; }
  CDPoint GetXyEnd() const { return m_ptXyEnd; }
  void SetXyEnd(const CDPoint& pt) { m_ptXyEnd = pt; }
  int IsFront() const { return m_bFront; }
  void SetFront(int bFront) { m_bFront = bFront; }

private:
  LONG m_nType = 0;
  CKsarObj* m_pTempObj = nullptr; // the site, not owned, not stored
  CString m_strKey;
  CString m_strStepKey;
  CString m_strStandKey;
  CDPoint m_ptXyPos;
  CDPoint m_ptXyStt;
  CDPoint m_ptXyEnd;
  int m_bFront = 0;
};

class CKsarDanmyunMidPile : public CObject
{
public:
  CKsarDanmyunMidPile() = default;
  CKsarDanmyunMidPile(const CKsarDanmyunMidPile&) = default;
  CKsarDanmyunMidPile& operator=(const CKsarDanmyunMidPile&) = default;
  ~CKsarDanmyunMidPile() override = default;

  // A version word 0 (read and ignored), then the five value lists in order.
  // Loading reads into a fresh record and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;
  // Empties the five lists.
  void RemoveData();

  CDoubleArray m_arrIndex;   // indices of the section's middle piles (held as doubles, truncated by readers)
  CDoubleArray m_arrSpacing; // spacing before each middle pile, same order
  CDoubleArray m_arrValue3;
  CDoubleArray m_arrValue4;
  CDoubleArray m_arrValue5;
};
