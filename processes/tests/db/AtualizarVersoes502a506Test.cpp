#include "AlteradorDeEsquema.h"
#include "BPAtualizarBancoDeDados.h"
#include "Erro.h"
#include "PassoDeAtualizacao.h"
#include "QuadroDoPasso.h"

namespace {

using namespace tipos;

class AtualizarVersoes502a506 : public PassoDeAtualizacao {
protected:
    // What tells the table apart from its catalogue declaration.
    QStringList diferencasDe(const QString& nome)
    {
        const std::optional<FormaDaTabela> atual = tabela(nome);
        if (!atual)
            return {QStringLiteral("sem a tabela ") + nome};
        const EsquemaNoBanco catalogo = EsquemaNoBanco::doCatalogo(Catalogo::padrao(), conexao().motor());
        // The steps alone, short of the run's end that mends the keys.
        return EsquemaNoBanco::diferencas(*atual, *catalogo.tabela(nome), EsquemaNoBanco::Comparacao::Estrutura);
    }
    // The schema changed as an earlier build left it, under the driver's
    // bracket (SQLite's rebuilds want the foreign keys off).
    template <class F>
    void comoAnterior(F&& mudanca)
    {
        sistema->AbrirConexao(Rotulo);
        if (!postgres())
            conexao().Execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        AlteradorDeEsquema alterador(conexao());
        mudanca(alterador);
        if (!postgres())
            conexao().Execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        sistema->FecharConexao(Rotulo);
    }
    // The catalogue's table made again with another key, without its
    // indexes and foreign keys.
    void recriarComChave(const QString& nome, const QStringList& chave)
    {
        comoAnterior([&](AlteradorDeEsquema& a) {
            Tabela anterior(nome);
            for (const Coluna& c : Catalogo::padrao().achar(nome)->colunas())
                anterior.coluna(c.nome, c.tipo, c.anulavel ? Nulidade::Anulavel : Nulidade::NaoNulo, c.padrao);
            anterior.chave(chave);
            conexao().Execute(QStringLiteral("DROP TABLE ") + nome);
            a.criarTabela(anterior);
        });
    }
    std::pair<QStringList, QStringList> retrato(const QStringList& tabelas)
    {
        sistema->AbrirConexao(Rotulo);
        std::pair<QStringList, QStringList> r{
            EsquemaNoBanco::diferencas(EsquemaNoBanco::ler(conexao()),
                                       EsquemaNoBanco::doCatalogo(Catalogo::padrao(), conexao().motor())),
            EsquemaNoBanco::retratoDasLinhas(conexao(), tabelas)};
        sistema->FecharConexao(Rotulo);
        return r;
    }

    static inline const QString Rotulo = QStringLiteral("Teste");
};

// A table the database lacks comes with its reference rows; in one it
// holds, a missing reference row is written and a stored one left as the
// station changed it.
TEST_F(AtualizarVersoes502a506, TabelasAusentesELinhasDeReferencia)
{
    if (!naVersao(501))
        GTEST_SKIP() << "banco de teste indisponivel";
    // The registers' foreign keys on it go with it on PostgreSQL.
    executar(postgres() ? QStringLiteral("DROP TABLE GrupoCliente CASCADE") : QStringLiteral("DROP TABLE GrupoCliente"));
    executar(QStringLiteral("DELETE FROM TipoDivergenciaCaixa WHERE Cd_TipoDivergenciaCaixa = 5"));
    executar(QStringLiteral("UPDATE TipoDivergenciaCaixa SET Ds_DivergenciaCaixa = 'SOBRA' "
                            "WHERE Cd_TipoDivergenciaCaixa = 1"));
    atualizarAte(502);
    EXPECT_EQ(versao(), 502);
    EXPECT_EQ(diferencasDe(QStringLiteral("GrupoCliente")), QStringList());
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_GrupoCliente, Nm_GrupoCliente FROM GrupoCliente")),
              QStringList{QStringLiteral("1|GERAL")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_TipoDivergenciaCaixa, Ds_DivergenciaCaixa FROM TipoDivergenciaCaixa "
                                    "WHERE Cd_TipoDivergenciaCaixa IN (1, 5) ORDER BY 1")),
              (QStringList{QStringLiteral("1|SOBRA"), QStringLiteral("5|CREDITO CLIENTES")}));
}

