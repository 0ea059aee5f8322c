// The DAVOR keyword deck of the analysis model: model data (project, unit, soils, profile, wall
// sections, supports, slabs, walls, gap, control values) and the stage cards. The wall-section and
// permanent-wall writers serve the EXCAV deck as well, choosing by the solver.
#include "Model/TDM_Manager.h"

#include "InputDeck/DeckText.h"

namespace
{

// The keyword of the first row of a block, blanks of the given width on the later rows.
const char* RowLabel(INT_PTR i, const char* first, const char* later)
{
  return i == 0 ? first : later;
}

// Five blanks take the place of a five-letter keyword such as STRUT or VWALL, so the numbers of
// the later rows stand under the number of the first.
constexpr const char* kFiveBlanks = "     ";

// The strut and anchor blocks: one line of values 1-8 per record, then a blank line.
template <class RECORD>
void WriteSupportRows(CStdioFile* pFile, const CTypedPtrArray<CObArray, RECORD*>& list, const char* label)
{
  // An empty list leaves the deck untouched: neither the keyword nor the closing blank line is
  // written.
  if (list.IsEmpty())
    return;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    const RECORD* p = list[i];
    // The record number is its place in the list counted from 1, not a stored value, so reordering
    // the list renumbers the supports. Value 2 gets seven decimals because a small figure would be
    // lost otherwise: 0.0001234 survives here but would become 0.000 under %.3f.
    WriteDeckFormat(pFile, "%s   %2d  %.3f %.7f %.3f %.3f %.2f %.2f %.2f %.2f\n",
                    RowLabel(i, label, kFiveBlanks), static_cast<LONG>(i + 1), p->m_dValue1, p->m_dValue2,
                    p->m_dValue3, p->m_dValue4, p->m_dValue5, p->m_dValue6, p->m_dValue7, p->m_dValue8);
  }
  WriteDeckText(pFile, "\n");
}

} // namespace

// Block order is fixed by the sequence of calls. The block writers return without output when
// their list is empty or their flag is off, so an incomplete model gives a shorter deck and no
// error. The stage cards are not part of this; WriteStepData adds them.
void CTDM_Manager::WriteModelData(CStdioFile* pFile) const
{
  WriteDeckFormat(pFile, "PROJECT    %s\n", m_strTitle);
  WriteDeckText(pFile, "\n");
  WriteDeckFormat(pFile, "UNIT       %s\n", m_nUnit == 0 ? "m" : "SI");
  WriteDeckText(pFile, "\n");
  WriteData_Soil(pFile);
  WriteData_Profile(pFile);
  WriteData_VWall(pFile);
  WriteData_Strut(pFile);
  WriteData_Anchor(pFile);
  WriteData_Slab(pFile);
  WriteData_Wall(pFile);
  WriteData_Gap(pFile);
  WriteDeckFormat(pFile, "DIVISION       %.2f\n", m_dDivision);
  WriteDeckText(pFile, "\n");
  // Zero or a negative value means no MINKS line at all, which differs from writing a zero.
  if (m_dMinKs > 0)
  {
    WriteDeckFormat(pFile, "MINKS       %.2f\n", m_dMinKs);
    WriteDeckText(pFile, "\n");
  }
  if (m_bPointPlusAll)
    WriteDeckText(pFile, "POINT  PLUS  ALL\n\n");
  if (m_bNoEcho)
    WriteDeckText(pFile, "NO - ECHO\n\n");
  WriteDeckFormat(pFile, "OUTPUT       %d\n", m_nOutput);
  WriteDeckText(pFile, "\n");
}

void CTDM_Manager::WriteData_Soil(CStdioFile* pFile) const
{
  if (m_arrSoil.IsEmpty())
    return;
  for (INT_PTR i = 0; i < m_arrSoil.GetSize(); ++i)
  {
    const CModelData_Soil* p = m_arrSoil[i];
    const LONG number = static_cast<LONG>(i + 1);
    // The seven characters before the number are the keyword with its spacing on the first soil
    // and blanks on the later ones. The number written here is what the PROFILE rows refer to.
    if (i == 0)
      WriteDeckFormat(pFile, "SOIL   %2d   %s\n", number, p->m_strName);
    else
      WriteDeckFormat(pFile, "       %2d   %s\n", number, p->m_strName);
    WriteDeckFormat(pFile, "           %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", p->m_dValue1, p->m_dValue2,
                    p->m_dValue3, p->m_dValue4, p->m_dValue5, p->m_dValue6, p->m_dValue7, p->m_dValue8);
  }
  WriteDeckText(pFile, "\n");
}

