#include "BPAtualizarBancoDeDados.h"
#include "CaixaQueAnota.h"
#include "PassoDeAtualizacao.h"
#include "PassoMorto.h"

#include "CaixaQueAnota.h"

namespace {

const QString Servidor = QStringLiteral("VEXO_ATUALIZACAO_SERVIDOR");
const QString Banco = QStringLiteral("VEXO_ATUALIZACAO_BANCO");

struct Morte {
    const char* passo;
    int32_t versao;
    const char* ponto;
    QStringList linhas;  // the rows the case writes before the upgrade
    QStringList tabelas;  // whose rows are pictured
    const char* pontoNoServidor = nullptr;  // where PostgreSQL, changing the table in place, passes instead
};

const QList<Morte>& mortes()
{
    static const QList<Morte> lista = {
        {"reconstrucaoDoItem",
         18,
         "AlteradorDeEsquema.reconstruir",
         {"INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, No_Item, "
          "Cd_Produto, Cd_SitTributaria) VALUES (1, 1, 5, '2005-03-01 00:00:00', 1, 1, '00'), "
          "(1, 1, 5, '2005-03-01 00:00:00', 2, 1, NULL)"},
         {"ItemCupomFiscal", "ItemNotaSaida", "Produto"}},
        {"metadeDosPrecos",
         65,
         "AtualizarVersao66.metadeDosPrecos",
         {"INSERT INTO GrupoProduto (Cd_GrupoProduto) VALUES (1)",
          "INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil) VALUES (1, 1)",
          "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
          "Cd_ContaMargemContribuicao, No_Tipo, Vl_Preco, Vl_CustoMedio) VALUES (1, 1, 'A', 1, 0, 1, 1, 10, 7)",
          "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, Qt_Unidade, "
          "Vl_Unitario) VALUES (1, 10, 1, '2005-02-01 00:00:00', 10, 1, 9), (1, 11, 1, '2005-02-02 00:00:00', 10, 1, 9)",
          "INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, Cd_LancamentoCardex, "
          "Vl_UnitFinal, Vl_IpiItem, Qt_UnidadeItem) VALUES (1, 1, 1, 1, 10, 12, 4, 2), (1, 1, 2, 1, 11, 8, 0, 1)"},
         {"ItemNotaEntrada", "Cardex", "Produto"}},
        {"antesDaVersao",
         44,
         "BPAtualizarBancoDeDados.antesDaVersao",
         {"INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
          "Cd_ContaMargemContribuicao) VALUES (1, 1, 'A', 1, 0, 1)"},
         {"Produto", "Cardex"}},
        {"metadeDasTransferencias",
         217,
         "CorrigirPrecoDaTransferencia.metadeDasTransferencias",
         {"INSERT INTO GrupoProduto (Cd_GrupoProduto) VALUES (1)",
          "INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil) VALUES (1, 1)",
          "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
          "Cd_ContaMargemContribuicao, No_Tipo) VALUES (1, 1, 'A', 1, 0, 1, 1), (1, 2, 'B', 1, 0, 1, 1)",
          "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, Qt_Unidade, "
          "Vl_Unitario, Vl_CustoMedio, Qt_Estoque) VALUES (1, 10, 1, '2010-05-03 00:00:00', 10, 1, 9, 24, 0), "
          "(1, 11, 2, '2010-05-03 00:00:00', 10, 12, 9, 0, 0), (1, 20, 1, '2010-05-04 00:00:00', 10, 1, 9, 36, 0), "
          "(1, 21, 2, '2010-05-04 00:00:00', 10, 12, 9, 0, 0)",
          "INSERT INTO ItemTransfEmbalagem (No_Transferencia, Cd_ProdutoBaixa, Cd_ProdutoEntrada, Cd_PessoaUsuaria, "
          "Cd_LancamentoCardexBaixa, Cd_LancamentoCardexEntrada, Qt_UnidadeEntrada, Qt_UnidadeBaixa) "
          "VALUES (1, 1, 2, 1, 10, 11, 12, 1), (2, 1, 2, 1, 20, 21, 12, 1)"},
         {"Cardex", "ItemTransfEmbalagem"}},
        {"entreDuasJanelas",
         271,
         "AtualizarVersao272.entreDuasJanelas",
         {"INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, Qt_ContReducoes) "
          "VALUES (1, '2005-01-10 00:00:00', 1, 1), (1, '2005-03-10 00:00:00', 1, 2)",
          "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, Qt_ContReducoes) "
          "VALUES (1, 1, 1, '2005-01-10 00:00:00', 40), (1, 1, 2, '2005-03-10 00:00:00', 50)"},
         {"MapaResumoECF"}},
        {"antesDeRemoverDaEmpresa",
         285,
         "AtualizarVersao286.antesDeRemoverDaEmpresa",
         {"INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora) VALUES (1, 1)",
          "UPDATE EmpresaUsuaria SET Ic_EmitirComprovanteVinculadoVendasACredito = 1"},
         {"ECF", "EmpresaUsuaria"}},
        {"reconstrucaoDoItemDeEntrada",
         323,
         "AlteradorDeEsquema.reconstruir",
         {"INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, Cd_Cfop, Vl_UnitFinal) "
          "VALUES (1, 7, 1, 3, 9999, 2), (1, 7, 2, 4, NULL, 1)"},
         {"ItemNotaEntrada", "CFOP"}},
        {"formularioSemCampos",
         450,
         "AtualizarVersao451.depoisDoFormulario",
         {"INSERT INTO Pessoa (Cd_Pessoa) VALUES (2)", "INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"},
         {"EmpresaUsuaria"}},
        // A card sale table holding its approval flag as text is rebuilt.
        {"reconstrucaoDaVendaCartao",
         502,
         "AlteradorDeEsquema.reconstruir",
         {"ALTER TABLE VendaCartaoPorCupomFiscal DROP COLUMN Ic_Aprovado",
          "ALTER TABLE VendaCartaoPorCupomFiscal ADD COLUMN Ic_Aprovado VARCHAR(1)",
          "INSERT INTO VendaCartaoPorCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
          "Cd_TipoCartao, Cd_Cartao) VALUES (1, 1, 10, '2009-04-02 00:00:00', 2, 7)"},
         {"VendaCartaoPorCupomFiscal"},
         "AlteradorDeEsquema.ajustarNoLugar"},
        // Purchase items holding the invoice's number, as earlier builds kept it.
        {"antesDaVersaoDoPassoDoProjeto",
         505,
         "BPAtualizarBancoDeDados.antesDaVersao",
         {"ALTER TABLE ItemNotaEntrada ADD COLUMN No_Nota INTEGER",
          "INSERT INTO NotaEntrada (Cd_PessoaUsuaria, Cd_Fornecedor, Cd_TipoNF, No_Nota, No_Entrada) "
          "VALUES (1, 4, 1, 55, 9)",
          "INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, No_Nota) "
          "VALUES (1, 9, 1, 3, 55)"},
         {"ItemNotaEntrada", "NotaEntrada"}},
        // A card table holding the card's document as a number.
        {"reconstrucaoDoCartao",
         507,
         "AlteradorDeEsquema.reconstruir",
         {"ALTER TABLE Cartao DROP COLUMN Cd_IEstRg", "ALTER TABLE Cartao ADD COLUMN Cd_IEstRg INTEGER",
          "INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Cd_Cliente, Nm_Pessoa) VALUES (1, 3, 40, 5, 'ANA')"},
         {"Cartao"},
         "AlteradorDeEsquema.ajustarNoLugar"},
        // At 501 the database an earlier build made, not the chain's.
        {"antesDaVersaoDoProjeto",
         teste::BancoDaConstrucaoAnterior::Versao,
         "BPAtualizarBancoDeDados.antesDaVersao",
         {"INSERT INTO TributosDespesa (Cd_PessoaUsuaria, No_Despesa, Cd_Cfop, No_SitTributaria, Tx_Icms, Vl_Icms, "
          "Vl_TotalItem) VALUES (1, 1, 5999, '40', 0, 0, 50)"},
         {"TributosDespesa", "VendaCartaoPorCupomFiscal", "ItemNotaEntrada"}},
    };
    return lista;
}

class AtualizacaoMorta : public PassoDeAtualizacao {
protected:
    // The driver's boxes around step 324 answered.
    teste::CaixaQueAnota caixas;

