#include "CuponsDeTeste.h"

#include "Connection.h"
#include "DALCartao.h"

namespace {

using teste::Colunas;
using teste::dia;
using teste::erroDe;

class DALCartaoTest : public teste::CuponsNoBanco<DALCartao> {
protected:
    void dados() override
    {
        // The cards the sales are made on: Ana's 7 and Bia's 8 of type 2,
        // 9 of type 2 and 7 of type 3.
        for (int tipo : {2, 3})
            inserir(QStringLiteral("TipoCartao"), {{"Cd_TipoCartao", QString::number(tipo)}, {"Nm_TipoCartao", "'FROTA'"}});
        for (const auto& [tipo, codigo, nome] : {std::tuple{2, 7, "'ANA'"}, std::tuple{2, 8, "'BIA'"},
                                                 std::tuple{2, 9, "''"}, std::tuple{3, 7, "''"}})
            inserir(QStringLiteral("Cartao"), {{"Cd_PessoaUsuaria", "1"},
                                               {"Cd_TipoCartao", QString::number(tipo)},
                                               {"Cd_Cartao", QString::number(codigo)},
                                               {"Cd_Cliente", "20"},
                                               {"Nm_Pessoa", QLatin1String(nome)}});
        // Card 7 of type 2: pending on coupons 1 and 2; not pending on 3
        // (Null approval), 4 (approved), 5 (sale kind 12), 6 (invoiced).
        // Coupons 7 and 8 are pending sales of card 8 of type 2 and of card 7
        // of type 3.
        venda(1, "11", "'N'", 2, 7, "0");
        venda(2, "11", "'N'", 2, 7, "0");
        venda(3, "11", "'N'", 2, 7, "NULL");
        venda(4, "11", "'N'", 2, 7, "1");
        venda(5, "12", "'N'", 2, 7, "0");
        venda(6, "11", "'S'", 2, 7, "0");
        venda(7, "11", "'N'", 2, 8, "0");
        venda(8, "11", "'N'", 3, 7, "0");
    }

    void venda(int numero, const char* tipoVenda, const char* fechada, int tipoCartao, int cartao,
               const char* aprovado)
    {
        cupom(1, numero, dia(17, 12, 2026), {{"Tp_Venda", tipoVenda}, {"FL_Fechada", fechada}});
        inserir(QStringLiteral("VendaCartaoPorCupomFiscal"),
                Colunas{{"Cd_PessoaUsuaria", "1"},
                        {"No_Impressora", "1"},
                        {"No_CupomFiscal", QString::number(numero)},
                        {"Dt_Emissao", dia(17, 12, 2026)},
                        {"Cd_TipoCartao", QString::number(tipoCartao)},
                        {"Cd_Cartao", QString::number(cartao)},
                        {"Ic_Aprovado", aprovado}});
    }

    void cartao(int32_t tipo, int32_t codigo)
    {
        dal.ObVO().Default();
        dal.ObVO().Cd_PessoaUsuaria = 1;
        dal.ObVO().Cd_TipoCartao = tipo;
        dal.ObVO().Cd_Cartao = codigo;
    }

    QList<int64_t> cupons(db::Recordset& rs)
    {
        QList<int64_t> numeros;
        for (; !rs.Eof(); rs.MoveNext())
            numeros << rs.valor(QStringLiteral("No_CupomFiscal")).paraLong();
        std::sort(numeros.begin(), numeros.end());
        return numeros;
    }
};

TEST_F(DALCartaoTest, PendenciasContadasEListadas)
{
    struct Caso {
        int32_t tipo, cartao;
        QList<int64_t> pendentes;
    };
    const Caso casos[] = {{2, 7, {1, 2}}, {2, 8, {7}}, {3, 7, {8}}, {3, 8, {}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.tipo).arg(c.cartao).toStdString());
        cartao(c.tipo, c.cartao);
        EXPECT_EQ(dal.QuantidadeDePendencias(), c.pendentes.size());
        EXPECT_EQ(dal.QuantidadeDePendencias(), c.pendentes.size()) << "asked twice";
        EXPECT_EQ(cupons(dal.rsPendencias()), c.pendentes);
    }
}

