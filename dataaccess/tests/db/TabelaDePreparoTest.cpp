#include "BancoComCatalogo.h"

#include "DALCaixa.h"
#include "DALEmpresaUsuaria.h"
#include "Data.h"
#include "DialetoSql.h"
#include "TabelaDePreparo.h"

#include <QTime>
#include <functional>
#include <ostream>

namespace {

QDateTime dia(int d, int m)
{
    return Data::civil(QDate(2024, m, d), QTime(0, 0));
}

// Every report work table, prepared by two system records, each on its own
// connection, for what tells them apart (variante 0 and 1).
struct Caso {
    const char* tabela;
    QStringList colunas;
    std::function<void(VOSistema&, int variante)> preparar;
    QStringList esperado[2];  // "col|col|..." in writing order
};

void etiquetas(VOSistema& s, int variante)
{
    DALEmpresaUsuaria dal;
    dal.setObVOSistema(&s);
    dal.rsEtiquetaProdutos(variante == 0 ? QStringLiteral("1;A;111;1|2;B;222;2|3;C;333;3|4;D;444;4")
                                         : QStringLiteral("9;I;999;9|8;H;888;8|7;G;777;7|6;F;666;6|5;E;555;5"));
}

// March for the first, April for the second.
void pagamentos(VOSistema& s, int variante)
{
    DALEmpresaUsuaria dal;
    dal.setObVOSistema(&s);
    dal.rsPagamentoDeContasNoPeriodo(dia(1, 3 + variante), dia(28, 3 + variante));
}

void recebimentos(VOSistema& s, int variante)
{
    DALEmpresaUsuaria dal;
    dal.setObVOSistema(&s);
    dal.rsRecebimentosDasVendas(dia(1, 3 + variante), dia(28, 3 + variante));
}

// Shift 4 for the first, 5 for the second, each with its own totals.
void resumoDeCaixa(VOSistema& s, int variante)
{
    DALCaixa dal;
    dal.setObVOSistema(&s);
    dal.ObVO().Cd_PessoaUsuaria = 1;
    dal.ObVO().Cd_Caixa = 4 + variante;
    dal.ObVO().Vl_TotDebitos = Currency::deDouble(100 + variante);
    dal.ObVO().Vl_TotCreditos = Currency::deDouble(120 + variante);
    dal.GerarDadosParaResumoDeCaixa();
}

void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.tabela;
}

QStringList linhasDoResumo(int caixa)
{
    const QString c = QString::number(caixa);
    return {c + "|0.0|0|-" + QString::number(96 + caixa), c + "|0.0|0|" + QString::number(116 + caixa),
            c + "|0.1|1|0", c + "|0.1|2|0", c + "|0.1|3|0", c + "|0.1|4|0", c + "|0.1|5|0", c + "|0.1|6|0",
            c + "|0.1|7|0", c + "|0.2|7|-", c + "|0.2|8|-", c + "|0.2|9|0", c + "|0.2|10|0"};
}

const Caso casos[] = {
    {"TempRelProduto5",
     {"Cd_Produto1", "Cd_Produto2", "Cd_Produto3"},
     etiquetas,
     {{"1|2|3", "4|0|0"}, {"9|8|7", "6|5|0"}}},
    {"TempRelPagamento1",
     {"Ds_Origem", "Dt_Pagamento", "Vl_Pagamento"},
     pagamentos,
     {{"DESPESA|2024-03-05 00:00:00|10", "DESPESA|2024-03-06 00:00:00|20"},
      {"DESPESA|2024-04-02 00:00:00|40", "DESPESA|2024-04-05 00:00:00|30"}}},
    {"TempRelRecebimento4",
     {"Nm_GrupoRecebimento", "Nm_TipoRecebimento", "Vl_SomaTipo"},
     recebimentos,
     {{"A CREDITO|CUPOM FISCAL|30", "DINHEIRO|DINHEIRO|12"}, {"A CREDITO|CUPOM FISCAL|70"}}},
    {"TempRelCaixa14", {"Cd_Caixa", "Cd_Grupo", "Cd_Item", "Valor3"}, resumoDeCaixa, {linhasDoResumo(4), linhasDoResumo(5)}},
};

QString texto(const Variant& v)
{
    switch (v.tipo()) {
    case VarType::Null:
    case VarType::Empty: return QStringLiteral("-");
    case VarType::Date: return v.paraData().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case VarType::String: return v.paraString();
    default: return QString::number(v.paraDouble());
    }
}

