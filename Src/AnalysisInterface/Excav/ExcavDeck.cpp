// The EXCAV fixed-column deck of the analysis model: the analysis cards (file name, title, layers,
// loads, supports, wales, walls, water) and the construction stages.
#include "Model/TDM_Manager.h"

#include "InputDeck/DeckText.h"

#include "Cp949.h"

namespace
{

// Eight depths of width 10 fill 80 columns, so ten stages give one line of eight depths and one of
// two.
constexpr INT_PTR kDepthsPerLine = 8;
// Wale names shorter than this many CP949 bytes are replaced by the default label.
constexpr std::size_t kWaleNameBytes = 20;

} // namespace

// Writes the file name and the title, then the cards in a fixed order. The stages are not part of
// it; WriteConstructionStage writes them in a separate call.
void CTDM_Manager::WriteAnalysisCard(CStdioFile* pFile) const
{
  WriteDeckFormat(pFile, "%s\n", pFile->GetFileName());
  WriteDeckFormat(pFile, "TITLE/  %s\n", m_strTitle);
  WriteData_Layer(pFile);
  WriteData_Load(pFile);
  WriteData_VWall(pFile);
  WriteData_AnchorStrut(pFile);
  WriteData_Wale(pFile);
  WriteData_Wall(pFile);
  WriteData_Water(pFile);
}

void CTDM_Manager::WriteData_Layer(CStdioFile* pFile) const
{
  WriteDeckFormat(pFile, "LAYER/  %7d\n", static_cast<LONG>(m_arrSoil.GetSize()));
  for (INT_PTR i = 0; i < m_arrSoil.GetSize(); ++i)
  {
    const CModelData_Soil* p = m_arrSoil[i];
    // The arguments follow the columns of the card, not the numbering of the fields: values 9 and
    // 10 come before value 1. Nearly all are doubles, so swapping two still compiles and only
    // shows up as wrong columns.
    WriteDeckFormat(pFile, "%5d%10.2f%10.2f%10.3f%5.2f%10.3f%10.2f%5.0f%5.2f%10.2f\n",
                    static_cast<LONG>(i + 1), p->m_dValue9, p->m_dValue10, p->m_dValue1, p->m_dValue11,
                    p->m_dValue3, p->m_dValue4, p->m_dValue12, p->m_dValue13, p->m_dValue5);
  }
}

void CTDM_Manager::WriteData_Load(CStdioFile* pFile) const
{
  // A model without a load object still gets the card, with a count of 0, and the loop then never
  // touches the null pointer. GetSizeLoad counts only whole loads, so index i is valid in all four
  // lists.
  const LONG count = m_pLoad ? m_pLoad->GetSizeLoad() : 0;
  WriteDeckFormat(pFile, "LOAD/   %7d\n", count);
  for (LONG i = 0; i < count; ++i)
    WriteDeckFormat(pFile, "%5d%10.1f%10.1f%10.2f%10.2f\n", i + 1, m_pLoad->m_arrValue1[i],
                    m_pLoad->m_arrValue2[i], m_pLoad->m_arrValue3[i], m_pLoad->m_arrValue4[i]);
}

