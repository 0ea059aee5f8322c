// The beam, round and plate entities: geometry, render data, copies, moves and streams.
#include "VxEttBeam.h"

#include "Archive.h"
#include "VxPrism.h"
#include "VxRenderData.h"

#include <cmath>
#include <numbers>

namespace
{
// Turns beams, rounds and plates into prisms between two matching outlines, or a beam without a
// usable section into a line. The geometry stays in the members and is worked out afresh in
// GetRenderData, so setters only store values and mark the display list stale. Copies, render data
// and streams run the base class's part first and then add their own. Each stream has its own
// version number after the base part.
constexpr LONG kBeamVersion = 0;
constexpr LONG kRoundVersion = 0;
constexpr LONG kPlateVersion = 0;
// Shared by round profiles and CVxEttRound: one corner every 22.5 degrees.
constexpr int kRoundSides = 16;

// The base stream does not hold the two user numbers, so each class here writes them itself, at
// the same place in the record where LoadUserData reads them.
void StoreUserData(CArchive& ar, const CVxEntityObj& ett)
{
  LONG a = 0, b = 0;
  ett.GetUserData(a, b);
  ar << a << b;
}

void LoadUserData(CArchive& ar, CVxEntityObj& ett)
{
  LONG a = 0, b = 0;
  ar >> a >> b;
  ett.SetUserData(a, b);
}

// The point count goes ahead of the points so that LoadOutline can size its vector before reading;
// an empty outline is stored as a zero count.
void StoreOutline(CArchive& ar, const std::vector<CVector>& pts)
{
  ar << static_cast<LONG>(pts.size());
  for (const CVector& p : pts)
    ar << p;
}

std::vector<CVector> LoadOutline(CArchive& ar)
{
  const LONG n = ar.ReadObjectCount(24);
  std::vector<CVector> pts(static_cast<std::size_t>(n));
  for (CVector& p : pts)
    ar >> p;
  return pts;
}
// One rectangle of a profile: x across the beam (width), y along the section's up direction.
struct ProfileBox
{
  double x0, x1, y0, y1;
};

// The rectangles that make up the profile, centred on its bounding box. Thicknesses that are not
// positive or do not fit the profile draw the whole bounding box.
std::vector<ProfileBox> GetProfileBoxes(const CVxBeamProfile& p)
{
  // b and h are half sizes because the boxes lie around the origin; tw and tf stay full
  // thicknesses.
  const double b = p.s1 / 2, h = p.s0 / 2, tw = p.s4, tf = p.s5;
  const ProfileBox whole{-b, b, -h, h};
  switch (p.nKind)
  {
  case kVxSectionH:
    // Equality is refused too: a depth of 0.2 with flanges of 0.1 would leave the web no height,
    // so the whole box is drawn.
    if (tw <= 0 || tf <= 0 || tw >= p.s1 || 2 * tf >= p.s0)
      return {whole};
    // The boxes meet without overlapping. With width 0.2, depth 0.4, web 0.01 and flanges 0.02,
    // the flanges take y 0.18 to 0.2 and -0.2 to -0.18, and the web takes x -0.005 to 0.005
    // between y -0.18 and 0.18.
    return {{-b, b, h - tf, h}, {-b, b, -h, -h + tf}, {-tw / 2, tw / 2, -h + tf, h - tf}};
  case kVxSectionChannel:
    if (tw <= 0 || tf <= 0 || tw >= p.s1 || 2 * tf >= p.s0)
      return {whole};
    return {{-b, b, h - tf, h}, {-b, b, -h, -h + tf}, {-b, -b + tw, -h + tf, h - tf}};
  case kVxSectionAngle:
  case kVxSectionUnequalAngle:
    // Both legs have the thickness tw, so it must be less than the width and the depth; tf plays
    // no part.
    if (tw <= 0 || tw >= p.s1 || tw >= p.s0)
      return {whole};
    // The upright leg starts on top of the flat one, so their corner is covered once. With width
    // 0.1, depth 0.15 and thickness 0.01, the upright spans y -0.065 to 0.075 and the flat leg y
    // -0.075 to -0.065.
    return {{-b, -b + tw, -h + tw, h}, {-b, b, -h, -h + tw}};
  default:
    return {whole};
  }
}
} // namespace

CArchive& operator<<(CArchive& ar, const CVxBeamProfile& p)
{
  return ar << p.strName << p.nKind << p.s1 << p.s0 << p.s4 << p.s5;
}

