// CKsarCalcSoilWall: the dispatcher of one governing wall bit: it holds the bit's checks and runs
// the one of the bit's wall type.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CKsarCalcCIP;
class CKsarCalcEarthWall;
class CKsarCalcSCW;
class CKsarCalcSheetPile;
class CKsarCalcSlurryWall;
class CKsarCalcStd;
class CKsarCalcToryoPan;

class CKsarCalcSoilWall : public CObject
{
public:
  // Wall types of the catalogue record.
  static constexpr LONG kTimberLagging = 0;
  static constexpr LONG kEarthWall = 1;
  static constexpr LONG kShotcrete = 2; // no check: nothing is computed or written
  static constexpr LONG kCIP = 3;
  static constexpr LONG kSCW = 4;
  static constexpr LONG kSlurryWall = 5;
  static constexpr LONG kSheetPile = 6;

  CKsarCalcSoilWall();
  CKsarCalcSoilWall(const CKsarCalcSoilWall&) = delete;
  CKsarCalcSoilWall& operator=(const CKsarCalcSoilWall&) = delete;
  ~CKsarCalcSoilWall() override;

  // Copies the owner, bit key and side values into the checks and runs the check of the bit's
  // wall type; every check loses its results first. -1 as the type when the bit has no record.
  void CalculateAll();
  void ResetResults();
  // The wall type of the last run, -1 without a record.
  LONG GetWallType() const { return m_nWallType; }
  // Whether the check of the last run's wall type passes every quantity the wall's verdict judges
  // (lagging: thickness, bending, shear; earth wall and CIP: main rebar, concrete, rebar stress;
  // sheet pile: bending, shear). FALSE for a type without a verdict or without a result.
  BOOL IsPassStress() const;

  CKsarCalcStd* m_pCalcStd = nullptr; // owner, not owned
  LONG m_nSection = 0;
  LONG m_nSideValue = 0;
  LONG m_nSite = 0;
  LONG m_nSide = 0;     // complement of the owner's side flag
  LONG m_nBitOrder = 0; // position among the governing bits
  CString m_strBitKey;
  std::unique_ptr<CKsarCalcToryoPan> m_pCalcToryoPan;
  std::unique_ptr<CKsarCalcEarthWall> m_pCalcEarthWall;
  std::unique_ptr<CKsarCalcCIP> m_pCalcCIP;
  std::unique_ptr<CKsarCalcSheetPile> m_pCalcSheetPile;
  std::unique_ptr<CKsarCalcSCW> m_pCalcSCW;
  std::unique_ptr<CKsarCalcSlurryWall> m_pCalcSlurryWall;

private:
  LONG m_nWallType = -1;
};