void CTDM_Manager::WriteData_AnchorStrut(CStdioFile* pFile) const
{
  // The support rows decide whether the card has a body. Without them only the header with 0 is
  // written, even if the anchor, strut, nail or cable lists hold entries.
  if (m_arrAnchorStrut.IsEmpty())
  {
    WriteDeckFormat(pFile, "%s %2d\n", "ANCHOR/", 0);
    return;
  }
  // The header carries one name: the first anchor's label, else the first strut's name, else
  // nothing. It is printed with a plain %s, so it has to bring its own column width; a shorter
  // text moves the numbers after it to the left.
  CString name;
  if (!m_arrAnchor.IsEmpty())
    name = m_arrAnchor[0]->m_strLabel;
  else if (!m_arrStrut.IsEmpty())
    name = m_arrStrut[0]->m_strName;
  const LONG slabs = static_cast<LONG>(m_arrSlab.GetSize());
  // The slab count is printed alone and again as part of the strut total: 2 slabs and 3 struts
  // print 2 and 5.
  WriteDeckFormat(pFile, "%s %2d%5d%10.2f%s%5d%5.1f%5.1f%5.3f%5.1f%5.1f%5d\n", "ANCHOR/",
                  static_cast<LONG>(m_arrAnchorStrut.GetSize()), slabs, 240.0, name,
                  slabs + static_cast<LONG>(m_arrStrut.GetSize()), m_dAnchorStrutValue1, m_dAnchorStrutValue2,
                  m_dAnchorStrutValue3, m_dAnchorStrutValue4, m_dAnchorStrutValue5, m_nAnchorStrutValue6);
  // Anchors go before struts, and ReadOutPutEXCAV_Gibo assigns the reaction columns in that same
  // order. With 2 anchors and 3 struts, the third reaction belongs to the first strut, so a change
  // of order here must be made there too.
  for (INT_PTR i = 0; i < m_arrAnchor.GetSize(); ++i)
  {
    const CModelData_Anchor* p = m_arrAnchor[i];
    WriteDeckFormat(pFile, "%10.1f%10.2f%10.2f%10.1f%10.1f%10.1f\n", p->m_dExcavValue1, p->m_dValue2,
                    p->m_dExcavValue2, p->m_dExcavValue3, p->m_dExcavValue4, p->m_dExcavValue5);
  }
  for (INT_PTR i = 0; i < m_arrStrut.GetSize(); ++i)
  {
    const CModelData_Strut* p = m_arrStrut[i];
    WriteDeckFormat(pFile, "%5d%s%5.1f%10.1f%10.2f%10.1f%10.2f%10.1f\n", static_cast<LONG>(i + 1),
                    p->m_strName, p->m_dExcavValue1, p->m_dExcavValue2, p->m_dValue2, p->m_dExcavValue3,
                    p->m_dExcavValue4, p->m_dExcavValue5);
  }
  // The header value only switches the nail rows on; how many are written comes from the list.
  if (m_dAnchorStrutValue5 > 0)
  {
    for (INT_PTR i = 0; i < m_arrNail.GetSize(); ++i)
    {
      const CModelData_Nail* p = m_arrNail[i];
      WriteDeckFormat(pFile, "%s%5.0f%5.1f%10.1f%10.1f%10.1f%10.1f%10.1f\n", p->m_strName, p->m_dValue1,
                      p->m_dValue2, p->m_dValue3, p->m_dValue4, p->m_dValue5, p->m_dValue6, p->m_dValue7);
    }
  }
  // Tie cables work the same way, switched by the last integer of the header.
  if (m_nAnchorStrutValue6 > 0)
  {
    for (INT_PTR i = 0; i < m_arrTieCable.GetSize(); ++i)
    {
      const CModelData_TieCable* p = m_arrTieCable[i];
      WriteDeckFormat(pFile, "%s%10.1f%10.1f%10.1f%10.1f\n", p->m_strName, p->m_dValue1, p->m_dValue2,
                      p->m_dValue3, p->m_dValue4);
    }
  }
  // These rows are the ones the first number of the header counts.
  for (INT_PTR i = 0; i < m_arrAnchorStrut.GetSize(); ++i)
  {
    const CAnalysisData_AnchorStrut* p = m_arrAnchorStrut[i];
    WriteDeckFormat(pFile, "%5d%5d%10.2f%10.2f%10.2f%10.2f%10.2f%5d%5d%10.3f\n", static_cast<LONG>(i + 1),
                    p->m_nNumber1, p->m_dValue1, p->m_dValue2, p->m_dValue3, p->m_dValue4, p->m_dValue5,
                    p->m_nNumber2, p->m_nNumber3, p->m_dValue6);
  }
}

