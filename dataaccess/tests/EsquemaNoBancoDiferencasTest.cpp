#include "EsquemaNoBanco.h"
#include "FormaDaTabela.h"

#include <gtest/gtest.h>

namespace {

using Estrangeira = FormaDaTabela::Estrangeira;

// A cheque table as a new PostgreSQL database holds it: one key to the
// receipts, checked, and the primary key under the table's name.
FormaDaTabela cheques()
{
    FormaDaTabela t{QStringLiteral("ChequeEmLote"), {}, {"Cd_PessoaUsuaria", "No_Recebimento"}, {}, {}, {}, 0};
    t.colunas = {{QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("integer"), true, {}},
                 {QStringLiteral("No_Recebimento"), QStringLiteral("integer"), true, {}}};
    t.estrangeiras = {Estrangeira{QStringLiteral("FK_ChequeEmLote_Recebimento"),
                                  {"Cd_PessoaUsuaria", "No_Recebimento"}, QStringLiteral("Recebimento"),
                                  {"Cd_PessoaUsuaria", "No_Recebimento"}, true}};
    t.nomeDaChave = QStringLiteral("chequeemlote_pkey");
    return t;
}

struct Caso {
    const char* caso;
    void (*mudar)(FormaDaTabela&);
    QStringList completa;
    QStringList estrutura;
};

class Diferencas : public ::testing::TestWithParam<Caso> {};

TEST_P(Diferencas, UmaLinhaPorDiferenca)
{
    FormaDaTabela mudada = cheques();
    GetParam().mudar(mudada);
    EXPECT_EQ(EsquemaNoBanco::diferencas(mudada, cheques()), GetParam().completa);
    EXPECT_EQ(EsquemaNoBanco::diferencas(mudada, cheques(), EsquemaNoBanco::Comparacao::Estrutura),
              GetParam().estrutura);
}

const QString duasVezes = QStringLiteral(
    "Estrangeira chequeemlote (cd_pessoausuaria, no_recebimento): 2 vezes em a, 1 vezes em b");

INSTANTIATE_TEST_SUITE_P(
    Casos, Diferencas,
    ::testing::Values(
        Caso{"AMesmaChaveDuasVezes",
             [](FormaDaTabela& t) {
                 Estrangeira outra = t.estrangeiras.first();
                 outra.nome = QStringLiteral("R_229");
                 t.estrangeiras << outra;
             },
             {duasVezes}, {duasVezes}},
        Caso{"ChaveSemValidar", [](FormaDaTabela& t) { t.estrangeiras.first().validada = false; },
             {QStringLiteral("Estrangeira chequeemlote (cd_pessoausuaria, no_recebimento): NOT VALID em a, validada "
                             "em b")},
             {}},
        Caso{"ChavePrimariaComONomeDaCopia",
             [](FormaDaTabela& t) { t.nomeDaChave = QStringLiteral("tmp_chequeemlote_pkey"); },
             {QStringLiteral("Chave primária de chequeemlote: nome tmp_chequeemlote_pkey em a, chequeemlote_pkey em "
                             "b")},
             {}},
        Caso{"OutroFatorDePreenchimento", [](FormaDaTabela& t) { t.fatorDePreenchimento = 80; },
             {QStringLiteral("Tabela chequeemlote: fator de preenchimento 80 em a, o do motor em b")}, {}},
        Caso{"OutroNomeDaMesmaEstrangeira",
             [](FormaDaTabela& t) { t.estrangeiras.first().nome = QStringLiteral("R_229"); }, {}, {}}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.caso); });

}  // namespace
