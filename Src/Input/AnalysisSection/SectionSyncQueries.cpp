// The shared queries of the analysis-section page: the direction flags of a cross-section.
#include "AnalysisSection/SectionSyncQueries.h"

#include "Section/KsarDanmyun.h"

LONG& ReverseFlag(CKsarDanmyun& danmyun)
{
  return danmyun.m_nSpare;
}

LONG ReverseFlag(const CKsarDanmyun& danmyun)
{
  return danmyun.m_nSpare;
}

LONG& DeckDirectionFlag(CKsarDanmyun& danmyun)
{
  return danmyun.m_nOption46;
}

LONG DeckDirectionFlag(const CKsarDanmyun& danmyun)
{
  return danmyun.m_nOption46;
}
