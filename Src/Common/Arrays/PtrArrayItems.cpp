// Delete-all routine for arrays of owned CObject elements.
#include "Arrays/PtrArrayItems.h"

#include "ObjectContainers.h"

void DeleteAllObArrayItems(CObArray& arr)
{
  DeleteObArrayEntries(arr);
}