void CTDM_Manager::WriteData_Profile(CStdioFile* pFile) const
{
  if (m_arrProfile.IsEmpty())
    return;
  for (INT_PTR i = 0; i < m_arrProfile.GetSize(); ++i)
  {
    const CModelData_Profile* p = m_arrProfile[i];
    // Layer and soil indexes are stored from 0 and written from 1. A stored soil index of 0
    // becomes 1, the number WriteData_Soil gives the first soil, so both writers must keep the
    // same offset.
    WriteDeckFormat(pFile, "%s  %2d %5.2f %2d %2d\n", RowLabel(i, "PROFILE", "       "), p->m_nLayer + 1,
                    p->m_dDepth, p->m_nSoil1 + 1, p->m_nSoil2 + 1);
  }
  WriteDeckText(pFile, "\n");
}

void CTDM_Manager::WriteData_VWall(CStdioFile* pFile) const
{
  if (m_arrVWall.IsEmpty())
    return;
  // Both solvers share the record list but not the layout. The EXCAV branch puts the section count
  // on its heading line and returns before the closing blank line of the DAVOR form.
  if (m_nSolver == kSolverExcav)
  {
    // EXCAV: the HPILE card, each section on two lines.
    WriteDeckFormat(pFile, "HPILE/    %5d\n", static_cast<LONG>(m_arrVWall.GetSize()));
    for (INT_PTR i = 0; i < m_arrVWall.GetSize(); ++i)
    {
      const CModelData_VWall* p = m_arrVWall[i];
      // A name given by the user wins over the default for the kind. The label is printed through
      // a plain %s, so its length decides where the numbers after it start; the defaults are
      // padded to 15 characters for that reason, and a new one needs the same width.
      CString label = p->m_strName;
      if (label.IsEmpty())
      {
        switch (p->m_nKind)
        {
        case 1:
          label = "   H-PILE      ";
          break;
        case 2:
          label = "   RAIL        ";
          break;
        case 3:
        case 5:
          label = "   CONC        ";
          break;
        case 4:
          label = "   SHEET PILE  ";
          break;
        default:
          break;
        }
      }
      // EXCAV values and the values shared with DAVOR are mixed across the two lines: this one
      // closes with m_dValue5, and the next opens with values 4, 2 and 3. The arguments follow the
      // card's field order, not the numbering of the members.
      WriteDeckFormat(pFile, "%5d%5d%s%10.1f%10.1f%10.2f%10.2f%5.1f%5.2f\n", static_cast<LONG>(i + 1),
                      p->m_nKind, label, p->m_dExcavValue1, p->m_dExcavValue2, p->m_dExcavValue3,
                      p->m_dExcavValue4, p->m_dExcavValue5, p->m_dValue5);
      WriteDeckFormat(pFile, "          %10.1f%10.2f%10.1f%10.1f%10.2f%10.2f\n", p->m_dValue4, p->m_dValue2,
                      p->m_dValue3, p->m_dExcavValue6, p->m_dExcavValue7, p->m_dExcavValue8);
    }
    return;
  }
  for (INT_PTR i = 0; i < m_arrVWall.GetSize(); ++i)
  {
    const CModelData_VWall* p = m_arrVWall[i];
    WriteDeckFormat(pFile, "%s   %2d   %.2f %.7f %.7f %.2f %.2f %.2f %.2f %.2f\n",
                    RowLabel(i, "VWALL", kFiveBlanks), static_cast<LONG>(i + 1), p->m_dValue1, p->m_dValue2,
                    p->m_dValue3, p->m_dValue4, p->m_dValue5, p->m_dValue6, p->m_dValue7, p->m_dValue8);
  }
  WriteDeckText(pFile, "\n");
}

void CTDM_Manager::WriteData_Strut(CStdioFile* pFile) const
{
  WriteSupportRows(pFile, m_arrStrut, "STRUT");
}

void CTDM_Manager::WriteData_Anchor(CStdioFile* pFile) const
{
  WriteSupportRows(pFile, m_arrAnchor, "ANCHOR");
}

