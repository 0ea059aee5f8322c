// CVxEttBeam: a beam along a line (kind 2) with three numbers (the second its layer number), an
// orientation about its axis and an optional section profile; CVxEttRound, a round solid (rod or
// pipe); CVxEttPlate, a prism between two outlines.
#pragma once

#include "VxEntityObj.h"

#include <vector>

// The section kinds a profile is drawn by; any other kind draws a solid rectangle of its two sizes.
// clang-format off
inline constexpr LONG kVxSectionH             = 0; // two flanges and a web
inline constexpr LONG kVxSectionChannel       = 1; // a web along one side and two flanges
inline constexpr LONG kVxSectionAngle         = 4; // two legs of one thickness
inline constexpr LONG kVxSectionUnequalAngle  = 5;
inline constexpr LONG kVxSectionRectangle     = 2; // a solid rectangle
inline constexpr LONG kVxSectionRound         = 3; // a solid round (an ellipse of width × depth)
// clang-format on

// A section profile as the entity manager hands it to the next beam: a name, the section's kind and
// four sizes, in the manager's length unit.
struct CVxBeamProfile
{
  CString strName;
  LONG nKind = 0;
  double s1 = 0; // width, across the beam
  double s0 = 0; // depth, along the section's up direction
  double s4 = 0; // web thickness; the legs' thickness of an angle
  double s5 = 0; // flange thickness
};
CArchive& operator<<(CArchive& ar, const CVxBeamProfile& p);
CArchive& operator>>(CArchive& ar, CVxBeamProfile& p);

class CVxEttBeam : public CVxEntityObj
{
public:
  CVxEttBeam();
  ~CVxEttBeam() override;

  CString GetRuntimeClassName() const override { return "CVxEttBeam"; }
  VxEttKind GetEttKind() const override { return VxEttKind::Beam; }

  void SetPosition(const CVector& vStt, const CVector& vEnd);
  CVector GetPositionStt() const override { return m_vStt; }
  CVector GetPositionEnd() const override { return m_vEnd; }
  // (cos, sin) of the section's turn about the axis, (0, 1) unturned.
  void SetOrientation(const CDPoint& xy);
  const CDPoint& GetOrientation() const { return m_xyOrient; }
  void SetNumbers(LONG n1, LONG n2, LONG n3);
  LONG GetNumber(int i) const { return m_nNumber[i < 0 || i > 2 ? 0 : i]; }
  // The layer number (the second number).
  LONG GetLayerNumber() const { return m_nNumber[1]; }
  void SetProfile(const CVxBeamProfile& profile);
  BOOL HasProfile() const { return m_bProfile; }
  const CVxBeamProfile& GetProfile() const { return m_profile; }

  // The profile's outline along the axis (an H, a channel, an angle, a round or a solid rectangle
  // of its depth and width); a line without a profile.
  void GetRenderData(CVxRenderData& data) const override;
  void CopyFrom(const CVxEntityObj& other) override;
  void Move(const CVector& v) override;
  // 0  start, end, orientation, three numbers, user data, profile flag and profile
  void Serialize(CArchive& ar) override;

private:
  CVector m_vStt;
  CVector m_vEnd;
  CDPoint m_xyOrient = CDPoint(0, 1);
  LONG m_nNumber[3] = {-1, -1, -1};
  BOOL m_bProfile = FALSE;
  CVxBeamProfile m_profile;
};

class CVxEttRound : public CVxEntityObj
{
public:
  CVxEttRound();
  ~CVxEttRound() override;

  CString GetRuntimeClassName() const override { return "CVxEttRound"; }
  VxEttKind GetEttKind() const override { return VxEttKind::Round; }

  void SetPosition(const CVector& vStt, const CVector& vEnd);
  CVector GetPositionStt() const override { return m_vStt; }
  CVector GetPositionEnd() const override { return m_vEnd; }
  void SetDiameter(double d);
  double GetDiameter() const { return m_dDiameter; }

  // A sixteen-sided prism of the diameter along the axis.
  void GetRenderData(CVxRenderData& data) const override;
  void CopyFrom(const CVxEntityObj& other) override;
  void Move(const CVector& v) override;
  // 0  start, end, diameter, user data
  void Serialize(CArchive& ar) override;

private:
  CVector m_vStt;
  CVector m_vEnd;
  double m_dDiameter = 0;
};

class CVxEttPlate : public CVxEntityObj
{
public:
  CVxEttPlate();
  ~CVxEttPlate() override;

  CString GetRuntimeClassName() const override { return "CVxEttPlate"; }
  VxEttKind GetEttKind() const override { return VxEttKind::Plate; }

  // The outlines of both faces, point for point.
  void SetOutlines(const std::vector<CVector>& a, const std::vector<CVector>& b);
  const std::vector<CVector>& GetOutline(int i) const { return i == 0 ? m_outline[0] : m_outline[1]; }

  void GetRenderData(CVxRenderData& data) const override;
  void CopyFrom(const CVxEntityObj& other) override;
  void Move(const CVector& v) override;
  // 0  both outlines, user data
  void Serialize(CArchive& ar) override;

private:
  std::vector<CVector> m_outline[2];
};
