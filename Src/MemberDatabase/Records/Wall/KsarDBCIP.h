// CKsarDBCIP: the reinforcement of a CIP wall type: main bar count and arrangement, strengths,
// bar diameters, cover and tie spacing, and the two rebar records of the concrete library.
#pragma once

#include "Rebar.h"

#include "Object.h"
#include "Types.h"

#include <memory>

class CArchive;

class CKsarDBCIP : public CObject
{
public:
  CKsarDBCIP() = default;
  CKsarDBCIP(const CKsarDBCIP&) = delete;
  // Copies the two integers and the seven values; the rebar records stay the target's own.
  CKsarDBCIP& operator=(const CKsarDBCIP& src);
  ~CKsarDBCIP() override = default;

  // 0  Fck, Fy, main diameter, cover, bar count code, tie diameter, tie spacing, arrangement, extra
  void Serialize(CArchive& ar) override;

  // Number of main bars: 4, 6 or 8 for m_nRebarType 0, 1 or 2; 0 for any other code.
  LONG GetCountMainRebar() const;

  std::unique_ptr<CRebar> m_pRebarMain = std::make_unique<CRebar>(); // not copied, not stored
  std::unique_ptr<CRebar> m_pRebarTie = std::make_unique<CRebar>();  // not copied, not stored
  LONG m_nRebarType = 0;  // main bar count: 0 four, 1 six, 2 eight
  LONG m_nRebarShape = 0; // 0 rectangular ("사각형"), 1 circular ("원형")
  double m_dFck = 210;    // in the project's base stress unit
  double m_dFy = 3000;
  double m_dMainDia = 25; // mm
  double m_dCover = 50;   // cover to the tie (the tie circle is D/2 − cover), mm
  double m_dTieDia = 16;  // mm
  double m_dTieCtc = 300; // mm
  double m_dExtra = 100;

private:
  CKsarDBCIP& operator=(CKsarDBCIP&&) noexcept = default;
};