void CTDM_Manager::WriteData_Wale(CStdioFile* pFile) const
{
  // The count covers the wales alone. The connection rows written after them are not counted in
  // this header.
  WriteDeckFormat(pFile, "WALE/     %5d%5d\n", static_cast<LONG>(m_arrWale.GetSize()), 1);
  for (INT_PTR i = 0; i < m_arrWale.GetSize(); ++i)
  {
    const CAnalysisData_Wale* p = m_arrWale[i];
    // The length is measured in CP949 bytes because the deck is written in that encoding: a Hangul
    // syllable takes two bytes there but three in UTF-8. A name of ten syllables is 20 bytes and
    // is kept, one of nine is 18 and gives way to the default label. Longer names are not cut.
    const CString name =
        Cp949ByteCount(p->m_strName.str()) < kWaleNameBytes ? CString("           WALE     ") : p->m_strName;
    WriteDeckFormat(pFile, "%5d     %s%5.0f%5.0f%5.0f%5.0f%10.2f%10.2f%5.2f%5.2f\n", static_cast<LONG>(i + 1),
                    name, p->m_dValue1, p->m_dValue2, p->m_dValue3, p->m_dValue4, p->m_dValue5, p->m_dValue6,
                    p->m_dValue7, p->m_dValue8);
  }
  for (INT_PTR i = 0; i < m_arrWaleConst.GetSize(); ++i)
  {
    const CAnalysisData_WaleConst* p = m_arrWaleConst[i];
    WriteDeckFormat(pFile, "%5d%5d%5d%5.0f%5.0f%10.2f%10.2f%10.1f\n", static_cast<LONG>(i + 1), p->m_nNumber1,
                    p->m_nNumber2, p->m_dValue1, p->m_dValue2, p->m_dValue3, p->m_dValue4, p->m_dValue5);
  }
}

void CTDM_Manager::WriteData_Water(CStdioFile* pFile) const
{
  // Without water the card is left out altogether, whereas the layer and load cards are written
  // with a count of 0.
  if (!m_bWater)
    return;
  WriteDeckFormat(pFile, "WATER/  %5d\n", 0);
  WriteDeckFormat(pFile, "%10.2f%10.2f%10.2f%10.2f\n", m_dWater1, m_dWater2, m_dWater3, m_dWater4);
}

void CTDM_Manager::WriteConstructionStage(CStdioFile* pFile) const
{
  const INT_PTR count = m_arrStepEXCAV.GetSize();
  // A model without stages writes nothing here, not even the closing BACK/ and METH/ lines.
  if (count == 0)
    return;
  WriteDeckFormat(pFile, "BOTTOM/ %2d%5d%5d%5d%10.2f%5.2f%5.2f%5.2f%5.2f%5.2f%10.2f%5.2f\n", m_nBottom1,
                  m_nBottom2, m_nBottom3, static_cast<LONG>(count), m_dBottom1, m_dBottom2, m_dBottom3,
                  m_dBottom4, m_dBottom5, m_dBottom6, m_dBottom7, m_dBottom8);
  // The depths of all stages come first as one list, since a stage's own WriteData does not print
  // its depth. The i-th depth belongs to the i-th STEP/ block below, so both loops must run in the
  // same order.
  for (INT_PTR i = 0; i < count; ++i)
  {
    WriteDeckFormat(pFile, "%10.3f", m_arrStepEXCAV[i]->m_dExcavation);
    // The line ends after every eighth depth and after the last one. With exactly eight stages
    // both conditions hold at once and still give a single line break, so no blank line appears.
    if ((i + 1) % kDepthsPerLine == 0 || i + 1 == count)
      WriteDeckText(pFile, "\n");
  }
  for (INT_PTR i = 0; i < count; ++i)
    m_arrStepEXCAV[i]->WriteData(pFile);
  WriteDeckText(pFile, "BACK/    0    0    0    0    0\n");
  WriteDeckText(pFile, "METH/    0    0\n");
}