CArchive& operator>>(CArchive& ar, CVxBeamProfile& p)
{
  return ar >> p.strName >> p.nKind >> p.s1 >> p.s0 >> p.s4 >> p.s5;
}

// --- beam ------------------------------------------------------------------------------------------

CVxEttBeam::CVxEttBeam() = default;

CVxEttBeam::~CVxEttBeam() = default;

void CVxEttBeam::SetPosition(const CVector& vStt, const CVector& vEnd)
{
  m_vStt = vStt;
  m_vEnd = vEnd;
  Invalidate();
}

void CVxEttBeam::SetOrientation(const CDPoint& xy)
{
  m_xyOrient = xy;
  Invalidate();
}

// The numbers do not enter the render data, so the display list stays valid.
void CVxEttBeam::SetNumbers(LONG n1, LONG n2, LONG n3)
{
  m_nNumber[0] = n1;
  m_nNumber[1] = n2;
  m_nNumber[2] = n3;
}

void CVxEttBeam::SetProfile(const CVxBeamProfile& profile)
{
  m_profile = profile;
  // No setter clears this flag again; only a copy or a load can return the beam to a plain line.
  m_bProfile = TRUE;
  Invalidate();
}

void CVxEttBeam::GetRenderData(CVxRenderData& data) const
{
  CVxEntityObj::GetRenderData(data);
  CVector u, v;
  // The line also stands in when GetAxisFrame yields no frame for a beam that has a profile.
  if (!m_bProfile || !GetAxisFrame(m_vStt, m_vEnd, m_xyOrient, u, v))
  {
    data.AddLine(m_vStt, m_vEnd);
    return;
  }
  if (m_profile.nKind == kVxSectionRound)
  {
    std::vector<CVector> a, e;
    for (int i = 0; i < kRoundSides; ++i)
    {
      const double t = 2 * std::numbers::pi * i / kRoundSides;
      // The width runs along v and the depth along u: i = 0 gives s1 / 2 along v, i = 4 (90
      // degrees) gives s0 / 2 along u.
      const CVector c = v * (m_profile.s1 / 2 * std::cos(t)) + u * (m_profile.s0 / 2 * std::sin(t));
      a.push_back(m_vStt + c);
      e.push_back(m_vEnd + c);
    }
    AddPrism(data, a, e);
    return;
  }
  for (const ProfileBox& box : GetProfileBoxes(m_profile))
  {
    // The corners go round the rectangle in order, not row by row; otherwise the outline would
    // cross itself.
    const CVector corner[4] = {v * box.x0 + u * box.y0, v * box.x1 + u * box.y0, v * box.x1 + u * box.y1,
                               v * box.x0 + u * box.y1};
    std::vector<CVector> a, e;
    for (const CVector& c : corner)
    {
      a.push_back(m_vStt + c);
      e.push_back(m_vEnd + c);
    }
    AddPrism(data, a, e);
  }
}

void CVxEttBeam::CopyFrom(const CVxEntityObj& other)
{
  CVxEntityObj::CopyFrom(other);
  const auto* beam = dynamic_cast<const CVxEttBeam*>(&other);
  // From an entity of another class only the base properties are taken. The base call has already
  // marked the display list stale, so the assignments below need no Invalidate of their own.
  if (!beam || beam == this)
    return;
  m_vStt = beam->m_vStt;
  m_vEnd = beam->m_vEnd;
  m_xyOrient = beam->m_xyOrient;
  std::copy(std::begin(beam->m_nNumber), std::end(beam->m_nNumber), m_nNumber);
  m_bProfile = beam->m_bProfile;
  m_profile = beam->m_profile;
}

void CVxEttBeam::Move(const CVector& v)
{
  m_vStt += v;
  m_vEnd += v;
  Invalidate();
}

void CVxEttBeam::Serialize(CArchive& ar)
{
  CVxEntityObj::Serialize(ar);
  if (ar.IsStoring())
  {
    ar << kBeamVersion << m_vStt << m_vEnd << m_xyOrient.x << m_xyOrient.y;
    ar << m_nNumber[0] << m_nNumber[1] << m_nNumber[2];
    StoreUserData(ar, *this);
    // The profile is written even when the flag is FALSE, so the record has the same fields either
    // way and loading needs no branch.
    ar << m_bProfile << m_profile;
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kBeamVersion, "CVxEttBeam");
  ar >> m_vStt >> m_vEnd >> m_xyOrient.x >> m_xyOrient.y;
  ar >> m_nNumber[0] >> m_nNumber[1] >> m_nNumber[2];
  LoadUserData(ar, *this);
  ar >> m_bProfile >> m_profile;
  Invalidate();
}