// The card sales keyed by the coupon alone, as earlier builds made them:
// re-keyed by coupon and card with the catalogue's indexes and foreign
// keys, every sale kept; a sale whose coupon is gone fails the step with
// the count, the version and the table left as they were.
TEST_F(AtualizarVersoes502a506, VendaCartaoReChaveadaOuRecusada)
{
    if (!naVersao(502))
        GTEST_SKIP() << "banco de teste indisponivel";
    recriarComChave(QStringLiteral("VendaCartaoPorCupomFiscal"),
                    {"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"});
    semVerificar({"INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Cd_Cliente, Nm_Pessoa) "
                  "VALUES (1, 2, 7, 5, 'ANA'), (1, 2, 8, 5, 'RUI')",
                  "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao) "
                  "VALUES (1, 1, 10, '2009-04-02 00:00:00')",
                  "INSERT INTO VendaCartaoPorCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                  "Cd_TipoCartao, Cd_Cartao) VALUES (1, 1, 10, '2009-04-02 00:00:00', 2, 7), "
                  "(1, 1, 11, '2009-04-02 00:00:00', 2, 8)"});
    const auto antes = retrato({QStringLiteral("VendaCartaoPorCupomFiscal")});
    const Erro e = teste::erroDe([&] { atualizarAte(503); });
    EXPECT_EQ(e.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("A tabela VendaCartaoPorCupomFiscal tem 1 linhas que a nova "
                                                      "chave recusa, solicite intervenção técnica.")))
        << e.descricao().toStdString();
    EXPECT_EQ(versao(), 502);
    EXPECT_EQ(retrato({QStringLiteral("VendaCartaoPorCupomFiscal")}), antes);

    semVerificar({"INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao) "
                  "VALUES (1, 1, 11, '2009-04-02 00:00:00')"});
    atualizarAte(503);
    EXPECT_EQ(versao(), 503);
    EXPECT_EQ(diferencasDe(QStringLiteral("VendaCartaoPorCupomFiscal")), QStringList());
    EXPECT_EQ(diferencasDe(QStringLiteral("IdentificacaoDoCliente")), QStringList());
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_CupomFiscal, Cd_Cartao FROM VendaCartaoPorCupomFiscal ORDER BY 1")),
              (QStringList{QStringLiteral("10|7"), QStringLiteral("11|8")}));
}

// The chain's report work tables, without their preparer's key, made again
// from the catalogue; once made, a second run keeps what they hold.
TEST_F(AtualizarVersoes502a506, TabelasDeTrabalhoPelaChaveDoPreparador)
{
    if (!naVersao(503))
        GTEST_SKIP() << "banco de teste indisponivel";
    const QStringList tabelas{"TempRelPagamento1", "TempRelRecebimento4", "TempRelProduto5", "TempRelCaixa14"};
    for (const QString& t : tabelas)
        EXPECT_NE(diferencasDe(t), QStringList()) << t.toStdString();
    atualizarAte(504);
    for (const QString& t : tabelas)
        EXPECT_EQ(diferencasDe(t), QStringList()) << t.toStdString();
    executar(QStringLiteral("INSERT INTO TempRelPagamento1 (Id_Preparador, No_Ordem) VALUES ('3', 1)"));
    executar(QStringLiteral("UPDATE Parametro SET No_VersaoBD = 503"));
    atualizarAte(504);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Id_Preparador, No_Ordem FROM TempRelPagamento1")),
              QStringList{QStringLiteral("3|1")});
}

// The income statement's levels and the printer's receipt copies, Null in
// the rows stored before.
TEST_F(AtualizarVersoes502a506, NiveisDaDREEViasDaBobina)
{
    if (!naVersao(504))
        GTEST_SKIP() << "banco de teste indisponivel";
    semVerificar({"INSERT INTO ContaDRE (Cd_PessoaUsuaria, Cd_ContaDRE) VALUES (1, 3)",
                  "INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora) VALUES (1, 1)"});
    atualizarAte(505);
    conferirColunas({{"ContaDRE", "Cd_Nivel1", Byte, {"NULL"}},
                     {"ContaDRE", "Cd_Nivel2", Byte, {"NULL"}},
                     {"ContaDRE", "Cd_Nivel3", Byte, {"NULL"}},
                     {"ECF", "Qt_ViasBobinaECF", Long, {"NULL"}}});
    EXPECT_EQ(diferencasDe(QStringLiteral("ContaDRE")), QStringList());
    EXPECT_EQ(diferencasDe(QStringLiteral("ECF")), QStringList());
}

