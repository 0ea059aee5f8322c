// The chapter plan: which sheets one calculation workbook gets, in which order and under which
// numbers.
#include "Generator/ChapterPlan.h"

#include "Root/KsarDataStd.h"

namespace
{
// Collects the sheets of one plan. The counters and m_plan are never reset, so a builder serves
// one Build call; it refers to the input without copying it, so the input must outlive it.
class CPlanBuilder
{
public:
  explicit CPlanBuilder(const CChapterPlanInput& in) : m_in(in) {}

  BOOL On(EDesignItem item) const { return m_in.bItem[static_cast<int>(item)]; }

  // A sheet of the item; numbered chapters take the next chapter number, every sheet but the cover
  // and the contents the next contents entry.
  CDesignChapter& Add(EDesignItem item, EChapterKind kind, const CString& strSheet, const char* szStatus,
                      BOOL bNumbered = TRUE)
  {
    CDesignChapter c;
    c.item = item;
    c.kind = kind;
    c.strSheet = strSheet;
    c.strStatus = szStatus;
    // Unnumbered sheets leave both counters alone, so the first numbered chapter is 1 whether or
    // not a cover or contents sheet precedes it.
    if (bNumbered)
    {
      c.nNumber = ++m_nChapter;
      c.nContents = ++m_nContents;
    }
    m_plan.push_back(c);
    // The reference points into m_plan and may dangle after the next sheet is added; callers fill
    // in the extra fields at once.
    return m_plan.back();
  }

  // Appendices count from 1 on their own, while contents entries continue from the chapters: after
  // 12 entries the first appendix has nNumber 1, nContents 13 and the sheet name "부록1-INPUT".
  CDesignChapter& AddAppendix(EDesignItem item, const char* szSheet, const char* szStatus)
  {
    CDesignChapter c;
    c.item = item;
    c.bAppendix = TRUE;
    c.nNumber = ++m_nAppendix;
    c.strSheet.Format("부록%d-%s", static_cast<int>(c.nNumber), szSheet);
    c.strStatus = szStatus;
    c.nContents = ++m_nContents;
    m_plan.push_back(c);
    return m_plan.back();
  }

  std::vector<CDesignChapter> Build();

private:
  void AddDeck();
  void AddWall();
  // TRUE when a strut, anchor, raker or tie-cable sheet was planned.
  BOOL AddSupports();

  // szFormat must hold exactly one integer field; the cast makes the LONG match its "%d".
  static CString Numbered(const char* szFormat, LONG n)
  {
    CString s;
    s.Format(CString(szFormat), static_cast<int>(n));
    return s;
  }

