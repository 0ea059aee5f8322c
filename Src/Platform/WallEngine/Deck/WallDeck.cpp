// Words of the deck shared by its reader and the writers of the results.
#include "Deck/WallDeck.h"

const char* GetWallMemberWord(WallMemberKind kind)
{
  switch (kind)
  {
  case WallMemberKind::Strut:
    return "STRUT";
  case WallMemberKind::Anchor:
    return "ANCHOR";
  case WallMemberKind::Slab:
    return "SLAB";
  case WallMemberKind::Wall:
    return "WALL";
  }
  return "";
}

CString WallDeckWarning::GetText() const
{
  if (m_nLine <= 0)
    return m_strText;
  CString text;
  text.Format("line %d: %s", m_nLine, m_strText);
  return text;
}