// --- round solid -----------------------------------------------------------------------------------

CVxEttRound::CVxEttRound() = default;

CVxEttRound::~CVxEttRound() = default;

void CVxEttRound::SetPosition(const CVector& vStt, const CVector& vEnd)
{
  m_vStt = vStt;
  m_vEnd = vEnd;
  Invalidate();
}

void CVxEttRound::SetDiameter(double d)
{
  m_dDiameter = d;
  Invalidate();
}

void CVxEttRound::GetRenderData(CVxRenderData& data) const
{
  CVxEntityObj::GetRenderData(data);
  CVector u, v;
  // Without a frame nothing is drawn, unlike the beam with its line. The orientation is fixed at
  // (0, 1), unturned, as a round has none of its own.
  if (!GetAxisFrame(m_vStt, m_vEnd, CDPoint(0, 1), u, v))
    return;
  AddPrism(data, MakeRing(m_vStt, u, v, m_dDiameter / 2, kRoundSides),
           MakeRing(m_vEnd, u, v, m_dDiameter / 2, kRoundSides));
}

void CVxEttRound::CopyFrom(const CVxEntityObj& other)
{
  CVxEntityObj::CopyFrom(other);
  const auto* round = dynamic_cast<const CVxEttRound*>(&other);
  if (!round || round == this)
    return;
  m_vStt = round->m_vStt;
  m_vEnd = round->m_vEnd;
  m_dDiameter = round->m_dDiameter;
}

void CVxEttRound::Move(const CVector& v)
{
  m_vStt += v;
  m_vEnd += v;
  Invalidate();
}

void CVxEttRound::Serialize(CArchive& ar)
{
  CVxEntityObj::Serialize(ar);
  if (ar.IsStoring())
  {
    ar << kRoundVersion << m_vStt << m_vEnd << m_dDiameter;
    StoreUserData(ar, *this);
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kRoundVersion, "CVxEttRound");
  ar >> m_vStt >> m_vEnd >> m_dDiameter;
  LoadUserData(ar, *this);
  Invalidate();
}

// --- plate -----------------------------------------------------------------------------------------

CVxEttPlate::CVxEttPlate() = default;

CVxEttPlate::~CVxEttPlate() = default;

void CVxEttPlate::SetOutlines(const std::vector<CVector>& a, const std::vector<CVector>& b)
{
  m_outline[0] = a;
  m_outline[1] = b;
  Invalidate();
}

void CVxEttPlate::GetRenderData(CVxRenderData& data) const
{
  CVxEntityObj::GetRenderData(data);
  AddPrism(data, m_outline[0], m_outline[1]);
}

void CVxEttPlate::CopyFrom(const CVxEntityObj& other)
{
  CVxEntityObj::CopyFrom(other);
  const auto* plate = dynamic_cast<const CVxEttPlate*>(&other);
  if (!plate || plate == this)
    return;
  m_outline[0] = plate->m_outline[0];
  m_outline[1] = plate->m_outline[1];
}

void CVxEttPlate::Move(const CVector& v)
{
  // Both outlines shift by the same vector, which keeps the plate's thickness and the pairing of
  // its points.
  for (std::vector<CVector>& outline : m_outline)
    for (CVector& p : outline)
      p += v;
  Invalidate();
}

void CVxEttPlate::Serialize(CArchive& ar)
{
  CVxEntityObj::Serialize(ar);
  if (ar.IsStoring())
  {
    ar << kPlateVersion;
    StoreOutline(ar, m_outline[0]);
    StoreOutline(ar, m_outline[1]);
    StoreUserData(ar, *this);
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kPlateVersion, "CVxEttPlate");
  // Both outlines are read into locals and replace the members only after the user numbers are in,
  // so a read that throws leaves the old pair together.
  std::vector<CVector> a = LoadOutline(ar);
  std::vector<CVector> b = LoadOutline(ar);
  LoadUserData(ar, *this);
  m_outline[0] = std::move(a);
  m_outline[1] = std::move(b);
  Invalidate();
}
