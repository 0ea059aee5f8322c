// The drawing records of a site and the project: a drawing-list row (CKsarContents), a block of
// general notes (CKsarNote) and a drawing held as a canvas (CKsarDxfDrawData).
#pragma once

#include "Skedra/SkedraBase.h"

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

class CArchive;

class CKsarContents : public CObject
{
public:
  CKsarContents() = default;
  CKsarContents(const CKsarContents&) = default;
  CKsarContents& operator=(const CKsarContents&) = default;
  ~CKsarContents() override = default;

  // 0  title, flag, half scale, scale, sheet number, drawing number, remark
  // Loading reads into a fresh row and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // The drawing number of a sheet number: "C-00%d" up to 9, "C-0%d" from 10.
  static CString MakeDrawingNumber(int nSheet);

  CString m_strTitle;
  int m_nFlag = 1;
  double m_dScaleHalf = 0.0;  // n of the scale 1/n; -1 for a sheet without a scale
  double m_dScale = 0.0;      // n of the scale 1/n; -1 for a sheet without a scale
  int m_nSheetNumber = 0;     // from 1
  CString m_strDrawingNumber;
  CString m_strRemark;
};

class CKsarNote : public CObject
{
public:
  // 0  kind, title, lines
  void Serialize(CArchive& ar) override;

  int m_nKind = 0;
  CString m_strTitle; // "NOTE1", "NOTE2" for a site's default notes
  CStringArray m_sArrLine;
};

class CKsarDxfDrawData : public CSkedraBase
{
public:
  CKsarDxfDrawData() = default;
  CKsarDxfDrawData(const CKsarDxfDrawData&) = default;
  CKsarDxfDrawData& operator=(const CKsarDxfDrawData& src);
  ~CKsarDxfDrawData() override = default;

  // 0  the canvas's own stream, then the version word
  void Serialize(CArchive& ar) override;
};