void CTDM_Manager::WriteData_Slab(CStdioFile* pFile) const
{
  if (m_arrSlab.IsEmpty())
    return;
  for (INT_PTR i = 0; i < m_arrSlab.GetSize(); ++i)
  {
    const CModelData_Slab* p = m_arrSlab[i];
    WriteDeckFormat(pFile, "%s   %2d   %.2f %.2f %.2f\n", RowLabel(i, "SLAB", kFiveBlanks),
                    static_cast<LONG>(i + 1), p->m_dValue1, p->m_dValue2, p->m_dValue3);
  }
  WriteDeckText(pFile, "\n");
}

void CTDM_Manager::WriteData_Wall(CStdioFile* pFile) const
{
  if (m_arrWall.IsEmpty())
    return;
  if (m_nSolver == kSolverExcav)
  {
    // EXCAV: the WALL card; kinds 1-4 add a line of values taken from the wall's slots.
    // clang-format off
    static constexpr int kSlots[4][8] = {
      { 1,  2,  3,  0,  0,  0,  0, 0}, // kind 1
      {10, 13, 21, 22,  0,  0,  0, 0}, // kind 2
      {10, 12, 11,  5,  6,  7,  8, 9}, // kind 3
      {14, 15, 16, 17, 18, 19, 20, 0}, // kind 4
    };
    // clang-format on
    WriteDeckFormat(pFile, "WALL/    %5d\n", static_cast<LONG>(m_arrWall.GetSize()));
    // The records keep their values in numbered slots, and the row of kSlots for a kind says which
    // slots fill the second line and in what order.
    for (INT_PTR i = 0; i < m_arrWall.GetSize(); ++i)
    {
      const CModelData_Wall* p = m_arrWall[i];
      WriteDeckFormat(pFile, "%5d%5d%5d%10.2f%10.2f%s", static_cast<LONG>(i + 1), p->m_nKind, p->m_nNumber2,
                      p->m_dValue1, p->m_dValue2, p->m_strName);
      WriteDeckText(pFile, "\n");
      // Other kinds have just the first line. The test also guards the table lookup below, where
      // the kind minus 1 is used as the row index.
      if (p->m_nKind < 1 || p->m_nKind > 4)
        continue;
      double v[8];
      for (int k = 0; k < 8; ++k)
      {
        // Slot numbers count from 1 and 0 marks an unused position. For kind 2 and k = 1 the table
        // gives 13, so v[1] comes from m_dSlot[12]; for k = 4 it gives 0 and v[4] is 0.0.
        const int slot = kSlots[p->m_nKind - 1][k];
        v[k] = slot > 0 ? p->m_dSlot[slot - 1] : 0.0;
      }
      WriteDeckFormat(pFile, "%20.1f%10.1f%10.2f%10.1f%10.1f%5.1f%5.1f%5.1f\n", v[0], v[1], v[2], v[3], v[4],
                      v[5], v[6], v[7]);
    }
    return;
  }
  for (INT_PTR i = 0; i < m_arrWall.GetSize(); ++i)
  {
    const CModelData_Wall* p = m_arrWall[i];
    WriteDeckFormat(pFile, "%s   %2d   %.2f %.2f\n", RowLabel(i, "WALL", kFiveBlanks),
                    static_cast<LONG>(i + 1), p->m_dValue1, p->m_dValue2);
  }
  WriteDeckText(pFile, "\n");
}

// One flag governs both lines. No blank line follows them, so the DIVISION line of WriteModelData
// comes directly after EGAP.
void CTDM_Manager::WriteData_Gap(CStdioFile* pFile) const
{
  if (!m_bGap)
    return;
  WriteDeckFormat(pFile, "GAP  %.3f\n", m_dGap);
  WriteDeckFormat(pFile, "EGAP  %7.0f\n", m_dEGap);
}

void CTDM_Manager::WriteStepData(CStdioFile* pFile) const
{
  for (INT_PTR i = 0; i < m_arrStepDAVOR.GetSize(); ++i)
  {
    // Position in the list, not the stored stage number, decides which stage counts as the first
    // and carries the opening lines.
    m_arrStepDAVOR[i]->WriteData(pFile, i == 0 ? 1 : 0);
    WriteDeckText(pFile, "\n");
  }
}