  const CChapterPlanInput& m_in;
  std::vector<CDesignChapter> m_plan;
  LONG m_nChapter = 0;
  LONG m_nAppendix = 0;
  LONG m_nContents = 0;
};

// Sheets are grouped deck by deck, and within a deck by plates, girders, bearing beams and middle
// piles. The two running counters live outside the loop so that they carry on from one deck to the
// next.
void CPlanBuilder::AddDeck()
{
  LONG nBearing = 0, nMidPile = 0;
  for (std::size_t d = 0; d < m_in.arrDeck.size(); ++d)
  {
    const CChapterPlanInput::CDeck& deck = m_in.arrDeck[d];
    // nIndex keeps the index from the deck's list, counted from 0, and nDeck the deck's position
    // in arrDeck.
    const auto add = [&](EChapterKind kind, const CString& strSheet, LONG nIndex)
    {
      CDesignChapter& c = Add(EDesignItem::Deck, kind, strSheet, "복공설계");
      c.nIndex = nIndex;
      c.nDeck = static_cast<LONG>(d);
    };
    for (LONG i : deck.arrPlate)
      add(EChapterKind::DeckPlate, Numbered("복공판%d_설계", i + 1), i);
    for (LONG i : deck.arrGirder)
      add(EChapterKind::MainGirder, Numbered("주형보%d_설계", i + 1), i);
    for (LONG i : deck.arrBearing)
    {
      // Named by the running number, not the index: two decks that each list bearing 0 get
      // "주형받침보설계1" and "주형받침보설계2".
      add(EChapterKind::BearingBeam, Numbered("주형받침보설계%d", ++nBearing), i);
      m_plan.back().nRunning = nBearing;
    }
    for (LONG i : deck.arrMidPile)
    {
      add(EChapterKind::DeckMidPile, Numbered("복공중간파일설계%d", i + 1), i);
      // Here the name follows the index and only nRunning counts on: if the first pile listed has
      // index 4, its sheet is "복공중간파일설계5" with nRunning 1.
      m_plan.back().nRunning = ++nMidPile;
    }
  }
}

void CPlanBuilder::AddWall()
{
  // Top wall types 5 and 6 get no side pile sheet; the wall sheets below are planned for every
  // type.
  if (m_in.nTopWallType != 5 && m_in.nTopWallType != 6)
    Add(EDesignItem::Wall, EChapterKind::SidePile, "흙막이벽-측면파일", "흙막이벽설계");
  for (std::size_t i = 0; i < m_in.arrBit.size(); ++i)
  {
    const CChapterPlanInput::CBit& bit = m_in.arrBit[i];
    CString strSheet;
    strSheet.Format("%s_흙막이벽 설계", CKsarDataStd::GetSoilTypeName(bit.nWallType).str());
    CDesignChapter& c = Add(EDesignItem::Wall, EChapterKind::WallBit, strSheet, "흙막이벽설계");
    c.nIndex = static_cast<LONG>(i);
    c.nWallType = bit.nWallType;
    c.strKey = bit.strKey;
  }
}

BOOL CPlanBuilder::AddSupports()
{
  // One sheet per member, named from 1 but indexed from 0: nStrut 2 gives "버팀보1" with nIndex 0 and
  // "버팀보2" with nIndex 1. A count of 0 adds nothing.
  const auto repeat = [&](EChapterKind kind, const char* szFormat, LONG nCount)
  {
    for (LONG i = 0; i < nCount; ++i)
      Add(EDesignItem::Support, kind, Numbered(szFormat, i + 1), "지보재").nIndex = i;
  };
  repeat(EChapterKind::Strut, "지보재설계-버팀보%d", m_in.nStrut);
  if (m_in.bAnchor)
    Add(EDesignItem::Support, EChapterKind::Anchor, "지보재설계-앵커", "지보재");
  repeat(EChapterKind::Raker, "지보재설계-레이커%d", m_in.nRaker);
  repeat(EChapterKind::RakerBlock, "지보재설계-받침블럭%d", m_in.nRakerBlock);
  if (m_in.bRockBolt)
    Add(EDesignItem::Support, EChapterKind::RockBolt, "지보재설계-록볼트", "지보재");
  if (m_in.bTieCable)
    Add(EDesignItem::Support, EChapterKind::TieCable, "지보재설계-타이케이블", "지보재");
  repeat(EChapterKind::SoilNail, "지보재설계-소일네일%d", m_in.nSoilNail);
  repeat(EChapterKind::MidPile, "지보재설계-중간파일%d", m_in.nMidPile);
  // Raker blocks, rock bolts, soil nails and middle piles do not count here; Build adds the rock
  // bolts to the wale test itself.
  return m_in.nStrut > 0 || m_in.bAnchor || m_in.nRaker > 0 || m_in.bTieCable;
}

// The order of the tests is both the sheet order and the numbering. An item that is off uses up no
// number: with the assumptions off, the conditions are chapter 1 and the summary chapter 2. Moving
// a block renumbers all that follows.
std::vector<CDesignChapter> CPlanBuilder::Build()
{
  if (On(EDesignItem::Cover))
    Add(EDesignItem::Cover, EChapterKind::Whole, "표지", "표지", FALSE);
  if (On(EDesignItem::Contents))
    Add(EDesignItem::Contents, EChapterKind::Whole, "목차", "목차", FALSE);
  if (On(EDesignItem::Conditions))
    Add(EDesignItem::Conditions, EChapterKind::Whole, "설계조건", "설계조건");
  if (On(EDesignItem::Assumptions))
    Add(EDesignItem::Assumptions, EChapterKind::Whole, "단면가정", "단면가정");
  if (On(EDesignItem::Summary))
    Add(EDesignItem::Summary, EChapterKind::Whole, "해석결과요약", "해석결과요약");
  if (On(EDesignItem::SectionForce) && m_in.bResults)
    Add(EDesignItem::SectionForce, EChapterKind::Whole, "단면력도", "단면력도");
  // The list sheets become chapters here or appendices at the end, never both; bAppendix decides
  // for all three.
  if (!m_in.bAppendix)
  {
    if (On(EDesignItem::InputList))
      Add(EDesignItem::InputList, EChapterKind::Whole, "INPUT", "INPUT");
    if (On(EDesignItem::OutList))
      Add(EDesignItem::OutList, EChapterKind::Whole, "OUTPUT_OUT", "OUTPUT_Out");
    if (On(EDesignItem::TotList))
      Add(EDesignItem::TotList, EChapterKind::Whole, "OUTPUT_TOT", "OUTPUT_Tot");
  }
  if (On(EDesignItem::Deck) && m_in.bDeckDesign)
    AddDeck();
  if (On(EDesignItem::Wall))
    AddWall();
  BOOL bWale = FALSE;
  if (On(EDesignItem::Support))
    bWale = AddSupports();
  // Without support sheets the wale chapters still follow the calculation's supports.
  bWale = bWale || m_in.nStrut > 0 || m_in.bAnchor || m_in.nRaker > 0 || m_in.bTieCable || m_in.bRockBolt;
  if (On(EDesignItem::WaleContinuous) && bWale)
    Add(EDesignItem::WaleContinuous, EChapterKind::Whole, "띠장설계_연속보", "띠장설계");
  if (On(EDesignItem::WaleSimple) && bWale)
    Add(EDesignItem::WaleSimple, EChapterKind::Whole, "띠장설계_단순보", "띠장설계");
  if (On(EDesignItem::Settle))
    Add(EDesignItem::Settle, EChapterKind::Whole, "침하량검토", "침하량 검토");
  if (On(EDesignItem::Heaving))
    Add(EDesignItem::Heaving, EChapterKind::Whole, "히빙검토", "히빙 검토");
  if (On(EDesignItem::Boiling))
    Add(EDesignItem::Boiling, EChapterKind::Whole, "보일링검토", "보일링 검토");
  if (m_in.bAppendix)
  {
    if (On(EDesignItem::InputList))
      AddAppendix(EDesignItem::InputList, "INPUT", "INPUT");
    if (On(EDesignItem::OutList))
      AddAppendix(EDesignItem::OutList, "OUTPUT_OUT", "OUTPUT_Out");
    // As an appendix this list also needs nProgram 0; with other values no appendix number is used
    // for it.
    if (On(EDesignItem::TotList) && m_in.nProgram == 0)
      AddAppendix(EDesignItem::TotList, "OUTPUT_TOT", "OUTPUT_Tot");
  }
  return m_plan;
}
} // namespace

// The builder lives only for this expression, and the plan is returned by value, so it does not
// depend on the input afterwards.
std::vector<CDesignChapter> MakeChapterPlan(const CChapterPlanInput& in)
{
  return CPlanBuilder(in).Build();
}
