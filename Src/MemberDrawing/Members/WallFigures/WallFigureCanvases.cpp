// The child canvases of the pictorial wall figures.
#include "Members/WallFigures/WallFigureCanvases.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"

namespace KsarDraw
{

// The entry pointer is kept, not owned, and SelectEnvs reads it again, so it must still be valid
// then.
CWallFigureCanvases::CWallFigureCanvases(const CKsarDBDrawStd* pEntry, CSkedra* pDom)
    : pStd(pEntry), main(MakeChild(pEntry, pDom)), pile1(MakeChild(pEntry, pDom)),
      pile2(MakeChild(pEntry, pDom)), dim(MakeChild(pEntry, pDom)), body(MakeChild(pEntry, pDom)),
      leader(MakeChild(pEntry, pDom)), text(MakeChild(pEntry, pDom)), rebar(MakeChild(pEntry, pDom))
{
}

// Only the pile and body environments vary between figures; the other canvases get fixed ones.
void CWallFigureCanvases::SelectEnvs(LONG nPileEnv, LONG nBodyEnv)
{
  auto env = [&](CSkedra& c, LONG n) { SelectEnv(pStd, &c, n); };
  env(main, 4);
  env(text, 4);
  env(pile1, nPileEnv);
  env(pile2, nPileEnv);
  env(dim, 40);
  env(body, nBodyEnv);
  env(rebar, 10);
  env(leader, 40);
}

void CWallFigureCanvases::MergeInto(CSkedra* pDom)
{
  // The text canvas is left out: whoever writes on it merges it into main, as WriteTurnedText
  // does. Main goes to the caller last, once it holds the others.
  for (CSkedra* c : {&pile1, &pile2, &body, &dim, &leader, &rebar})
    Merge(&main, *c);
  Merge(pDom, main);
}

} // namespace KsarDraw

namespace KsarDraw
{

// A null standard or one without a catalogue gives null.
const CKsarDBRetainingWall* FigureWall(const CKsarDBDrawStd* pStd, LONG nWall)
{
  const CKsarDBDefault* pCatalogue = pStd ? pStd->GetDBDefault() : nullptr;
  return pCatalogue ? pCatalogue->GetRetainingWall(nWall, 0) : nullptr;
}

} // namespace KsarDraw
