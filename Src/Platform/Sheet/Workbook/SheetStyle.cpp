// Folding of style patches.
#include "Workbook/SheetStyle.h"

namespace
{
// An unset source leaves the target alone, while a set one wins even when its value is false or 0.
template <class T> void Take(std::optional<T>& to, const std::optional<T>& from)
{
  if (from)
    to = from;
}
} // namespace

// Later calls win, so layers are applied from the lowest up.
void CSheetStyle::Apply(const CSheetStyle& other)
{
  Take(font, other.font);
  Take(size, other.size);
  Take(bold, other.bold);
  Take(italic, other.italic);
  Take(colour, other.colour);
  Take(hAlign, other.hAlign);
  Take(vAlign, other.vAlign);
  for (std::size_t i = 0; i < edges.size(); ++i)
    Take(edges[i], other.edges[i]);
  Take(fill, other.fill);
  Take(emphasis, other.emphasis);
}
