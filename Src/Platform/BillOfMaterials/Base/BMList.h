// CBMList: a typed pointer array of bill-of-materials objects that owns its elements: it deletes
// them when it is emptied with DeleteAll and when it goes.
#pragma once

#include "Arrays.h"

template <class T> class CBMList : public CTypedPtrArray<CObArray, T*>
{
public:
  CBMList() = default;
  CBMList(const CBMList&) = delete;
  CBMList& operator=(const CBMList&) = delete;
  ~CBMList() override { DeleteAll(); }

  // Deletes every element and empties the list.
  void DeleteAll()
  {
    for (INT_PTR i = 0; i < this->GetSize(); ++i)
      delete this->GetAt(i);
    this->RemoveAll();
  }
};

class CBMData;
class CBMString;
class CBMSumString;
using CBMDataList = CBMList<CBMData>;
using CBMStringList = CBMList<CBMString>;
using CBMSumStringList = CBMList<CBMSumString>;
