#include "registroTecBan.h"

registroTecBan::registroTecBan()
    : RegistroDeCampos("registroTecBan",
                       {{0, "C000_Header"},           {1, "C001_Identificacao"},
                        {2, "C002_RegistroFiscalVinculado"}, {3, "C003_Valor"},
                        {4, "C004_Moeda"},            {5, "C005_Cmc7"},
                        {6, "C006_TipoPessoa"},       {7, "C007_DocumentoPessoa"},
                        {8, "C008_DataDoCheque"},     {9, "C009_StatusTransacao"},
                        {10, "C010_Rede"},            {11, "C011_TipoTransacao"},
                        {12, "C012_NumeroTransacao"}, {13, "C013_CodigoAutorizacao"},
                        {14, "C014_NumeroLote"},      {17, "C017_TipoParcelamento"},
                        {18, "C018_QuantidadeParcelas"}, {22, "C022_DataTransacao"},
                        {23, "C023_HoraTransacao"},   {24, "C024_DataPreDatado"},
                        {25, "C025_NumeroTransacaoCancelada"}, {27, "C027_Finalizacao"},
                        {32, "C032_Autenticacao"},    {33, "C033_Banco"},
                        {34, "C034_Agencia"},         {35, "C035_AgenciaDC"},
                        {36, "C036_ContaCorrente"},   {37, "C037_ContaCorrenteDC"},
                        {38, "C038_NumeroDoCheque"},  {39, "C039_NumeroDoChequeDC"},
                        {40, "C040_NomeAdministradora"}, {41, "C041_CodigoDeBarras"}})
{
}
