// CTDM_ResultStep: the results of one analysed stage (nodal table, depth-check values, settlement
// lines) and the reader of one DAVOR stage block.
#pragma once

#include "Arrays.h"
#include "Matrix/DMatrix.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

class CResultLineReader;

class CTDM_ResultStep : public CObject
{
public:
  // Columns of the nodal table.
  static constexpr int COLUMN_COUNT = 9;
  // Nodes read of one stage at most; further node lines are not taken.
  static constexpr int MAX_NODES = 5000;

  CTDM_ResultStep();
  ~CTDM_ResultStep() override;

  // Reads one DAVOR stage from the reader's position up to its limit. With nSettlementOnly 0 the
  // nodal table is filled (one row per node in reading order, nine columns: node number, depth m,
  // earth pressure, displacement mm, a further value, shear force and bending moment with their
  // signs reversed, two further values); with bDepthCheck the active and passive values are taken
  // and "Note" lines do not end the stage. With nSettlementOnly nonzero only the lines of the
  // ground-settlement section are collected. Returns TRUE when the stage ended by one of its
  // closing lines; FALSE when the lines ran out first (the nodal table then stays empty).
  BOOL ReadStepResult(CResultLineReader& ar, int bDepthCheck, LONG nSettlementOnly);

  // Number of nodes (rows of the nodal table).
  int GetNodeCount() const { return m_matResult.m_nRows; }

  LONG m_nStep;         // stage number of the heading, -1 when not given
  double m_dExcavation; // m
  CString m_strTitle;
  CDMatrix m_matResult; // nodes x COLUMN_COUNT
  double m_dActive;
  double m_dPassive;
  CStringArray m_arrSettleText; // ground-settlement lines of the stage (UTF-8)

private:
  BOOL ReadSettlementOnly(CResultLineReader& ar);
};
