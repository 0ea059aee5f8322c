// CConstructionStep: one step of the construction-stage model: its ordered actions, the supports
// it holds, and its kind and switches.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "Types.h"

class CArchive;
class CConstructionOrder;
class CConstructionStand;

class CConstructionStep : public CObject
{
public:
  CConstructionStep() = default;
  CConstructionStep(const CConstructionStep&) = delete;
  ~CConstructionStep() override;
  // The step number and both lists (element by element); nothing else.
  CConstructionStep& operator=(const CConstructionStep& src);

  // 0  number, structure switch, two values, kind, two flags, orders, stands
  // Loading reads into a fresh step and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // A new order appended (negative position) or inserted; owned by the step.
  CConstructionOrder* AddOrder(LONG nPos);
  // The order at an index, or null.
  CConstructionOrder* GetOrder(LONG nIndex) const;
  void RemoveOrder(LONG nIndex);
  LONG GetOrderaSize() const { return static_cast<LONG>(m_arrOrder.GetSize()); }
  CConstructionStand* AddStand(LONG nPos);
  CConstructionStand* GetStand(LONG nIndex) const;
  void RemoveStand(LONG nIndex);
  LONG GetStandSize() const { return static_cast<LONG>(m_arrStand.GetSize()); }

  LONG m_nStep = 0;       // step number
  LONG m_nStructure = 0;  // 1: the step builds structure
  double m_dValue1 = 0.0; // m: levels set by the site's default generator
  double m_dValue2 = 0.0; // m
  LONG m_nStepType = 0;   // 0 structure installed, 1 supports removed, 2 a support installed
  LONG m_nFlag1 = 1;
  LONG m_nFlag2 = 1;

private:
  CObArray m_arrOrder; // CConstructionOrder*, owned, in order
  CObArray m_arrStand; // CConstructionStand*, owned
};
