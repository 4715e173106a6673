#pragma once

#include "Variant.h"

namespace db {

// ADO's field and parameter types, as the record sets report them.
constexpr int adSmallInt = 2;
constexpr int adInteger = 3;
constexpr int adSingle = 4;
constexpr int adDouble = 5;
constexpr int adCurrency = 6;
constexpr int adDate = 7;
constexpr int adBoolean = 11;
constexpr int adUnsignedTinyInt = 17;
constexpr int adBigInt = 20;
constexpr int adNumeric = 131;
constexpr int adDBDate = 133;
constexpr int adDBTime = 134;
constexpr int adDBTimeStamp = 135;
constexpr int adChar = 129;
constexpr int adVarChar = 200;
constexpr int adLongVarChar = 201;
constexpr int adVarWChar = 202;

// The ADO type a value of the subtype is reported with.
int tipoAdoDe(VarType tipo);
// The subtype a value of the ADO type is converted to (String for text and
// anything unknown).
VarType varTypeDeAdo(int tipoAdo);

}  // namespace db