// A card with more pending sales than a 16-bit count holds: counted and
// listed whole.
TEST_F(DALCartaoTest, PendenciasAlemDe32767)
{
    const QString hoje = dia(17, 12, 2026);
    const QString numeros = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 101 UNION ALL SELECT i + 1 FROM n "
                                           "WHERE i < 32868) ");
    executar(numeros
             + QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                              "Dt_Movimento, Tp_Venda, FL_Fechada) SELECT 1, 1, i, %1, %1, 11, 'N' FROM n")
                   .arg(hoje));
    // The card sales' check of their coupon then goes through its key, not
    // through a scan planned while the table held eight rows.
    executar(QStringLiteral("ANALYZE CupomFiscal"));
    executar(numeros
             + QStringLiteral("INSERT INTO VendaCartaoPorCupomFiscal (Cd_PessoaUsuaria, No_Impressora, "
                              "No_CupomFiscal, Dt_Emissao, Cd_TipoCartao, Cd_Cartao, Ic_Aprovado) "
                              "SELECT 1, 1, i, %1, 2, 9, 0 FROM n")
                   .arg(hoje));
    cartao(2, 9);
    EXPECT_EQ(dal.QuantidadeDePendencias(), 32768);
    EXPECT_EQ(dal.rsPendencias().RecordCount(), 32768);
}

// The list is read after the bracket closed; the next call closes it.
TEST_F(DALCartaoTest, PendenciasLegiveisDepoisDeFecharAConexao)
{
    sistema.FecharConexao(QStringLiteral("Teste"));
    cartao(2, 7);
    db::Recordset& rs = dal.rsPendencias();
    EXPECT_FALSE(aberta());
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(cupons(rs), (QList<int64_t>{1, 2}));
    EXPECT_EQ(dal.QuantidadeDePendencias(), 2);
    EXPECT_FALSE(aberta());

    cartao(3, 8);
    db::Recordset& vazio = dal.rsPendencias();
    EXPECT_EQ(vazio.State(), db::adStateOpen);
    EXPECT_TRUE(vazio.Eof());
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

TEST_F(DALCartaoTest, FalhaDaConsultaFechaOColchete)
{
    executar(QStringLiteral("DROP TABLE VendaCartaoPorCupomFiscal"));
    sistema.FecharConexao(QStringLiteral("Teste"));
    cartao(2, 7);
    for (const char* membro : {"QuantidadeDePendencias", "rsPendencias"}) {
        SCOPED_TRACE(membro);
        const Erro e = erroDe([&] {
            if (QLatin1String(membro) == QLatin1String("rsPendencias"))
                dal.rsPendencias();
            else
                dal.QuantidadeDePendencias();
        });
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALCartao.") + QLatin1String(membro)))
            << e.fonte().toStdString();
        EXPECT_FALSE(aberta());
    }
    sistema.AbrirConexao(QStringLiteral("Teste"));
}

// Each keystroke of the card number reads the card by its key through a
// statement the connection keeps; a column another station added to the
// table since then (its upgrade ran first) does not stop the reads.
TEST_F(DALCartaoTest, LidoPelaChaveDepoisQueOutraConexaoMudouATabela)
{
    cartao(2, 7);
    EXPECT_EQ(dal.Consultar().Nm_Pessoa, QStringLiteral("ANA"));

    db::Connection outra;
    outra.setConnectionString(banco.stringConexao());
    outra.Open();
    outra.Execute(QStringLiteral("ALTER TABLE Cartao ADD COLUMN Ds_Apelido varchar(20)"));
    outra.Close();

    cartao(2, 8);
    EXPECT_EQ(dal.Consultar().Nm_Pessoa, QStringLiteral("BIA"));
    cartao(2, 10);
    EXPECT_EQ(erroDe([&] { dal.Consultar(); }).numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_FALSE(dal.Existe());
    cartao(2, 7);
    EXPECT_TRUE(dal.Existe());
}

}  // namespace
