// CSkedra: the canvas the drawing code creates, as a top-level canvas or as a child of another.
#include "Skedra/Skedra.h"

CSkedra::CSkedra(const CSkedraBase* parent)
{
  if (parent)
    InheritFrom(*parent);
}
