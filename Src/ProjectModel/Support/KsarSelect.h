// CKsarSelect and CKsarSupportingStepPlane: small records of a site with their own stored form:
// one pick record of the plan view's pick lists, and the plane of a support level.
#pragma once

#include "Object.h"
#include "Types.h"
#include "Values/Vector.h"

class CArchive;
class CKsarSppStep;

class CKsarSelect : public CObject
{
public:
  CKsarSelect() = default;
  ~CKsarSelect() override = default;

  // 0  four doubles, an int, four ints, two points; the other fields are not stored
  void Serialize(CArchive& ar) override;

  BOOL IsSelected() const { return m_nFlag[0]; }
  void SetSelected(BOOL b) { m_nFlag[0] = b; }
  // The record under the cursor.
  BOOL IsClose() const { return m_nFlag[1]; }
  void SetClose(BOOL b) { m_nFlag[1] = b; }
  // 2 stiffener, 3 middle pile, other kinds for stands.
  int GetKind() const { return m_nKind; }
  void SetKind(int n) { m_nKind = n; }
  // 1 for the first of the two picked lines.
  BOOL IsFirstLine() const { return m_bFirstLine; }
  void SetFirstLine(BOOL b) { m_bFirstLine = b; }

  double m_dValue[4] = {0.0, 0.0, 0.0, 0.0}; // stored, not read
  int m_nFlag[2] = {0, 0}; // selected, close (not stored)
  int m_nKind = 0;
  double m_dWork[4] = {0.0, 0.0, 0.0, 0.0}; // not stored
  BOOL m_bFirstLine = 1;                    // not stored
  int m_nValue[4] = {0, 0, 0, 0};
  int m_nIndex = -1; // not stored
  CVector m_vPoint1; // plan points of the picked line, m
  CVector m_vPoint2;
};

class CKsarSupportingStepPlane : public CObject
{
public:
  CKsarSupportingStepPlane() = default;
  // Does not touch the linked level.
  ~CKsarSupportingStepPlane() override = default;
  CKsarSupportingStepPlane(const CKsarSupportingStepPlane&) = delete;
  // Elevation and offset; the other plane's linked level is assigned into this plane's linked
  // level when both planes have one (otherwise the link is left as it is).
  CKsarSupportingStepPlane& operator=(const CKsarSupportingStepPlane& src);

  // 0  elevation, offset
  void Serialize(CArchive& ar) override;

  double GetElev() const { return m_dElev; }
  void SetElev(double d) { m_dElev = d; }
  double GetOffset() const { return m_dOffset; }
  void SetOffset(double d) { m_dOffset = d; }
  CKsarSppStep* GetSppStep() const { return m_pSppStep; }
  void SetSppStep(CKsarSppStep* p) { m_pSppStep = p; }

private:
  double m_dElev = 0.0;               // stored, not read
  double m_dOffset = 0.0;             // stored, not read
  CKsarSppStep* m_pSppStep = nullptr; // not owned, not stored
};
