#include "PassoDeAtualizacao.h"

namespace {

class AtualizarVersao511 : public PassoDeAtualizacao {};

// A database at 510 as an earlier build left it, without the billing's
// receivable type and portfolio or with rows of its own: after the step
// each holds the type and the portfolio, a station's own row under either
// code kept as it was, and any company's portfolio of that code standing
// for it.
TEST_F(AtualizarVersao511, TipoEcarteiraDoFaturamento)
{
    const QString tipos = QStringLiteral("SELECT Cd_TipoContaAReceber, Nm_ContaReceber FROM TipoContaAReceber ORDER BY 1");
    const QString carteiras = QStringLiteral("SELECT Cd_PessoaUsuaria, Cd_CarCob, Nm_CarCob FROM CarCob ORDER BY 1, 2");
    const struct {
        const char* nome;
        QStringList antes;
        QStringList tipos;
        QStringList carteiras;
    } casos[] = {
        {"semNenhuma", {}, {"1|FATURA"}, {"1|1|CARTEIRA"}},
        {"asDaEstacao",
         {"INSERT INTO TipoContaAReceber (Cd_TipoContaAReceber, Nm_ContaReceber) VALUES (1, 'DUPLICATA')",
          "INSERT INTO TipoContaAReceber (Cd_TipoContaAReceber, Nm_ContaReceber) VALUES (2, 'CHEQUE')",
          "INSERT INTO CarCob (Cd_PessoaUsuaria, Cd_CarCob, Nm_CarCob) VALUES (1, 1, 'BANCO')"},
         {"1|DUPLICATA", "2|CHEQUE"},
         {"1|1|BANCO"}},
        {"carteiraDeOutraEmpresa",
         {"INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)",
          "INSERT INTO CarCob (Cd_PessoaUsuaria, Cd_CarCob, Nm_CarCob) VALUES (2, 1, 'COBRANCA')",
          "INSERT INTO CarCob (Cd_PessoaUsuaria, Cd_CarCob, Nm_CarCob) VALUES (1, 3, 'JUDICIAL')"},
         {"1|FATURA"},
         {"1|3|JUDICIAL", "2|1|COBRANCA"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!naVersao(510))
            GTEST_SKIP() << "banco de teste indisponivel";
        semVerificar(QStringList{QStringLiteral("DELETE FROM TipoContaAReceber"), QStringLiteral("DELETE FROM CarCob")}
                     + c.antes);
        atualizarAte(511);
        EXPECT_EQ(versao(), 511);
        EXPECT_EQ(linhas(tipos), c.tipos);
        EXPECT_EQ(linhas(carteiras), c.carteiras);
    }
}

}  // namespace
