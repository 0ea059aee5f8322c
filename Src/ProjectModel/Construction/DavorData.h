// The stored summary of a wall analysis: one record for the retaining wall, one per strut and one
// per earth anchor, gathered in a summary. Storable records whose values no part of the program
// fills yet; only their number, order and widths are fixed.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "Types.h"

#include <memory>

class CArchive;

class CDavorDataReWall : public CObject
{
public:
  static constexpr int kValues = 7;
  // 0  seven values
  void Serialize(CArchive& ar) override;
  double m_dValue[kValues] = {}; // stored, not read
};

class CDavorDataStrut : public CObject
{
public:
  static constexpr int kValues = 7;
  // 0  seven values, strut number
  void Serialize(CArchive& ar) override;
  double m_dValue[kValues] = {}; // stored, not read
  LONG m_nNumber = 0;
};

class CDavorDataAnchor : public CObject
{
public:
  static constexpr int kValues = 8;
  // 0  eight values, anchor number
  void Serialize(CArchive& ar) override;
  double m_dValue[kValues] = {}; // stored, not read
  LONG m_nNumber = 0;
};

class CDavorDataSummary : public CObject
{
public:
  // A new wall record, no struts or anchors.
  CDavorDataSummary();
  CDavorDataSummary(const CDavorDataSummary&) = delete;
  CDavorDataSummary& operator=(const CDavorDataSummary&) = delete;
  ~CDavorDataSummary() override;

  // 0  wall record, struts (count, then each), anchors (count, then each)
  // Loading reads into a fresh summary and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  std::unique_ptr<CDavorDataReWall> m_pReWall; // owned, never null
  CObArray m_arrStrut;  // CDavorDataStrut*, owned
  CObArray m_arrAnchor; // CDavorDataAnchor*, owned
};
