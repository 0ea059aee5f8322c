// Small records a site keeps: the default state of an input page (CInputDlgRecommend), a grouting
// kind (CTypeGrouting) and a plan polygon of the drawing code (CPolygon, never stored).
#pragma once

#include "Object.h"
#include "Types.h"

#include "Arrays/DPointArray.h"

class CArchive;

class CInputDlgRecommend : public CObject
{
public:
  // 0  page type code, state bits; an old page code is translated to its current code on load
  void Serialize(CArchive& ar) override;
  // The current code of a page code stored by an older program (other codes unchanged).
  static LONG TranslatePageCode(LONG nType);

  LONG m_nVersion = 0;
  LONG m_nType = -1;   // input-page type code
  DWORD m_dwState = 0; // default-state bits of the page
};

class CTypeGrouting : public CObject
{
public:
  // 0  kind
  void Serialize(CArchive& ar) override;

  LONG m_nType = 0;
};

class CPolygon : public CObject
{
public:
  CPolygon() = default;
  CPolygon(const CPolygon& src);
  CPolygon& operator=(const CPolygon& src);
  ~CPolygon() override = default;

  // Polygons are working data of the drawings and are never stored.
  void Serialize(CArchive&) override {}

  // Replaces the points by copies of pts.
  void SetPointArray(const CDPointArray& pts);
  // Empties pts, then appends copies of the polygon's points in order.
  void GetPointArray(CDPointArray& pts) const;

  CDPointArray m_arrPoint; // plan points (m)
};
