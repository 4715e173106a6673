/*
 * Expands a compact table of printer models into one seven-value row per firmware version and
 * hands the rows to the given table as its initial rows. An entry covers consecutive version codes
 * of one model under one name, so a code is written nowhere: it follows from the entry's first
 * number and the text's place in its list.
 */
#include "IdentificacoesDoECF.h"

#include "Tabela.h"

#include <initializer_list>

namespace {

struct Modelo {
    int codigo;
    const char* nome;
    // Code of the first text in versoes; the texts after it take the next numbers. The second
    // entry of model 2 starts at 2 because 1 is taken by the first.
    int primeiraVersao;
    std::initializer_list<const char*> versoes;
};

// Model 2 keeps its first version under another text; the version codes of
// models 5 and 16 do not follow their texts' order.
const Modelo Modelos[] = {
    {1, "Kit ECF-IF FM-20 FI", 1, {"2.12"}},
    {2, "MP-20 FI", 1, {"2.0 2"}},
    {2, "ECF-IF MP-20 FI", 2, {"2.10", "2.12"}},
    {3, "MP-20 FI DUAL", 1, {"VER03.15"}},
    {4, "MP-20 FI DUAL R", 1, {"VER03.21"}},
    {5,
     "MP-20 FI II",
     1,
     {"VER.03.00", "03.05", "03.10", "VER03.15", "VER03.22", "VER03.25", "VER03.26", "VER03.31", "VER03.30"}},
    {6, "MP-20 FI II R", 1, {"03.00", "03.10", "VER03.20"}},
    {7, "MP-20 FI R", 1, {"1.10"}},
    {8, "MP-2000 TH FI", 1, {"01.00.00", "01.00.01", "01.01.01", "01.02.02", "01.03.02", "01.03.03"}},
    {9, "MP-2100 TH FI", 1, {"01.00.00", "01.01.00"}},
    {10, "MP-25 FI", 1, {"01.00.00", "01.01.01", "01.02.02", "01.03.02"}},
    {11, "MP-30 FI", 1, {"2.12"}},
    {12, "MP-40 FI", 1, {"2.12", "2.13"}},
    {13, "MP-40 FI II", 1, {"VER.03.00", "03.05", "03.10", "VER03.21"}},
    {14, "MP-40 FI II R", 1, {"03.00", "03.10"}},
    {15, "MP-45 FI", 1, {"VER03.21"}},
    {16, "MP-50 FI", 1, {"2.12", "01.00.00"}},
    {17, "MP-6000 TH FI", 1, {"01.00.00", "01.01.01", "01.02.02", "01.03.02", "01.03.03"}},
    {18, "MP-6100 TH FI", 1, {"01.01.02", "01.03.02"}},
    {19, "MP-3000 TH FI", 1, {"01.00.00", "01.01.00", "01.01.01"}},
    {20, "MP-7000 TH FI", 1, {"01.00.01"}},
    {21, "MP-4000 TH FI", 1, {"0100"}},
};

}  // namespace

Tabela& IdentificacoesDoECF::linhas(Tabela& identificacoes)
{
    QList<QList<Variant>> linhas;
    for (const Modelo& m : Modelos) {
        int versao = m.primeiraVersao;
        // Inserting or reordering a text shifts the codes after it: in model 5, "VER.03.00" gets 1
        // and "VER03.30", the ninth, gets 9. The values must keep the order of the column names
        // below.
        for (const char* texto : m.versoes) linhas.append({3, m.codigo, versao++, "ECF-IF", "BEMATECH", m.nome, texto});
    }
    return identificacoes.linhasIniciais({"Cd_MarcaECF", "Cd_Modelo", "Cd_Versao", "Ds_TipoECF", "Ds_MarcaECF",
                                          "Ds_ModeloECF", "Ds_VersaoSoftwareBasicoECF"},
                                         linhas);
}
