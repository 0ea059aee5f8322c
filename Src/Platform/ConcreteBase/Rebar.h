// CRebar: one reinforcing bar set of a concrete member. For now a placeholder that the CIP wall
// type owns (two of them); it holds no values yet and stores only its own version word.
#pragma once

#include "Object.h"
#include "Types.h"

class CArchive;

class CRebar : public CObject
{
public:
  CRebar() = default;
  CRebar(const CRebar&) = default;
  CRebar& operator=(const CRebar&) = default;
  ~CRebar() override = default;

  // 0  the version word alone
  void Serialize(CArchive& ar) override;
};