    // The schema and the rows' portrait of the database as it stands.
    std::pair<EsquemaNoBanco, QStringList> retrato(const QStringList& tabelas)
    {
        sistema->AbrirConexao(QStringLiteral("Teste"));
        std::pair<EsquemaNoBanco, QStringList> r{EsquemaNoBanco::ler(conexao()),
                                                 EsquemaNoBanco::retratoDasLinhas(conexao(), tabelas)};
        sistema->FecharConexao(QStringLiteral("Teste"));
        return r;
    }
    static void iguais(const std::pair<EsquemaNoBanco, QStringList>& a, const std::pair<EsquemaNoBanco, QStringList>& b)
    {
        EXPECT_EQ(EsquemaNoBanco::diferencas(a.first, b.first), QStringList());
        EXPECT_EQ(a.second, b.second);
    }
    // A database at the case's version with its rows.
    bool preparar(const Morte& m)
    {
        if (!(m.versao == teste::BancoDaConstrucaoAnterior::Versao ? naConstrucaoAnterior() : naVersao(m.versao)))
            return false;
        semVerificar(m.linhas);
        return true;
    }
};

// Killed in the rebuilds of steps 19 and 324 between the copy and the swap,
// after half the rows of step 66's price correction, after half the
// packaging transfers' correction, between two windows of step 272's
// recount, between step 286's printers' update and the company column's
// drop, in step 451 between the form's row and its fields, in step 503's
// rebuild of the card sales and step 508's of the cards (on PostgreSQL in
// their change in place, between the columns' and the keys'), and between a
// step's last statement and the version write (step 45, step 506, and step
// 502 on an earlier build's database): the version, the schema and the rows
// are as before the run, and the next run ends as a run without the kill.
TEST_F(AtualizacaoMorta, MortoNoMeioDaVersaoDeixaOBancoComoEstava)
{
    teste::CaixaQueAnota avisos;
    for (const Morte& m : mortes()) {
        SCOPED_TRACE(m.passo);
        if (teste::PassoMorto::ehOPasso(QLatin1String(m.passo))) {
            // Only the parent's database: making a fixture here would pass
            // the same points in the upgrade that builds it.
            const teste::BancoDeTeste motor;
            sistema = std::make_unique<BOSistema>();
            motor.apontar(sistema->ObVO());
            sistema->ObVO().ServidorBd = teste::PassoMorto::valor(Servidor);
            sistema->ObVO().Nm_BancoDeDados = teste::PassoMorto::valor(Banco);
            atualizarAte(m.versao + 1);
            FAIL() << "the upgrade went past its point";
        }
    }
    for (const Morte& m : mortes()) {
        SCOPED_TRACE(m.passo);
        if (!preparar(m))
            GTEST_SKIP() << "banco de teste indisponivel";
        const auto antes = retrato(m.tabelas);
        const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
            QLatin1String(m.passo), postgres() && m.pontoNoServidor ? m.pontoNoServidor : m.ponto,
            {{Servidor, sistema->ObVO().ServidorBd}, {Banco, sistema->ObVO().Nm_BancoDeDados}});
        ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
        EXPECT_EQ(versao(), m.versao);
        iguais(retrato(m.tabelas), antes);
        atualizarAte(m.versao + 1);
        const auto depoisDaMorte = retrato(m.tabelas);

        ASSERT_TRUE(preparar(m));
        atualizarAte(m.versao + 1);
        iguais(depoisDaMorte, retrato(m.tabelas));
        if (m.versao == teste::BancoDaConstrucaoAnterior::Versao) {
            atualizarAte(BPAtualizarBancoDeDados::Revisao);
            EXPECT_EQ(diferencasDoCatalogo(), diferencasDaConstrucaoAnterior());
        }
    }
}

