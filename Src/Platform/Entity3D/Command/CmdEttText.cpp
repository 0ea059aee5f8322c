// The command generator's text.
#include "Command/CmdEttText.h"

#include "Command/CmdEttKinds.h"
#include "Command/TextOutlineSource.h"

#include "Archive.h"
#include "PropertyGrid/PropertyGridItem.h"
#include "Arrays/VectorArray.h"
#include "VxRenderData.h"

#include <algorithm>
#include <cmath>

namespace
{

// Holds a text as a position, a height and two unit directions, and turns it into closed strips
// for drawing. Height and directions change through guarded setters, which grid edits and loading
// use too, so a bad value from either leaves the current one in place. Drawing asks the outline
// source for glyphs first and falls back on a plain box.
constexpr LONG kTextVersion = 0;
// Width of one character as a share of the height.
constexpr double kCharWidth = 0.8;

// The finite test is needed beside the length: an infinite component would still give a length
// above zero.
BOOL IsUsableDirection(const CVector& v)
{
  return IsFiniteVector(v) && v.GetLength() > 0.0;
}

} // namespace

CCmdEttText::CCmdEttText() = default;
CCmdEttText::~CCmdEttText() = default;

VxEttKind CCmdEttText::GetEttKind() const
{
  return kCmdEttKindText;
}

void CCmdEttText::SetHeight(double dHeight)
{
  if (std::isfinite(dHeight) && dHeight > 0.0)
  {
    m_dHeight = dHeight;
    Invalidate();
  }
}

void CCmdEttText::AddOwnProperties(CXTPPropertyGridItem& category)
{
  category.AddChildText(kCmdEttTextPropText, "Text", m_strText);
  category.AddChildDouble(kCmdEttTextPropHeight, "Text Height", m_dHeight, 3);
}

BOOL CCmdEttText::ApplyOwnProperty(const CXTPPropertyGridItem& item)
{
  if (item.GetID() == kCmdEttTextPropText)
  {
    if (m_strText == item.GetValue())
      return FALSE;
    m_strText = item.GetValue();
  }
  else if (item.GetID() == kCmdEttTextPropHeight)
  {
    // SetHeight reports no refusal, so the heights are compared instead. Typing -2 over 3.0 leaves
    // 3.0 and returns FALSE, the same as typing 3.0 again.
    const double dOld = m_dHeight;
    SetHeight(item.GetDouble());
    if (m_dHeight == dOld)
      return FALSE;
  }
  else
    return FALSE;
  Invalidate();
  return TRUE;
}

void CCmdEttText::SetDirections(const CVector& vBase, const CVector& vUp)
{
  // Both directions are taken or neither, so a new baseline is never paired with an old up side.
  if (!IsUsableDirection(vBase) || !IsUsableDirection(vUp))
    return;
  m_vBase = vBase.Normalized();
  m_vUp = vUp.Normalized();
  Invalidate();
}

void CCmdEttText::GetRenderData(CVxRenderData& data) const
{
  CVxEntityObj::GetRenderData(data);
  const TextOutlineSource& source = GetTextOutlineSource();
  const std::vector<CTextOutline> glyphs = source ? source(m_strText) : std::vector<CTextOutline>();
  if (!glyphs.empty())
  {
    // Each outline on the text's plane: x along the baseline, y up, both in heights.
    for (const CTextOutline& outline : glyphs)
    {
      // Outline coordinates are scaled by the height: at height 2, the point (0.5, 1) lies 1 along
      // the baseline and 2 up from m_vPos.
      CVectorArray points;
      for (const CDPoint& p : outline)
        points.Add(m_vPos + m_vBase * (p.x * m_dHeight) + m_vUp * (p.y * m_dHeight));
      data.AddStrip(points, TRUE);
    }
    return;
  }
  // A length of 3 at height 2 gives 3 * 2 * 0.8 = 4.8. An empty text counts as one character, so
  // its box keeps a width.
  const double dLength = std::max(1, m_strText.GetLength()) * m_dHeight * kCharWidth;
  const CVector vAlong = m_vBase * dLength;
  const CVector vUp = m_vUp * m_dHeight;
  CVectorArray box;
  box.Add(m_vPos);
  box.Add(m_vPos + vAlong);
  box.Add(m_vPos + vAlong + vUp);
  box.Add(m_vPos + vUp);
  data.AddStrip(box, TRUE);
}

void CCmdEttText::CopyFrom(const CVxEntityObj& other)
{
  CVxEntityObj::CopyFrom(other);
  // An object of another class passes on just its entity part; the text's own fields stay.
  if (const auto* pOther = dynamic_cast<const CCmdEttText*>(&other))
  {
    m_strText = pOther->m_strText;
    m_dHeight = pOther->m_dHeight;
    m_vPos = pOther->m_vPos;
    m_vBase = pOther->m_vBase;
    m_vUp = pOther->m_vUp;
  }
}

void CCmdEttText::Move(const CVector& v)
{
  m_vPos += v;
  Invalidate();
}

void CCmdEttText::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kTextVersion << m_strText << m_dHeight << m_vPos << m_vBase << m_vUp;
  }
  else
  {
    LONG nVersion = 0;
    ar >> nVersion;
    CheckStoredVersion(ar, nVersion, kTextVersion, "CCmdEttText");
    CString strText;
    double dHeight = 1.0;
    // Read into locals first, so that height and directions pass the setters' checks instead of
    // overwriting the members directly.
    CVector vPos, vBase, vUp;
    ar >> strText >> dHeight >> vPos >> vBase >> vUp;
    m_strText = strText;
    m_vPos = vPos;
    SetHeight(dHeight);
    SetDirections(vBase, vUp);
  }
  CVxEntityObj::Serialize(ar);
}
