// CKsarPointPairMember: the shared record of the small members that hold only a catalogue index and
// two points (raker piles, middle-pile bracing and stiffeners, side-pile bracing): one stored form
// and one copy of those three fields for all of them.
#pragma once

#include "Member/KsarSmartData.h"

#include "Types.h"
#include "Values/Vector.h"

class CArchive;

class CKsarPointPairMember : public CKsarSmartData
{
public:
  ~CKsarPointPairMember() override = default;

  // 0  catalogue index, start point, end point
  void Serialize(CArchive& ar) override;

  LONG GetIdxDB() const { return m_d.m_nIdxDB; }
  void SetIdxDB(LONG n) { m_d.m_nIdxDB = n; }
  CVector GetPositionStt() const { return m_d.m_vPosStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vPosStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vPosEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vPosEnd = v; }
  CString GetKeySppStep() const { return GetRfKeySppStep(); }

protected:
  explicit CKsarPointPairMember(LONG nIdxDefault) { m_d.m_nIdxDB = nIdxDefault; }
  // The base part (twin link) and the three fields.
  void AssignPointPair(const CKsarPointPairMember& src);

private:
  struct CData
  {
    LONG m_nIdxDB = 0;
    CVector m_vPosStt; // m
    CVector m_vPosEnd; // m
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
};