// Killed once the last version is stored, after step 508 rebuilt the cards
// and left their keys named after the copy and unchecked: the next run finds
// nothing to upgrade, and the database already has a new one's keys.
TEST_F(AtualizacaoMorta, MortoDepoisDaUltimaVersaoDeixaAsChavesDeUmBancoNovo)
{
    constexpr const char* passo = "depoisDaUltimaVersao";
    const int32_t inicio = 507;
    if (teste::PassoMorto::ehOPasso(QLatin1String(passo))) {
        const teste::BancoDeTeste motor;
        sistema = std::make_unique<BOSistema>();
        motor.apontar(sistema->ObVO());
        sistema->ObVO().ServidorBd = teste::PassoMorto::valor(Servidor);
        sistema->ObVO().Nm_BancoDeDados = teste::PassoMorto::valor(Banco);
        atualizarAte(BPAtualizarBancoDeDados::Revisao);
        FAIL() << "the upgrade went past its point";
    }
    if (!naVersao(inicio))
        GTEST_SKIP() << "banco de teste indisponivel";
    // The card's document held as a number, which step 508 rebuilds.
    semVerificar({QStringLiteral("ALTER TABLE Cartao DROP COLUMN Cd_IEstRg"),
                  QStringLiteral("ALTER TABLE Cartao ADD COLUMN Cd_IEstRg INTEGER")});
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        QLatin1String(passo), "BPAtualizarBancoDeDados.depoisDasVersoes",
        {{Servidor, sistema->ObVO().ServidorBd}, {Banco, sistema->ObVO().Nm_BancoDeDados}});
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
    atualizarAte(BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(diferencasDoCatalogo(), QStringList());
}

}  // namespace