// Two system records on connections of their own over one database holding
// what every case reads: an expense paid twice in March and twice in April,
// credit sales in both months and a cash sale in March.
class TabelaDePreparoTest : public BancoComCatalogo, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        BancoComCatalogo::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO Despesa (Cd_PessoaUsuaria, No_Despesa, No_Nota) VALUES (1, 1, 100)"));
        for (const auto& [codigo, data, valor] : {std::tuple{1, "2024-03-06", "-20"}, std::tuple{2, "2024-03-05", "10"},
                                                  std::tuple{3, "2024-04-05", "30"}, std::tuple{4, "2024-04-02", "40"}}) {
            executar(QStringLiteral("INSERT INTO Pagamento (Cd_PessoaUsuaria, Cd_Pagamento, Dt_Pagamento, Vl_Pagamento,"
                                    " Vl_Principal, Vl_MoraOuMulta, No_PagamentoPor, No_PagamentoDe)"
                                    " VALUES (1, %1, '%2 00:00:00', %3, 0, 0, 3, 2)")
                         .arg(codigo)
                         .arg(QLatin1String(data), QLatin1String(valor)));
            executar(QStringLiteral("INSERT INTO PagamentoDeDespesa (Cd_PessoaUsuaria, Cd_Pagamento, No_Despesa)"
                                    " VALUES (1, %1, 1)")
                         .arg(codigo));
        }
        executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, No_TipoPagamento)"
                                " VALUES (1, 'DINHEIRO', 3)"));
        for (const auto& [numero, data, venda, valor] :
             {std::tuple{1, "2024-03-05", 11, 30}, std::tuple{2, "2024-03-05", 1, 12}, std::tuple{3, "2024-04-05", 11, 70}})
            executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao,"
                                    " Tp_Venda, Vl_TotalLiquido) VALUES (1, 1, %1, '%2 00:00:00', %3, %4)")
                         .arg(numero)
                         .arg(QLatin1String(data))
                         .arg(venda)
                         .arg(valor));
        executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento,"
                                " Vl_Recebimento) VALUES (1, 1, 1, 12)"));
        executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal,"
                                " Dt_Emissao, No_Recebimento) VALUES (1, 1, 2, '2024-03-05 00:00:00', 1)"));
        banco.apontar(outro);
        outro.setObVOEmpresaUsuaria(&empresa);
        outro.AbrirConexao(QStringLiteral("Outro"));
    }

    void TearDown() override
    {
        if (!IsSkipped())
            outro.FecharConexao(QStringLiteral("Outro"));
        BancoComCatalogo::TearDown();
    }

    // What the preparer's reader gets, through a connection of its own.
    QStringList lidas(const VOSistema& preparador)
    {
        VOSistema leitor;
        banco.apontar(leitor);
        db::Recordset rs =
            leitor.CarregarRs(banco.stringConexao(), TabelaDePreparo(GetParam().tabela, *DialetoSql::doBanco(banco.cdBD()), preparador).ler());
        QStringList linhas;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList valores;
            for (const QString& c : GetParam().colunas)
                valores << texto(rs.valor(c));
            linhas << valores.join(u'|');
        }
        return linhas;
    }

    VOSistema outro;
};

// Each reader gets exactly its own preparer's rows in writing order, however
// the two preparations interleave and however often each runs.
TEST_P(TabelaDePreparoTest, DuasConexoesIntercaladasCadaUmaComAsSuasLinhas)
{
    const Caso& caso = GetParam();
    caso.preparar(sistema, 0);
    caso.preparar(outro, 1);
    caso.preparar(sistema, 0);
    caso.preparar(outro, 1);
    EXPECT_EQ(lidas(sistema), caso.esperado[0]);
    EXPECT_EQ(lidas(outro), caso.esperado[1]);
}

// On the server one preparation stays open in its transaction while the
// other replaces its rows and commits: neither waits for the other, and the
// first reader sees its earlier rows until its own commit.
TEST_P(TabelaDePreparoTest, PreparacoesSobrepostasNoServidor)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "SQLite lets one writer at a time";
    const Caso& caso = GetParam();
    caso.preparar(sistema, 0);
    sistema.IniciarTransacao(QStringLiteral("Teste"));
    caso.preparar(sistema, 0);
    caso.preparar(outro, 1);
    caso.preparar(outro, 1);
    EXPECT_EQ(lidas(outro), caso.esperado[1]);
    EXPECT_EQ(lidas(sistema), caso.esperado[0]);
    sistema.GravarTransacao(QStringLiteral("Teste"));
    EXPECT_EQ(lidas(sistema), caso.esperado[0]);
}

INSTANTIATE_TEST_SUITE_P(Tabelas, TabelaDePreparoTest, ::testing::ValuesIn(casos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.tabela); });

}  // namespace
