#include "RelatoriosDaEmpresa.h"

#include "../../../business/tests/AndamentoGravado.h"
#include "Caminhos.h"
#include "ErroLancado.h"
#include "FormatoBR.h"
#include "RelogioFalso.h"
#include "VOSistema.h"

#include <QDir>
#include <QFile>

namespace {

using teste::data;

// Two companies in one database. Company 1 ("POSTO TESTE", last closing on
// 5 March) has, in "LUBRIFICANTES": 10 "OLEO A" (3 at 18,50, ICMS 2,50),
// 11 "OLEO B" (-2 at 10, ICMS 1), the service 30 "LAVAGEM" (5); in
// "FILTROS": 20 a 40-character name (1.234.567 at 1,50), 21 "ZERADO" (0);
// 40 "SEM GRUPO" of a group with no row (4). Company 2 has its own 10
// "OUTRA EMPRESA" (7). The ledger of company 1: 10 counted 3 on 2 March and
// 2 more on 6 March (its running stock written wrong), 30 counted 5 on
// 2 March, 40 counted 4 on 2 March; the consolidated stock of 5 March of company 2 holds its 10.
class RLEmpresaUsuariaCardexTest : public teste::RelatoriosDaEmpresa {
protected:
    void dados() override
    {
        executar(QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = 'POSTO TESTE' WHERE Cd_Pessoa = 1"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(teste::dia(5)));
        segundaEmpresa();
        for (const auto& [codigo, nome] : {std::pair{1, "LUBRIFICANTES"}, std::pair{2, "FILTROS"}})
            inserir(QStringLiteral("GrupoProduto"), {{"Cd_GrupoProduto", QString::number(codigo)},
                                                     {"Nm_GrupoProduto", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        produtoComEstoque(1, 10, "OLEO A", 1, 1, "3", "18.5", "2.5");
        produtoComEstoque(1, 11, "OLEO B", 1, 1, "-2", "10", "1");
        produtoComEstoque(1, 30, "LAVAGEM", 1, 2, "5", "0", "0");
        produtoComEstoque(1, 20, NomeLongo, 2, 1, "1234567", "1.5", "0");
        produtoComEstoque(1, 21, "ZERADO", 2, 1, "0", "4", "0");
        semReferencias([&] { produtoComEstoque(1, 40, "SEM GRUPO", 9, 1, "4", "1", "0"); });
        produtoComEstoque(2, 10, "OUTRA EMPRESA", 1, 1, "7", "2", "0");
        inserir(QStringLiteral("SequenciadorGeral"), {{"Nm_Atributo", "'Cd_LancamentoCardex'"}, {"No_Sequencial", "100"}});
        lancamento(1, 10, 2, "3", "3", "18.5", "2.5");
        lancamento(2, 10, 6, "2", "999", "18.5", "2.5");
        lancamento(3, 30, 2, "5", "5", "0", "0");
        lancamento(4, 40, 2, "4", "4", "1", "0");
        inserir(QStringLiteral("EstoqueConsolidado"),
                {{"Cd_PessoaUsuaria", "2"}, {"Dt_Referencia", teste::dia(5)}, {"Cd_Produto", "10"},
                 {"Qt_Estoque", "7"}, {"Vl_CustoMedio", "2"}, {"Vl_IcmsRecuperar", "0"}});
    }

    void produtoComEstoque(int empresa, int codigo, const char* nome, int grupo, int tipo, const char* estoque,
                           const char* custo, const char* icms)
    {
        inserir(QStringLiteral("Produto"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_Produto", QString::number(codigo)},
                 {"Nm_Produto", QStringLiteral("'%1'").arg(QLatin1String(nome))}, {"No_Tipo", QString::number(tipo)},
                 {"Cd_GrupoProduto", QString::number(grupo)}, {"Qt_Estoque", QLatin1String(estoque)},
                 {"Vl_CustoMedio", QLatin1String(custo)}, {"Vl_CredIcmsMedio", QLatin1String(icms)},
                 {"Qt_EstoqueInicial", "0"}, {"Vl_CustoMedioInicial", "0"}, {"Vl_CredIcmsMedioInicial", "0"}});
    }
    // A stock count found over (kind 11) with the running figures after it.
    void lancamento(int codigo, int produto, int dia, const char* quantidade, const char* estoque, const char* custo,
                    const char* icms)
    {
        inserir(QStringLiteral("Cardex"),
                {{"Cd_PessoaUsuaria", "1"}, {"Cd_LancamentoCardex", QString::number(codigo)},
                 {"Cd_Produto", QString::number(produto)}, {"Dt_Emissao", teste::dia(dia)}, {"No_Tipo", "11"},
                 {"Nm_Doc", "'ENTRADA INVEN'"}, {"Qt_Unidade", QLatin1String(quantidade)},
                 {"Qt_Estoque", QLatin1String(estoque)}, {"Vl_CustoMedio", QLatin1String(custo)},
                 {"Vl_CredIcmsMedio", QLatin1String(icms)}});
    }

    // The sums of stock value and ICMS, each product's rounded to the cent, of
    // the rows a report lists, written "total/icms" as the page prints them.
    QString somas(const QString& tabela, const QString& icms, const QString& onde)
    {
        const QString sql =
            QStringLiteral("SELECT COALESCE(SUM(ROUND(CAST(T.Qt_Estoque * T.Vl_CustoMedio AS NUMERIC), 2)), 0) AS Total,"
                           " COALESCE(SUM(ROUND(CAST(T.%2 * T.Vl_CustoMedio AS NUMERIC), 2)), 0) AS Icms"
                           " FROM %1 T INNER JOIN Produto P ON T.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria"
                           " AND T.Cd_Produto = P.Cd_Produto INNER JOIN GrupoProduto G"
                           " ON P.Cd_GrupoProduto = G.Cd_GrupoProduto WHERE T.Cd_PessoaUsuaria = 1 AND %3")
                .arg(tabela, icms, onde);
        const auto valor = [&](const char* campo) {
            return FormatoBR::numero(ler(sql, QLatin1String(campo)).paraDouble(), QStringLiteral("###,###,###,##0.00"));
        };
        return valor("Total") + QLatin1Char('/') + valor("Icms");
    }
    // The report footer's two sums, "total/icms".
    static QString totais(const Documento& d)
    {
        const Pagina& p = d.paginas.back();
        return p.textos("TotalDoTotal").value(0) + QLatin1Char('/') + p.textos("TotalDoIcms").value(0);
    }

    static constexpr const char* NomeLongo = "FILTRO DE OLEO PARA MOTOR DIESEL PESADO4";
    RelogioFalso relogio{Data::civil(QDate(2009, 3, 9), QTime(10, 30, 15))};
    AndamentoGravado andamento;
};

const QStringList Lubrificantes = {"LUBRIFICANTES", "-", "-", "-", "-", "-", "-"};
const QStringList Filtros = {"FILTROS", "-", "-", "-", "-", "-", "-"};

// The goods of the company with stock now, by group then name, for each pair
// of flags; neither flag shows nothing. The sums match a plain sum of the
// same rows.
TEST_F(RLEmpresaUsuariaCardexTest, EstoqueAtualPorParDeIndicadores)
{
    struct Caso {
        bool positivo, negativo;
        const char* legenda;
        const char* titulo;
        const char* condicao;
        QStringList corpo;
    };
    const QStringList filtro = {"20", NomeLongo, "1.234.567,0", "1,50", "1.851.850,50", "0,00"};
    const QStringList oleoA = {"10", "OLEO A", "3,0", "18,50", "55,50", "46,25"};
    const QStringList oleoB = {"11", "OLEO B", "-2,0", "10,00", "-20,00", "10,00"};
    const Caso casos[] = {
        {true, true, "Estoque", "ESTOQUE EXISTENTE EM:09/03/2009 SUJEITO A ALTERAÇÃO ATÉ O FINAL DO DIA",
         "T.Qt_Estoque <> 0",
         Filtros + filtro + QStringList{"SOMA", "1.851.850,50", "0,00"} + Lubrificantes + oleoA + oleoB
             + QStringList{"SOMA", "35,50", "56,25", "VALOR TOTAL", "1.851.886,00", "56,25"}},
        {true, false, "Estoque (somente positivo)",
         "ESTOQUE EXISTENTE EM:09/03/2009(SOMENTE POSITIVO) SUJEITO A ALTERAÇÃO ATÉ O FINAL DO DIA ",
         "T.Qt_Estoque > 0",
         Filtros + filtro + QStringList{"SOMA", "1.851.850,50", "0,00"} + Lubrificantes + oleoA
             + QStringList{"SOMA", "55,50", "46,25", "VALOR TOTAL", "1.851.906,00", "46,25"}},
        {false, true, "Estoque (somente negativo)",
         "ESTOQUES EXISTENTES EM:09/03/2009(SOMENTE NEGATIVO) SUJEITO A ALTERAÇÃO ATÉ O FINAL DO DIA",
         "T.Qt_Estoque < 0",
         Lubrificantes + oleoB + QStringList{"SOMA", "-20,00", "10,00", "VALOR TOTAL", "-20,00", "10,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        visualizador.documentos.clear();
        r.RelatorioCardexAtual(c.positivo, c.negativo);
        ASSERT_EQ(visualizador.documentos.size(), 1u);
        EXPECT_EQ(ultimo().legenda, QString::fromUtf8(c.legenda));
        conferir(ultimo(), c.titulo, "ICMS A RECUPERAR", c.corpo);
        EXPECT_EQ(totais(ultimo()),
                  somas(QStringLiteral("Produto"), QStringLiteral("Vl_CredIcmsMedio"),
                        QStringLiteral("T.No_Tipo = 1 AND ") + QLatin1String(c.condicao)));
    }
    visualizador.documentos.clear();
    r.RelatorioCardexAtual(false, false);
    EXPECT_TRUE(visualizador.documentos.empty());
}

// The page as printed: header, captions, the group with its dashes, the
// details inside their columns, the sums.
TEST_F(RLEmpresaUsuariaCardexTest, PaginaImpressa)
{
    r.RelatorioCardexAtual(true, true);
    conferirPdf(ultimo(), {"ESTOQUE EXISTENTE EM:09/03/2009", "GRUPO", "CÓDIGO", "DESCRIÇÃO", "ESTOQUE", "UNITÁRIO",
                           "TOTAL", "ICMS A RECUPERAR", "FILTROS", NomeLongo, "1.234.567,0", "1.851.850,50", "SOMA",
                           "VALOR TOTAL", "1.851.886,00"});
}

// The stock at a date: the last closing day and before take the stored
// ledger (the service too), a later day the ledger recomputed (goods only);
// the consolidated rows of the other company stay out; a date with a time of
// day is prepared but selects nothing. Each pair of flags, the sums against
// a plain sum of the day's rows.
TEST_F(RLEmpresaUsuariaCardexTest, EstoqueNaDataPorPreparacaoEIndicadores)
{
    struct Caso {
        const char* nome;
        QDateTime dia;
        QString literal;  // the day as the plain sum selects it
        bool positivo, negativo;
        const char* titulo;
        const char* acao;  // the preparation's step the window shows
        QStringList corpo;
    };
    const QStringList fechado = Lubrificantes + QStringList{"30", "LAVAGEM", "5,0", "0,00", "0,00", "0,00", "10",
                                                            "OLEO A", "3,0", "18,50", "55,50", "46,25", "SOMA",
                                                            "55,50", "46,25", "VALOR TOTAL", "55,50", "46,25"};
    const QDateTime dezHoras = Data::civil(QDate(2009, 3, 6), QTime(10, 0));
    const Caso casos[] = {
        {"no fechamento", data(5), teste::dia(5), true, true, "ESTOQUE EXISTENTE EM:05/03/2009", "Acao=Atualizando Kardex ", fechado},
        {"antes do fechamento, positivo", data(4), teste::dia(4), true, false, "ESTOQUE EXISTENTE EM:04/03/2009 (SOMENTE POSITIVO)",
         "Acao=Atualizando Kardex ", fechado},
        {"antes do fechamento, negativo", data(4), teste::dia(4), false, true, "ESTOQUE EXISTENTE EM:04/03/2009 (SOMENTE NEGATIVO)",
         "Acao=Atualizando Kardex ", {"VALOR TOTAL", "0,00", "0,00"}},
        {"um dia depois", data(6), teste::dia(6), true, true, "ESTOQUE EXISTENTE EM:06/03/2009",
         "Acao=Atualizando estoque consolidado OLEO A",
         Lubrificantes + QStringList{"10", "OLEO A", "5,0", "18,50", "92,50", "46,25", "SOMA", "92,50", "46,25",
                                     "VALOR TOTAL", "92,50", "46,25"}},
        {"com hora do dia", dezHoras, teste::diaHora(6, "10:00:00"), true, true, "ESTOQUE EXISTENTE EM:06/03/2009",
         "Acao=Atualizando estoque consolidado OLEO A", {"VALOR TOTAL", "0,00", "0,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        visualizador.documentos.clear();
        andamento.chamadas.clear();
        r.RelatorioCardexAntigo(c.dia, c.positivo, c.negativo, andamento);
        EXPECT_TRUE(andamento.chamadas.contains(QLatin1String(c.acao))) << andamento.chamadas.join(' ').toStdString();
        ASSERT_EQ(visualizador.documentos.size(), 1u);
        conferir(ultimo(), c.titulo, "ICMS A RECUPERAR", c.corpo);
        const QString sinal = c.positivo == c.negativo ? QStringLiteral("<>") : c.positivo ? QStringLiteral(">") : QStringLiteral("<");
        EXPECT_EQ(totais(ultimo()), somas(QStringLiteral("EstoqueConsolidado"), QStringLiteral("Vl_IcmsRecuperar"),
                                          QStringLiteral("T.Dt_Referencia = %1 AND T.Qt_Estoque %2 0")
                                              .arg(c.literal, sinal)));
    }
    EXPECT_EQ(ultimo().legenda, QStringLiteral("Estoque"));
    EXPECT_EQ(contar(QStringLiteral("EstoqueConsolidado WHERE Cd_PessoaUsuaria = 2")), 1);
}

// Neither flag: the day is still prepared, and no report shows.
TEST_F(RLEmpresaUsuariaCardexTest, SemIndicadorPreparaSemRelatorio)
{
    r.RelatorioCardexAntigo(data(5), false, false, andamento);
    EXPECT_TRUE(visualizador.documentos.empty());
    EXPECT_EQ(contar(QStringLiteral("EstoqueConsolidado WHERE Cd_PessoaUsuaria = 1 AND Dt_Referencia = ")
                     + teste::dia(5)),
              2);
    EXPECT_TRUE(andamento.chamadas.contains(QStringLiteral("Show")));
}

// A ledger that cannot be recomputed stops the report: the refusal names
// the product, its source the variant's member and then the public one, and
// the shared connection is left closed, its first bracket the member's.
TEST_F(RLEmpresaUsuariaCardexTest, RecusaDoKardexSemRelatorioEConexaoFechada)
{
    executar(QStringLiteral("UPDATE Cardex SET Qt_Estoque = NULL WHERE Cd_LancamentoCardex = 1"));
    sistema.FecharConexao(QStringLiteral("Teste"));
    QStringList rotulos;
    const int ouvinte = sistema.MudouEstadoConexao.conectar([&](const QString& rotulo) { rotulos << rotulo; });
    const Erro e = teste::erroDe([&] { r.RelatorioCardexAntigo(data(6), true, true, andamento); });
    const QString depois = sistema.Nm_MetodoAbriuConexao;
    sistema.MudouEstadoConexao.desconectar(ouvinte);
    sistema.AbrirConexao(QStringLiteral("Teste"));
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro na atualização do kardex, produto:10-OLEO A"));
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOEmpresaUsuaria.PreparaEstoqueConsolidado -> RLEmpresaUsuaria.RelatorioCardexAntigo, ")))
        << e.fonte().toStdString();
    EXPECT_TRUE(visualizador.documentos.empty());
    EXPECT_EQ(depois, QString());
    ASSERT_GE(rotulos.size(), 2);
    EXPECT_EQ(rotulos.mid(0, 2), (QStringList{QStringLiteral("RLEmpresaUsuaria.RelatorioCardexAntigo"), QString()}));
    EXPECT_EQ(rotulos.last(), QString());
}

// A variant's failure names the variant, then the public member; no preview.
TEST_F(RLEmpresaUsuariaCardexTest, ErroDeCadaVarianteNomeiaAsDuas)
{
    const QString pasta = Caminhos::pastaPrograma() + QStringLiteral("/logo");
    QDir().mkpath(pasta + QStringLiteral("/imagens"));
    QFile logo(pasta + QStringLiteral("/imagens/LOGOMARCA.bmp"));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("isto nao e um bitmap");
    logo.close();
    sistema.Ds_PathArquivos = pasta;
    struct Caso {
        bool positivo, negativo;
        const char* atual;
        const char* antigo;
    };
    const Caso casos[] = {{true, true, "RelatorioCardexAtualTodos", "RelatorioCardexAntigoTodos"},
                          {true, false, "RelatorioCardexAtualPositivo", "RelatorioCardexAntigoPositivo"},
                          {false, true, "RelatorioCardexAtualNegativo", "RelatorioCardexAntigoNegativo"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.atual);
        const Erro agora = teste::erroDe([&] { r.RelatorioCardexAtual(c.positivo, c.negativo); });
        EXPECT_EQ(agora.numero(), 481);
        EXPECT_TRUE(agora.fonte().endsWith(QStringLiteral(" -> RLEmpresaUsuaria.%1,  -> RLEmpresaUsuaria.RelatorioCardexAtual, ")
                                               .arg(QLatin1String(c.atual))))
            << agora.fonte().toStdString();
        const Erro naData = teste::erroDe([&] { r.RelatorioCardexAntigo(data(5), c.positivo, c.negativo, andamento); });
        EXPECT_TRUE(naData.fonte().endsWith(QStringLiteral(" -> RLEmpresaUsuaria.%1,  -> RLEmpresaUsuaria.RelatorioCardexAntigo, ")
                                                .arg(QLatin1String(c.antigo))))
            << naData.fonte().toStdString();
    }
    EXPECT_TRUE(visualizador.documentos.empty());
}

}  // namespace