// An earlier build's purchase items with the invoice's number and date, and
// items and expense tax lines whose CFOP code the table lacks, stored before
// their foreign keys: the items lose the two columns, every row stays, and
// a new item with an unknown code is refused. A dispensing automation stored
// without its differences flag gets it set.
TEST_F(AtualizarVersoes502a506, TabelasMudadasNoLugar)
{
    if (!naVersao(505))
        GTEST_SKIP() << "banco de teste indisponivel";
    comoAnterior([](AlteradorDeEsquema& a) {
        a.adicionarColuna(QStringLiteral("ItemNotaEntrada"), colunaNula(QStringLiteral("No_Nota"), Long));
        a.adicionarColuna(QStringLiteral("ItemNotaEntrada"), colunaNula(QStringLiteral("Dt_Entrega"), DateTime));
        a.removerEstrangeira(QStringLiteral("ItemNotaEntrada"), QStringLiteral("R_207"));
        a.removerEstrangeira(QStringLiteral("TributosDespesa"), QStringLiteral("R_291"));
        a.alterarNulidade(QStringLiteral("AutomacaoBomba"), QStringLiteral("Ic_GerarAbastecimentoDasDiferencasDeEncerrante"),
                          Nulidade::Anulavel);
    });
    semVerificar({"INSERT INTO NotaEntrada (Cd_PessoaUsuaria, Cd_Fornecedor, Cd_TipoNF, No_Nota, No_Entrada) "
                  "VALUES (1, 4, 1, 55, 9)",
                  "INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, Cd_Cfop, No_Nota, "
                  "Dt_Entrega) VALUES (1, 9, 1, 3, 9999, 55, '2009-04-02 00:00:00')",
                  "INSERT INTO TributosDespesa (Cd_PessoaUsuaria, No_Despesa, Cd_Cfop, No_SitTributaria, Tx_Icms, Vl_Icms, "
                  "Vl_TotalItem) VALUES (1, 2, 8888, '00', 17, 1, 10)",
                  "INSERT INTO AutomacaoBomba (Cd_PessoaUsuaria, Ic_GerarAbastecimentoDasDiferencasDeEncerrante) "
                  "VALUES (1, NULL), (2, 0)"});
    atualizarAte(506);
    EXPECT_EQ(versao(), 506);
    for (const char* t : {"NotaEntrada", "ItemNotaEntrada", "AutomacaoBomba", "ContaAPagarDeNotaEntrada",
                          "TributosDespesa", "NotaSaida"})
        EXPECT_EQ(diferencasDe(QLatin1String(t)), QStringList()) << t;
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Item, Cd_Cfop FROM ItemNotaEntrada")), QStringList{QStringLiteral("1|9999")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Cfop FROM TributosDespesa")), QStringList{QStringLiteral("8888")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_PessoaUsuaria, Ic_GerarAbastecimentoDasDiferencasDeEncerrante "
                                    "FROM AutomacaoBomba ORDER BY 1")),
              (QStringList{QStringLiteral("1|True"), QStringLiteral("2|False")}));
    EXPECT_THROW(executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_Cfop) "
                                         "VALUES (1, 9, 2, 7777)")),
                 Erro);
    executar(QStringLiteral("SELECT 1"));  // closes what the refused insert left open
}

// Each project step run again on the database it made changes nothing.
TEST_F(AtualizarVersoes502a506, SegundaVezNaoMudaNada)
{
    if (!naVersao(501))
        GTEST_SKIP() << "banco de teste indisponivel";
    const QStringList tabelas{"TipoDivergenciaCaixa", "GrupoCliente", "TempRelPagamento1", "AutomacaoBomba"};
    semVerificar({"INSERT INTO AutomacaoBomba (Cd_PessoaUsuaria) VALUES (1)"});
    atualizarAte(506);
    const auto feito = retrato(tabelas);
    for (int32_t de = 501; de < 506; ++de) {
        SCOPED_TRACE(de);
        executar(QStringLiteral("UPDATE Parametro SET No_VersaoBD = %1").arg(de));
        atualizarAte(de + 1);
        EXPECT_EQ(retrato(tabelas), feito);
    }
}

}  // namespace
