// The texts of a take-off record: its section text and the work-kind text of its kind code.
#include "Site/TempJewon.h"

#include "TakeOff/TakeOffKinds.h"

#include <algorithm>
#include <iterator>

namespace
{

// The section letter by section type; none for any other type (high-strength pipes included).
const char* SectionPrefix(LONG nType)
{
  switch (nType)
  {
  case 0:
  case 6:
    return "H-";
  case 1:
    return "I-";
  case 2:
  case 3:
    return "L-";
  case 4:
    return "ㄷ-";
  case 5:
    return "U-";
  case 7:
    return "B-";
  default:
    return "";
  }
}

// "H x B x T1 x T2" when every size is positive; "H x B x max(T1, T2)" when one thickness is (sheet
// piles); else empty.
CString GeneralSectionText(const CTempJewon& r)
{
  CString str;
  const char* prefix = SectionPrefix(r.m_nSectionType);
  if (r.m_dJewonB > 0 && r.m_dJewonH > 0 && r.m_dJewonT1 > 0 && r.m_dJewonT2 > 0)
    str.Format("%s%.0fx%.0fx%.0fx%.0f", prefix, r.m_dJewonH, r.m_dJewonB, r.m_dJewonT1, r.m_dJewonT2);
  else if (r.m_dJewonB > 0 && r.m_dJewonH > 0 && (r.m_dJewonT1 > 0 || r.m_dJewonT2 > 0))
    str.Format("%s%.0fx%.0fx%.0f", prefix, r.m_dJewonH, r.m_dJewonB, std::max(r.m_dJewonT1, r.m_dJewonT2));
  return str;
}

} // namespace

CString CTempJewon::GetStringJewon() const
{
  using K = TakeOffKind;
  CString str;
  const auto kind = static_cast<K>(m_nClassBig);
  if (m_nClassBig < 0 || m_nClassBig > static_cast<LONG>(K::GirderBracing))
    return str;
  if ((kind == K::Strut || kind == K::StrutBracket) && m_nSectionType == kTakeOffSectionHighPipe)
    return m_strJewon;
  switch (kind)
  {
  case K::Plate:
    return str;
  case K::Bolt:
    if (m_nSectionType == kTakeOffSectionHighPipe)
      str.Format("O%.0fx%.0f", m_dDiameter, m_dJewonT1);
    else
      str.Format("M%.0fx%.0f", m_dJewonB, m_dJewonH);
    return str;
  case K::UBolt:
    str.Format("Φ%.0f", m_dJewonB);
    return str;
  case K::DeckPlate:
    str.Format("B-%.0fx%.0fx%.0f", m_dPlateL, m_dPlateB, m_dPlateH);
    return str;
  default:
    return GeneralSectionText(*this);
  }
}

CString CTempJewon::GetStringClassBig() const
{
  // clang-format off
  static const char* const kTexts[] = {
    "측면 PILE", "SHEET PILE", "띠장", "RAKER", "RAKER 기초 띠장", "RAKER 기초 PILE", "버팀보",
    "중간 PILE", "수평보강재", "수직보강재", "H-BRACING", "V-BRACING", "ㄷ-CHANNEL", "PLATE",
    "BOLT&NUT", "U형 BOLT&NUT", "복공판", "주형", "주형받침보", "주형보 토류용 앵글", "까치발",
    "복공용 중간파일", "복공중앙부 주형보 브레이싱"};
  // clang-format on
  if (m_nClassBig < 0 || m_nClassBig >= static_cast<LONG>(std::size(kTexts)))
    return CString();
  if (m_nClassBig == static_cast<LONG>(TakeOffKind::Strut) && m_nSectionType == kTakeOffSectionHighPipe)
    return CString("고강도 강관버팀보");
  return CString(kTexts[m_nClassBig]);
}
