#include "TiposAdo.h"

namespace db {

int tipoAdoDe(VarType tipo)
{
    switch (tipo) {
    case VarType::Byte: return adUnsignedTinyInt;
    case VarType::Integer: return adSmallInt;
    case VarType::Long: return adInteger;
    case VarType::Single: return adSingle;
    case VarType::Double: return adDouble;
    case VarType::Currency: return adCurrency;
    case VarType::Date: return adDate;
    case VarType::Boolean: return adBoolean;
    default: return adVarChar;
    }
}

VarType varTypeDeAdo(int tipoAdo)
{
    switch (tipoAdo) {
    case adUnsignedTinyInt: return VarType::Byte;
    case adSmallInt: return VarType::Integer;
    case adInteger: return VarType::Long;
    case adSingle: return VarType::Single;
    case adDouble: case adNumeric: case adBigInt: return VarType::Double;
    case adCurrency: return VarType::Currency;
    case adDate: case adDBDate: case adDBTime: case adDBTimeStamp: return VarType::Date;
    case adBoolean: return VarType::Boolean;
    default: return VarType::String;
    }
}

}  // namespace db
